/*
 * Holds the global catalog lists and their counts, and puts them all back to the empty state
 * together. The name lists begin with one blank element, which is the form of a list whose count
 * is 0.
 */
#include "core/catalog_lists.h"

int16_t gnNumberOfManufacturerDatabases = 0;
std::vector<std::string> gsManufacturerDatabases(1);
int16_t gnNumberOfDistributorDatabases = 0;
std::vector<std::string> gsDistributorDatabases(1);
int16_t gnNumberOfUserDatabases = 0;
std::vector<std::string> gsUserDatabases(1);

CatalogDatabaseList goManufacturerDatabases;
CatalogDatabaseList goDistributorDatabases;
CatalogDatabaseList goUserDatabases;

int16_t gnNumberOfRegisteredManufacturers = 0;
std::vector<std::string> gsRegisteredManufacturers(1);
int16_t gnNumberOfRegisteredMotorTypes = 0;
std::vector<std::string> gsRegisteredMotorTypes(1);

int16_t gnNumberOfManufacturers = 0;
std::vector<std::string> gsManufacturers(1);

bool gbManufacturersListed = false;
bool gbManufacturerMotorTypesListed = false;

bool mbFctIsBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both kinds of slash are refused on every platform. An embedded null character is refused
    // too, because C file functions would end the name there.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void mSubResetCatalogLists() {
    // Clearing destroys the owned Database objects, so pointers to them taken earlier become
    // invalid.
    for (auto* list : {&goManufacturerDatabases, &goDistributorDatabases, &goUserDatabases}) list->clear();
    // Assigning one blank string, rather than clearing, keeps size = count + 1 true for the zero
    // counts set below.
    for (auto* names : {&gsManufacturerDatabases, &gsDistributorDatabases, &gsUserDatabases, &gsRegisteredManufacturers,
                        &gsRegisteredMotorTypes, &gsManufacturers})
        names->assign(1, std::string());
    gnNumberOfManufacturerDatabases = gnNumberOfDistributorDatabases = gnNumberOfUserDatabases = 0;
    gnNumberOfRegisteredManufacturers = gnNumberOfRegisteredMotorTypes = gnNumberOfManufacturers = 0;
    gbManufacturersListed = gbManufacturerMotorTypesListed = false;
}
