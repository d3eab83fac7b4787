/*
 * Keeps the program's settings in global variables and moves them to and from an ini file. Small
 * tables pair a key text with a pointer to its variable, and the reset, the reader and the writer
 * walk the same tables, so one table row serves all three. The two registration functions at the
 * end fill some of the same name lists from the known manufacturers and from the program folder;
 * they replace what a read put there, so a later read overwrites their result. A name list is a
 * count n and a vector of n names plus one empty spare element, and code that fills a list has to
 * keep that shape.
 */
#include "core/settings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/catalog_lists.h"
#include "core/number_helpers.h"
#include "core/startup.h"
#include "platform/ini/profile_file.h"

using platform::ini::ProfileFile;

std::string gsVersion = "R";
int16_t gnLanguage = 0;
std::string gsWordPath;
std::string gsLastUsedPath;
std::string gsLastDocPath;
std::array<std::string, 11> gsLastApp;

// Unit choices are 0 before a read, but a read gives -1 to a key that the file lacks. The
// parameter loader hands these values to mnFctGetUnitIDForSystem.
int16_t gnUnits = 0;
int16_t gnRotaryLength = 0;
int16_t gnRotaryVelocity = 0;
int16_t gnRotaryAcceleration = 0;
int16_t gnEELinearLength = 0;
int16_t gnEELinearVelocity = 0;
int16_t gnEELinearAcceleration = 0;
int16_t gnEEPitchLead = 0;
int16_t gnEEWeight = 0;
int16_t gnEETorque = 0;
int16_t gnEEInertia = 0;
int16_t gnEEKt = 0;
int16_t gnMLinearLength = 0;
int16_t gnMLinearVelocity = 0;
int16_t gnMLinearAcceleration = 0;
int16_t gnMPitchLead = 0;
int16_t gnMWeight = 0;
int16_t gnMTorque = 0;
int16_t gnMInertia = 0;
int16_t gnMKt = 0;

int16_t gnWindowStatus = 0;
int16_t gnWindowLeft = 0;
int16_t gnWindowTop = 0;
int16_t gnWindowWidth = 0;
int16_t gnWindowHeight = 0;
int16_t gnTreeWidth = 0;

// The zeros from here on are the state before a read, not the defaults. Those are in kFlags and
// kNumbers, so code that runs before mbFctReadIniFile sees a maximum torque factor of 0 and not
// 20.
bool gbShowTaskbar = false;
bool gbShowMessageBar = false;
bool gbCreateBackupFile = false;
bool gbLoadDefaultAxis = false;
bool gbPromptForDeleteAxis = false;
double gdMinTorqueFactor = 0;
double gdMaxTorqueFactor = 0;
double gdMinInertiaFactor = 0;
double gdMaxInertiaFactorWarning = 0;
double gdMaxInertiaFactorDiscard = 0;
double gdTravelRangeWarning = 0;
double gdTerminalVelocityWarning = 0;
int32_t gnReportBackColor = 0;
int32_t gnReportTextColor = 0;
int16_t gnReportFontSize = 0;
int16_t gnReportPaperSize = 0;

std::function<WindowPlacement()> gfnMainWindowPlacement;

namespace {

constexpr const char* kSystem = "System Settings";
constexpr const char* kUnits = "Unit Settings";
constexpr const char* kWindow = "Window Size";
constexpr const char* kOptions = "Options";

struct UnitKey {
    const char* key;
    int16_t* variable;
};
// The key texts are the names found in existing settings files: renaming one makes the stored
// value unreachable, and the next read falls back to the default.
const UnitKey kUnitKeys[] = {
    {"Rotary Length", &gnRotaryLength},
    {"Rotary Velocity", &gnRotaryVelocity},
    {"Rotary Acceleration", &gnRotaryAcceleration},
    {"EE Linear Length", &gnEELinearLength},
    {"EE Linear Velocity", &gnEELinearVelocity},
    {"EE Linear Acceleration", &gnEELinearAcceleration},
    {"EE Pitch/Lead", &gnEEPitchLead},
    {"EE Weight", &gnEEWeight},
    {"EE Torque", &gnEETorque},
    {"EE Inertia", &gnEEInertia},
    {"EE Kt", &gnEEKt},
    {"M Linear Length", &gnMLinearLength},
    {"M Linear Velocity", &gnMLinearVelocity},
    {"M Linear Acceleration", &gnMLinearAcceleration},
    {"M Pitch/Lead", &gnMPitchLead},
    {"M Weight", &gnMWeight},
    {"M Torque", &gnMTorque},
    {"M Inertia", &gnMInertia},
    {"M Kt", &gnMKt},
};

// Describes one numbered list. Entry keys count from 1 and have no space before the number, as in
// "Database1", while the vector counts from 0, so "Database1" is element 0.
struct NameList {
    const char* section;
    const char* countKey;
    const char* entryKey;
    int16_t* count;
    std::vector<std::string>* names;
    bool catalogFiles;  // entries are file names in the program folder
};
// The three database lists use the same count and entry keys; the section name alone keeps them
// apart in the file.
const NameList kLists[] = {
    {"Manufacturer Databases", "Number Of Databases", "Database", &gnNumberOfManufacturerDatabases,
     &gsManufacturerDatabases, true},
    {"Distributor Databases", "Number Of Databases", "Database", &gnNumberOfDistributorDatabases,
     &gsDistributorDatabases, true},
    {"User Databases", "Number Of Databases", "Database", &gnNumberOfUserDatabases, &gsUserDatabases, true},
    {"Registered Manufacturers", "Number Of Entries", "Manufacturer", &gnNumberOfRegisteredManufacturers,
     &gsRegisteredManufacturers, false},
    {"Registered Motor Types", "Number Of Entries", "Motor Type", &gnNumberOfRegisteredMotorTypes,
     &gsRegisteredMotorTypes, false},
};

// The default applies when the key is missing from the file; a reset sets the flag to false
// whatever the default is.
struct FlagKey {
    const char* key;
    bool* variable;
    bool def;
};
const FlagKey kFlags[] = {
    {"Show Taskbar", &gbShowTaskbar, true},
    {"Show Message Bar", &gbShowMessageBar, true},
    {"Create Backup File", &gbCreateBackupFile, true},
    {"Load Default Axis", &gbLoadDefaultAxis, false},
    {"Prompt For Delete Axis", &gbPromptForDeleteAxis, true},
};

struct NumberKey {
    const char* key;
    double* variable;
    double def;
};
const NumberKey kNumbers[] = {
    {"Min. Torque Factor", &gdMinTorqueFactor, 1},
    {"Max. Torque Factor", &gdMaxTorqueFactor, 20},
    {"Min. Inertia Factor", &gdMinInertiaFactor, 0.01},
    {"Max. Inertia Factor Warning", &gdMaxInertiaFactorWarning, 6},
    {"Max. Inertia Factor Discard", &gdMaxInertiaFactorDiscard, 10},
    {"Travel Range Warning", &gdTravelRangeWarning, 95},
    {"Terminal Velocity Warning", &gdTerminalVelocityWarning, 98},
};

std::string readText(const ProfileFile& f, const char* section, const std::string& key) {
    return platform::ini::GetProfileString(f, section, key, "", 1024);
}

// Integer key into a 16-bit variable; a value outside the 16-bit range leaves it unchanged.
void readInt(const ProfileFile& f, const char* section, const std::string& key, int16_t def, int16_t& variable) {
    // The value is held in a wider type so that the range is tested before narrowing. A stored
    // 40000 cast straight to 16 bits would turn into -25536; here the variable keeps its earlier
    // value, which is not necessarily the default.
    const long long v = platform::ini::GetProfileInt(f, section, key, def);
    if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())
        variable = static_cast<int16_t>(v);
}

// A real number written with either decimal separator; the key's default when the text is
// not a number.
double readNumber(const ProfileFile& f, const char* section, const std::string& key, double def) {
    const auto value = f.value(section, key);
    if (!value) return def;
    std::string t = *value;
    // A comma counts as the decimal separator when the text has no point: "0,5" becomes "0.5". In
    // "1,234.5" the comma stays, the parse stops at it and the default is returned.
    if (t.find('.') == std::string::npos) {
        const auto comma = t.find(',');
        if (comma != std::string::npos) t[comma] = '.';
    }
    double d = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars does not accept a leading plus sign, so it is stepped over.
    if (first != last && *first == '+') ++first;
    // from_chars ignores the locale, which is why the separator had to be a point by now. The
    // fixed format takes no exponent: "1e3" stops at the "e" and counts as no number.
    const auto [ptr, ec] = std::from_chars(first, last, d, std::chars_format::fixed);
    // The whole text must be used up, so a trailing unit or blank gives the default. The finite
    // test is needed because from_chars also accepts "inf" and "nan".
    if (t.empty() || ec != std::errc() || ptr != last || !std::isfinite(d)) return def;
    return d;
}

// The shortest text of a number that reads back as the same value (no exponent, the
// user's decimal separator).
std::string numberText(double value) {
    // Fixed notation can be long: the largest double has 309 digits before the point. The buffer
    // leaves room for that and for the long run of zeros of a very small value.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // to_chars writes a point in any locale. With a comma as the user's separator 0.01 is stored
    // as "0,01", which readNumber turns back; a whole value such as 20 has no separator to
    // replace.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, gsDecimalSeparator.empty() ? "." : gsDecimalSeparator);
    return text;
}

// Colour value: the leading number of the text ("." as decimal point), rounded; 0 for a text
// that does not start with a number. A value outside 32 bits leaves the variable unchanged.
void readWholeNumber(const ProfileFile& f, const char* section, const std::string& key, int32_t def,
                     int32_t& variable) {
    // Three cases must stay apart: a missing key takes the default, a text without a number gives
    // 0, and a number too large for the variable changes nothing.
    const auto value = f.value(section, key);
    if (!value) {
        variable = def;
        return;
    }
    const std::string& t = *value;
    double d = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // Unlike readNumber, this does not check where the parse stopped, so text after the number is
    // ignored. A comma ends the number too: "12,7" gives 12, while "12.7" is rounded to 13.
    const auto [ptr, ec] = std::from_chars(first, last, d, std::chars_format::fixed);
    if (ec != std::errc()) {
        variable = 0;
        return;
    }
    const double r = std::round(d);
    // The test comes before the cast because converting a double outside the target range is
    // undefined. NaN and infinity fail it as well.
    if (r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())
        variable = static_cast<int32_t>(r);
}

// Builds the new list aside and then replaces the old one, so no entry of an earlier read
// survives.
void readList(const ProfileFile& f, const NameList& list) {
    // Starts at 0 because readInt leaves it alone when the stored count does not fit 16 bits; such
    // a count then gives an empty list.
    int16_t count = 0;
    readInt(f, list.section, list.countKey, 0, count);
    // Bounds both the allocation and the loop, whatever number the file claims. A negative count
    // becomes 0.
    count = std::clamp<int16_t>(count, 0, kMaxSettingsListEntries);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count) + 1);
    for (int i = 1; i <= count; ++i) {
        std::string name = readText(f, list.section, list.entryKey + std::to_string(i));
        // Catalog files are opened from the program folder only: a path is dropped.
        if (list.catalogFiles && !name.empty() && !mbFctIsBareFileName(name)) continue;
        // Empty entries are kept, so a gap in the numbering does not shift the names after it. A
        // dropped path does shift them: with a count of 3 and a path in entry 2, entry 3 lands in
        // element 1 and the list count becomes 2.
        names.push_back(std::move(name));
    }
    *list.count = static_cast<int16_t>(names.size());
    // The spare is added after the count is taken, so it is not counted.
    names.emplace_back();
    *list.names = std::move(names);
}

}  // namespace

// Also puts back the catalog and registration lists reached through kLists, not just the variables
// defined here.
void mSubResetSettings() {
    gsVersion = "R";
    gnLanguage = 0;
    gsWordPath.clear();
    gsLastUsedPath.clear();
    gsLastDocPath.clear();
    gsLastApp.fill({});
    gnUnits = 0;
    for (const auto& u : kUnitKeys) *u.variable = 0;
    gnWindowStatus = gnWindowLeft = gnWindowTop = gnWindowWidth = gnWindowHeight = gnTreeWidth = 0;
    for (const auto& fl : kFlags) *fl.variable = false;
    for (const auto& n : kNumbers) *n.variable = 0;
    gnReportBackColor = gnReportTextColor = 0;
    gnReportFontSize = 0;
    gnReportPaperSize = 0;
    for (const auto& l : kLists) {
        *l.count = 0;
        // One empty element and a count of 0: the same shape readList gives an empty list.
        l.names->assign(1, std::string());
    }
    // Without this a later write would still call into the window that set the function.
    gfnMainWindowPlacement = nullptr;
}

bool mbFctReadIniFile(const std::string& sFileName) {
    // A normal file must be there; a folder or a hidden entry is not seen.
    struct stat st {};
    const bool found = ::stat(sFileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // Loaded whether or not the file was found, so that a missing file puts the defaults into the
    // variables instead of leaving old values. The result only tells the caller which of the two
    // happened.
    const ProfileFile f = ProfileFile::load(sFileName);

    gsVersion = platform::ini::GetProfileString(f, kSystem, "Version", "R", 1024);
    readInt(f, kSystem, "Language", 0, gnLanguage);
    gsWordPath = readText(f, kSystem, "WordPath");
    gsLastUsedPath = readText(f, kSystem, "Last Used Path");
    gsLastDocPath = readText(f, kSystem, "Last Doc Path");
    // Key "Last App 1" goes to element 0 and "Last App 10" to element 9; the eleventh element is
    // not touched.
    for (int i = 0; i < 10; ++i)
        gsLastApp[static_cast<size_t>(i)] = readText(f, kSystem, "Last App " + std::to_string(i + 1));

    // Has to come after Language, which decides the default: language 0 gives units 0, another
    // language gives 1. Zero selects the EE units and any other value the M units.
    readInt(f, kUnits, "Units", gnLanguage != 0 ? 1 : 0, gnUnits);
    for (const auto& u : kUnitKeys) readInt(f, kUnits, u.key, -1, *u.variable);

    for (const auto& l : kLists) readList(f, l);

    // A missing status means maximised, the same default that WindowPlacement has.
    readInt(f, kWindow, "Status", 2, gnWindowStatus);
    readInt(f, kWindow, "Left", 0, gnWindowLeft);
    readInt(f, kWindow, "Top", 0, gnWindowTop);
    readInt(f, kWindow, "Width", 0, gnWindowWidth);
    readInt(f, kWindow, "Height", 0, gnWindowHeight);
    readInt(f, kWindow, "Tree Width", 0, gnTreeWidth);

    // The comparison is exact, so "true" or "1" in the file reads as false even for a flag whose
    // default is true. The default covers a missing key only.
    for (const auto& fl : kFlags)
        *fl.variable = platform::ini::GetProfileString(f, kOptions, fl.key, fl.def ? "True" : "False") == "True";
    for (const auto& n : kNumbers) *n.variable = readNumber(f, kOptions, n.key, n.def);
    // Colours need the 32-bit reader: this default is already beyond the range that readInt
    // accepts.
    readWholeNumber(f, kOptions, "Report Back Color", 16777215, gnReportBackColor);
    readWholeNumber(f, kOptions, "Report Text Color", 0, gnReportTextColor);
    readInt(f, kOptions, "Report Font Size", 10, gnReportFontSize);
    readInt(f, kOptions, "Report Paper Size", 0, gnReportPaperSize);
    return found;
}

bool mSubWriteIniFile(const std::string& sFileName) {
    // The new values are laid over the loaded content, which is how entries unknown to this code
    // survive the save.
    ProfileFile f = ProfileFile::load(sFileName);
    if (f.readFailed()) return false;  // never replace a file we could not read

    f.setValue(kSystem, "Version", gsVersion);
    f.setValue(kSystem, "Language", std::to_string(gnLanguage));
    f.setValue(kSystem, "WordPath", gsWordPath);
    f.setValue(kSystem, "Last Used Path", gsLastUsedPath);
    f.setValue(kSystem, "Last Doc Path", gsLastDocPath);
    for (int i = 0; i < 10; ++i)
        f.setValue(kSystem, "Last App " + std::to_string(i + 1), gsLastApp[static_cast<size_t>(i)]);

    f.setValue(kUnits, "Units", std::to_string(gnUnits));
    for (const auto& u : kUnitKeys) f.setValue(kUnits, u.key, std::to_string(*u.variable));

    for (const auto& l : kLists) {
        // The count and the vector are separate variables, so the count is limited to the names
        // really there: a count of 5 with 3 names writes 3. Entries left from a longer earlier
        // list are not deleted; the reader stops at the count and does not see them.
        const int16_t count = std::clamp<int16_t>(*l.count, 0, static_cast<int16_t>(l.names->size()));
        f.setValue(l.section, l.countKey, std::to_string(count));
        for (int i = 1; i <= count; ++i)
            f.setValue(l.section, l.entryKey + std::to_string(i), (*l.names)[static_cast<size_t>(i - 1)]);
    }

    WindowPlacement w{gnWindowStatus, gnWindowLeft, gnWindowTop, gnWindowWidth, gnWindowHeight, gnTreeWidth};
    // The window's answer replaces all six values at once and goes to the file only; the variables
    // in memory keep what was last read.
    if (gfnMainWindowPlacement) w = gfnMainWindowPlacement();
    f.setValue(kWindow, "Status", std::to_string(w.status));
    f.setValue(kWindow, "Left", std::to_string(w.left));
    f.setValue(kWindow, "Top", std::to_string(w.top));
    f.setValue(kWindow, "Width", std::to_string(w.width));
    f.setValue(kWindow, "Height", std::to_string(w.height));
    f.setValue(kWindow, "Tree Width", std::to_string(w.treeWidth));

    // Written for the file's sake; the reader here does not read it. The path is joined without a
    // separator, so gsAppPath has to end with one.
    f.setValue(kOptions, "SystemDB", gsAppPath + "Corvane.Mdw");
    for (const auto& fl : kFlags) f.setValue(kOptions, fl.key, *fl.variable ? "True" : "False");
    for (const auto& n : kNumbers) f.setValue(kOptions, n.key, numberText(*n.variable));
    f.setValue(kOptions, "Report Back Color", std::to_string(gnReportBackColor));
    f.setValue(kOptions, "Report Text Color", std::to_string(gnReportTextColor));
    f.setValue(kOptions, "Report Font Size", std::to_string(gnReportFontSize));
    f.setValue(kOptions, "Report Paper Size", std::to_string(gnReportPaperSize));
    return f.save(sFileName);
}

// Registers a fixed set of motor types and all manufacturers known at the time of the call. The
// names are copied, so the manufacturer list must be filled first and later changes to it do not
// show up here.
void mSubSetDefaultRegistrations() {
    static const char* const kMotorTypes[] = {"10", "11", "12", "13", "14", "15", "16", "17", "18", "200", "201"};
    gnNumberOfRegisteredMotorTypes = 11;
    // Eleven types and the spare. The count, this size and the loop limit must change together
    // with the table above.
    gsRegisteredMotorTypes.assign(12, std::string());
    for (size_t i = 0; i < 11; ++i) gsRegisteredMotorTypes[i] = kMotorTypes[i];

    // The lower bound turns a negative count into 0, the upper bound keeps the copy loop inside
    // the vector.
    const int16_t n = std::clamp<int16_t>(gnNumberOfManufacturers, 0, static_cast<int16_t>(gsManufacturers.size()));
    gnNumberOfRegisteredManufacturers = n;
    gsRegisteredManufacturers.assign(static_cast<size_t>(n) + 1, std::string());
    for (int16_t i = 0; i < n; ++i)
        gsRegisteredManufacturers[static_cast<size_t>(i)] = gsManufacturers[static_cast<size_t>(i)];
}

// Works in three passes: collect the candidates, gather the names to leave out, then filter. The
// result replaces the user list, so it belongs after mbFctReadIniFile. If the folder cannot be
// opened the list ends up empty.
void mSubScanUserDatabases() {
    // Only motor catalogs are registered. The gear reducer catalog, the actuator list, the actuator
    // family files it names and the template share the extension: they are left out by name, and
    // so is any other database whose tables hold no motor table. A file that is no database stays
    // in (the catalog opening reports it).
    auto upperCase = [](std::string text) {
        // The character is taken as unsigned because toupper is undefined for negative values,
        // which bytes above 127 could otherwise be.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    };
    auto baseName = [](const std::string& path) {
        // Both separators are accepted, so a stored path such as C:\Data\Act.udb yields Act.udb on
        // any platform.
        const size_t slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    auto isOtherDatabase = [](const std::string& path) {
        platform::db::Database db;
        if (!db.open(path, platform::db::Database::Mode::ReadOnly)) return false;
        try {
            // SQLite can open a file that is no database and fail only at the first read, so this
            // query is the real test and its error means "not another database". A database
            // without tables also returns false and stays in the list.
            platform::db::Recordset tables = db.openQuery("SELECT name FROM sqlite_master WHERE type = 'table'");
            return !tables.eof() && !db.hasTable("MotorData");
        } catch (const platform::db::Error&) {
            return false;
        }
    };
    std::vector<std::string> candidates;
    // Upper case, because they are compared with upper-cased file names. The list file is excluded
    // here yet remains a candidate, since the next pass has to find it.
    std::vector<std::string> excluded = {"TEMPLATE.UDB", "GEARBOXES.UDB", "FILENAMES.UDB"};
    if (DIR* dir = ::opendir(gsAppPath.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            // At least one character must precede the four of the extension, which also keeps the
            // size - 4 below from wrapping. The dot test drops ".", ".." and hidden files.
            if (name.size() < 5 || name[0] == '.') continue;
            const std::string upper = upperCase(name);
            if (upper.compare(upper.size() - 4, 4, ".UDB") != 0) continue;
            struct stat st {};
            // readdir gives bare names, so the folder is put in front. A folder whose name ends in
            // .udb is dropped here.
            if (::stat((gsAppPath + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            candidates.push_back(name);
        }
        ::closedir(dir);
    }
    // The actuator family files named by the actuator list.
    for (const std::string& name : candidates) {
        // Looked up among the candidates instead of opened by a fixed name, so that any mix of
        // upper and lower case is found on a case-sensitive file system.
        if (upperCase(name) != "FILENAMES.UDB") continue;
        platform::db::Database list;
        if (!list.open(gsAppPath + name, platform::db::Database::Mode::ReadOnly)) continue;
        try {
            platform::db::Recordset rs = list.openQuery("SELECT * FROM " + list.quotedTable("FileNames"));
            for (; !rs.eof(); rs.moveNext()) {
                // A missing column or a Null name is passed over instead of ending the pass.
                const std::optional<platform::db::Field> f = rs.findField("FileName");
                if (f && !f->isNull()) excluded.push_back(upperCase(baseName(f->asText())));
            }
        } catch (const platform::db::Error&) {
            // A list that cannot be read excludes no file.
        }
    }
    std::vector<std::string> found;
    for (const std::string& name : candidates) {
        // The name test comes first and spares opening files that are already excluded.
        if (std::find(excluded.begin(), excluded.end(), upperCase(name)) != excluded.end()) continue;
        if (isOtherDatabase(gsAppPath + name)) continue;
        found.push_back(name);
    }
    // The listing order is the file system's; sort it so that every start sees the same list.
    std::sort(found.begin(), found.end());
    // Cut after the sort, so that with too many files the same ones are left out each time.
    if (found.size() > static_cast<size_t>(kMaxSettingsListEntries)) found.resize(kMaxSettingsListEntries);
    // The names in elements 0 to n - 1 and one empty spare: nothing of an earlier list stays.
    gnNumberOfUserDatabases = static_cast<int16_t>(found.size());
    found.emplace_back();
    gsUserDatabases = std::move(found);
}
