#pragma once
// The reference tables of "APPDATA.MDB" (friction coefficients, densities, efficiencies) that
// the design windows offer as pick lists. Each loader opens the database read-only, copies one
// table in the order of its sort column and closes the database again; the window copies the
// rows into its grid below the header row.
#include <optional>
#include <string>
#include <vector>

// One record: its cell texts in grid column order; nullopt for a Null value, whose cell keeps
// what it showed.
using ReferenceTableRow = std::vector<std::optional<std::string>>;

// True when the table had at least one record and every record was copied. When the table has
// records, `rows` is replaced by them; on a failure while copying, the rows copied so far stay
// (the record in progress with the cells copied before the failure). An empty table, a missing
// database, table or column leave `rows` as it was and give False. Nothing is shown.
bool mbFctLoadCoefficientTable(std::vector<ReferenceTableRow>& rows);  // Materials, Coefficient
bool mbFctLoadDensityTable(std::vector<ReferenceTableRow>& rows);      // Material, MetricNumber, EENumber
bool mbFctLoadEfficiencyTable(std::vector<ReferenceTableRow>& rows);   // Mechanism, Efficiency

// The reference database, gsAppPath and "APPDATA.MDB".
std::string msFctReferenceDatabasePath();
