#pragma once
// A large synthetic catalog for tests and benchmarks (not shipped): families of servo motors with
// the shipped schema, a drive table, pairings of each motor with drives of fitting size and
// performance curves for some pairs, all values complete and within the schema's checks.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/rotary_search.h"

struct SyntheticCatalogShape {
    int families = 4;
    int motorsPerFamily = 1000;
    int drives = 40;
    int pairingsPerMotor = 3;
    int curveEvery = 25;  // every n-th motor gets curves on its first pairing
    int curvePoints = 11;
};

// Builds the catalog file at path from the program folder's Template.Udb (so the schema is the
// shipped one). False, with the reason, when the template is missing, the shape does not fit the
// catalog's 16-bit ids, or the database cannot be written.
bool mbFctBuildSyntheticCatalog(const std::string& path, const SyntheticCatalogShape& shape, std::string& error);

// The names the builder gives: family f (from 0) is "SYN<f>", motor m of it
// "SYN<f>-<m, four digits>-230", drive d (from 1) "SYD-<d, three digits>".
std::string msFctSyntheticFamilyName(int family);
std::string msFctSyntheticProductKey(int family, int motor);
std::string msFctSyntheticDriveName(int drive);

// Opens the synthetic catalog built as the servo catalog (so that its drive table is the one the
// model path tries) in folder as the only user catalog; False when it cannot be opened.
bool mbFctUseSyntheticServoCatalog(const std::string& folder);
// The arguments of a rotary search of family f for the axis with its demand array (element 0
// speed, 1 load inertia), rated at the end.
RotarySearchArguments mFctSyntheticSearch(int family, const std::vector<double>& demand, int16_t axis);
