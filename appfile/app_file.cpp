#include "appfile/app_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "calc/axis_checks.h"
#include "calc/axis_store.h"
#include "calc/stacking.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/run_time_error.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "core/units.h"

bool gbFileOperationFailed = false;
std::string gsProjectTitle;
std::function<void(bool busy)> gfnAppFileBusyPointer;

namespace {

using platform::db::Database;
using platform::db::Error;
using platform::db::Field;
using platform::db::Parameter;
using platform::db::Recordset;
using platform::db::RowWriter;

// The writer's copy of the axis store, refilled by every save that has an axis in use.
std::vector<AxisRecord> gAppFileAxes;

constexpr int16_t kLinearMotorParameters = 7;   // the seventh is the motor weight
constexpr int16_t kActuatorOldParameters = 11;  // an actuator stored before its inertia factor
constexpr double kDefaultInertiaFactor = 0.0003;

// The busy pointer from construction to destruction.
class BusyPointer {
public:
    BusyPointer() { set(true); }
    ~BusyPointer() { set(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    static void set(bool busy) {
        if (gfnAppFileBusyPointer) gfnAppFileBusyPointer(busy);
    }
};

[[noreturn]] void outOfBounds(const std::string& what) { throw Error(kErrAppFileOutOfBounds, what); }

std::string axisLabel(std::size_t row) { return "Axis row " + std::to_string(row + 1) + ": "; }

void checkCount(int16_t count, int16_t capacity, const std::string& what) {
    if (count < 0 || count > capacity)
        outOfBounds(what + " " + std::to_string(count) + " is outside 0 to " + std::to_string(capacity) + ".");
}

void showFileMessage(int16_t textId, int16_t messageNumber, bool withError, int32_t errorNumber,
                     const std::string& description) {
    gbFileOperationFailed = true;
    if (withError) mSubSetRunTimeError(errorNumber, description);
    gMessageSystem.nStyle = kStyleCritical;
    gMessageSystem.nTextID = textId;
    gMessageSystem.nMessageNumber = messageNumber;
    gMessageSystem.bShowError = withError;
    gMessageSystem.nFctDisplay();
}

// The engine's first finding (its "*** in database ... ***" headings passed over), with the
// number of the others.
std::string firstFinding(const std::string& findings) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= findings.size();) {
        std::size_t end = findings.find('\n', start);
        if (end == std::string::npos) end = findings.size();
        const std::string line = findings.substr(start, end - start);
        if (!line.empty() && line.rfind("*** ", 0) != 0) lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) return findings.substr(0, findings.find('\n'));
    if (lines.size() == 1) return lines[0];
    const std::size_t more = lines.size() - 1;
    return lines[0] + " (and " + std::to_string(more) + " more finding" + (more == 1 ? "" : "s") + ")";
}

// ---- Reading: a column of the current row, skipped when the row, the column or the value is
// missing; a value that cannot be converted throws.

std::optional<Field> present(const Recordset& rs, std::string_view column) {
    if (!rs.isOpen() || rs.eof()) return std::nullopt;
    std::optional<Field> field = rs.findField(column);
    if (!field || field->isNull()) return std::nullopt;
    return field;
}

double finite(double value) {
    if (!std::isfinite(value)) throw Error(platform::db::kErrOverflow, "Overflow");
    return value;
}

// A conversion whose failure names the column.
template <typename Convert>
auto converted(std::string_view column, Convert&& convert) {
    try {
        return convert();
    } catch (const Error& e) {
        throw Error(e.number(), std::string(e.what()) + " in the column " + std::string(column) + ".");
    }
}

void readInt16(const Recordset& rs, std::string_view column, int16_t& target) {
    if (const auto field = present(rs, column)) target = converted(column, [&] { return field->asInt16(); });
}

void readBool(const Recordset& rs, std::string_view column, bool& target) {
    if (const auto field = present(rs, column)) target = converted(column, [&] { return field->asBool(); });
}

void readDouble(const Recordset& rs, std::string_view column, double& target) {
    if (const auto field = present(rs, column)) target = converted(column, [&] { return finite(field->asDouble()); });
}

void readText(const Recordset& rs, std::string_view column, std::string& target) {
    if (const auto field = present(rs, column)) target = field->asText();
}

// A read whose every failure is ignored.
template <typename T>
void readLenient(void (*read)(const Recordset&, std::string_view, T&), const Recordset& rs, std::string_view column,
                 T& target) {
    try {
        T value = target;
        read(rs, column, value);
        target = value;
    } catch (const std::exception&) {
        // An unreadable value leaves the target as it was.
    }
}

void advance(Recordset& rs) {
    if (rs.isOpen() && !rs.eof()) rs.moveNext();
}

// The motor weight that completes a linear motor stored with fewer than seven parameters, in
// the weight unit of the current unit system. The chosen position is copied: the lookup may
// resolve a class default into it, and the setting itself must stay as chosen.
ParameterRecord linearMotorWeight() {
    const bool metric = gnUnits == 1;
    int16_t position = metric ? gnMWeight : gnEEWeight;
    ParameterRecord weight;
    weight.Data = 0;
    weight.UnitType = kUnitTypeWeight;
    weight.UnitID = mnFctGetUnitIDForSystem(kUnitTypeWeight, position, metric ? "M" : "EE");
    weight.Factor = mdFctGetBasicUnitFactor(kUnitTypeWeight, weight.UnitID);
    weight.Status = 1;
    weight.TextID = kTextWeight;
    weight.UnitText = msFctGetUnitText(weight.UnitID);
    weight.HelpID = 0;
    return weight;
}

// The inertia factor inserted into an actuator stored with eleven parameters.
ParameterRecord actuatorInertiaFactor() {
    ParameterRecord factor;
    factor.Data = kDefaultInertiaFactor;
    factor.UnitType = -1;
    factor.UnitID = -1;
    factor.Factor = 1;
    factor.Status = 1;
    factor.TextID = kTextInertiaFactor;
    factor.UnitText.clear();
    factor.HelpID = 0;
    return factor;
}

// Every AxisData row starts from a new rotary axis; BrakeAppliedAtZeroSpeed is never stored.
AxisRecord newWorkingRecord() {
    AxisRecord axis;
    mSubInitAxisRecord(axis, kRotaryAxisKind);
    axis.BrakeAppliedAtZeroSpeed = false;
    return axis;
}

// The lowest axis number from 1 that no axis read so far uses.
int16_t freeNumber(const std::vector<AxisRecord>& axes) {
    for (int16_t n = 1; n <= kMaxAppFileAxes; ++n) {
        bool used = false;
        for (const AxisRecord& a : axes) used = used || a.Number == n;
        if (!used) return n;
    }
    return -1;
}

void readAxisColumns(const Recordset& rs, AxisRecord& w) {
    readInt16(rs, "Number", w.Number);
    readText(rs, "Description", w.Description);
    readInt16(rs, "ParentAxis", w.ParentAxis);
    readInt16(rs, "ChildAxis", w.ChildAxis);
    readBool(rs, "MotorDefined", w.MotorDefined);
    readInt16(rs, "MotorIdentifier", w.MotorIdentifier);
    readText(rs, "MotorManufacturer", w.MotorManufacturer);
    readText(rs, "MotorProductKey", w.MotorProductKey);
    readText(rs, "Drive", w.Drive);
    readInt16(rs, "MotorDataNumber", w.MotorDataNumber);
    readInt16(rs, "NumberOfMechanisms", w.NumberOfMechanisms);
    readBool(rs, "LoadDefined", w.LoadDefined);
    readInt16(rs, "LoadIdentifier", w.LoadIdentifier);
    readInt16(rs, "LoadDataNumber", w.LoadDataNumber);
    readInt16(rs, "MotionMode", w.MotionMode);
    readInt16(rs, "NumberOfMotionSegments", w.NumberOfMotionSegments);
    readBool(rs, "QuickSetupDefined", w.QuickSetupDefined);
    readInt16(rs, "QuickSetupMode", w.QuickSetupMode);
    readText(rs, "MotorProductFamily", w.MotorProductFamily);
    w.BrakeAppliedAtZeroSpeed = false;
    readBool(rs, "JerkLimitationActive", w.JerkLimitationActive);
    readDouble(rs, "JerkLimitation", w.JerkLimitation);
    // An axis without motor rows has no motor; a linear-motor axis stays one.
    if (w.MotorDataNumber == 0) {
        w.MotorDefined = false;
        if (w.MotorIdentifier != kMotorLinear) w.MotorIdentifier = kMotorNone;
        w.MotorManufacturer.clear();
        w.MotorProductFamily.clear();
        w.MotorProductKey.clear();
        w.Drive.clear();
    }
    w.VoltageIndex = 0;
    readInt16(rs, "VoltageIndex", w.VoltageIndex);
    readText(rs, "sVoltage", w.sVoltage);
    readDouble(rs, "dVoltage", w.dVoltage);
    readDouble(rs, "AmbTemp", w.AmbTemp);
    readInt16(rs, "OptPowerIndex", w.OptPowerIndex);
    readInt16(rs, "ChkUserDefinedValue", w.ChkUserDefinedValue);
    readDouble(rs, "DriveVoltage", w.DriveVoltage);
    // The actuator picker's state: any failure leaves the new axis's value.
    for (std::size_t i = 0; i < w.CboSelIndex.size(); ++i)
        readLenient(readInt16, rs, "CboSelIndex" + std::to_string(i), w.CboSelIndex[i]);
    readLenient(readInt16, rs, "TabMainCurrTab", w.TabMainCurrTab);
    readLenient(readInt16, rs, "RowIndex", w.RowIndex);
    readLenient(readText, rs, "AppliedLoad", w.AppliedLoad);
    readLenient(readText, rs, "ThrustForce", w.ThrustForce);
    readLenient(readText, rs, "Angle", w.Angle);
}

// An axis reference (parent, child, stack position): -1 or 0 for none, else an axis number.
void checkReference(int16_t value, const std::string& what) {
    if (value < -1 || value > kMaxAppFileAxes)
        outOfBounds(what + " " + std::to_string(value) + " is outside -1 to " + std::to_string(kMaxAppFileAxes) + ".");
}

bool isNumberOf(const std::vector<AxisRecord>& axes, int16_t number) {
    for (const AxisRecord& a : axes)
        if (a.Number == number) return true;
    return false;
}

struct StackingValues {
    int16_t numberOfAxes = 0;
    std::array<double, kStackingPositions> weights{};
    std::array<int16_t, kStackingPositions> cboIndex{};
};

// The MultiAxes row; a missing table, row, column or value, or a value that cannot be
// converted, ends the reading with what was read so far.
StackingValues readStacking(Database& db) {
    StackingValues s;
    if (!db.hasTable("MultiAxes")) return s;
    try {
        Recordset multi = db.openTable("MultiAxes");
        auto take = [&](std::string_view column, auto& target) {
            const auto field = present(multi, column);
            if (!field) return false;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, double>)
                target = finite(field->asDouble());
            else
                target = field->asInt16();
            return true;
        };
        if (!take("NumberOfAxes", s.numberOfAxes)) return s;
        for (int16_t p = 0; p < kStackingPositions; ++p)
            if (!take("AxisWeight" + std::to_string(p + 1), s.weights[p])) return s;
        for (int16_t p = 0; p < kStackingPositions; ++p)
            if (!take("CboIndex" + std::to_string(p + 1), s.cboIndex[p])) return s;
    } catch (const Error&) {
        // The values read so far are kept; the rest keep their defaults.
    }
    return s;
}

void checkStacking(StackingValues& s, const std::vector<AxisRecord>& axes) {
    checkCount(s.numberOfAxes, kStackingPositions, "NumberOfAxes");
    for (int16_t p = 0; p < kStackingPositions; ++p) {
        checkReference(s.cboIndex[p], "CboIndex" + std::to_string(p + 1));
        if (s.cboIndex[p] >= 1 && !isNumberOf(axes, s.cboIndex[p])) s.cboIndex[p] = 0;
    }
}

// An axis whose chain holds a value its calculation cannot take is refused with the value named.
void checkCalculable(const AxisRecord& axis) {
    UncalculableValue found;
    if (!mbFctFindUncalculableValue(axis, found)) return;
    const MechanismRecord& m = axis.Mechanisms[static_cast<std::size_t>(found.Mechanism)];
    const ParameterRecord& p = m.Parameters[static_cast<std::size_t>(found.Parameter)];
    std::string what = msFctGetResText(kTextAxisNumber) + std::to_string(axis.Number) + ", mechanism " +
                       std::to_string(found.Mechanism + 1) + " (" + msFctGetResText(m.TextID) +
                       "): " + msFctGetResText(p.TextID) + " " + msFctFormatNumber(found.Value);
    if (found.Parameter >= m.DataNumber)
        what += " (the file holds " + std::to_string(std::max<int16_t>(m.DataNumber, 0)) +
                " of its parameters) cannot be calculated.";
    else
        what += " cannot be calculated.";
    outOfBounds(what);
}

// ---- Writing

// Doubles that are not finite are written as Null and read back as the record's default.
Parameter number(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

void writeParameter(RowWriter& dataType, int16_t owner, const ParameterRecord& r) {
    dataType.addNew();
    dataType.setField("MechanismID", owner);
    dataType.setField("Data", number(r.Data));
    dataType.setField("UnitType", r.UnitType);
    dataType.setField("UnitID", r.UnitID);
    dataType.setField("Factor", number(r.Factor));
    dataType.setField("Status", r.Status);
    dataType.setField("TextID", r.TextID);
    dataType.setField("UnitText", r.UnitText);
    dataType.setField("HelpID", r.HelpID);
    dataType.update();
}

void writeAxisRow(RowWriter& axisData, const AxisRecord& a) {
    axisData.addNew();
    axisData.setField("Number", a.Number);
    axisData.setField("Description", a.Description);
    axisData.setField("ParentAxis", a.ParentAxis);
    axisData.setField("ChildAxis", a.ChildAxis);
    axisData.setField("MotorDefined", a.MotorDefined);
    axisData.setField("MotorIdentifier", a.MotorIdentifier);
    axisData.setField("MotorManufacturer", a.MotorManufacturer);
    axisData.setField("MotorProductFamily", a.MotorProductFamily);
    axisData.setField("MotorProductKey", a.MotorProductKey);
    axisData.setField("Drive", a.Drive);
    axisData.setField("MotorDataNumber", a.MotorDataNumber);
    axisData.setField("NumberOfMechanisms", a.NumberOfMechanisms);
    axisData.setField("LoadDefined", a.LoadDefined);
    axisData.setField("LoadIdentifier", a.LoadIdentifier);
    axisData.setField("LoadDataNumber", a.LoadDataNumber);
    axisData.setField("MotionMode", a.MotionMode);
    axisData.setField("BrakeAppliedAtZeroSpeed", false);
    axisData.setField("NumberOfMotionSegments", a.NumberOfMotionSegments);
    axisData.setField("QuickSetupDefined", a.QuickSetupDefined);
    axisData.setField("QuickSetupMode", a.QuickSetupMode);
    axisData.setField("JerkLimitationActive", a.JerkLimitationActive);
    axisData.setField("JerkLimitation", number(a.JerkLimitation));
    axisData.setField("VoltageIndex", a.VoltageIndex);
    axisData.setField("sVoltage", a.sVoltage);
    axisData.setField("dVoltage", number(a.dVoltage));
    axisData.setField("AmbTemp", number(a.AmbTemp));
    axisData.setField("OptPowerIndex", a.OptPowerIndex);
    axisData.setField("ChkUserDefinedValue", a.ChkUserDefinedValue);
    axisData.setField("DriveVoltage", number(a.DriveVoltage));
    for (std::size_t i = 0; i < a.CboSelIndex.size(); ++i)
        axisData.setField("CboSelIndex" + std::to_string(i), a.CboSelIndex[i]);
    axisData.setField("TabMainCurrTab", a.TabMainCurrTab);
    axisData.setField("RowIndex", a.RowIndex);
    axisData.setField("AppliedLoad", a.AppliedLoad);
    axisData.setField("ThrustForce", a.ThrustForce);
    axisData.setField("Angle", a.Angle);
    axisData.update();
}

// Every bound the reader checks, so that no save gives a file that cannot be opened.
void checkApplication(const std::vector<AxisRecord>& axes) {
    std::vector<int16_t> seen;
    const std::size_t upper = axes.empty() ? 0 : axes.size() - 1;
    for (std::size_t k = 0; k < upper; ++k) {
        const AxisRecord& a = axes[k];
        if (a.Number == -1) continue;
        const std::string label = "Axis " + std::to_string(a.Number) + ": ";
        if (seen.size() >= static_cast<std::size_t>(kMaxAppFileAxes))
            outOfBounds("The application has more than " + std::to_string(kMaxAppFileAxes) + " axes.");
        if (a.Number < 1 || a.Number > kMaxAppFileAxes)
            outOfBounds(label + "the axis number is outside 1 to " + std::to_string(kMaxAppFileAxes) + ".");
        if (std::find(seen.begin(), seen.end(), a.Number) != seen.end())
            outOfBounds(label + "the axis number is used twice.");
        checkCount(a.MotorDataNumber, kMaxMotorParameters, label + "MotorDataNumber");
        checkCount(a.NumberOfMechanisms, kMaxMechanisms, label + "NumberOfMechanisms");
        for (int16_t m = 0; m < a.NumberOfMechanisms; ++m)
            checkCount(a.Mechanisms[m].DataNumber, kMaxMechanismParameters,
                       label + "mechanism " + std::to_string(m + 1) + " DataNumber");
        checkCount(a.LoadDataNumber, kMaxLoadParameters, label + "LoadDataNumber");
        checkCount(a.NumberOfMotionSegments, kMaxMotionSegments, label + "NumberOfMotionSegments");
        seen.push_back(a.Number);
    }
}

void writeApplication(Database& db, const std::vector<AxisRecord>& axes) {
    db.beginTrans();
    {
        RowWriter axisData = db.openRowWriter("AxisData");
        RowWriter dataType = db.openRowWriter("DataType");
        RowWriter mechData = db.openRowWriter("MechData");
        RowWriter multiAxes = db.openRowWriter("MultiAxes");

        const std::size_t upper = axes.size() - 1;
        for (std::size_t k = 0; k < upper; ++k) {
            const AxisRecord& a = axes[k];
            if (a.Number == -1) continue;
            writeAxisRow(axisData, a);
            for (int16_t j = 0; j < a.MotorDataNumber; ++j)
                writeParameter(dataType, a.MotorIdentifier, a.MotorParameters[j]);
            for (int16_t m = 0; m < a.NumberOfMechanisms; ++m) {
                const MechanismRecord& mech = a.Mechanisms[m];
                mechData.addNew();
                mechData.setField("Identifier", mech.Identifier);
                mechData.setField("TextID", mech.TextID);
                mechData.setField("Manufacturer", mech.Manufacturer);
                mechData.setField("ProductKey", mech.ProductKey);
                mechData.setField("DataNumber", mech.DataNumber);
                mechData.update();
                for (int16_t j = 0; j < mech.DataNumber; ++j)
                    writeParameter(dataType, mech.Identifier, mech.Parameters[j]);
            }
            for (int16_t j = 0; j < a.LoadDataNumber; ++j)
                writeParameter(dataType, a.LoadIdentifier, a.LoadParameters[j]);
            for (int16_t s = 0; s < a.NumberOfMotionSegments; ++s)
                for (int16_t p = 0; p < kSegmentFieldCount; ++p)
                    writeParameter(dataType, kOwnerMotionSegment, *mFctSegmentField(a.Segments[s], p));
            for (int16_t q = 0; q < kStoredQuickSetupParameters; ++q)
                writeParameter(dataType, kOwnerQuickSetup, a.QuickSetupParameters[q]);
        }

        multiAxes.addNew();
        multiAxes.setField("NumberOfAxes", gnNumberOfAxes);
        for (int16_t p = 0; p < kStackingPositions; ++p) {
            multiAxes.setField("AxisWeight" + std::to_string(p + 1), number(gdAxisWeight[p]));
            multiAxes.setField("CboIndex" + std::to_string(p + 1), gnCboIndex[p]);
        }
        multiAxes.update();
    }
    db.commitTrans();
}

std::string systemError(const std::string& what, int error) { return what + ": " + std::strerror(error) + "."; }

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Writes what the kernel holds of a file or folder to the disk; a failure is a failed save.
void syncPath(const std::string& path, bool folder, const std::string& what) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        throw Error(kErrAppFileAccess, systemError("Cannot open " + what + " '" + path + "' to sync it", errno));
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        throw Error(kErrAppFileAccess, systemError("Cannot write " + what + " '" + path + "' to the disk", error));
}

// The work files of a save are named "." + file name + "." + six characters of mkstemp, with
// "-journal" or ".bak" after it for the engine's journal and the backup in the making. The work
// file a name of the folder belongs to: the name itself or the name without that ending; empty
// for a name of no work file of fileName.
std::string workFileOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".";
    if (name.size() < prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return {};
    for (std::size_t i = prefix.size(); i < prefix.size() + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return {};
    const std::string rest = name.substr(prefix.size() + 6);
    return rest.empty() || rest == "-journal" || rest == ".bak" ? name.substr(0, prefix.size() + 6) : std::string{};
}

// A save holds a write lock on the first byte of its work file from its creation until the file
// has been renamed over the target or removed; the kernel drops it when the save ends, also when
// the program is killed. It is a lock of the open file, not of the process, so that no other
// close in the program drops it, and the engine's own locks lie far beyond that byte. A remover
// of leftovers takes a read lock for a moment, which a save's lock keeps it from getting.
bool lockWorkFile(int fd, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Whether path names the file open as fd (and not a file made under the name since).
bool namesFile(const std::string& path, int fd) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

// Removes a work file that no save holds, with its journal and its backup in the making; these
// two go also when their work file no longer exists. The name is checked again under the lock:
// a save may have renamed the file over its target after it was opened here.
void removeUnheld(const std::string& work) {
    const int fd = ::open(work.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) return;
    struct stat st {};
    const bool unheld = fd < 0 || (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lockWorkFile(fd, F_RDLCK, false) &&
                                   namesFile(work, fd));
    if (unheld) {
        ::unlink((work + "-journal").c_str());
        ::unlink((work + ".bak").c_str());
        if (fd >= 0) ::unlink(work.c_str());
    }
    if (fd >= 0) ::close(fd);
}

// What earlier saves of the same file left behind when they were killed; the work files of
// saves still running, in this program or another, stay.
void removeLeftovers(const std::string& target) {
    const std::string fileName = std::filesystem::path(target).filename().string();
    const std::filesystem::path folder = folderOf(target);
    std::set<std::string> works;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (std::string work = workFileOf(entry.path().filename().string(), fileName); !work.empty())
            works.insert(std::move(work));
    for (const std::string& work : works) removeUnheld((folder / work).string());
}

// The backup name that no other file of the folder shares: the usual name when no other file
// maps to it, else the whole name with ".bak" appended; empty when both are taken.
std::string unsharedBackupName(const std::string& target) {
    const std::filesystem::path folder = folderOf(target);
    const std::string own = std::filesystem::path(target).filename().string();
    auto shared = [&](const std::string& backup) {
        if (backup == own) return true;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (name == own || name == backup || !entry.is_regular_file(ec)) continue;
            if (msFctGetBackupFileName(name) == backup || name + ".bak" == backup) return true;
        }
        return false;
    };
    const std::string usual = std::filesystem::path(msFctGetBackupFileName(own)).filename().string();
    if (!shared(usual)) return (folder / usual).string();
    if (!shared(own + ".bak")) return (folder / (own + ".bak")).string();
    return {};
}

// A copy of a file under a new name, written to the disk; false on any failure.
bool copyFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; done < got && ok;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            ok = put > 0;
            if (ok) done += put;
        }
        if (!ok) break;
    }
    struct stat st {};
    if (ok && ::fstat(in, &st) == 0) ok = ::fchmod(out, st.st_mode & 07777) == 0;
    ok = ok && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    return ok;
}

// The new file, made beside the target under a name of its own; removed unless it has been
// put in place of the target.
class WorkFile {
public:
    explicit WorkFile(const std::filesystem::path& target) {
        const std::string folder = folderOf(target.string());
        const std::string pattern =
            (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
        // A remover of leftovers may take the new file before it is locked: it is made again.
        for (int attempt = 0; attempt < kWorkFileAttempts; ++attempt) {
            std::string name = pattern;
            const int fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0)
                throw Error(kErrAppFileAccess,
                            systemError("Cannot create a new file in the folder '" + folder + "'", errno));
            // Where no lock can be had, no remover gets one either and the file stays.
            lockWorkFile(fd, F_WRLCK, true);
            if (namesFile(name, fd)) {
                fd_ = fd;
                path_ = name;
                return;
            }
            ::close(fd);
        }
        throw Error(kErrAppFileAccess,
                    "Cannot create a new file in the folder '" + folder + "': another program removed every one made.");
    }
    ~WorkFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
            ::unlink((path_ + "-journal").c_str());
            ::unlink((path_ + ".bak").c_str());
        }
        // The lock goes only now, after the file has been renamed or removed.
        if (fd_ >= 0) ::close(fd_);
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    const std::string& path() const { return path_; }

    // Puts the file in place of the target. At every moment the old or the new file stands
    // under the target's name: the backup is a second name (or a copy) of the old file, and
    // the new file is renamed over the target. False when a backup was asked for and could not
    // be made; the save itself has then still been done. A folder that cannot be synced once
    // the new file stands under the name leaves the save done, with the failure in unconfirmed.
    bool replace(const std::string& target, bool oldExists, mode_t mode, bool backup, std::string& unconfirmed) {
        if (::chmod(path_.c_str(), mode) != 0)
            throw Error(kErrAppFileAccess,
                        systemError("Cannot set the permissions of the new file '" + path_ + "'", errno));
        syncPath(path_, false, "the new file");
        bool backupMade = true;
        if (oldExists && backup) backupMade = makeBackup(target);
        const std::string folder = folderOf(target);
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throw Error(kErrAppFileAccess, systemError("Cannot put the new file in place of '" + target + "'", errno));
        path_.clear();
        try {
            syncPath(folder, true, "the folder");
        } catch (const Error& e) {
            unconfirmed = e.what();
        }
        return backupMade;
    }

private:
    // The old file under the backup name, an older backup replaced only once the new one
    // stands: first a hard link (or a copy) under a work name, then a rename.
    bool makeBackup(const std::string& target) {
        const std::string name = unsharedBackupName(target);
        if (name.empty()) return false;
        const std::string making = path_ + ".bak";
        ::unlink(making.c_str());
        // The file itself, also when the name is a symbolic link to it.
        if (::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, making.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
            !copyFile(target, making)) {
            ::unlink(making.c_str());
            return false;
        }
        const bool renamed = ::rename(making.c_str(), name.c_str()) == 0;
        // A rename onto another name of the same file changes nothing and keeps the work name.
        ::unlink(making.c_str());
        return renamed;
    }

    static constexpr int kWorkFileAttempts = 16;
    std::string path_;
    int fd_ = -1;  // holds the lock
};

}  // namespace

// ---- The parameter-row step

void mSubReadParameterRow(const Recordset& dataType, ParameterRecord& record) {
    readDouble(dataType, "Data", record.Data);
    readInt16(dataType, "UnitType", record.UnitType);
    readInt16(dataType, "UnitID", record.UnitID);
    readDouble(dataType, "Factor", record.Factor);
    readInt16(dataType, "Status", record.Status);
    readInt16(dataType, "TextID", record.TextID);
    readText(dataType, "UnitText", record.UnitText);
    readInt16(dataType, "HelpID", record.HelpID);
}

void mSubReadMechanismHeader(const Recordset& mechData, MechanismRecord& mechanism) {
    readInt16(mechData, "Identifier", mechanism.Identifier);
    readInt16(mechData, "TextID", mechanism.TextID);
    readText(mechData, "Manufacturer", mechanism.Manufacturer);
    readText(mechData, "ProductKey", mechanism.ProductKey);
    readInt16(mechData, "DataNumber", mechanism.DataNumber);
}

void mSubReadAxisParameters(AxisRecord& axis, Recordset& dataType, Recordset& mechData) {
    checkCount(axis.MotorDataNumber, kMaxMotorParameters, "MotorDataNumber");
    checkCount(axis.NumberOfMechanisms, kMaxMechanisms, "NumberOfMechanisms");
    checkCount(axis.LoadDataNumber, kMaxLoadParameters, "LoadDataNumber");
    checkCount(axis.NumberOfMotionSegments, kMaxMotionSegments, "NumberOfMotionSegments");

    // Motor: every row gives the motor type again, the last one stays.
    const int16_t motorRows = axis.MotorDataNumber;
    axis.MotorDefined = motorRows > 0;
    for (int16_t i = 0; i < motorRows; ++i) {
        readInt16(dataType, "MechanismID", axis.MotorIdentifier);
        mSubReadParameterRow(dataType, axis.MotorParameters[i]);
        advance(dataType);
    }
    // A linear motor stored before it had its weight gets the weight as its seventh parameter.
    if (axis.MotorIdentifier == kMotorLinear && motorRows > 0 && motorRows < kLinearMotorParameters) {
        axis.MotorDataNumber = kLinearMotorParameters;
        axis.MotorParameters[kLinearMotorParameters - 1] = linearMotorWeight();
    }

    axis.Mechanisms.fill(MechanismRecord{});
    for (int16_t i = 0; i < axis.NumberOfMechanisms; ++i) {
        MechanismRecord& m = axis.Mechanisms[i];
        if (const auto id = present(mechData, "Identifier"))
            mSubFillMechanismRecord(m, converted("Identifier", [&] { return id->asInt16(); }));
        mSubReadMechanismHeader(mechData, m);
        advance(mechData);
        const int16_t rows = m.DataNumber;
        checkCount(rows, kMaxMechanismParameters, "Mechanism " + std::to_string(i + 1) + " DataNumber");
        // An actuator stored before its inertia factor gets it as its second parameter.
        const bool insertFactor = m.Identifier == kMechCorvaneActuator && rows == kActuatorOldParameters;
        int16_t offset = 0;
        for (int16_t j = 0; j < rows; ++j) {
            if (j == 1 && insertFactor) {
                m.Parameters[1] = actuatorInertiaFactor();
                offset = 1;
                m.DataNumber = static_cast<int16_t>(kActuatorOldParameters + 1);
            }
            mSubReadParameterRow(dataType, m.Parameters[j + offset]);
            advance(dataType);
        }
    }

    const int16_t loadRows = axis.LoadDataNumber;
    axis.LoadDefined = loadRows > 0;
    for (int16_t i = 0; i < loadRows; ++i) {
        readInt16(dataType, "MechanismID", axis.LoadIdentifier);
        mSubReadParameterRow(dataType, axis.LoadParameters[i]);
        advance(dataType);
    }

    axis.Segments.fill(MotionSegmentRecord{});
    for (int16_t s = 0; s < axis.NumberOfMotionSegments; ++s) {
        for (int16_t p = 0; p < kSegmentFieldCount; ++p) {
            mSubReadParameterRow(dataType, *mFctSegmentField(axis.Segments[s], p));
            advance(dataType);
        }
    }

    for (int16_t q = 0; q < kStoredQuickSetupParameters; ++q) {
        mSubReadParameterRow(dataType, axis.QuickSetupParameters[q]);
        advance(dataType);
    }
}

// ---- Opening

bool mbFctReadAppFileContent(const std::string& sPath, AppFileContent& content) {
    BusyPointer busy;
    gbFileOperationFailed = false;
    content = {};

    // A journal beside the file: a write to it was cut off, or is still going on.
    for (const char* suffix : {"-journal", "-wal"}) {
        struct stat journal {};
        if (::stat((sPath + suffix).c_str(), &journal) == 0 && journal.st_size > 0) {
            showFileMessage(kTextFileDamagedOrInUse, kMsgReadFailed, true, kErrAppFileDamaged,
                            "The file '" + sPath + "' has an unfinished write ('" + sPath + suffix + "').");
            return false;
        }
    }
    Database db;
    if (!db.open(sPath, Database::Mode::ReadOnly)) {
        showFileMessage(kTextReadFailed, kMsgReadFailed, true, db.lastErrorNumber(), db.lastError());
        return false;
    }
    if (std::string problem; !db.checkIntegrity(problem)) {
        // The message gives the first finding and how many more the engine made.
        showFileMessage(kTextFileDamaged, kMsgReadFailed, true, kErrAppFileDamaged,
                        "The file '" + sPath + "' is damaged: " + firstFinding(problem));
        return false;
    }

    std::vector<AxisRecord> axes;
    StackingValues stacking;
    try {
        Recordset axisData = db.openTable("AxisData");
        Recordset dataType = db.openTable("DataType");
        Recordset mechData = db.openTable("MechData");
        {
            Recordset projectInfo = db.openTable("ProjectInfo");
            readText(projectInfo, "ProjectTitle", content.ProjectTitle);
            std::string marker;
            readText(projectInfo, "CompanyMarker", marker);
            if (marker.size() < 2 || marker.compare(0, 2, kAppFileMakerCode) != 0) {
                showFileMessage(kTextForeignFile, kMsgForeignFile, false, 0, {});
                return false;
            }
        }

        for (; !axisData.eof(); axisData.moveNext()) {
            const std::string label = axisLabel(axes.size());
            if (axes.size() >= static_cast<std::size_t>(kMaxAppFileAxes))
                outOfBounds("The file holds more than " + std::to_string(kMaxAppFileAxes) + " axes.");
            AxisRecord w = newWorkingRecord();
            w.Number = freeNumber(axes);
            readAxisColumns(axisData, w);
            if (w.Number < 1 || w.Number > kMaxAppFileAxes)
                outOfBounds(label + "the axis number " + std::to_string(w.Number) + " is outside 1 to " +
                            std::to_string(kMaxAppFileAxes) + ".");
            if (isNumberOf(axes, w.Number))
                outOfBounds(label + "the axis number " + std::to_string(w.Number) + " is used twice.");
            if (w.MotionMode != 0 && w.MotionMode != 1)
                outOfBounds(label + "MotionMode " + std::to_string(w.MotionMode) + " is neither 0 nor 1.");
            checkReference(w.ParentAxis, label + "ParentAxis");
            checkReference(w.ChildAxis, label + "ChildAxis");
            try {
                mSubReadAxisParameters(w, dataType, mechData);
            } catch (const Error& e) {
                throw Error(e.number(), label + e.what());
            }
            checkCalculable(w);
            axes.push_back(std::move(w));
        }
        // References to an axis the file does not hold become none.
        for (AxisRecord& a : axes) {
            if (a.ParentAxis >= 1 && !isNumberOf(axes, a.ParentAxis)) a.ParentAxis = -1;
            if (a.ChildAxis >= 1 && !isNumberOf(axes, a.ChildAxis)) a.ChildAxis = -1;
        }

        stacking = readStacking(db);
        checkStacking(stacking, axes);
    } catch (const Error& e) {
        showFileMessage(kTextReadFailed, kMsgReadFailed, true, e.number(), e.what());
        return false;
    } catch (const std::exception& e) {
        showFileMessage(kTextReadFailed, kMsgReadFailed, true, platform::db::kErrEngine, e.what());
        return false;
    }
    db.close();
    content.Axes = std::move(axes);
    content.NumberOfAxes = stacking.numberOfAxes;
    content.AxisWeight = stacking.weights;
    content.CboIndex = stacking.cboIndex;
    return true;
}

void mSubSetAppFileContent(const AppFileContent& content) {
    mSubResetAxisStore();
    for (std::size_t k = 0; k < content.Axes.size(); ++k) {
        const AxisRecord& a = content.Axes[k];
        mSubAddAxis(a.Number, a.MotorIdentifier == kMotorLinear ? int16_t{0} : kRotaryAxisKind);
        mSubSetAxisRecord(a, static_cast<int16_t>(k));
    }
    gnNumberOfAxes = content.NumberOfAxes;
    gdAxisWeight = content.AxisWeight;
    gnCboIndex = content.CboIndex;
    gsProjectTitle = content.ProjectTitle;
}

bool mbFctReadAppFile(const std::string& sPath) {
    AppFileContent content;
    if (!mbFctReadAppFileContent(sPath, content)) return false;
    // The whole file has been read: only now the application is replaced.
    mSubSetAppFileContent(content);
    return true;
}

// ---- Saving

std::string msFctGetBackupFileName(const std::string& sPath) {
    const std::size_t nameStart = sPath.find_last_of('/') == std::string::npos ? 0 : sPath.find_last_of('/') + 1;
    const std::size_t dot = sPath.find_last_of('.');
    const bool extension = dot != std::string::npos && dot > nameStart && sPath.size() - dot - 1 >= 3;
    return extension ? sPath.substr(0, sPath.size() - 3) + "bak" : sPath + ".bak";
}

bool mbFctWriteAppFile(const std::string& sPath) {
    BusyPointer busy;
    gbFileOperationFailed = false;

    const bool hasAxes = mnFctGetAxisCount() > 0;
    try {
        if (sPath.empty()) throw Error(kErrAppFileAccess, "No file name was given.");
        // The store itself is checked: its copy would cut the counts to their lists.
        checkApplication(gAxes);
        if (hasAxes) mSubCopyAxes(gAppFileAxes);

        struct stat old {};
        const bool oldExists = ::stat(sPath.c_str(), &old) == 0;
        if (oldExists && !S_ISREG(old.st_mode)) throw Error(kErrAppFileAccess, "'" + sPath + "' is not a file.");
        if (oldExists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(sPath.c_str(), W_OK) != 0))
            throw Error(kErrAppFileAccess, "The file '" + sPath + "' is read-only.");
        const mode_t mode = oldExists ? (old.st_mode & 07777) : (0666 & ~currentUmask());

        removeLeftovers(sPath);
        WorkFile work{std::filesystem::path(sPath)};
        {
            Database db;
            if (!db.createFromTemplate(gsTemplateDatabase, work.path())) {
                if (db.lastErrorNumber() == platform::db::kErrFileNotFound) {
                    showFileMessage(kTextTemplateMissing, kMsgTemplateMissing, true, kErrAppFileNotFound,
                                    "File not found: '" + gsTemplateDatabase + "'.");
                    return false;
                }
                throw Error(db.lastErrorNumber(),
                            "The template '" + gsTemplateDatabase + "' could not be copied: " + db.lastError());
            }
            if (hasAxes) {
                if (!db.open(work.path(), Database::Mode::ReadWrite)) throw Error(db.lastErrorNumber(), db.lastError());
                try {
                    writeApplication(db, gAppFileAxes);
                } catch (const Error& e) {
                    throw Error(e.number(), "Writing the new file beside '" + sPath + "' failed: " + e.what());
                }
                db.close();
            }
        }
        std::string unconfirmed;
        if (!work.replace(sPath, oldExists, mode, gbCreateBackupFile, unconfirmed)) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nTextID = kTextNoBackup;
            gMessageSystem.nMessageNumber = kMsgNoBackup;
            gMessageSystem.nFctDisplay();
        }
        if (!unconfirmed.empty()) {
            // The new file stands under the name: saved, but not known to be on the disk.
            mSubSetRunTimeError(kErrAppFileAccess, unconfirmed);
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nTextID = kTextSaveNotConfirmed;
            gMessageSystem.nMessageNumber = kMsgSaveNotConfirmed;
            gMessageSystem.bShowError = true;
            gMessageSystem.nFctDisplay();
        }
    } catch (const Error& e) {
        showFileMessage(kTextSaveFailed, kMsgSaveFailed, true, e.number(), e.what());
        return false;
    } catch (const std::exception& e) {
        showFileMessage(kTextSaveFailed, kMsgSaveFailed, true, platform::db::kErrEngine, e.what());
        return false;
    }
    return true;
}

void mSubResetAppFileState() {
    gAppFileAxes.clear();
    gbFileOperationFailed = false;
    gsProjectTitle.clear();
    gfnAppFileBusyPointer = nullptr;
}
