/*
 * Puts axis, mechanism, motor and parameter records into a defined state, copies them field by
 * field and finds the text ids for type codes. Parameter lists are built from gParameterSetup in
 * table order, and the callers clear the remaining slots so that no former type's values survive.
 * Initialising an axis does not touch its results or warnings; the two reset functions do that,
 * and the rotary one needs the mechanism count set first. Warnings form a list with one blank
 * record after the last entry, which both the resets and mSubAddWarning maintain.
 */
#include "calc/axis_records.h"

#include <algorithm>
#include <limits>

#include "calc/calc_error.h"
#include "core/startup.h"

namespace {

struct MechanismType {
    int16_t identifier;
    std::string_view toolName;
    int16_t textId;
};

// Holds current codes only. A type without a row here gets text id 0 and an empty tool name.
constexpr MechanismType kMechanismTypes[] = {
    {kMechBeltPulley, "BeltPulley", 6},     {kMechConveyor, "Conveyor", 8},
    {kMechCoupling, "Coupling", 95},        {kMechDisk, "Disk", 7},
    {kMechGearbox, "Gearbox", 9},           {kMechLeadscrew, "Leadscrew", 10},
    {kMechRackPinion, "RackPinion", 11},    {kMechRotaryTable, "RotaryTable", 12},
    {kMechNipRoll, "NipRoll", 472},         {kMechWinder1, "Winder1", 493},
    {kMechWinder2, "Winder2", 494},         {kMechGeneric, "Generic", 544},
    {kMechCorvaneGear, "CorvaneGear", 618}, {kMechCorvaneActuator, "CorvaneActuator", 619},
};

// Older codes that share the name of a current type.
constexpr int16_t kOlderMechanismCodes[][2] = {
    {50, kMechBeltPulley}, {51, kMechConveyor},    {52, kMechDisk},    {53, kMechLeadscrew},
    {54, kMechRackPinion}, {55, kMechRotaryTable}, {56, kMechNipRoll}, {64, kMechCoupling},
};

constexpr int16_t kMotorTextIds[][2] = {
    {kMotorNone, 254},        {kMotorGeneric, 255}, {kMotorSynAcServo, 256}, {kMotorDcServoBrushless, 257},
    {kMotorSynDcServo, 258},  {kMotorPancake, 259}, {kMotorStepper, 260},    {kMotorAsynAcServo, 419},
    {kMotorDirectDrive, 548}, {kMotorLinear, 580},
};

// Older codes are translated first: 53 becomes kMechLeadscrew and so finds text id 10. The first
// loop does not stop at a match, so a current code placed in the left column could be translated a
// second time.
const MechanismType* findMechanismType(int16_t mechanismId) {
    for (const auto& code : kOlderMechanismCodes)
        if (code[0] == mechanismId) mechanismId = code[1];
    for (const auto& type : kMechanismTypes)
        if (type.identifier == mechanismId) return &type;
    return nullptr;
}

// A negative first is raised to 0, because converted to size_t it would become huge and nothing
// would be cleared.
void clearFrom(std::span<ParameterRecord> slots, int16_t first) {
    for (size_t k = static_cast<size_t>(std::max<int16_t>(first, 0)); k < slots.size(); ++k)
        mSubClearParameterRecord(slots[k]);
}

void setResult(ResultRecord& result, int16_t unitId) {
    result.Value = 0;
    result.UnitID = unitId;
}

// Leaves the one blank end record, so the list is never empty after a reset.
void emptyWarnings(AxisRecord& axis) {
    axis.NumberOfWarnings = 0;
    axis.Warnings.assign(1, WarningRecord{});
}

}  // namespace

// The position p is the field order that callers index by; changing a case shifts the meaning of
// every stored or passed position.
ParameterRecord* mFctSegmentField(MotionSegmentRecord& segment, int16_t p) {
    switch (p) {
        case 0: return &segment.StartVelocity;
        case 1: return &segment.EndVelocity;
        case 2: return &segment.Acceleration;
        case 3: return &segment.Time;
        case 4: return &segment.Distance;
        case 5: return &segment.LoadWeightApplied;
        case 6: return &segment.ThrustForcesApplied;
        default: return nullptr;
    }
}

const ParameterRecord* mFctSegmentField(const MotionSegmentRecord& segment, int16_t p) {
    // The cast keeps the position table in one place. The other overload only takes an address and
    // writes nothing, and the pointer is const again on return.
    return mFctSegmentField(const_cast<MotionSegmentRecord&>(segment), p);
}

// Any kind other than kRotaryAxisKind is set up as linear. Load and motor parameter slots keep
// their contents; the counts of 0 put them out of use.
void mSubInitAxisRecord(AxisRecord& axis, int16_t kind) {
    const bool rotary = kind == kRotaryAxisKind;
    axis.Number = -1;
    axis.Description.clear();
    axis.ParentAxis = -1;
    axis.ChildAxis = -1;
    axis.VoltageIndex = 0;
    axis.dVoltage = 0;
    axis.AmbTemp = 25;
    axis.OptPowerIndex = 0;
    axis.ChkUserDefinedValue = 0;
    axis.DriveVoltage = 230;
    axis.sVoltage.assign(1, '0');  // the text "0"
    axis.MotorDefined = false;
    // A linear axis starts with a motor type although MotorDefined is false, so the identifier
    // alone does not show that a motor was chosen.
    axis.MotorIdentifier = rotary ? kMotorNone : kMotorLinear;
    axis.MotorManufacturer.clear();
    axis.MotorProductFamily.clear();
    axis.MotorProductKey.clear();
    axis.Drive.clear();
    axis.MotorDataNumber = 0;
    axis.NumberOfMechanisms = 0;
    axis.Mechanisms.fill(MechanismRecord{});
    axis.LoadDefined = false;
    axis.LoadIdentifier = kLoadNone;
    axis.LoadDataNumber = 0;
    axis.MotionMode = rotary ? 0 : 1;
    // Takes the program-wide option as it is now; a later change of the option does not reach this
    // axis.
    axis.BrakeAppliedAtZeroSpeed = gbBrakeOption;
    axis.NumberOfMotionSegments = 0;
    axis.JerkLimitationActive = false;
    axis.JerkLimitation = 0;
    axis.Segments.fill(MotionSegmentRecord{});
    axis.QuickSetupDefined = false;
    axis.QuickSetupMode = 0;
}

// For -1 the parameter slots stay as they are and only the count drops to 0. Results are not
// touched for any type.
void mSubFillMechanismRecord(MechanismRecord& mechanism, int16_t mechanismId) {
    mechanism.Identifier = mechanismId;
    mechanism.TextID = mnFctGetMechanismTextID(mechanismId);
    mechanism.Manufacturer.clear();
    mechanism.ProductKey.clear();
    if (mechanismId == -1) {
        mechanism.DataNumber = 0;
        return;
    }
    // Rows are matched on the code as given, whereas the text id lookup above also accepts older
    // codes.
    mechanism.DataNumber = mnFctFillParametersFromCatalogue(mechanismId, mechanism.Parameters);
    clearFrom(mechanism.Parameters, mechanism.DataNumber);
}

void mSubFillMotorRecord(MotorRecord& motor, int16_t motorIdentifier) {
    motor.MotorIdentifier = motorIdentifier;
    motor.TextID = mnFctGetMotorTextID(motorIdentifier);
    motor.MotorManufacturer.clear();
    motor.MotorProductFamily.clear();
    motor.MotorProductKey.clear();
    motor.Drive.clear();
    motor.sVoltage.clear();
    motor.dVoltage = 0;
    motor.AmbTemp = 25;
    // kMotorNone skips the catalogue, so its count is 0 and the next step clears every slot.
    motor.MotorDataNumber =
        motorIdentifier == kMotorNone ? 0 : mnFctFillParametersFromCatalogue(motorIdentifier, motor.Parameters);
    clearFrom(motor.Parameters, motor.MotorDataNumber);
}

// An unlisted motor gives -1, unlike the mechanism lookup, which gives 0.
int16_t mnFctGetMotorTextID(int16_t motorIdentifier) {
    for (const auto& entry : kMotorTextIds)
        if (entry[0] == motorIdentifier) return entry[1];
    return -1;
}

int16_t mnFctGetMechanismTextID(int16_t mechanismId) {
    const MechanismType* type = findMechanismType(mechanismId);
    return type ? type->textId : 0;
}

// Compares current codes only: 50 gives an empty name here, while mnFctGetMechanismTextID(50)
// gives 6.
std::string_view msFctGetMechanismToolName(int16_t mechanismId) {
    for (const auto& type : kMechanismTypes)
        if (type.identifier == mechanismId) return type.toolName;
    return {};
}

// Unit ids go by result position, and the last one differs between axis (55) and mechanism (59).
// Mechanisms beyond the count keep their old results.
void mSubResetRotaryResults(AxisRecord& axis) {
    constexpr int16_t kAxisUnits[] = {10, 59, 55, 55, 55};
    constexpr int16_t kMechanismUnits[] = {10, 59, 55, 55, 59};
    for (size_t i = 0; i < std::size(kAxisUnits); ++i) setResult(axis.RotaryResults[i], kAxisUnits[i]);
    const int16_t n = mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms);
    for (int16_t m = 0; m < n; ++m)
        for (size_t i = 0; i < std::size(kMechanismUnits); ++i)
            setResult(axis.Mechanisms[m].Results[i], kMechanismUnits[i]);
    setResult(axis.LoadVelocity, 10);
    setResult(axis.LoadAcceleration, 26);
    setResult(axis.LoadWeight, 51);
    setResult(axis.LoadInertia, 59);
    setResult(axis.LoadTorque, 55);
    setResult(axis.RmsTorqueDemand, 55);
    setResult(axis.PeakTorqueDemand, 55);
    setResult(axis.MaxSpeedDemand, 10);
    emptyWarnings(axis);
}

// LoadVelocity and LoadAcceleration are shared with the rotary reset but get other units here, 22
// instead of 10 for the velocity, so the reset must fit the axis kind.
void mSubResetLinearResults(AxisRecord& axis) {
    constexpr int16_t kAxisUnits[] = {22, 95, 95, 95, 22};
    for (size_t i = 0; i < std::size(kAxisUnits); ++i) setResult(axis.LinearResults[i], kAxisUnits[i]);
    setResult(axis.LoadVelocity, 22);
    setResult(axis.LoadAcceleration, 37);
    setResult(axis.LoadMass, 51);
    setResult(axis.RmsForceDemand, 95);
    setResult(axis.PeakForceDemand, 95);
    setResult(axis.MaxLinearSpeedDemand, 22);
    emptyWarnings(axis);
}

void mSubAddWarning(AxisRecord& axis, int16_t mechanismIndex, int16_t messageId) {
    if (mechanismIndex < 0 || mechanismIndex >= mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms))
        throw CalculationError("warning for a mechanism outside the chain");
    // At 32767 the count cannot grow within int16_t, so further warnings are dropped.
    if (axis.NumberOfWarnings == std::numeric_limits<int16_t>::max()) return;
    const int16_t n = std::max<int16_t>(axis.NumberOfWarnings, 0);
    // Room for the new entry and the blank end record: with 2 warnings the list grows to 4, index
    // 2 takes the new one, index 3 stays blank and the count becomes 3.
    axis.Warnings.resize(static_cast<size_t>(n) + 2);
    axis.Warnings[n] = {mechanismIndex, axis.Mechanisms[mechanismIndex].TextID, messageId};
    axis.Warnings[n + 1] = WarningRecord{};
    axis.NumberOfWarnings = static_cast<int16_t>(n + 1);
}

// A field added to ParameterRecord has to be added here and in mSubClearParameterRecord, or copies
// and cleared slots will carry stale values.
void mSubCopyParameterRecord(const ParameterRecord& source, ParameterRecord& target) {
    target.Data = source.Data;
    target.UnitType = source.UnitType;
    target.UnitID = source.UnitID;
    target.Factor = source.Factor;
    target.Status = source.Status;
    target.TextID = source.TextID;
    target.UnitText = source.UnitText;
    target.HelpID = source.HelpID;
}

void mSubClearParameterRecord(ParameterRecord& record) {
    record.Data = 0;
    record.UnitType = -1;
    record.UnitID = -1;
    record.Factor = 0;
    // Status 1 keeps a cleared slot from passing as a missing parameter, which takes Data 0
    // together with Status 0.
    record.Status = 1;
    record.TextID = 0;
    record.UnitText.clear();
    record.HelpID = 0;
}

// Rows beyond the capacity are ignored: 8 rows for 6 slots fill 6 and return 6. Slots after the
// returned count are not touched, so the caller has to clear them.
int16_t mnFctFillParametersFromCatalogue(int16_t owner, std::span<ParameterRecord> slots) {
    size_t taken = 0;
    for (const ParameterSetupRecord& row : gParameterSetup) {
        if (taken >= slots.size()) break;
        if (row.MechID == owner) slots[taken++] = mFctParameterFromSetup(row);
    }
    return static_cast<int16_t>(taken);
}

// Results are not copied. Every parameter slot is, even beyond the count, so the target keeps none
// of its former values.
void mSubCopyMechanismRecord(const MechanismRecord& source, MechanismRecord& target) {
    if (&source == &target) return;
    target.Identifier = source.Identifier;
    target.TextID = source.TextID;
    target.Manufacturer = source.Manufacturer;
    target.ProductKey = source.ProductKey;
    target.DataNumber = mnFctBoundCount(source.DataNumber, kMaxMechanismParameters);
    for (size_t k = 0; k < source.Parameters.size(); ++k)
        mSubCopyParameterRecord(source.Parameters[k], target.Parameters[k]);
}

// A position outside the count is reported as empty. The two applied flags are ignored, so a
// segment with only a flag set is still empty.
bool mbFctIsSegmentEmpty(const AxisRecord& axis, int16_t k) {
    if (k < 0 || k >= mnFctBoundCount(axis.NumberOfMotionSegments, kMaxMotionSegments)) return true;
    const MotionSegmentRecord& s = axis.Segments[k];
    return s.StartVelocity.Data == 0 && s.EndVelocity.Data == 0 && s.Acceleration.Data == 0 && s.Time.Data == 0 &&
           s.Distance.Data == 0;
}

// An axis without segments gives true.
bool mbFctAreAllSegmentsEmpty(const AxisRecord& axis) {
    const int16_t n = mnFctBoundCount(axis.NumberOfMotionSegments, kMaxMotionSegments);
    for (int16_t k = 0; k < n; ++k)
        if (!mbFctIsSegmentEmpty(axis, k)) return false;
    return true;
}
