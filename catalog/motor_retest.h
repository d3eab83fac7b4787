#pragma once
// Re-tests of an axis's chosen motor and drive, for the requirements overview and the report: the
// motor (by manufacturer, family and product key) and its pairing (by drive name) are read from
// one catalog, set into the axis to compute the demand with this motor, checked as the catalog
// search checks a pair (catalog curves with the motor's own bus voltage, rotary; of any bus
// voltage, linear), then - rotary motor type 12 and every linear motor - tested through the motor
// model with the named drive. One record is appended whatever the result, so that the caller can
// show what failed; with rate the array is rated at the end. Nothing is appended when the motor
// is not in the catalog.
//
// A drive name that is not in the drive table is a finding of its own: the pair is not tested
// with another drive, its PretestText names the drive and it fails. The linear re-test counts
// the speed check towards the overall pass, as the rotary one does. The caller saves and restores
// the axis's motor selection around its calls.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"
#include "core/catalog_lists.h"

class MotorModelBinding;

// The text of the drive finding.
std::string msFctDriveNotInTableText(const std::string& driveName, const std::string& catalog);

// loadInertia and speedDemand: demand elements 1 and 0 (kg·m², rev/s). Returns the number of
// records after the call.
int16_t mnFctEvaluateRotaryMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey, const std::string& driveName,
                                 double loadInertia, double speedDemand, std::vector<RotaryCandidateRecord>& results,
                                 bool append, int16_t axis, bool rate, bool brake, MotorModelBinding& binding);

// speedDemand: linear demand element 0 (mm/s).
int16_t mnFctEvaluateLinearMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey, const std::string& driveName,
                                 double speedDemand, std::vector<LinearCandidateRecord>& results, bool append,
                                 int16_t axis, bool rate, MotorModelBinding& binding);
