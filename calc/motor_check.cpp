/*
 * Compares the demand calculated for an axis with a motor's limits and turns the outcome into a
 * status code or a findings text. The status functions recalculate the axis, read speed, rated and
 * peak demand in basic units and return one code for the checks chosen by kind. The text functions
 * first ask for all checks at once and, unless that comes back as fitting, repeat them one by one
 * and collect the lines in a Findings object. A CalculationError passes out of the status
 * functions, while the text functions treat that check as giving no finding.
 */
#include "calc/motor_check.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/mechanism_chain.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"

namespace {

// Findings::finish counts on this being two characters long.
constexpr const char* kLineBreak = "\r\n";

// The torque (force) check of a motor value against its demand.
int16_t marginStatus(double demand, double motorValue, int16_t tooLow, int16_t tooHigh) {
    // With factors 1.2 and 3 and a demand of 10, a motor value of 11 is too low (12 > 11), 35 is
    // too high (30 < 35), and 12 to 30 fits, both ends included.
    if (gdMinTorqueFactor * demand > motorValue) return tooLow;
    if (gdMaxTorqueFactor * demand < motorValue) return tooHigh;
    return kMotorStatusFits;
}

bool kindIn(int16_t kind, std::initializer_list<int16_t> kinds) {
    for (int16_t k : kinds)
        if (k == kind) return true;
    return false;
}

// A factor as plain number text: a leading space for a positive value, a decimal point.
std::string plainNumber(double value) {
    char buffer[64];
    // to_chars ignores the locale, so the decimal sign is a point on every system, unlike stream
    // or printf output.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return " 0";
    const std::string text(buffer, end);
    return value < 0 ? text : " " + text;
}

// The findings text: each finding after the heading, indented, with its end mark.
class Findings {
public:
    // Negative indents and line breaks count as 0. The end mark is put together once here and then
    // closes each entry.
    Findings(int16_t indent, bool heading, int16_t lineBreaks)
        : indent_(static_cast<std::size_t>(indent > 0 ? indent : 0), ' '),
          heading_(heading ? indent_ + msFctGetResText(kTextWarningPrefix) + kLineBreak : std::string()),
          breaks_(lineBreaks > 0 ? static_cast<std::size_t>(lineBreaks) : 0) {
        for (std::size_t i = 0; i < breaks_; ++i) end_ += kLineBreak;
    }

    // One finding of one or more lines; counted.
    void add(const std::string& body) {
        text_ += heading_ + indent_ + body + end_;
        ++count_;
    }
    // A line that belongs to the finding before it.
    void addLine(const std::string& body) { text_ += indent_ + body + end_; }
    // The first line of a finding that goes on in the next line, indented.
    std::string nextLine(const std::string& body) const { return body + kLineBreak + indent_; }
    // Adds a line without heading and without counting it, so a text that only says all is met
    // still returns 0 findings.
    void addPlain(int16_t textId) { text_ += indent_ + msFctGetResText(textId) + end_; }

    int16_t finish(std::string& text) {
        // Removes the end mark of the last entry: with 2 line breaks that is 4 characters. With 0
        // line breaks nothing is cut.
        const std::size_t drop = 2 * breaks_;
        if (!text_.empty()) text_.erase(text_.size() > drop ? text_.size() - drop : 0);
        text = text_;
        return count_;
    }

private:
    // The order matters: members are initialised as declared, and heading_ is built from indent_,
    // so indent_ must stay in front of it.
    std::string indent_, heading_, end_, text_;
    std::size_t breaks_;
    int16_t count_ = 0;
};

std::string res(int16_t id) { return msFctGetResText(id); }

// A status that cannot be computed gives no finding.
template <class F>
std::optional<int16_t> tryStatus(F&& status) {
    // Only CalculationError is turned into an empty result; other exceptions pass through.
    try {
        return status();
    } catch (const CalculationError&) {
        return std::nullopt;
    }
}

// The rated and peak findings with their margin lines.
void addMarginFindings(Findings& f, std::optional<int16_t> rated, std::optional<int16_t> peak, bool linear) {
    const int16_t minMargin = linear ? kTextMinForceMargin : kTextMinMargin;
    const int16_t maxMargin = linear ? kTextMaxForceMargin : kTextMaxMargin;
    // The minimum margin is shown only when it asks for more than the bare demand, that is above
    // 1. The maximum is shown whenever it was exceeded.
    const auto minLine = [&] {
        if (gdMinTorqueFactor > 1) f.addLine(res(minMargin) + " =" + plainNumber(gdMinTorqueFactor));
    };
    const auto maxLine = [&] { f.addLine(res(maxMargin) + " =" + plainNumber(gdMaxTorqueFactor)); };
    // An empty status compares unequal to every code, so a check that could not be computed adds
    // nothing here.
    if (rated == kMotorStatusRatedTooLow) {
        f.add(res(linear ? kTextRatedForce : kTextRatedTorque));
        minLine();
    } else if (rated == kMotorStatusRatedTooHigh) {
        f.add(res(linear ? kTextRatedForceRange : kTextRatedTorqueRange));
        maxLine();
    }
    if (peak == kMotorStatusPeakTooLow) {
        f.add(res(linear ? kTextPeakForce : kTextPeakTorque));
        minLine();
    } else if (peak == kMotorStatusPeakTooHigh) {
        f.add(res(linear ? kTextPeakForceRange : kTextPeakTorqueRange));
        maxLine();
    }
}

}  // namespace

// Kind 0 runs all checks, 1 speed and rated torque, 2 speed, 3 rated torque, 4 peak torque and 5
// inertia. A later failing check overwrites an earlier one, so with kind 0 the code names the last
// failure, not the only one. An unknown axis reports as fitting.
int16_t mnFctGetRotaryMotorStatus(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor) {
    if (mFctFindAxis(number) == nullptr) return kMotorStatusFits;
    // The demand of the group read, then the walk at the profile's maxima for the speed at the
    // motor and the reflected inertia (the demand results are kept).
    mSubCalcRotaryRMSTorque(number, withMotor);
    const double loadInertia = mdFctGetReflectedLoadInertia(number);
    // Results are read only after both calculations above, since the speed comes from the second
    // one.
    const AxisRecord& axis = *mFctFindAxis(number);
    const double speed = mdFctGetResultInBasicUnits(axis.RotaryResults[0], kUnitTypeAny);
    // withMotor selects the matching pair of results for rated and peak, and must be the same
    // value that was passed to the RMS calculation above.
    const double rated =
        mdFctGetResultInBasicUnits(withMotor ? axis.RmsTorqueDemand : axis.RotaryResults[3], kUnitTypeTorque);
    const double peak =
        mdFctGetResultInBasicUnits(withMotor ? axis.PeakTorqueDemand : axis.RotaryResults[4], kUnitTypeTorque);

    int16_t status = kMotorStatusFits;
    // A gear motor's speed limit is that of its motor shaft.
    const double motorSpeed = speed * mFctGetMotorRecordGear(motor).Ratio;
    // Only the speed is carried over to the motor shaft: 300 at the output with a ratio of 5 is
    // checked as 1500. The torques are compared without the ratio.
    if (kindIn(kind, {0, 1, 2}) && motorSpeed > mdFctGetMotorRecordValue(motor, kMotorParamMaxSpeed))
        status = kMotorStatusSpeed;
    if (kindIn(kind, {0, 1, 3})) {
        const int16_t s = marginStatus(rated, mdFctGetMotorRecordValue(motor, kMotorParamNominalTorque),
                                       kMotorStatusRatedTooLow, kMotorStatusRatedTooHigh);
        // A fitting result must not wipe out a failure found by a check before it, so only other
        // codes are stored.
        if (s != kMotorStatusFits) status = s;
    }
    if (kindIn(kind, {0, 4})) {
        const int16_t s = marginStatus(peak, mdFctGetMotorRecordValue(motor, kMotorParamMaxTorque),
                                       kMotorStatusPeakTooLow, kMotorStatusPeakTooHigh);
        if (s != kMotorStatusFits) status = s;
    }
    if (kindIn(kind, {0, 5})) {
        double reflected = 0;
        const double r = mdFctGetMotorInertiaRatio(motor, loadInertia, reflected);
        // A rotor inertia of 0 is handled first, so the ratio is not judged for such a motor. The
        // discard limit comes before the warning limit: with limits 10 and 5 a ratio of 12 reports
        // discard, while the reverse order would stop at the warning.
        if (mdFctGetMotorRecordValue(motor, kMotorParamInertia) == 0)
            status = kMotorStatusNoRotorInertia;
        else if (r > gdMaxInertiaFactorDiscard)
            status = kMotorStatusInertiaDiscard;
        else if (r > gdMaxInertiaFactorWarning)
            status = kMotorStatusInertiaWarning;
        else if (r < gdMinInertiaFactor)
            status = kMotorStatusInertiaTooLow;
    }
    return status;
}

// Works like the rotary check on forces, without gear ratio or inertia. Kind 0 runs all checks, 1
// speed, 2 rated force and 3 peak force; here too the last failing check decides the code.
int16_t mnFctGetLinearMotorStatus(int16_t number, const MotorRecord& motor, int16_t kind) {
    if (mFctFindAxis(number) == nullptr) return kMotorStatusFits;
    // Refreshes LinearResults, which the lines below read.
    mSubCalcLinearAxis(number);
    const AxisRecord& axis = *mFctFindAxis(number);
    const double speed = mdFctGetResultInBasicUnits(axis.LinearResults[0], kUnitTypeAny);
    const double rated = mdFctGetResultInBasicUnits(axis.LinearResults[2], kUnitTypeForce);
    const double peak = mdFctGetResultInBasicUnits(axis.LinearResults[3], kUnitTypeForce);

    int16_t status = kMotorStatusFits;
    if (kindIn(kind, {0, 1}) && speed > mdFctGetMotorRecordValue(motor, kLinearMotorMaxSpeed))
        status = kMotorStatusSpeed;
    if (kindIn(kind, {0, 2})) {
        const int16_t s = marginStatus(rated, mdFctGetMotorRecordValue(motor, kLinearMotorRatedForce),
                                       kMotorStatusRatedTooLow, kMotorStatusRatedTooHigh);
        if (s != kMotorStatusFits) status = s;
    }
    if (kindIn(kind, {0, 3})) {
        const int16_t s = marginStatus(peak, mdFctGetMotorRecordValue(motor, kLinearMotorPeakForce),
                                       kMotorStatusPeakTooLow, kMotorStatusPeakTooHigh);
        if (s != kMotorStatusFits) status = s;
    }
    return status;
}

// Returns the number of findings and puts their text into text. An unknown axis gives 0 and an
// empty text; an undefined motor is one finding and ends the check.
int16_t mnFctCheckRotaryMotor(int16_t number, std::string& text, int16_t indent, bool warningHeading,
                              int16_t lineBreaks) {
    text.clear();
    if (mFctFindAxis(number) == nullptr) return 0;
    Findings f(indent, warningHeading, lineBreaks);
    if (mbFctIsMotorUndefined(number)) {
        f.add(res(kTextNoMotor));
        return f.finish(text);
    }
    MotorRecord motor;
    mnFctGetMotorRecord(number, motor);
    // With no rotor inertia entered, the check uses the demand without the motor; the inertia
    // check then reports the missing value.
    const bool withMotor = motor.Parameters[kMotorParamInertia].Data != 0;
    // Each call recalculates the axis, so the statuses do not depend on the order in which they
    // are asked for.
    const auto status = [&](int16_t kind) {
        return tryStatus([&] { return mnFctGetRotaryMotorStatus(number, motor, kind, withMotor); });
    };
    // An empty status is not a fit, so a failed calculation goes on to the single checks. If these
    // fail as well, the result is 0 with an empty text, which differs from 0 with the text that
    // all is met.
    if (status(kRotaryCheckAll) == kMotorStatusFits) {
        f.addPlain(kTextMeetsAll);
        return f.finish(text);
    }
    // The combined status names one failure only, so each check is asked again by itself to list
    // them all.
    if (status(kRotaryCheckSpeed) == kMotorStatusSpeed) f.add(res(kTextSpeed));
    addMarginFindings(f, status(kRotaryCheckRated), status(kRotaryCheckPeak), false);

    const std::optional<int16_t> inertia = status(kRotaryCheckInertia);
    // Opening line shared by the three ratio findings; the limit follows on an indented second
    // line.
    const std::string notMet = f.nextLine(res(kTextInertia));
    if (inertia == kMotorStatusNoRotorInertia) {
        f.add(res(kTextNoRotorInertia));
    } else if (inertia == kMotorStatusInertiaDiscard) {
        f.add(notMet + res(kTextRatioAbove) + msFctFormatNumber(gdMaxInertiaFactorDiscard) + " : 1.");
    } else if (inertia == kMotorStatusInertiaWarning) {
        // The advice depends on the chain: an axis that already has a gearbox is told to raise its
        // ratio, another to add one. It forms a third line of the same finding, which counts once.
        const int16_t advice = mbFctAxisHasGearbox(number) ? kTextHigherRatio : kTextAddGearbox;
        f.add(notMet + f.nextLine(res(kTextRatioAbove) + msFctFormatNumber(gdMaxInertiaFactorWarning) + " : 1.") +
              res(advice));
    } else if (inertia == kMotorStatusInertiaTooLow) {
        f.add(notMet + res(kTextRatioBelow) + msFctFormatNumber(gdMinInertiaFactor) + " : 1.");
    }
    return f.finish(text);
}

// Same course as the rotary text check, with the linear status and the force texts, and without an
// inertia part.
int16_t mnFctCheckLinearMotor(int16_t number, std::string& text, int16_t indent, bool warningHeading,
                              int16_t lineBreaks) {
    text.clear();
    if (mFctFindAxis(number) == nullptr) return 0;
    Findings f(indent, warningHeading, lineBreaks);
    if (mbFctIsMotorUndefined(number)) {
        f.add(res(kTextNoMotor));
        return f.finish(text);
    }
    MotorRecord motor;
    mnFctGetMotorRecord(number, motor);
    const auto status = [&](int16_t kind) {
        return tryStatus([&] { return mnFctGetLinearMotorStatus(number, motor, kind); });
    };
    // As for the rotary motor, a status that cannot be computed does not count as meeting all.
    if (status(kLinearCheckAll) == kMotorStatusFits) {
        f.addPlain(kTextMeetsAll);
        return f.finish(text);
    }
    if (status(kLinearCheckSpeed) == kMotorStatusSpeed) f.add(res(kTextSpeed));
    addMarginFindings(f, status(kLinearCheckRated), status(kLinearCheckPeak), true);
    return f.finish(text);
}

bool mbFctAxisHasGearbox(int16_t number) {
    // An unknown axis counts as having no gearbox.
    const AxisRecord* axis = mFctFindAxis(number);
    return axis != nullptr && mbFctHasGearbox(*axis);
}
