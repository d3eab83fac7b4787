/*
 * Gives access to axis data by axis number: each call looks the axis up again and, when the lookup
 * fails, changes nothing or returns a fixed fallback. Single fields go through readField and
 * writeField, which hand the record to a small lambda, while parameter and segment positions are
 * first checked against a bounded count. Motor data moves as a whole, between an axis and a
 * MotorRecord or between an axis and the one backup that all axes share. A restore is therefore
 * only meaningful after a save, and a later save replaces the earlier one.
 */
#include "calc/axis_data.h"

#include "calc/axis_store.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"

// Holds no axis number, so a restore writes to whichever axis the caller names, not necessarily
// the one that was saved.
MotorSelectionRecord gMotorSelectionBackup;

namespace {

// The stored count is bounded at every read, so a value outside the array's capacity cannot carry
// a loop or a position check past the slots.
int16_t loadCount(const AxisRecord& axis) { return mnFctBoundCount(axis.LoadDataNumber, kMaxLoadParameters); }
int16_t motorCount(const AxisRecord& axis) { return mnFctBoundCount(axis.MotorDataNumber, kMaxMotorParameters); }

// Load parameter k of the axis, nullptr when either is missing.
ParameterRecord* findLoadParameter(int16_t number, int16_t k) {
    AxisRecord* axis = mFctFindAxis(number);
    // Slots that exist in the array but lie beyond the count are refused: with a count of 3, k = 2
    // passes and k = 3 gives nullptr. The pointer returned aims into the axis record itself, so
    // writing through it changes the axis.
    if (!axis || k < 0 || k >= loadCount(*axis)) return nullptr;
    return &axis->LoadParameters[k];
}

const MotionSegmentRecord* findSegment(int16_t number, int16_t k) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (!axis || k < 0 || k >= mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments)) return nullptr;
    return &axis->Segments[k];
}

// Value is also the return type, so strings come back as copies. The int16_t getters name the type
// explicitly because a literal such as -1 would otherwise make it int.
template <typename Value, typename Read>
Value readField(int16_t number, Value notFound, Read read) {
    const AxisRecord* axis = mFctFindAxis(number);
    return axis ? read(*axis) : notFound;
}

// A write to an unknown axis is dropped without notice; a caller that must know has to look the
// axis up itself.
template <typename Write>
void writeField(int16_t number, Write write) {
    if (AxisRecord* axis = mFctFindAxis(number)) write(*axis);
}

}  // namespace

// Type -1 only sets the count to 0: the old slots keep their contents but can no longer be reached
// by position. A type without catalogue rows still returns true and sets LoadDefined, with a count
// of 0 and all slots cleared.
bool mbFctSetLoadType(int16_t number, int16_t loadType) {
    AxisRecord* axis = mFctFindAxis(number);
    if (!axis) return false;
    axis->LoadIdentifier = loadType;
    axis->LoadDefined = loadType != -1;
    if (loadType == -1) {
        axis->LoadDataNumber = 0;
        return true;
    }
    axis->LoadDataNumber = mnFctFillParametersFromCatalogue(loadType, axis->LoadParameters);
    // The fill writes only the slots it has rows for. With 4 rows and 6 slots, slots 4 and 5 would
    // keep the former load's values without this loop.
    for (int16_t k = axis->LoadDataNumber; k < kMaxLoadParameters; ++k)
        mSubClearParameterRecord(axis->LoadParameters[k]);
    return true;
}

// LoadDefined has to follow the type here as well. Until the caller replaces them, the parameters
// may still be those of another load type.
void mSubSetLoadIdentifier(int16_t number, int16_t loadType) {
    writeField(number, [&](AxisRecord& a) {
        a.LoadIdentifier = loadType;
        a.LoadDefined = loadType != -1;
    });
}

// Set the count before writing parameters, since positions at or beyond it are ignored. Raising it
// exposes whatever the added slots hold; nothing is cleared here.
void mSubSetLoadDataNumber(int16_t number, int16_t n) {
    writeField(number, [&](AxisRecord& a) { a.LoadDataNumber = mnFctBoundCount(n, kMaxLoadParameters); });
}

int16_t mnFctGetLoadIdentifier(int16_t number) {
    return readField<int16_t>(number, -1, [](const AxisRecord& a) { return a.LoadIdentifier; });
}

int16_t mnFctGetLoadDataNumber(int16_t number) {
    return readField<int16_t>(number, 0, [](const AxisRecord& a) { return loadCount(a); });
}

bool mbFctGetLoadParameter(int16_t number, int16_t k, ParameterRecord& record) {
    const ParameterRecord* parameter = findLoadParameter(number, k);
    if (!parameter) return false;
    mSubCopyParameterRecord(*parameter, record);
    return true;
}

void mSubSetLoadParameter(int16_t number, int16_t k, const ParameterRecord& record) {
    if (ParameterRecord* parameter = findLoadParameter(number, k)) mSubCopyParameterRecord(record, *parameter);
}

// Changes Data alone; the unit, factor and Status of the slot stay as they were.
void mSubSetLoadParameterValue(int16_t number, int16_t k, double value) {
    if (ParameterRecord* parameter = findLoadParameter(number, k)) parameter->Data = value;
}

// The supply fields of record (sVoltage, dVoltage, AmbTemp) keep what the caller had in them. Fill
// them before passing the record on to mSubSetMotorRecord, which writes them to the axis.
int16_t mnFctGetMotorRecord(int16_t number, MotorRecord& record) {
    const AxisRecord* axis = mFctFindAxis(number);
    // The parameter count decides, not MotorDefined: a motor type without parameters also gives 0.
    if (!axis || motorCount(*axis) < 1) return 0;
    record.MotorIdentifier = axis->MotorIdentifier;
    record.MotorManufacturer = axis->MotorManufacturer;
    record.MotorProductFamily = axis->MotorProductFamily;
    record.MotorProductKey = axis->MotorProductKey;
    record.Drive = axis->Drive;
    record.MotorDataNumber = motorCount(*axis);
    // Runs over the full capacity so that a record reused after a motor with more parameters keeps
    // none of them.
    for (int16_t k = 0; k < kMaxMotorParameters; ++k) {
        if (k < record.MotorDataNumber)
            mSubCopyParameterRecord(axis->MotorParameters[k], record.Parameters[k]);
        else
            mSubClearParameterRecord(record.Parameters[k]);
    }
    // Derived from the identifier, as the text id is not read from the axis.
    record.TextID = mnFctGetMotorTextID(record.MotorIdentifier);
    return record.MotorDataNumber;
}

// Works with the index instead of a pointer because the same index addresses the axis's
// counterpart in gAxesSaved.
void mSubSetMotorRecord(int16_t number, const MotorRecord& record, bool alsoSaved) {
    const int16_t index = mnFctGetAxisIndex(number);
    if (index < 0) return;
    AxisRecord& axis = gAxes[index];
    axis.MotorIdentifier = record.MotorIdentifier;
    // MotorDefined is derived from the identifier, so the two cannot disagree after this call.
    axis.MotorDefined = record.MotorIdentifier != kMotorNone;
    axis.MotorManufacturer = record.MotorManufacturer;
    axis.MotorProductFamily = record.MotorProductFamily;
    axis.MotorProductKey = record.MotorProductKey;
    axis.Drive = record.Drive;
    axis.sVoltage = record.sVoltage;
    axis.dVoltage = record.dVoltage;
    axis.AmbTemp = record.AmbTemp;
    axis.MotorDataNumber = mnFctBoundCount(record.MotorDataNumber, kMaxMotorParameters);
    // Slots beyond the count are cleared so that no calculation reads a former motor's values.
    for (int16_t k = 0; k < kMaxMotorParameters; ++k) {
        if (k < axis.MotorDataNumber)
            mSubCopyParameterRecord(record.Parameters[k], axis.MotorParameters[k]);
        else
            mSubClearParameterRecord(axis.MotorParameters[k]);
    }
    // Must stay last, since it copies from the axis just written. When the saved list is shorter
    // and has no entry at this index, only the live axis changes.
    if (alsoSaved && static_cast<size_t>(index) < gAxesSaved.size()) mSubCopyMotorData(axis, gAxesSaved[index]);
}

// Uses the ordinary setter, so the supply is reset too: empty voltage text, voltage 0 and ambient
// temperature 25. DriveVoltage and OptPowerIndex stay, and so does the saved copy.
void mSubResetAxisMotor(int16_t number) {
    MotorRecord none;
    mSubFillMotorRecord(none, kMotorNone);
    mSubSetMotorRecord(number, none, false);
}

bool mbFctGetMotorParameter(int16_t number, int16_t k, ParameterRecord& record) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (!axis || k < 0 || k >= motorCount(*axis)) return false;
    mSubCopyParameterRecord(axis->MotorParameters[k], record);
    return true;
}

// Neither MotorDefined nor the identifier is consulted, so an axis with a motor type but no texts
// and only zero values counts as undefined. Drive is not looked at either. A NaN differs from 0
// and therefore counts as data.
bool mbFctIsMotorUndefined(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (!axis) return true;
    if (!axis->MotorManufacturer.empty() || !axis->MotorProductFamily.empty() || !axis->MotorProductKey.empty())
        return false;
    for (int16_t k = 0; k < motorCount(*axis); ++k)
        if (axis->MotorParameters[k].Data != 0) return false;
    return true;
}

// For an unknown axis the identifier falls back to kMotorGeneric, so the answer then comes from
// the mechanism lookup.
bool mbFctMotorNeedsLinearOutput(int16_t number) {
    if (mnFctGetMotorIdentifier(number) == kMotorLinear) return true;
    return mbFctIsLinearMechanism(mnFctGetLastMechanismID(number));
}

// Also keeps OptPowerIndex, ChkUserDefinedValue and DriveVoltage, which mSubSetMotorRecord does
// not write; VoltageIndex is not part of the backup. For an unknown axis the previous backup
// stays, and a later restore would bring that one back.
void mSubSaveMotorSelection(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (!axis) return;
    MotorSelectionRecord& b = gMotorSelectionBackup;
    b.MotorDefined = axis->MotorDefined;
    b.MotorIdentifier = axis->MotorIdentifier;
    b.MotorManufacturer = axis->MotorManufacturer;
    b.MotorProductFamily = axis->MotorProductFamily;
    b.MotorProductKey = axis->MotorProductKey;
    b.Drive = axis->Drive;
    b.sVoltage = axis->sVoltage;
    b.dVoltage = axis->dVoltage;
    b.AmbTemp = axis->AmbTemp;
    b.OptPowerIndex = axis->OptPowerIndex;
    b.ChkUserDefinedValue = axis->ChkUserDefinedValue;
    b.DriveVoltage = axis->DriveVoltage;
    b.MotorDataNumber = motorCount(*axis);
    // Copies every slot, even beyond the count, so that nothing of an earlier backup remains.
    for (int16_t k = 0; k < kMaxMotorParameters; ++k)
        mSubCopyParameterRecord(axis->MotorParameters[k], b.MotorParameters[k]);
}

// The backup survives and can be restored again. Without a save before it, the default record is
// written: no motor, empty texts and zero supply values, including an ambient temperature of 0
// instead of 25. gAxesSaved is not touched.
void mSubRestoreMotorSelection(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (!axis) return;
    const MotorSelectionRecord& b = gMotorSelectionBackup;
    axis->MotorDefined = b.MotorDefined;
    axis->MotorIdentifier = b.MotorIdentifier;
    axis->MotorManufacturer = b.MotorManufacturer;
    axis->MotorProductFamily = b.MotorProductFamily;
    axis->MotorProductKey = b.MotorProductKey;
    axis->Drive = b.Drive;
    axis->sVoltage = b.sVoltage;
    axis->dVoltage = b.dVoltage;
    axis->AmbTemp = b.AmbTemp;
    axis->OptPowerIndex = b.OptPowerIndex;
    axis->ChkUserDefinedValue = b.ChkUserDefinedValue;
    axis->DriveVoltage = b.DriveVoltage;
    // Bounded again because the backup is a global that other code can write directly.
    axis->MotorDataNumber = mnFctBoundCount(b.MotorDataNumber, kMaxMotorParameters);
    for (int16_t k = 0; k < kMaxMotorParameters; ++k)
        mSubCopyParameterRecord(b.MotorParameters[k], axis->MotorParameters[k]);
}

// The flag is a parameter record like the other segment fields, so it is compared as a number: 0
// and 2 both read as off, as does a segment beyond the count.
bool mbFctIsLoadWeightApplied(int16_t number, int16_t k) {
    const MotionSegmentRecord* segment = findSegment(number, k);
    return segment && segment->LoadWeightApplied.Data == 1;
}

bool mbFctAreThrustForcesApplied(int16_t number, int16_t k) {
    const MotionSegmentRecord* segment = findSegment(number, k);
    return segment && segment->ThrustForcesApplied.Data == 1;
}

// The fallback equals the temperature that mSubInitAxisRecord gives a new axis.
double mvFctGetAmbientTemperature(int16_t number) {
    return readField(number, 25.0, [](const AxisRecord& a) { return a.AmbTemp; });
}
void mSubSetAmbientTemperature(int16_t number, double value) {
    writeField(number, [&](AxisRecord& a) { a.AmbTemp = value; });
}
// The fallback of 0 differs from the 230 a new axis starts with.
double mdFctGetDriveVoltage(int16_t number) {
    return readField(number, 0.0, [](const AxisRecord& a) { return a.DriveVoltage; });
}
void mSubSetDriveVoltage(int16_t number, double value) {
    writeField(number, [&](AxisRecord& a) { a.DriveVoltage = value; });
}
// Value and text of the voltage have no setter of their own here; they change together through
// mSubSetMotorRecord or a restore.
double mdFctGetVoltageValue(int16_t number) {
    return readField(number, 0.0, [](const AxisRecord& a) { return a.dVoltage; });
}
std::string msFctGetVoltageText(int16_t number) {
    return readField(number, std::string(), [](const AxisRecord& a) { return a.sVoltage; });
}
int16_t mnFctGetVoltageIndex(int16_t number) {
    return readField<int16_t>(number, 0, [](const AxisRecord& a) { return a.VoltageIndex; });
}
void mSubSetVoltageIndex(int16_t number, int16_t value) {
    writeField(number, [&](AxisRecord& a) { a.VoltageIndex = value; });
}
int16_t mnFctGetOptPowerIndex(int16_t number) {
    return readField<int16_t>(number, 0, [](const AxisRecord& a) { return a.OptPowerIndex; });
}
void mSubSetOptPowerIndex(int16_t number, int16_t value) {
    writeField(number, [&](AxisRecord& a) { a.OptPowerIndex = value; });
}
int16_t mnFctGetChkUserDefinedValue(int16_t number) {
    return readField<int16_t>(number, 0, [](const AxisRecord& a) { return a.ChkUserDefinedValue; });
}
void mSubSetChkUserDefinedValue(int16_t number, int16_t value) {
    writeField(number, [&](AxisRecord& a) { a.ChkUserDefinedValue = value; });
}
// Falls back to kMotorGeneric, so kMotorNone can only come from an axis that exists.
int16_t mnFctGetMotorIdentifier(int16_t number) {
    return readField<int16_t>(number, kMotorGeneric, [](const AxisRecord& a) { return a.MotorIdentifier; });
}
std::string msFctGetMotorManufacturer(int16_t number) {
    return readField(number, std::string(), [](const AxisRecord& a) { return a.MotorManufacturer; });
}
std::string msFctGetMotorProductFamily(int16_t number) {
    return readField(number, std::string(), [](const AxisRecord& a) { return a.MotorProductFamily; });
}
std::string msFctGetMotorProductKey(int16_t number) {
    return readField(number, std::string(), [](const AxisRecord& a) { return a.MotorProductKey; });
}
std::string msFctGetDrive(int16_t number) {
    return readField(number, std::string(), [](const AxisRecord& a) { return a.Drive; });
}
// active is written in every case, so the caller need not preset it. The limit is returned even
// while inactive; check active before using it.
double mdFctGetJerkLimitation(int16_t number, bool& active) {
    const AxisRecord* axis = mFctFindAxis(number);
    active = axis ? axis->JerkLimitationActive : false;
    return axis ? axis->JerkLimitation : 0.0;
}
void mSubSetAxisJerkLimitation(int16_t number, double value, bool active) {
    writeField(number, [&](AxisRecord& a) {
        a.JerkLimitation = value;
        a.JerkLimitationActive = active;
    });
}
bool mbFctGetBrakeAppliedAtZeroSpeed(int16_t number) {
    return readField(number, true, [](const AxisRecord& a) { return a.BrakeAppliedAtZeroSpeed; });
}
void mSubSetBrakeAppliedAtZeroSpeed(int16_t number, bool value) {
    writeField(number, [&](AxisRecord& a) { a.BrakeAppliedAtZeroSpeed = value; });
}
// New axes start with mode 0 or 1, so -1 sets an unknown axis apart from a fresh one.
int16_t mnFctGetMotionMode(int16_t number) {
    return readField<int16_t>(number, -1, [](const AxisRecord& a) { return a.MotionMode; });
}
void mSubSetMotionMode(int16_t number, int16_t value) {
    writeField(number, [&](AxisRecord& a) { a.MotionMode = value; });
}
int16_t mnFctGetQuickSetupMode(int16_t number) {
    return readField<int16_t>(number, -1, [](const AxisRecord& a) { return a.QuickSetupMode; });
}
void mSubSetQuickSetupMode(int16_t number, int16_t value) {
    writeField(number, [&](AxisRecord& a) { a.QuickSetupMode = value; });
}
bool mbFctGetQuickSetupDefined(int16_t number) {
    return readField(number, false, [](const AxisRecord& a) { return a.QuickSetupDefined; });
}
// Bounded with the same limit as findSegment, so each k below this result is a position the
// segment flag functions accept.
int16_t mnFctGetSegmentCount(int16_t number) {
    return readField<int16_t>(
        number, 0, [](const AxisRecord& a) { return mnFctBoundCount(a.NumberOfMotionSegments, kMaxMotionSegments); });
}

// The backup is the only state this module owns; the axes themselves are left alone.
void mSubResetAxisDataState() { gMotorSelectionBackup = MotorSelectionRecord{}; }
