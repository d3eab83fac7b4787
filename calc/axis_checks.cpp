/*
 * Decides whether an axis has enough input to be calculated and, on request, writes the findings
 * as a text built from resource strings. The rotary check goes in stages: load, profile and linear
 * conversion first, then the mechanism parameters, then the chain calculation with its warnings.
 * The full report and the plain verdict share one function, where a null text pointer turns the
 * writing off and ends the check before the chain is calculated. The linear check looks at the
 * profile alone. Axes are looked up by number in the axis store, and an unknown number gives
 * False.
 */
#include "calc/axis_checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "calc/quick_setup.h"
#include "core/texts.h"

namespace {

constexpr const char* kLineBreak = "\r\n";

// Collects the report; without a text it only keeps the verdict.
class Report {
public:
    // The text is not owned: it belongs to the caller and must outlive the report.
    explicit Report(std::string* text) : text_(text) {}

    bool building() const { return text_ != nullptr; }
    void append(const std::string& s) {
        if (text_) *text_ += s;
    }
    void appendText(int16_t id) {
        if (text_) *text_ += msFctGetResText(id);
    }
    // A count as the report writes it: a leading blank for 0 and positive numbers.
    void appendCount(int count) {
        if (text_) *text_ += (count >= 0 ? " " : "") + std::to_string(count);
    }
    // Removes one line break at most, and only from the very end. The size test comes first
    // because size() - 2 would wrap around on a shorter text.
    void removeLastLineBreak() {
        if (text_ && text_->size() >= 2 && text_->compare(text_->size() - 2, 2, kLineBreak) == 0)
            text_->erase(text_->size() - 2);
    }
    // The first error of the report is preceded by text 165.
    void error() {
        if (!failed_) appendText(kTextUnableToCalculate);
        // Set with or without a text, so the verdict does not depend on whether a report is being
        // written.
        failed_ = true;
    }
    bool failed() const { return failed_; }

private:
    std::string* text_;
    bool failed_ = false;
};

// The index is not checked here; the callers in these checks pass 0 to 3.
double loadData(const AxisRecord& axis, int16_t k) { return axis.LoadParameters[static_cast<std::size_t>(k)].Data; }

// No load counts as complete, an unknown load kind as incomplete. The flag matters just for the
// weight and mass kinds: a mass of 0 passes without it and fails with it. Cylinders and blocks
// need each of their values to differ from 0.
bool loadDataSet(const AxisRecord& axis, bool checkFlag) {
    const auto P = [&axis](int16_t k) { return loadData(axis, k); };
    switch (axis.LoadIdentifier) {
        case kLoadNone: return true;
        case kLoadRotaryWeight:
        case kLoadLinearMass: return !checkFlag || P(0) > 0;
        case kLoadRotarySolidCylinder:
        case kLoadLinearSolidCylinder: return P(0) != 0 && P(1) != 0 && P(2) != 0;
        case kLoadRotaryHollowCylinder:
        case kLoadRotaryBlock:
        case kLoadLinearHollowCylinder:
        case kLoadLinearBlock: return P(0) != 0 && P(1) != 0 && P(2) != 0 && P(3) != 0;
        case kLoadRotaryInertia: return P(0) > 0;
        default: return false;
    }
}

// Just the verdict is wanted here; the values the check may fill in are dropped.
bool quickSetupComplete(int16_t number) {
    std::vector<double> values;
    return mbFctCheckQuickSetupInput(number, 0, values, false);
}

// Steps shared by both set-up checks: a profile must be given by segments or by a quick setup.
void checkProfile(const AxisRecord& axis, Report& report) {
    // The quick setup is asked only when the segments are all empty.
    if (mbFctAreAllSegmentsEmpty(axis) && !quickSetupComplete(axis.Number)) {
        report.error();
        report.appendText(kTextProfileInsufficient);
    }
}

// Returns True when no error was found; warnings do not change that. The text may be null for the
// verdict alone.
bool checkRotaryAxis(int16_t number, std::string* text) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return false;
    Report report(text);
    // Cleared after the look-up, so an unknown axis leaves the caller's text as it was.
    if (text) text->clear();

    const int16_t n = mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms);
    if (n == 0 && axis->LoadIdentifier == kLoadNone) {
        report.error();
        report.appendText(kTextNoMechanismNoLoad);
    }
    // Excludes the message above, because loadDataSet accepts an axis without a load. Without a
    // mechanism, a rotary weight is insufficient whatever its value.
    if (n == 0 && (axis->LoadIdentifier == kLoadRotaryWeight || !loadDataSet(*axis, true))) {
        report.error();
        report.appendText(kTextInsufficientLoad);
    }
    checkProfile(*axis, report);
    double c = 0;
    // The conversion is looked for in motion mode 1 alone, and just its success counts; the factor
    // itself is not used.
    if (axis->MotionMode == 1 && !mbFctGetWalkLinearConversion(*axis, c)) {
        report.error();
        report.appendText(kTextLinearProfileWithoutConversion);
    }
    // The checks above may each add a message, but the parameters are listed only once all of them
    // have passed.
    if (report.failed()) return false;

    int errors = 0;
    for (int16_t k = 0; k < n; ++k) {
        const MechanismRecord& m = axis->Mechanisms[static_cast<std::size_t>(k)];
        bool first = true;
        // A divisor is looked at even when the mechanism holds fewer parameters.
        const int16_t divisor = mnFctGetDivisorParameter(m.Identifier);
        const int16_t held = mnFctBoundCount(m.DataNumber, kMaxMechanismParameters);
        // With 2 parameters held and the divisor at index 4, count is 5, and the loop skips 2 and
        // 3 but still tests 4. Without a divisor the index is -1, so count is simply the number
        // held.
        const int16_t count = std::max<int16_t>(held, static_cast<int16_t>(divisor + 1));
        for (int16_t p = 0; p < count; ++p) {
            if ((p >= held && p != divisor) || !mbFctIsMechanismParameterMissing(m, p)) continue;
            report.error();
            // The heading with the mechanism's number and name is written once, before its first
            // missing parameter. Errors above 0 at this point come from an earlier mechanism,
            // whose list is set apart by an empty line.
            if (first) {
                if (errors > 0) report.append(kLineBreak);
                report.appendText(kTextParametersMissing);
                report.append(" ");
                report.appendText(kTextMechanismNo);
                report.append(std::to_string(k + 1) + " - ");
                report.appendText(m.TextID);
                report.append(kLineBreak);
                first = false;
            }
            report.append("        ");
            report.appendText(m.Parameters[static_cast<std::size_t>(p)].TextID);
            report.append(kLineBreak);
            ++errors;
        }
    }
    // The verdict alone ends here, without calculating the chain.
    if (!report.building()) return errors == 0;

    if (errors == 0) {
        report.appendText(kTextSetupCorrect);
        report.append(kLineBreak);
    }
    report.append(kLineBreak);
    report.appendText(kTextThereAre);
    report.appendCount(errors);
    report.appendText(kTextErrors);
    // A chain with missing parameters is not calculated.
    if (errors > 0) return false;

    mSubCalcMechanismChain(number);
    // Looked up again so that the warnings are read from the record as the calculation left it.
    axis = mFctFindAxis(number);
    const int16_t warnings = std::max<int16_t>(axis->NumberOfWarnings, 0);
    if (warnings > 0) {
        report.append(kLineBreak);
        report.append(kLineBreak);
        // The second bound keeps the index inside the stored warnings if the count is larger.
        for (int16_t w = 0; w < warnings && static_cast<std::size_t>(w) < axis->Warnings.size(); ++w) {
            const WarningRecord& warning = axis->Warnings[static_cast<std::size_t>(w)];
            report.appendText(kTextWarningPrefix);
            report.appendText(kTextMechanismNo);
            report.append(std::to_string(warning.MechanismIndex + 1) + " - ");
            report.appendText(warning.MechanismTextID);
            report.append(kLineBreak);
            report.appendText(warning.MessageID);
            report.append(kLineBreak);
            report.append(kLineBreak);
        }
        // Each warning ends with two line breaks. One is taken away because the next part starts
        // with its own, which leaves a single empty line between them.
        report.removeLastLineBreak();
    }
    int warningCount = warnings;
    // With no mechanism this lack was already an error above; with one it is a warning, and the
    // check still passes.
    if (!loadDataSet(*axis, true)) {
        // Without earlier warnings the text ends in the error count, so two breaks are needed for
        // the empty line; otherwise one break is already there.
        if (warnings == 0) report.append(kLineBreak);
        report.append(kLineBreak);
        report.appendText(kTextWarningPrefix);
        report.appendText(kTextInsufficientLoad);
        report.removeLastLineBreak();
        ++warningCount;
    }
    report.append(kLineBreak);
    report.appendText(kTextThereAre);
    report.appendCount(warningCount);
    report.appendText(kTextWarnings);
    return true;
}

}  // namespace

// A parameter of 0 is missing when its status is 0, while a divisor of 0 is missing whatever its
// status. An index outside the parameter range is not reported as missing.
bool mbFctIsMechanismParameterMissing(const MechanismRecord& mechanism, int16_t p) {
    if (p < 0 || p >= kMaxMechanismParameters) return false;
    const ParameterRecord& parameter = mechanism.Parameters[static_cast<std::size_t>(p)];
    const bool divisor = p == mnFctGetDivisorParameter(mechanism.Identifier);
    // A divisor that is infinite or not a number is as unusable as 0. For other parameters such a
    // value is not treated as missing here; mbFctFindUncalculableValue looks for those.
    if (divisor && !std::isfinite(parameter.Data)) return true;
    if (parameter.Data != 0) return false;
    return parameter.Status == 0 || divisor;
}

// Gives -1 for a mechanism without a divisor. Callers rely on this: it matches no parameter index,
// and adding 1 gives a count of 0.
int16_t mnFctGetDivisorParameter(int16_t mechanismId) {
    switch (mechanismId) {
        case kMechGearbox: return GearboxParam::kRatio;
        case kMechCorvaneGear: return GearReducerParam::kRatio;
        default: return -1;
    }
}

// Stops at the first hit, in the order of the mechanisms and then of their parameters; found is
// left untouched when the result is False.
bool mbFctFindUncalculableValue(const AxisRecord& axis, UncalculableValue& found) {
    const int16_t n = mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms);
    for (int16_t k = 0; k < n; ++k) {
        const MechanismRecord& m = axis.Mechanisms[static_cast<std::size_t>(k)];
        const int16_t held = mnFctBoundCount(m.DataNumber, kMaxMechanismParameters);
        const int16_t divisor = mnFctGetDivisorParameter(m.Identifier);
        // Goes through all parameter places, not just those held, because a bad value beyond the
        // held count matters too.
        for (int16_t p = 0; p < kMaxMechanismParameters; ++p) {
            const ParameterRecord& parameter = m.Parameters[static_cast<std::size_t>(p)];
            // A divisor of 0 beyond the held count is finite, so the tests for finite values alone
            // would let it pass.
            const bool hidden = p == divisor && p >= held && parameter.Data == 0;
            if (!hidden && std::isfinite(parameter.Data) && std::isfinite(parameter.Factor)) continue;
            found = {k, p, std::isfinite(parameter.Data) ? parameter.Data : parameter.Factor};
            return true;
        }
    }
    return false;
}

bool mbFctCheckRotaryAxisSetup(int16_t number, std::string& report) { return checkRotaryAxis(number, &report); }

bool mbFctIsRotaryAxisComplete(int16_t number) { return checkRotaryAxis(number, nullptr); }

// Mechanisms and load are not examined, so once the profile passes there is nothing left to count
// and the number of errors written is 0.
bool mbFctCheckLinearAxisSetup(int16_t number, std::string& text) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return false;
    text.clear();
    Report report(&text);
    checkProfile(*axis, report);
    if (report.failed()) return false;
    report.appendText(kTextSetupCorrect);
    report.append(kLineBreak);
    report.append(kLineBreak);
    report.appendText(kTextThereAre);
    report.appendCount(0);
    report.appendText(kTextErrors);
    return true;
}

bool mbFctCheckLoadData(int16_t number, bool checkFlag) {
    const AxisRecord* axis = mFctFindAxis(number);
    return axis != nullptr && loadDataSet(*axis, checkFlag);
}

// Unlike loadDataSet, an axis without a load gives False here, as do the rotary load kinds.
bool mbFctCheckLinearLoadData(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return false;
    const auto P = [axis](int16_t k) { return loadData(*axis, k); };
    switch (axis->LoadIdentifier) {
        case kLoadLinearMass: return P(0) != 0 && P(1) != 0;
        case kLoadLinearSolidCylinder: return P(0) != 0 && P(1) != 0 && P(2) != 0;
        case kLoadLinearHollowCylinder:
        case kLoadLinearBlock: return P(0) != 0 && P(1) != 0 && P(2) != 0 && P(3) != 0;
        default: return false;
    }
}
