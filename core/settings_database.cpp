/*
 * Loads the unit list, the conversion factors and the parameter catalogue from a read-only
 * database into global tables, and derives the units, texts and factors of the catalogue rows. The
 * database must be opened first, and the settings file read before that, because the language
 * shapes the unit texts and the stored unit choices decide the derived units. A loader empties its
 * table, fills it row by row and turns a database error into a critical box and a false result. A
 * failure part way leaves the rows taken so far in the table.
 */
#include "core/settings_database.h"

#include <limits>

#include "core/message_box.h"
#include "core/run_time_error.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;

// A table and its 16-bit count belong together: the loaders update the count after each added row,
// so the two agree even when a later row fails.
std::vector<UnitListRecord> gUnitList;
int16_t gnUnitListCount = 0;
std::vector<ConversionFactorRecord> gConversionFactors;
int16_t gnConversionFactorCount = 0;
std::vector<ParameterSetupRecord> gParameterSetup;
int16_t gnParameterSetupCount = 0;

std::unique_ptr<Database> goSettingsDatabase;

// Chosen positions of three unit types that have no key in the settings file. They start at 0 in
// every run and are reset in this file, not by mSubResetSettings.
int16_t gnUnitType22 = 0;
int16_t gnEEUnitType23 = 0;
int16_t gnMUnitType23 = 0;
int16_t gnEEUnitType24 = 0;
int16_t gnMUnitType24 = 0;

bool gbDynamicMenu = false;
bool gbSafetyFactors = false;
bool gbReportOptions = false;
bool gbGraphOptions = false;

namespace {

// The critical box of a loader failure: "number - description", two line breaks, the text by
// id; title text 14, " - " and the message number.
void showLoaderFailure(const Error& error, int16_t textID, int16_t messageNumber) {
    // The error passes through the shared slot although the box is shown directly. Nothing else
    // will take it over on this path, so it is cleared here.
    mSubSetRunTimeError(error.number(), error.what());
    const RunTimeError& pending = gRunTimeError();
    // Built before the slot is cleared, because pending refers to the slot itself; afterwards the
    // number would read 0 and the text would be empty.
    const std::string prompt =
        std::to_string(pending.nNumber) + " - " + pending.sText + "\r\n\r\n" + msFctGetResText(textID);
    mSubClearRunTimeError();
    mnFctMsgBox(prompt, kMbCritical | kMbOKOnly,
                msFctGetResText(kTextCriticalTitle) + " - " + std::to_string(messageNumber));
}

// Throws instead of returning null, so a loader called before the database is open reports it like
// a failed read. Call it inside the try block.
Database& settingsDatabase() {
    if (goSettingsDatabase == nullptr || !goSettingsDatabase->isOpen())
        throw Error(platform::db::kErrObjectNotSet, "Object variable or With block variable not set");
    return *goSettingsDatabase;
}

// A table count is a 16-bit integer; one row more than it holds is an overflow.
void checkRoomForRow(std::size_t rows) {
    // Called with the size before the row is added: at 32766 rows one more is accepted, at 32767
    // it throws. Without it the count would no longer fit its type.
    if (rows >= static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        throw Error(platform::db::kErrOverflow, "Overflow");
}

// A row is taken when its Active field is True; Null is not True.
bool isActive(const Recordset& rs) {
    const platform::db::Field active = rs.field("Active");
    return !active.isNull() && active.asBool();
}

// The chosen-position variable of a unit type in a class; nullptr for a type without one.
int16_t* positionVariable(int16_t unitType, bool metric) {
    switch (unitType) {
        case 2: return &gnRotaryLength;
        case 5: return &gnRotaryVelocity;
        case 8: return &gnRotaryAcceleration;
        case 22: return &gnUnitType22;
        case 3: return metric ? &gnMLinearLength : &gnEELinearLength;
        case 6: return metric ? &gnMLinearVelocity : &gnEELinearVelocity;
        case 9: return metric ? &gnMLinearAcceleration : &gnEELinearAcceleration;
        case 10: return metric ? &gnMPitchLead : &gnEEPitchLead;
        case 11: return metric ? &gnMWeight : &gnEEWeight;
        case 12: return metric ? &gnMTorque : &gnEETorque;
        case 13: return metric ? &gnMInertia : &gnEEInertia;
        case 17: return metric ? &gnMKt : &gnEEKt;
        case 23: return metric ? &gnMUnitType23 : &gnEEUnitType23;
        case 24: return metric ? &gnMUnitType24 : &gnEEUnitType24;
        default: return nullptr;
    }
}

// Derives the units of one catalogue row. `basicUnit` is the basic unit of the last row of a
// listed type; rows of other types take their factors from unit 0 to it.
void deriveUnits(ParameterSetupRecord& row, int16_t& basicUnit) {
    const int16_t type = row.UnitID;
    int16_t basicType = type;
    bool listed = true;
    switch (type) {
        case 1:
            row.EEUnitID = row.MUnitID = 1;
            // Type 1 has a fixed unit but is converted to the basic unit of type 2, so values of
            // both types share one basis. Types 4 and 7 lean on 5 and 8 in the same way.
            basicType = 2;
            break;
        case 4:
            row.EEUnitID = row.MUnitID = 11;
            basicType = 5;
            break;
        case 7:
            row.EEUnitID = row.MUnitID = 27;
            basicType = 8;
            break;
        case 14:
            // The only type with fixed units that differ between the two classes.
            row.EEUnitID = 63;
            row.MUnitID = 62;
            break;
        case 19: row.EEUnitID = row.MUnitID = 74; break;
        case 20: row.EEUnitID = row.MUnitID = 75; break;
        case 21: row.EEUnitID = row.MUnitID = 76; break;
        case 2:
        case 5:
        case 8:
        case 22:
            // These types make no difference between the classes, so one lookup serves both sides.
            row.EEUnitID = mnFctGetUnitIDForSystem(type, *positionVariable(type, false), "NA");
            row.MUnitID = row.EEUnitID;
            break;
        case 3:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 17:
        case 23:
        case 24:
            row.EEUnitID = mnFctGetUnitIDForSystem(type, *positionVariable(type, false), "EE");
            row.MUnitID = mnFctGetUnitIDForSystem(type, *positionVariable(type, true), "M");
            break;
        default: listed = false; break;
    }
    if (listed) {
        row.EEUnitText = msFctGetUnitText(row.EEUnitID);
        row.MUnitText = msFctGetUnitText(row.MUnitID);
        // Also updates the caller's variable, for the unlisted rows that may follow.
        basicUnit = mnFctGetBasicUnitID(basicType);
        row.EEFactor = mdFctGetConversionFactor(row.EEUnitID, basicUnit);
        row.MFactor = mdFctGetConversionFactor(row.MUnitID, basicUnit);
    } else {
        row.EEUnitID = row.MUnitID = 0;
        row.EEUnitText.clear();
        row.MUnitText.clear();
        row.EEFactor = row.MFactor = mdFctGetConversionFactor(0, basicUnit);
    }
}

}  // namespace

// Takes one side of a row according to gnUnits at the time of the call. A record made earlier does
// not follow a later change of units, and the row must have been through deriveUnits.
ParameterRecord mFctParameterFromSetup(const ParameterSetupRecord& row) {
    ParameterRecord r;
    r.Data = 0;
    r.UnitType = row.UnitID;
    r.Status = row.Status;
    r.TextID = row.TextID;
    r.HelpID = row.HelpID;
    const bool metric = gnUnits != 0;
    r.UnitID = metric ? row.MUnitID : row.EEUnitID;
    r.Factor = metric ? row.MFactor : row.EEFactor;
    r.UnitText = metric ? row.MUnitText : row.EEUnitText;
    return r;
}

std::string msFctNormaliseUnitText(const std::string& text) {
    // Trims spaces only, not tabs; a text of nothing but spaces becomes empty.
    const std::size_t first = text.find_first_not_of(' ');
    std::string s =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Other languages keep "n" as the sign for a revolution; the replacements below are for
    // language 0.
    if (gnLanguage != 0) return s;
    // Matches at the very start, so "n/s" becomes "rev/s" while "in/s" is left alone. The next
    // branch handles the end of the text: "mm/n" becomes "mm/rev".
    if (s.rfind("n/", 0) == 0)
        s = "rev/" + s.substr(2);
    else if (s.size() >= 2 && s.compare(s.size() - 2, 2, "/n") == 0)
        s = s.substr(0, s.size() - 2) + "/rev";
    else if (s == "n")
        s = "rev";
    // Must follow the replacements: "n/min" first becomes "rev/min" and only then "rpm".
    if (s == "rev/min") s = "rpm";
    return s;
}

bool mbFctOpenSettingsDatabase() {
    auto db = std::make_unique<Database>();
    // Opened in a local object, so a failed attempt leaves the global database as it was.
    if (!db->open(gsSettingsDatabase, Database::Mode::ReadOnly)) {
        showLoaderFailure(Error(db->lastErrorNumber(), db->lastError()), 41, kMsgOpenSettingsDatabase);
        return false;
    }
    goSettingsDatabase = std::move(db);
    return true;
}

void mSubCloseSettingsDatabase() {
    // Can be called when nothing is open, and twice in a row.
    if (goSettingsDatabase != nullptr) goSettingsDatabase->close();
    goSettingsDatabase.reset();
}

bool mbFctLoadUnitList() {
    gUnitList.clear();
    gnUnitListCount = 0;
    try {
        Recordset rs = settingsDatabase().openTable("UnitList");
        while (!rs.eof()) {
            // Inactive rows are skipped before the size check and take no place in the table or
            // the count.
            if (isActive(rs)) {
                checkRoomForRow(gUnitList.size());
                UnitListRecord unit;
                unit.ID = rs.field("ID").asInt16();
                unit.Type = rs.field("Type").asInt16();
                unit.Class = rs.field("Class").asText();
                unit.Text = msFctNormaliseUnitText(rs.field("Text").asText());
                unit.Default = rs.field("Default").asBool();
                unit.BasicUnit = rs.field("BasicUnit").asBool();
                gUnitList.push_back(std::move(unit));
                gnUnitListCount = static_cast<int16_t>(gUnitList.size());
            }
            rs.moveNext();
        }
    } catch (const Error& e) {
        showLoaderFailure(e, 86, kMsgLoadUnitList);
        return false;
    }
    // A readable table without active rows also gives false, but without a box.
    return gnUnitListCount > 0;
}

bool mbFctLoadConversionFactors() {
    gConversionFactors.clear();
    gnConversionFactorCount = 0;
    try {
        Recordset rs = settingsDatabase().openTable("ConversionFactors");
        while (!rs.eof()) {
            checkRoomForRow(gConversionFactors.size());
            ConversionFactorRecord row;
            row.From = rs.field("From").asInt16();
            row.To = rs.field("To").asInt16();
            const double f = rs.field("Factor").asDouble();
            const double d = rs.field("Divisor").asDouble();
            // A factor of -1 is a marker and is kept as it is, whatever the divisor holds, so it
            // must be tested first. Otherwise a zero means "not given": factor 0 with divisor 4
            // gives 0.25, 3 with 0 gives 3, 3 with 4 gives 0.75, and two zeros give 0 instead of a
            // division by zero.
            if (f == -1)
                row.Conv = -1;
            else if (f == 0 && d != 0)
                row.Conv = 1 / d;
            else if (f != 0 && d == 0)
                row.Conv = f;
            else if (f != 0 && d != 0)
                row.Conv = f / d;
            else
                row.Conv = 0;
            gConversionFactors.push_back(row);
            gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
            rs.moveNext();
        }
    } catch (const Error& e) {
        showLoaderFailure(e, 87, kMsgLoadConversionFactors);
        return false;
    }
    return gnConversionFactorCount > 0;
}

bool mbFctLoadParameterSetup() {
    gParameterSetup.clear();
    gnParameterSetupCount = 0;
    try {
        Database& db = settingsDatabase();
        // The order matters twice: it fixes the positions in the table and decides which basic
        // unit an unlisted row inherits. Index is a reserved word in SQL, hence the quoting.
        Recordset rs = db.openQuery("SELECT * FROM " + db.quotedTable("ParameterSetup") + " ORDER BY " +
                                    db.quotedColumn("ParameterSetup", "Index"));
        while (!rs.eof()) {
            checkRoomForRow(gParameterSetup.size());
            ParameterSetupRecord row;
            row.MechID = rs.field("MechID").asInt16();
            row.UnitID = rs.field("UnitID").asInt16();
            row.Status = rs.field("Status").asInt16();
            row.TextID = rs.field("TextID").asInt16();
            row.HelpID = rs.field("HelpID").asInt16();
            gParameterSetup.push_back(row);
            gnParameterSetupCount = static_cast<int16_t>(gParameterSetup.size());
            rs.moveNext();
        }
    } catch (const Error& e) {
        showLoaderFailure(e, 85, kMsgLoadParameterSetup);
        return false;
    }

    // Runs after all rows are read and starts from unit 0, which is what unlisted rows get when no
    // listed row comes before them.
    int16_t basicUnit = 0;
    for (ParameterSetupRecord& row : gParameterSetup) deriveUnits(row, basicUnit);

    // These positions are resolved even when no row uses them.
    mnFctGetUnitIDForSystem(17, gnEEKt, "EE");
    mnFctGetUnitIDForSystem(17, gnMKt, "M");
    mnFctGetUnitIDForSystem(2, gnRotaryLength, "NA");
    mnFctGetUnitIDForSystem(5, gnRotaryVelocity, "NA");
    mnFctGetUnitIDForSystem(8, gnRotaryAcceleration, "NA");
    // Unlike the two loaders above, an empty table counts as success here.
    return true;
}

// Takes the flags from the row the table opens on; there is no loop. If a field fails, the flags
// read before it keep their new values.
bool mbFctReadFunctionalitySettings() {
    try {
        Recordset rs = settingsDatabase().openTable("FunctionalitySettings");
        gbDynamicMenu = rs.field("DynamicMenu").asBool();
        gbSafetyFactors = rs.field("SafetyFactors").asBool();
        gbReportOptions = rs.field("ReportOptions").asBool();
        gbGraphOptions = rs.field("GraphOptions").asBool();
    } catch (const Error& e) {
        showLoaderFailure(e, 310, kMsgReadFunctionalitySettings);
        return false;
    }
    return true;
}

// Closes the database and returns the tables, positions and flags of this file to their starting
// values.
void mSubResetSettingsDatabase() {
    mSubCloseSettingsDatabase();
    gUnitList.clear();
    gnUnitListCount = 0;
    gConversionFactors.clear();
    gnConversionFactorCount = 0;
    gParameterSetup.clear();
    gnParameterSetupCount = 0;
    gnUnitType22 = gnEEUnitType23 = gnMUnitType23 = gnEEUnitType24 = gnMUnitType24 = 0;
    gbDynamicMenu = gbSafetyFactors = gbReportOptions = gbGraphOptions = false;
}
