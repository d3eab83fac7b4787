#pragma once
// Drive records: the drives (amplifiers) of a catalog's AmplifierDataTable, kept in two lists read
// once per run (rotary from CorvaneServos.UDB, linear from CorvaneLinear.UDB), handed out by
// position (counted from 1), found by name; and the drive names of a catalog's motor pairings.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalog_lists.h"

struct DriveRecord {
    std::string Dname;
    std::string VoltageText;     // VsDefault as text, a blank and UnitsOfVoltage ("230 VAC")
    std::string UnitsOfVoltage;  // "VAC" or "VDC"
    double VsDefault = 0;
    double VsMaxAmplifier = 0;
    double VsMinAmplifier = 0;
    double MaxContPower = 0;
    double MaxPeakPower = 0;
    double VsDefaultDC = 0;
    double VsMaxAmpDC = 0;
    double VsMinAmpDC = 0;
    double SwitchFreq = 0;  // kHz as stored; the model hand-over multiplies by 1000
    double IrDrivePeakSine = 0;
    double IpDrivePeakSine = 0;
    bool IncEncFeedback = false;
    bool ResFeedback = false;
    bool Rendat = false;
    bool Endat = false;
    bool Sincos = false;
    bool HallOnly = false;
    std::string VoltageLimitModelType;
    int16_t AmpRanking = 0;

    bool operator==(const DriveRecord&) const = default;
};

// The drive lists: no elements before the first reading; after reading n drives, elements 0 to
// n - 1 and an empty element n. Position k is element k - 1; the upper index n is the count.
extern std::vector<DriveRecord> gRotaryDrives;
extern std::vector<DriveRecord> gLinearDrives;

// Reads the list on the first call (whatever catalog later calls name), clamps the position into
// 1 to the number of drives (written back) and copies that drive into the record (cleared when
// the list has no drive). Returns the number of drives, 0 when the list could not be read.
// A row with a value that cannot be read is left out of the list, so that every drive handed
// out is complete.
int16_t mnFctLoadRotaryAmplifierData(const std::string& catalog, const std::vector<std::string>& names,
                                     const CatalogDatabaseList& databases, int16_t& position, DriveRecord& drive);
int16_t mnFctLoadLinearAmplifierData(const std::string& catalog, const std::vector<std::string>& names,
                                     const CatalogDatabaseList& databases, int16_t& position, DriveRecord& drive);

// The position of the first drive whose Dname equals the name exactly (letter case counts);
// 1 when none does or the list is not read yet.
int16_t mnFctFindRotaryDriveIndex(const std::string& driveName);
int16_t mnFctFindLinearDriveIndex(const std::string& driveName);

// The distinct non-empty drive names of the catalog's Drives table in the order of their first
// row (exact comparison), in elements 0 to n - 1 plus a spare; returns n. A row whose Name is
// empty (no value) ends the list there.
int16_t mnFctGetDriveNameList(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases, std::vector<std::string>& driveNames);

// The Name of the Drives row with this ID; empty when there is none or it cannot be read.
std::string msFctGetDriveName(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases, int16_t driveId);

// Forgets both lists (for a new run and for tests).
void mSubResetDriveLists();
