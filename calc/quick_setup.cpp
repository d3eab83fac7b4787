/*
 * Takes a quick setup from its input records to finished motion segments. mSubInitQuickSetup
 * creates the records on the axis, and the get and set functions work on them by input index or
 * position. mbFctCheckQuickSetupInput reads them in basic units, rejects contradicting input and
 * returns the completed values in record units without storing them. The caller hands these to
 * mSubBuildQuickSetupProfile, which still reads the records for factors, units, the dwell time and
 * the question of what was entered, so they must not change between the two calls. Unit changes of
 * records go through mSubConvertProfileValue.
 */
#include "calc/quick_setup.h"

#include <cmath>
#include <cstddef>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

double basicValue(const ParameterRecord& record) { return record.Data * record.Factor; }

// Puts a record into the chosen unit of a type; a chosen position of -1 keeps its unit.
void toChosenUnit(ParameterRecord& record, int16_t unitType, int16_t chosenPosition) {
    if (chosenPosition == -1) return;
    int16_t position = chosenPosition;
    const int16_t unit = mnFctGetUnitIDForSystem(unitType, position, "NA");
    if (unit != -1) mSubConvertProfileValue(record, unit);
}

// A unit of -1 means none was found; the record then keeps its present unit.
void toUnit(ParameterRecord& record, int16_t unit) {
    if (unit != -1) mSubConvertProfileValue(record, unit);
}

void showCheckMessage(int16_t textId, int16_t messageNumber) {
    gMessageSystem.nStyle = kStyleWarning;
    gMessageSystem.nButtons = 1;
    gMessageSystem.nTextID = textId;
    gMessageSystem.nMessageNumber = messageNumber;
    gMessageSystem.bShowError = false;
    gMessageSystem.nFctDisplay();
}

// A divisor of 0 gives 0 instead of a fault.
double divide(double x, double y) { return y != 0 ? x / y : 0; }

struct SegmentValues {
    double vi, vf, t, a, s;
};

void writeSegment(MotionSegmentRecord& segment, const SegmentValues& v) {
    segment.StartVelocity.Data = v.vi;
    segment.EndVelocity.Data = v.vf;
    segment.Time.Data = v.t;
    segment.Acceleration.Data = v.a;
    segment.Distance.Data = v.s;
}

}  // namespace

int16_t mnFctGetQuickSetupPosition(int16_t mode, int16_t inputIndex) {
    if (inputIndex < 0 || inputIndex > 5) return -1;
    if (mode == kQuickSetupTriangular) {
        // The records keep their positions in both modes. A triangular setup only skips the two
        // ramp times, so input index 3 leads to record 5.
        if (inputIndex <= kQsDistance) return inputIndex;
        return inputIndex == 3 ? kQsDwellTime : -1;
    }
    if (mode == kQuickSetupTrapezoidal) return inputIndex;
    return -1;
}

void mSubInitQuickSetup(int16_t number, bool resetMode) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    if (resetMode) axis->QuickSetupMode = kQuickSetupTriangular;
    axis->QuickSetupDefined = true;
    const int16_t count = mnFctFillParametersFromCatalogue(kOwnerQuickSetup, axis->QuickSetupParameters);
    // The chosen units are applied after the catalogue fill, which supplies the records they
    // convert. Every position other than velocity and distance is a time.
    for (int16_t p = 0; p < count; ++p) {
        ParameterRecord& record = axis->QuickSetupParameters[static_cast<std::size_t>(p)];
        if (p == kQsVelocity)
            toChosenUnit(record, kUnitTypeRotarySpeed, gnRotaryVelocity);
        else if (p == kQsDistance)
            toChosenUnit(record, kUnitTypeRotaryLength, gnRotaryLength);
        else
            toChosenUnit(record, kUnitTypeTime, gnUnitType22);
    }
}

void mSubGetQuickSetupParameter(int16_t number, int16_t inputIndex, ParameterRecord& record) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    const int16_t position = mnFctGetQuickSetupPosition(axis->QuickSetupMode, inputIndex);
    if (position >= 0) record = axis->QuickSetupParameters[static_cast<std::size_t>(position)];
}

void mSubSetQuickSetupValue(int16_t number, int16_t inputIndex, double value) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    const int16_t position = mnFctGetQuickSetupPosition(axis->QuickSetupMode, inputIndex);
    if (position >= 0) axis->QuickSetupParameters[static_cast<std::size_t>(position)].Data = value;
}

void mSubSetQuickSetupParameter(int16_t number, int16_t position, const ParameterRecord& record) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr || position < 0 || position > kQsDwellTime) return;
    axis->QuickSetupParameters[static_cast<std::size_t>(position)] = record;
}

bool mbFctIsQuickSetupEmpty(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr || !axis->QuickSetupDefined) return true;
    const auto& q = axis->QuickSetupParameters;
    const bool commonEmpty =
        q[kQsVelocity].Data == 0 && q[kQsTotalTime].Data == 0 && q[kQsDistance].Data == 0 && q[kQsDwellTime].Data == 0;
    // Ramp times left over in a triangular setup do not count, since that mode has no input for
    // them.
    if (axis->QuickSetupMode == kQuickSetupTriangular) return commonEmpty;
    return commonEmpty && q[kQsAccelerationTime].Data == 0 && q[kQsDecelerationTime].Data == 0;
}

bool mbFctCheckQuickSetupInput(int16_t number, int16_t shape, std::vector<double>& values, bool showMessage) {
    values.assign(6, 0.0);
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return false;
    const auto& q = axis->QuickSetupParameters;
    const bool triangular = axis->QuickSetupMode == kQuickSetupTriangular;

    double V = basicValue(q[kQsVelocity]);
    double T = basicValue(q[kQsTotalTime]);
    double S = basicValue(q[kQsDistance]);
    // Entered ramp times; a triangle has none.
    double ta = triangular ? 0 : basicValue(q[kQsAccelerationTime]);
    double td = triangular ? 0 : basicValue(q[kQsDecelerationTime]);

    // Share of the total time for each ramp when none is entered.
    const double rampShare = (triangular || shape == 0) ? 0.5 : 1.0 / 3.0;

    // The checks form one chain, so only the first failure is reported. The ramp distance test
    // fails for V = 10, ta = td = 2 and S = 15, because the ramps alone cover 10 · 4 / 2 = 20.
    int16_t textId = 0;
    int16_t messageNumber = 0;
    const int given = (V != 0) + (S != 0) + (T != 0);
    if (!triangular && ((ta == 0) != (td == 0))) {
        textId = kTextQsOneRampTimeZero;
        messageNumber = kMsgQsOneRampTimeZero;
    } else if (given < 2) {
        textId = kTextQsTooFewData;
        messageNumber = kMsgQsTooFewData;
    } else if (S != 0 && V * (ta + td) / 2 > S) {
        textId = kTextQsRampDistanceTooLong;
        messageNumber = kMsgQsRampDistanceTooLong;
    } else if (T > 0 && ta + td > T) {
        textId = kTextQsRampTimeTooLong;
        messageNumber = kMsgQsRampTimeTooLong;
    } else if (S > 0 && V > 0 && T > 0) {
        // The distance the move defines, with the ramps it will be built with.
        const double rampUp = ta != 0 ? ta : T * rampShare;
        const double rampDown = ta != 0 ? td : T * rampShare;
        // Area under the velocity curve. A triangle with V = 10 and T = 4 defines 20, so an
        // entered S of 20.1 passes the 1 % tolerance below and 21 does not.
        const double defined = (T - rampUp - rampDown) * V + V * rampUp / 2 + V * rampDown / 2;
        if (defined < 0.99 * S || defined > 1.01 * S) {
            textId = kTextQsInconsistentDistance;
            messageNumber = kMsgQsInconsistentDistance;
        }
    }
    if (textId != 0) {
        if (showMessage) showCheckMessage(textId, messageNumber);
        return false;
    }

    // The first check leaves the ramp times either both 0 or both entered, so testing ta is
    // enough. They are filled before V and S, whose formulas use them; with T also open they stay
    // 0 and the next block sets them.
    if (ta == 0) {
        ta = T * rampShare;
        td = ta;
    }
    // At least two of V, T and S are given, so an open T means that V and S are known. S = 20 and
    // V = 10 give T = 4 with ramps of 2 for halves, or T = 3 with ramps of 1 for thirds.
    if (T == 0) {
        if (ta == 0) {
            T = rampShare == 0.5 ? divide(2 * S, V) : divide(3 * S, 2 * V);
            ta = T * rampShare;
            td = ta;
        } else {
            // With S = 40, V = 10 and ramps of 2 each, the ramps cover 20, the other 20 takes 2,
            // and T is 6. A remainder of up to 1 % of S counts as no constant part.
            double constantDistance = S - V * ta / 2 - V * td / 2;
            if (S * 0.01 >= constantDistance) constantDistance = 0;
            T = divide(constantDistance, V) + ta + td;
        }
    }
    // Distance over the time at full speed, each ramp counting half: S = 20, T = 4 and ramps of 2
    // give 20 / (0 + 1 + 1) = 10.
    if (V == 0) V = divide(S, (T - ta - td) + ta / 2 + td / 2);
    if (S == 0) S = (T - ta - td) * V + V * ta / 2 + V * td / 2;

    // The order must match the record positions 0 to 4, because each value is divided by the
    // factor of the record with the same index.
    const double completed[5] = {V, T, S, ta, td};
    for (std::size_t i = 0; i < 5; ++i) values[i] = divide(completed[i], q[i].Factor);
    return true;
}

void mSubBuildQuickSetupProfile(int16_t number, const std::vector<double>& values) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    if (axis->NumberOfMotionSegments > kMaxMotionSegments) axis->NumberOfMotionSegments = kMaxMotionSegments;
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    const auto& q = axis->QuickSetupParameters;
    const bool rotary = axis->MotionMode == 0;
    const int16_t velocityType = rotary ? 5 : 6;
    const int16_t accelerationType = rotary ? 8 : 9;
    const int16_t lengthType = rotary ? 2 : 3;

    // Clear every segment in use into basic units.
    for (int16_t k = 0; k < count; ++k) {
        MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        // The numbers are cleared and the records put into basic units first, because the values
        // built below are basic ones and are written as plain Data. The unit types have to be set
        // before the lookups that use them.
        writeSegment(segment, {0, 0, 0, 0, 0});
        segment.StartVelocity.UnitType = velocityType;
        segment.EndVelocity.UnitType = velocityType;
        segment.Acceleration.UnitType = accelerationType;
        segment.Distance.UnitType = lengthType;
        toUnit(segment.StartVelocity, mnFctGetBasicUnitID(velocityType));
        toUnit(segment.EndVelocity, mnFctGetBasicUnitID(velocityType));
        toUnit(segment.Acceleration, mnFctGetBasicUnitID(accelerationType));
        toUnit(segment.Distance, mnFctGetBasicUnitID(lengthType));
        toUnit(segment.Time, mnFctGetBasicUnitID(segment.Time.UnitType));
    }

    // Undoes the division by Factor at the end of the check. An element missing from a short list
    // counts as 0.
    auto value = [&](std::size_t i) { return i < values.size() ? values[i] * q[i].Factor : 0.0; };
    const double V = value(kQsVelocity);
    const double T = value(kQsTotalTime);
    const double S = value(kQsDistance);
    const double ta = value(kQsAccelerationTime);
    const double td = value(kQsDecelerationTime);
    // Read from the record, because the check returns 0 in its last element and not the dwell
    // time.
    const double tw = basicValue(q[kQsDwellTime]);

    const double accelerationDistance = V * ta / 2;
    const double decelerationDistance = td * V / 2;
    double constantDistance = S - accelerationDistance - decelerationDistance;
    // The same 1 % rule as in the check, so that rounding does not leave a tiny constant segment.
    // V = 10, T = 6, S = 40 and ramps of 2 leave a distance of 20 and a time of 2.
    if (std::fabs(constantDistance) <= 0.01 * std::fabs(S)) constantDistance = 0;
    double constantTime = T - ta - td;
    if (constantTime <= 0.01 * T) constantTime = 0;

    SegmentValues built[4];
    int16_t written = 0;
    built[written++] = {0, V, ta, divide(V, ta), accelerationDistance};
    if (constantDistance != 0) built[written++] = {V, V, constantTime, 0, constantDistance};
    built[written++] = {V, 0, td, -divide(V, td), decelerationDistance};
    if (tw != 0) built[written++] = {0, 0, tw, 0, 0};
    // With too few segments the last ones are dropped, first the dwell and then the deceleration.
    // The limit also bounds the closing loop over the written segments.
    if (written > count) written = count;
    for (int16_t k = 0; k < written; ++k) writeSegment(axis->Segments[static_cast<std::size_t>(k)], built[k]);

    // Into the units of the quick setup, with the unit types shared by rotary and linear.
    const int16_t velocityUnit = q[kQsVelocity].UnitID;
    for (int16_t k = 0; k < count; ++k) {
        MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        toUnit(segment.StartVelocity, velocityUnit);
        toUnit(segment.EndVelocity, velocityUnit);
        toUnit(segment.Acceleration, mnFctMapUnitCode(velocityUnit));
        toUnit(segment.Time, q[kQsTotalTime].UnitID);
        toUnit(segment.Distance, q[kQsDistance].UnitID);
        // Changed only after the conversions above, since mSubConvertProfileValue uses the
        // record's UnitType to find its new Factor.
        segment.StartVelocity.UnitType = kUnitTypeSpeed;
        segment.EndVelocity.UnitType = kUnitTypeSpeed;
        segment.Acceleration.UnitType = kUnitTypeAcceleration;
        segment.Distance.UnitType = kUnitTypeDistance;
    }

    // Keep only what the user gave; the solver derives the rest.
    const bool totalTimeEntered = q[kQsTotalTime].Data != 0;
    const bool distanceEntered = q[kQsDistance].Data != 0;
    for (int16_t k = 0; k < written; ++k) {
        MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        segment.Acceleration.Data = 0;
        const bool moving = segment.StartVelocity.Data != 0 || segment.EndVelocity.Data != 0;
        // V = 10 and S = 20 leave two triangle ramps with distance 10 each and no time; with T = 4
        // entered they keep time 2 each and no distance. A dwell segment has both velocities at 0
        // and so keeps its time in either case.
        if (moving && !totalTimeEntered) segment.Time.Data = 0;
        if (!(segment.Time.Data == 0 && distanceEntered)) segment.Distance.Data = 0;
    }
}

void mSubConvertProfileValue(ParameterRecord& record, int16_t newUnit) {
    // The sign of the factor selects the rule: positive scales, negative scales and then inverts,
    // and 0 stands for a pair without a factor. With c = -2 a Data of 5 becomes 1 / 10 = 0.1.
    const double c = mdFctGetConversionFactor(record.UnitID, newUnit);
    int16_t unitType = record.UnitType;
    const double factor = mdFctGetBasicUnitFactor(unitType, newUnit);
    double x = 0;
    if (c == -1.0) {
        x = record.Data != 0 ? 1 / record.Data : 0;
    } else {
        x = c != 0 ? std::fabs(c) * record.Data : mdFctConvertLeadPitch(record.UnitID, newUnit, record);
        if (x != 0 && c < 0) x = 1 / x;
    }
    // The record is overwritten only now, because the conversion above still needs its old Data
    // and UnitID.
    record.Data = mdFctSnapToWholeNumber(x);
    record.Factor = factor;
    record.UnitID = newUnit;
    record.UnitText = msFctGetUnitText(newUnit);
}
