#pragma once
// Catalog lookups for the pick and filter dialogs: the manufacturers of a catalog, the families of
// a manufacturer, the products of a family, the families with their motor types, the motor type
// of one family, and the sorted manufacturer list of all user catalogs (built once per run).
//
// Each list operation resizes its out arrays to n + 1 elements, the n entries in elements 0 to
// n - 1 and a spare element n, and returns n; paired arrays hold the same entry at one index.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalog_lists.h"

// The catalog's manufacturers in ascending Name order, with their IDs.
int16_t mnFctGetManufacturerList(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, std::vector<std::string>& manufacturers,
                                 std::vector<int16_t>& ids);
// The families of one manufacturer in ascending Name order, with their IDs.
int16_t mnFctGetFamilyList(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, int16_t manufacturerId,
                           std::vector<std::string>& families, std::vector<int16_t>& ids);
// The motors of one family in ascending ProductKey order, with their IDs.
int16_t mnFctGetProductList(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t manufacturerId, int16_t familyId,
                            std::vector<std::string>& productKeys, std::vector<int16_t>& ids);
// The distinct non-empty family names (exact comparison) of one manufacturer (all manufacturers
// for an empty name) in table order, with their motor type codes. With append the entries go
// after those already in the arrays. The first value that cannot be read ends the list.
int16_t mnFctGetMotorTypes(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, std::vector<std::string>& families,
                           std::vector<int16_t>& motorTypes, const std::string& manufacturer, bool append);
// The motor type code of a family of a manufacturer; -1 when it cannot be found.
int16_t mnFctGetFamilyMotorType(const std::string& catalog, const std::vector<std::string>& names,
                                const CatalogDatabaseList& databases, const std::string& manufacturer,
                                const std::string& family);

// Builds gsManufacturers (every manufacturer name of the user catalogs once, exact comparison,
// sorted by character code) on its first call of a run; later calls change nothing.
void mSubBuildManufacturerList();
