/*
 * Builds and edits the motion profile of an axis and carries it between rotary and linear units
 * when the motion mode is switched. Functions given an axis number work directly on the stored
 * segments; for an unknown axis they do nothing or report an empty profile. A mode switch fetches
 * the axis's conversion, picks target units from the mode being left, and runs the velocity,
 * acceleration and distance records through convertProfileRecord. Both switch functions read
 * MotionMode, so a caller must change it only after the conversions it wants have run.
 */
#include "calc/motion_segments.h"

#include <cstddef>

#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "calc/quick_setup.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// A unit of -1 stands for no unit and leaves the record as it is, so callers can pass a lookup
// result on unchecked.
void toUnit(ParameterRecord& record, int16_t unit) {
    if (unit != -1) mSubConvertProfileValue(record, unit);
}

// Puts a record into the chosen unit of a type; a chosen position of -1 keeps its unit.
void toChosenUnit(ParameterRecord& record, int16_t unitType, int16_t chosenPosition) {
    if (chosenPosition == -1) return;
    int16_t position = chosenPosition;
    toUnit(record, mnFctGetUnitIDForSystem(unitType, position, "NA"));
}

// The conversion of an axis for a motion-mode switch; false when there is none.
bool modeSwitchConversion(int16_t number, const AxisRecord& axis, double& c, int16_t& cUnit) {
    // A linear motor needs no lookup in the chain: the factor is fixed at 1 in unit 0, and the
    // switch is always possible.
    if (axis.MotorIdentifier == kMotorLinear) {
        c = 1.0;
        cUnit = 0;
        return true;
    }
    return mbFctGetAxisLinearConversion(number, c, cUnit, false);
}

// Target units of a switch out of the current motion mode.
struct SwitchUnits {
    // True when the axis is rotary now, so the three units below are linear ones.
    bool toLinear;
    int16_t velocity, length, acceleration;
};

// Picks the units of the mode the axis is not in. Linear units depend on gnUnits (0 takes the EE
// choices, otherwise the M ones); rotary units have a single set under "NA".
SwitchUnits switchUnits(const AxisRecord& axis) {
    SwitchUnits units{};
    units.toLinear = axis.MotionMode == 0;
    if (units.toLinear) {
        if (gnUnits == 0) {
            units.velocity = mnFctGetUnitIDForSystem(kUnitTypeLinearSpeed, gnEELinearVelocity, "EE");
            units.length = mnFctGetUnitIDForSystem(kUnitTypeLinearLength, gnEELinearLength, "EE");
            units.acceleration = mnFctGetUnitIDForSystem(kUnitTypeLinearAcceleration, gnEELinearAcceleration, "EE");
        } else {
            units.velocity = mnFctGetUnitIDForSystem(kUnitTypeLinearSpeed, gnMLinearVelocity, "M");
            units.length = mnFctGetUnitIDForSystem(kUnitTypeLinearLength, gnMLinearLength, "M");
            units.acceleration = mnFctGetUnitIDForSystem(kUnitTypeLinearAcceleration, gnMLinearAcceleration, "M");
        }
    } else {
        units.velocity = mnFctGetUnitIDForSystem(kUnitTypeRotarySpeed, gnRotaryVelocity, "NA");
        units.length = mnFctGetUnitIDForSystem(kUnitTypeRotaryLength, gnRotaryLength, "NA");
        units.acceleration = mnFctGetUnitIDForSystem(kUnitTypeRotaryAcceleration, gnRotaryAcceleration, "NA");
    }
    return units;
}

// Types the record as the current kind, converts it to the other kind and gives it the shared
// unit type.
void switchRecord(ParameterRecord& record, const SwitchUnits& units, int16_t rotaryType, int16_t targetUnit,
                  int16_t sharedType, double c, int16_t cUnit) {
    // Without a target unit the record stays wholly untouched, its shared unit type included.
    if (targetUnit == -1) return;
    // Linear types are the rotary ones plus 1 (2/3 length, 5/6 velocity, 8/9 acceleration).
    record.UnitType = units.toLinear ? rotaryType : static_cast<int16_t>(rotaryType + 1);
    // The conversion reads UnitType to find the basic unit and the opposite type, so the specific
    // type has to be set before this call.
    if (units.toLinear)
        mSubConvertProfileToLinear(record, targetUnit, c, cUnit);
    else
        mSubConvertProfileToRotary(record, targetUnit, c, cUnit);
    // The conversion leaves a specific rotary or linear type behind; stored profile records carry
    // the shared one (4 velocity, 7 acceleration, 1 length).
    record.UnitType = sharedType;
}

// Goes through basic units: the record is brought to the basic unit of its type, scaled by the
// conversion, retyped, and only then put into targetUnit. With 0.1 revolutions per millimetre, 50
// mm gives 50 x 0.1 = 5 on the rotary side, and 5 / 0.1 = 50 on the way back.
void convertProfileRecord(ParameterRecord& record, int16_t targetUnit, double c, int16_t cUnit, bool toRotary) {
    // cb is the conversion in the basic pitch unit. A factor of 0 marks a unit that cannot be
    // converted by multiplying, so that case goes through the lead/pitch formula instead.
    const double factor = mdFctGetBasicUnitFactor(kUnitTypePitch, cUnit);
    double cb = 0;
    if (factor != 0) {
        cb = factor * c;
    } else {
        ParameterRecord conversion;
        conversion.Data = c;
        cb = mdFctConvertLeadPitch(cUnit, mnFctGetBasicUnitID(kUnitTypePitch), conversion);
    }

    // Work happens on a copy; the caller's record is replaced only in the last step.
    ParameterRecord t = record;
    toUnit(t, mnFctGetBasicUnitID(t.UnitType));
    // The test keeps a zero conversion out of the division; a zero or negative one gives Data 0 in
    // both directions.
    if (cb > 0)
        t.Data = toRotary ? t.Data * cb : t.Data / cb;
    else
        t.Data = 0;

    // Rotary and linear types are neighbours, so the switch is a step of one: linear length 3
    // becomes rotary length 2, and the reverse adds 1. Other types keep their number.
    int16_t newType = t.UnitType;
    if (toRotary) {
        if (t.UnitType == kUnitTypeLinearLength || t.UnitType == kUnitTypeLinearSpeed ||
            t.UnitType == kUnitTypeLinearAcceleration)
            newType = static_cast<int16_t>(t.UnitType - 1);
    } else {
        if (t.UnitType == kUnitTypeRotaryLength || t.UnitType == kUnitTypeRotarySpeed ||
            t.UnitType == kUnitTypeRotaryAcceleration)
            newType = static_cast<int16_t>(t.UnitType + 1);
    }
    if (newType != t.UnitType) {
        t.UnitType = newType;
        // The number is already in the basic unit of the new type, so the unit must be relabelled
        // here, or the last conversion would start from the old type's unit.
        t.UnitID = mnFctGetBasicUnitID(newType);
    }
    // Data now is the basic-unit value itself, hence Factor 1. If targetUnit is -1 the record
    // stays in this basic unit.
    t.Factor = 1.0;
    toUnit(t, targetUnit);
    record = t;
}

}  // namespace

// Translates the table order into named fields, which keeps callers independent of the field order
// inside the record. The pointer refers into the segment passed in and is valid only as long as
// that segment is.
ParameterRecord* mFctGetSegmentParameterField(MotionSegmentRecord& segment, int16_t p) {
    switch (p) {
        case kSegParamStartVelocity: return &segment.StartVelocity;
        case kSegParamEndVelocity: return &segment.EndVelocity;
        case kSegParamTime: return &segment.Time;
        case kSegParamAcceleration: return &segment.Acceleration;
        case kSegParamDistance: return &segment.Distance;
        case kSegParamLoadWeightApplied: return &segment.LoadWeightApplied;
        case kSegParamThrustForcesApplied: return &segment.ThrustForcesApplied;
        default: return nullptr;
    }
}

const ParameterRecord* mFctGetSegmentParameterField(const MotionSegmentRecord& segment, int16_t p) {
    // The cast selects the non-const overload; without it this function would call itself without
    // end. Constness returns with the result type.
    return mFctGetSegmentParameterField(const_cast<MotionSegmentRecord&>(segment), p);
}

void mSubInitMotionSegments(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    axis->MotionMode = 0;
    axis->BrakeAppliedAtZeroSpeed = true;
    // Every slot counts as a segment from the start, so cells can be written without first
    // extending the profile. Unused slots are recognised by being empty.
    axis->NumberOfMotionSegments = kMaxMotionSegments;
    axis->Segments.fill(MotionSegmentRecord{});

    // One model segment is prepared and then copied to all slots, so they all start with the same
    // units.
    MotionSegmentRecord model;
    int16_t p = 0;
    for (const ParameterSetupRecord& row : gParameterSetup) {
        if (row.MechID != kOwnerMotionSegment) continue;
        // Rows are matched to parameters purely by their order in the catalogue. Stopping after
        // the seventh keeps the field lookup below from returning a null pointer.
        if (p > kSegParamThrustForcesApplied) break;
        *mFctGetSegmentParameterField(model, p++) = mFctParameterFromSetup(row);
    }
    // A new profile is rotary, so velocity, acceleration and distance take the rotary types 5, 8
    // and 2, in line with MotionMode 0 above.
    toChosenUnit(model.StartVelocity, 5, gnRotaryVelocity);
    toChosenUnit(model.EndVelocity, 5, gnRotaryVelocity);
    toChosenUnit(model.Time, 22, gnUnitType22);
    toChosenUnit(model.Acceleration, 8, gnRotaryAcceleration);
    toChosenUnit(model.Distance, 2, gnRotaryLength);
    model.LoadWeightApplied.Data = 1.0;
    model.ThrustForcesApplied.Data = 1.0;

    for (int16_t k = 0; k < kMaxMotionSegments; ++k)
        mSubCopySegment(model, axis->Segments[static_cast<std::size_t>(k)]);
}

void mSubGetSegmentParameter(int16_t number, int16_t k, int16_t p, ParameterRecord& record) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr || p < 0 || p > kSegParamThrustForcesApplied) return;
    // Segment 0 supplies unit and factor for the default answer; the Data copied with them is
    // overwritten next.
    record = *mFctGetSegmentParameterField(axis->Segments[0], p);
    record.Data = p <= kSegParamDistance ? 0.0 : 1.0;
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    // The bounded count keeps k inside the array even if the stored number of segments is out of
    // range.
    if (k >= 0 && k < count) record = *mFctGetSegmentParameterField(axis->Segments[static_cast<std::size_t>(k)], p);
}

void mSubSetSegmentParameterValue(int16_t number, int16_t k, int16_t p, double value) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr || p < 0 || p > kSegParamThrustForcesApplied) return;
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    if (k < 0 || k >= count) return;
    // Only the number changes. Unit and factor stay, so the value must already be in the unit the
    // cell holds.
    mFctGetSegmentParameterField(axis->Segments[static_cast<std::size_t>(k)], p)->Data = value;
}

bool mbFctIsProfileEmpty(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    return axis == nullptr || mbFctAreAllSegmentsEmpty(*axis);
}

int16_t mnFctGetNumberOfMotionSegments(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr || mbFctAreAllSegmentsEmpty(*axis)) return 0;
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    // Searches from the end, so gaps are counted: with segments 0 and 2 filled and 1 empty the
    // result is 3.
    for (int16_t k = static_cast<int16_t>(count - 1); k >= 0; --k)
        if (!mbFctIsSegmentEmpty(*axis, k)) return static_cast<int16_t>(k + 1);
    return 0;
}

void mSubConvertMotionSegmentUnits(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    double c = -1.0;
    int16_t cUnit = -1;
    // Without a conversion the whole profile stays in its present units; no segment is changed
    // before this test.
    if (!modeSwitchConversion(number, *axis, c, cUnit)) return;
    const SwitchUnits units = switchUnits(*axis);
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    for (int16_t k = 0; k < count; ++k) {
        // Time and the two applied flags mean the same in both modes and are left out.
        MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        switchRecord(segment.StartVelocity, units, 5, units.velocity, 4, c, cUnit);
        switchRecord(segment.EndVelocity, units, 5, units.velocity, 4, c, cUnit);
        switchRecord(segment.Acceleration, units, 8, units.acceleration, 7, c, cUnit);
        switchRecord(segment.Distance, units, 2, units.length, 1, c, cUnit);
    }
}

void mSubConvertQuickSetupUnits(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    double c = -1.0;
    int16_t cUnit = -1;
    if (!modeSwitchConversion(number, *axis, c, cUnit)) return;
    const SwitchUnits units = switchUnits(*axis);
    // The quick-setup values go through the same steps as the segments, so both hold matching
    // units after a switch.
    switchRecord(axis->QuickSetupParameters[kQsVelocity], units, 5, units.velocity, 4, c, cUnit);
    switchRecord(axis->QuickSetupParameters[kQsDistance], units, 2, units.length, 1, c, cUnit);
}

void mSubConvertProfileToRotary(ParameterRecord& record, int16_t targetUnit, double c, int16_t cUnit) {
    convertProfileRecord(record, targetUnit, c, cUnit, true);
}

void mSubConvertProfileToLinear(ParameterRecord& record, int16_t targetUnit, double c, int16_t cUnit) {
    convertProfileRecord(record, targetUnit, c, cUnit, false);
}
