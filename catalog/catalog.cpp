// Catalog database access: catalog databases, queries, searches and candidates.
#include "catalog/catalog.h"

#include "catalog/candidate_rating.h"
#include "catalog/candidate_records.h"
#include "catalog/catalog_rows.h"
#include "catalog/drive_records.h"
#include "catalog/motor_model_binding.h"
#include "core/catalog_lists.h"

void mSubResetCatalogAccess() {
    mSubResetDriveLists();
    mSubClearCatalogRows();
    // One spare element remains in each array, so record 0 can still be read while the count is 0.
    mSubStartCandidateArray(gSelectedMotorCheck);
    mSubStartCandidateArray(gLinearSelectedMotorCheck);
    mSubResetRotaryMinima();
    mSubResetLinearMinima();
    gTorqueSpeedCurve.clear();
    gForceSpeedCurve.clear();
    gnNumberOfManufacturers = 0;
    gsManufacturers.assign(1, std::string());
    // Without this, mSubBuildManufacturerList would return at once and leave the emptied list as
    // it is.
    gbManufacturersListed = false;
}
