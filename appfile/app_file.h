#pragma once
// Application files (".dat"): one application, every axis in use with its motor, mechanism
// chain, load, motion profile and quick setup, and the stacking values, in a database made
// from the template "DATATEMP.MDB".
//
// The file holds the tables ProjectInfo (one row from the template: ProjectTitle and the
// CompanyMarker, which begins with kAppFileMakerCode), AxisData (one row per axis, its Number
// the axis's own number), MechData (one row per mechanism), DataType (one row per parameter
// record) and MultiAxes (the stacking values, no row without axes). MechData and DataType rows
// name no axis: they belong to an axis by their position and the counts of the rows before.
//
// Saving writes a new file beside the old one in one transaction and replaces the old file
// only when everything was written; opening reads the file read-only, checks every count and
// axis number, and changes the axis store only when the whole file was read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "calc/stacking.h"
#include "core/text_ids.h"
#include "platform/db/database.h"

// The maker's code with which the CompanyMarker of every application file begins.
inline constexpr char kAppFileMakerCode[] = "CV";
// Axes an application file holds at most; axis numbers run from 1 to this.
inline constexpr int16_t kMaxAppFileAxes = 5;
// Quick-setup records stored per axis (record 6 is not stored).
inline constexpr int16_t kStoredQuickSetupParameters = 6;

// Message numbers of the file messages.
inline constexpr int16_t kMsgSaveFailed = 1005;
inline constexpr int16_t kMsgTemplateMissing = 1010;
inline constexpr int16_t kMsgReadFailed = 1006;
inline constexpr int16_t kMsgForeignFile = 1015;
inline constexpr int16_t kMsgNoBackup = 1016;
inline constexpr int16_t kMsgSaveNotConfirmed = 1017;

// Error numbers the file operations report with their messages (besides the engine's own).
inline constexpr int32_t kErrAppFileOutOfBounds = 9;  // a count or number outside its bounds
inline constexpr int32_t kErrAppFileNotFound = 53;    // the template is missing
inline constexpr int32_t kErrAppFileAccess = 75;      // a file could not be created, renamed or synced
inline constexpr int32_t kErrAppFileDamaged = 3049;   // the engine's check found the file damaged

// False at the start of every save and open; True after a failed save, a failed open or a
// refused file.
extern bool gbFileOperationFailed;
// The ProjectTitle of the file opened last; nothing else reads it.
extern std::string gsProjectTitle;
// Called with True when a file operation starts and False when it ends (the busy pointer).
extern std::function<void(bool busy)> gfnAppFileBusyPointer;

// Saves the application (axis store and stacking values) to path. The new file is written
// beside the old one, synced, and renamed over it, so that the old or the new file stands
// under the name at every moment. The work file is held locked from its creation until it has
// been renamed or removed (a write lock of the open file on its first byte, fcntl F_OFD_SETLK),
// and a save first removes the work files of the same file that no save holds any more (what a
// killed save left); two saves of one file side by side, in this program or another, thus both
// complete, and the file is the one renamed last. With gbCreateBackupFile the old file is also
// kept under its backup name (a hard link or a copy); when that fails the save still goes on
// and a warning (text 650 / 1016) says that no backup was made. A folder that cannot be synced
// after the new file stands under the name leaves the save done (True) with a warning (text
// 791 / 1017) that the disk did not confirm it. On failure a critical message says what failed
// (text 297 / 1010 for a missing template, else text 98 / 1005) and the file at path is as it
// was.
bool mbFctWriteAppFile(const std::string& sPath);

// Opens the application file at path into the axis store and the stacking values. A file of
// another maker is refused (text 465 / 1015); a file that cannot be read or breaks a bound
// fails (text 99 / 1006, with the error); a file that the engine's quick check finds damaged
// is refused with text 651, one with a journal left beside it (a save killed or still running
// in another program) with text 652 (both with number 1006 and kErrAppFileDamaged). On any
// refusal the axis store and the stacking values are left as they were.
bool mbFctReadAppFile(const std::string& sPath);

// What an application file holds, read and checked whole before anything of the current
// application changes.
struct AppFileContent {
    std::vector<AxisRecord> Axes;  // in file order
    int16_t NumberOfAxes = 0;
    std::array<double, kStackingPositions> AxisWeight{};
    std::array<int16_t, kStackingPositions> CboIndex{};
    std::string ProjectTitle;
};
// The read of mbFctReadAppFile without its last step: the axis store, the stacking values and
// the project title are not touched. An axis whose mechanism chain holds a value its
// calculation cannot take (mbFctFindUncalculableValue) fails the read with that axis, mechanism
// and value named (text 99 / 1006).
bool mbFctReadAppFileContent(const std::string& sPath, AppFileContent& content);
// The last step of the read: the content becomes the axis store (its saved copy emptied), the
// stacking values and the project title.
void mSubSetAppFileContent(const AppFileContent& content);

// The backup name: the path with its last three characters replaced by "bak" when its file name
// has an extension of at least three characters ("Axes.dat" -> "Axes.bak", "Axes.data" ->
// "Axes.dbak"), else with ".bak" appended. A save uses the whole name with ".bak" appended
// instead when another file of the folder maps to the same name, and makes no backup when
// that is taken too.
std::string msFctGetBackupFileName(const std::string& sPath);

// The parameter-row step of one axis: consumes the axis's rows of DataType and MechData in the
// order of saving, with the counts of its AxisData row (already read into axis), and fills its
// motor, mechanism, load, segment and quick-setup records. Rows beyond the end of a table and
// missing or Null columns are skipped; a value that cannot be converted, and a count outside
// its list (10 motor, 7 mechanisms, 14 per mechanism, 6 load, 25 segments, none below 0),
// throw platform::db::Error.
void mSubReadAxisParameters(AxisRecord& axis, platform::db::Recordset& dataType, platform::db::Recordset& mechData);
// One DataType row into a parameter record, fields of missing or Null columns unchanged.
void mSubReadParameterRow(const platform::db::Recordset& dataType, ParameterRecord& record);
// The header columns of one MechData row into a mechanism record.
void mSubReadMechanismHeader(const platform::db::Recordset& mechData, MechanismRecord& mechanism);

// The writer's copy of the axis store and the globals above back to their start (for tests).
void mSubResetAppFileState();
