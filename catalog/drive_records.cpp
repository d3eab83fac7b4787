/*
 * Serves drive data from the catalog database through two cached lists, one rotary and one linear,
 * and looks up drive names directly. Both load functions go through loadDrive, which fills its
 * list on the first call, reads it again when the file's mark has changed, and hands out one
 * record by 1-based position. The find functions search only what a load has already put in
 * memory, so a load must come first. The two name functions query the Drives table on each call
 * and leave the cached lists alone. mSubResetDriveLists returns the lists to their unloaded state.
 */
#include "catalog/drive_records.h"

#include <charconv>
#include <memory>

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "core/list_helpers.h"
#include "core/startup.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;
namespace q = catalog_query;

// Each list is either without elements or holds n drives followed by one default spare, so the
// number of drives is size() - 1, not size().
std::vector<DriveRecord> gRotaryDrives;
std::vector<DriveRecord> gLinearDrives;

namespace {

// True once a read has been tried, even if it gave no drives: an empty result is kept too and does
// not cause a new read on each call.
bool gbRotaryDrivesLoaded = false;
bool gbLinearDrivesLoaded = false;

// Where each list was read from, and the catalog rows' mark of that file at the time: the list
// is read again from there when the file has changed since (catalog_rows.h).
struct ListSource {
    std::string Catalog;
    std::shared_ptr<const void> Mark;
};
ListSource gRotaryDrivesSource, gLinearDrivesSource;

// Marks are compared by pointer, so the int inside has no meaning. Holding the shared_ptr in
// ListSource keeps the old object alive, and a newer mark can't turn up at the same address. Null
// means that the database was not found.
std::shared_ptr<const void> catalogMark(const std::string& catalog, const std::vector<std::string>& names,
                                        const CatalogDatabaseList& databases) {
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return nullptr;
    return mFctGetCatalogList(*db, "drive table mark", [](std::size_t& bytes) {
        bytes = sizeof(int);
        return std::shared_ptr<const void>(std::make_shared<const int>(0));
    });
}

// A number in its general form with the user's decimal separator (230 -> "230", 115.5 -> "115,5").
std::string generalNumberText(double value) {
    char buf[40];
    // to_chars ignores the locale and writes the shortest text that reads back as the same value,
    // so the decimal sign is always a point here and an exponent is a small e: 1e+20 becomes
    // "1E+20".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return {};
    std::string text;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.')
            text += gsDecimalSeparator.empty() ? std::string(".") : gsDecimalSeparator;
        else
            text += *p == 'e' ? 'E' : *p;
    }
    return text;
}

DriveRecord readDrive(const Recordset& rs) {
    DriveRecord d;
    d.Dname = q::msFctReadText(rs, "Dname");
    d.VsDefault = q::mdFctReadDouble(rs, "VsDefault");
    d.UnitsOfVoltage = q::msFctReadText(rs, "UnitsOfVoltage");
    // Built from the two fields read just above, so it must stay after them: 230 with the unit "V"
    // gives "230 V".
    d.VoltageText = generalNumberText(d.VsDefault) + " " + d.UnitsOfVoltage;
    d.VsMaxAmplifier = q::mdFctReadDouble(rs, "VsMaxAmplifier");
    d.VsMinAmplifier = q::mdFctReadDouble(rs, "VsMinAmplifier");
    d.MaxContPower = q::mdFctReadDouble(rs, "MaxContPower");
    d.MaxPeakPower = q::mdFctReadDouble(rs, "MaxPeakPower");
    d.VsDefaultDC = q::mdFctReadDouble(rs, "VsDefaultDC");
    d.VsMaxAmpDC = q::mdFctReadDouble(rs, "VsMaxAmpDC");
    d.VsMinAmpDC = q::mdFctReadDouble(rs, "VsMinAmpDC");
    d.SwitchFreq = q::mdFctReadDouble(rs, "SwitchFreq");
    d.IrDrivePeakSine = q::mdFctReadDouble(rs, "IrDrivePeakSine");
    d.IpDrivePeakSine = q::mdFctReadDouble(rs, "IpDrivePeakSine");
    d.IncEncFeedback = q::mbFctReadBool(rs, "IncEncFeedback");
    d.ResFeedback = q::mbFctReadBool(rs, "ResFeedback");
    d.Rendat = q::mbFctReadBool(rs, "Rendat");
    d.Endat = q::mbFctReadBool(rs, "Endat");
    d.Sincos = q::mbFctReadBool(rs, "Sincos");
    d.HallOnly = q::mbFctReadBool(rs, "HallOnly");
    d.VoltageLimitModelType = q::msFctReadText(rs, "VoltageLimitModelType");
    d.AmpRanking = q::mnFctReadInt16(rs, "AmpRanking");
    return d;
}

// Reads every complete row of AmplifierDataTable; the list stays without elements when the
// table cannot be read or has no complete row.
void readDriveList(const std::string& catalog, const std::vector<std::string>& names,
                   const CatalogDatabaseList& databases, std::vector<DriveRecord>& list) {
    list.clear();
    std::vector<DriveRecord> read;
    try {
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        Recordset rs = q::mFctOpenQuery(db, "AmplifierDataTable");
        // The limit leaves room for the spare: at most 32767 drives plus one element, so the count
        // that loadDrive takes from size() - 1 still fits int16_t.
        while (!rs.eof() && read.size() < static_cast<std::size_t>(INT16_MAX)) {
            try {
                read.push_back(readDrive(rs));
            } catch (const Error&) {
                // a drive with a value that cannot be read is left out
            }
            // Outside the inner try, so a skipped row still advances the recordset, while an Error
            // from moving on ends the loop through the outer catch.
            rs.moveNext();
        }
    } catch (const Error&) {
        // the rows read so far stay
    }
    if (read.empty()) return;
    list = std::move(read);
    list.emplace_back();
}

// Returns the number of drives and corrects position in place. The catalog argument counts only
// for the first load; later calls check and reread source.Catalog, whatever the caller passes,
// until mSubResetDriveLists is called.
int16_t loadDrive(const std::string& catalog, const std::vector<std::string>& names,
                  const CatalogDatabaseList& databases, int16_t& position, DriveRecord& drive,
                  std::vector<DriveRecord>& list, bool& loaded, ListSource& source) {
    CatalogBusyPointer pointer;
    drive = DriveRecord{};
    if (!loaded) {
        loaded = true;
        source.Catalog = catalog;
        source.Mark = catalogMark(catalog, names, databases);
        readDriveList(catalog, names, databases, list);
    } else if (source.Mark && catalogMark(source.Catalog, names, databases) != source.Mark) {
        source.Mark = catalogMark(source.Catalog, names, databases);
        readDriveList(source.Catalog, names, databases, list);
    }
    const int16_t count = list.empty() ? 0 : static_cast<int16_t>(list.size() - 1);
    // The order matters: the upper limit comes last, so an empty list gives position 0 and leaves
    // drive at its defaults. With 5 drives, position 0 becomes 1 and position 9 becomes 5, and the
    // record is taken from element 4.
    if (position < 1) position = 1;
    if (position > count) position = count;
    if (count >= 1) drive = list[static_cast<std::size_t>(position - 1)];
    return count;
}

// Gives the 1-based position of the first exact match, leaving the spare out of the search. An
// unknown name or an empty list also gives 1, so the result does not show that the drive exists.
int16_t findDrive(const std::string& driveName, const std::vector<DriveRecord>& list) {
    const std::size_t n = list.empty() ? 0 : list.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        if (list[i].Dname == driveName) return static_cast<int16_t>(i + 1);
    return 1;
}

}  // namespace

int16_t mnFctLoadRotaryAmplifierData(const std::string& catalog, const std::vector<std::string>& names,
                                     const CatalogDatabaseList& databases, int16_t& position, DriveRecord& drive) {
    return loadDrive(catalog, names, databases, position, drive, gRotaryDrives, gbRotaryDrivesLoaded,
                     gRotaryDrivesSource);
}

int16_t mnFctLoadLinearAmplifierData(const std::string& catalog, const std::vector<std::string>& names,
                                     const CatalogDatabaseList& databases, int16_t& position, DriveRecord& drive) {
    return loadDrive(catalog, names, databases, position, drive, gLinearDrives, gbLinearDrivesLoaded,
                     gLinearDrivesSource);
}

int16_t mnFctFindRotaryDriveIndex(const std::string& driveName) { return findDrive(driveName, gRotaryDrives); }

int16_t mnFctFindLinearDriveIndex(const std::string& driveName) { return findDrive(driveName, gLinearDrives); }

// Gathers the distinct, non-empty names in the order of the rows and returns their number;
// driveNames gets one element more, an empty spare at the end.
int16_t mnFctGetDriveNameList(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases, std::vector<std::string>& driveNames) {
    CatalogBusyPointer pointer;
    driveNames.assign(1, std::string());
    int16_t count = 0;
    try {
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        Recordset rs = q::mFctOpenQuery(db, "Drives");
        while (!rs.eof() && count < INT16_MAX) {
            const std::string name = q::msFctReadText(rs, "Name");
            if (!name.empty() && !mbFctIsInList(name, driveNames)) {
                // The name goes into the spare and a new spare is added behind it, so the list is
                // well formed even if the next read fails. Rows A, B, A give "A", "B", "" and the
                // count 2.
                driveNames.back() = name;
                driveNames.emplace_back();
                ++count;
            }
            rs.moveNext();
        }
    } catch (const Error&) {
        // the names gathered so far stay
    }
    return count;
}

// An empty result can mean an unknown ID, a row without a name or a failed read; the caller can't
// tell these apart.
std::string msFctGetDriveName(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases, int16_t driveId) {
    mSubShowCatalogPointer(CatalogPointer::Default);
    std::string result;
    try {
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        Recordset rs = q::mFctOpenQuery(db, "Drives", {{"ID", driveId}});
        if (!rs.eof()) result = q::msFctReadText(rs, "Name");
    } catch (const Error&) {
        result.clear();
    }
    mSubShowCatalogPointer(CatalogPointer::Default);
    return result;
}

// Lists, flags and sources are cleared together: with a flag left set, loadDrive would not read
// from the catalog of its next caller. Until that next load the find functions return 1 for every
// name.
void mSubResetDriveLists() {
    gRotaryDrives.clear();
    gLinearDrives.clear();
    gbRotaryDrivesLoaded = false;
    gbLinearDrivesLoaded = false;
    gRotaryDrivesSource = ListSource{};
    gLinearDrivesSource = ListSource{};
}
