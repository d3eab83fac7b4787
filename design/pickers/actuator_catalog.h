#pragma once
// The linear actuator picker's catalog work, free of the screen: the family list of
// "FileNames.udb", each family's selectors, view columns and filtered parts, cleaning the typed
// inputs, and reading one part into its type-67 element (the displayed inertia and the applied
// load for the chain editor included).
//
// Family files are resolved inside the program folder only and opened read-only. Table and
// column names read from the catalogs are checked against the family's schema and quoted;
// values are always bound.
#include <optional>
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "design/pickers/picker_support.h"
#include "platform/db/database.h"

inline constexpr const char* kActuatorIndexFile = "FileNames.udb";
inline constexpr const char* kActuatorIndexTable = "FileNames";
inline constexpr const char* kActuatorFamilyType = "RotaryToLinear";
inline constexpr const char* kActuatorGridTable = "DataGridFields";
inline constexpr std::size_t kMaxActuatorSelectors = 6;

struct ActuatorFileRecord {
    std::string Description;
    std::string FileName;
    std::string ParameterTableName;
    std::string SelectorTableName;
};
struct ActuatorFieldRecord {
    std::string FieldName;
    std::string AliasName;
    std::string Type;  // "A": values sort as text; else as numbers
};
struct ActuatorGridFieldRecord {
    std::string DataGridFieldNames;
    std::string Caption;
};

// The families of type RotaryToLinear in Priority order. False with the failure when the index
// cannot be opened or read or names no family.
bool mbFctReadActuatorFamilies(const std::string& indexPath, std::vector<ActuatorFileRecord>& files,
                               PickerFailure& failure);
// The family file's full name: a plain file name (no folder, no "..") inside the program
// folder; nullopt when the name is refused.
std::optional<std::string> mFctResolveFamilyPath(const std::string& appPath, const std::string& fileName);
// Opens a family file read-only; false with the failure (refused name, missing or no database).
bool mbFctOpenActuatorFamily(const std::string& appPath, const ActuatorFileRecord& file, platform::db::Database& db,
                             PickerFailure& failure);
// The families whose files open; each one that does not adds its failure and is left out.
std::vector<ActuatorFileRecord> mFctAvailableFamilies(const std::string& appPath,
                                                      const std::vector<ActuatorFileRecord>& files,
                                                      std::vector<PickerFailure>& failures);

// One family's selectors and view columns, and each selector's values (without "All"),
// distinct in order of first appearance, then sorted as text for Type "A", else as numbers.
struct ActuatorFamilySetup {
    std::vector<ActuatorFieldRecord> fields;
    std::vector<ActuatorGridFieldRecord> gridFields;
    std::vector<std::vector<std::string>> values;  // per field
};
// False with the failure at the first problem (missing table or column, empty table, a null
// text, more than six selectors); what was read before stays in setup.
bool mbFctReadParameterFields(platform::db::Database& db, const ActuatorFileRecord& file, ActuatorFamilySetup& setup,
                              PickerFailure& failure);

// The view's rows: per matching part (table order) the texts of the view columns. choices[i]
// is selector i's chosen text, empty for "All"; each chosen value is compared as text.
bool mbFctQueryActuatorParts(platform::db::Database& db, const ActuatorFileRecord& file,
                             const std::vector<ActuatorFieldRecord>& fields, const std::vector<std::string>& choices,
                             const std::vector<ActuatorGridFieldRecord>& gridFields,
                             std::vector<std::vector<std::string>>& rows, PickerFailure& failure);
// The view's headings: "     #     " for column 0, then the captions; the captions of columns 1
// and 2 get two blanks per step from their length up to their longest text + 2.
std::vector<std::string> mFctActuatorHeadings(const std::vector<ActuatorGridFieldRecord>& gridFields,
                                              const std::vector<std::vector<std::string>>& rows);

// An input cleaned as the picker cleans it: a number with the user's separator (0 when none),
// at least 0; the angle at most 360. Written back with msFctFormatNumber.
enum class ActuatorInput { Load, ThrustForce, Angle };
std::string msFctCleanActuatorInput(const std::string& text, ActuatorInput input);

// The three typed texts of the picker.
struct ActuatorInputs {
    std::string load = "0";
    std::string thrustForce = "0";
    std::string angle = "0";
};
// Reads the part into the element (filled for type 67 first) and sets inertiaText to the
// displayed inertia. A part not found leaves the element as filled and inertiaText unchanged,
// and returns true. Any other failure returns false: the element keeps what was set before it.
// A catalog value that is not a finite number above 0 (friction and friction coefficient at
// least 0, efficiency at most 100 %) refuses the part with failure kErrCatalogValueRefused.
bool mbFctReadActuatorData(platform::db::Database& db, const ActuatorFileRecord& file, const std::string& partNumber,
                           const ActuatorInputs& inputs, MechanismRecord& element, std::string& inertiaText,
                           PickerFailure& failure);
// The applied load handed to the chain editor: the typed load (kg, 0 when not a number) in the
// weight unit chosen for the current unit system.
double mdFctActuatorLoadForSystem(const std::string& loadText);
