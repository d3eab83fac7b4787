// Catalog database access: catalog databases, queries, searches and candidates.
#include "catalog/catalog.h"

#include "catalog/candidate_records.h"
#include "catalog/drive_records.h"
#include "core/catalog_lists.h"

void mSubResetCatalogAccess() {
    mSubResetDriveLists();
    mSubStartCandidateArray(gSelectedMotorCheck);
    mSubStartCandidateArray(gLinearSelectedMotorCheck);
    gnNumberOfManufacturers = 0;
    gsManufacturers.assign(1, std::string());
    gbManufacturersListed = false;
}
