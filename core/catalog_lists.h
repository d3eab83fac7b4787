#pragma once
// The catalog database lists that the settings file carries, and the catalog databases opened
// from them. The catalog layer opens the databases; the start-up and shut-down code close them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"

using CatalogDatabaseList = std::vector<std::unique_ptr<platform::db::Database>>;

// Name lists: entry i in element i - 1; a list with count n has n + 1 elements.
extern int16_t gnNumberOfManufacturerDatabases;
extern std::vector<std::string> gsManufacturerDatabases;
extern int16_t gnNumberOfDistributorDatabases;
extern std::vector<std::string> gsDistributorDatabases;
extern int16_t gnNumberOfUserDatabases;
extern std::vector<std::string> gsUserDatabases;

// Open databases parallel to the name lists (only the user list is ever opened).
extern CatalogDatabaseList goManufacturerDatabases;
extern CatalogDatabaseList goDistributorDatabases;
extern CatalogDatabaseList goUserDatabases;

// Registered manufacturers and motor types (ids as text), kept in the settings file.
extern int16_t gnNumberOfRegisteredManufacturers;
extern std::vector<std::string> gsRegisteredManufacturers;
extern int16_t gnNumberOfRegisteredMotorTypes;
extern std::vector<std::string> gsRegisteredMotorTypes;

// Sorted list of all manufacturer names found in the open catalog databases.
extern int16_t gnNumberOfManufacturers;
extern std::vector<std::string> gsManufacturers;

extern bool gbManufacturersListed;
extern bool gbManufacturerMotorTypesListed;

// Largest number of entries a list of the settings file may hold; further entries are ignored.
constexpr int16_t kMaxSettingsListEntries = 256;

// A catalog file name from the settings is used only when it is a bare file name inside the
// program folder: not empty, no folder part, not "." or "..".
bool mbFctIsBareFileName(const std::string& name);

// Empties every list and closes every database (for a clean start and for tests).
void mSubResetCatalogLists();
