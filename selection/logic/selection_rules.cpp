/*
 * Turns plain values from the selection windows into list indexes, clamped box contents, grid
 * sizes, status codes and warning text. The free functions keep nothing between calls, though
 * reading and writing numbers depends on the program's decimal separator and the texts come from
 * its text table. ProductStatus is the part with state: both of its setters end in the same repair
 * step, so Codes can rely on at least one status being set.
 */
#include "selection/logic/selection_rules.h"

#include <charconv>
#include <cmath>

#include "core/number_helpers.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace selection {

namespace {
constexpr const char* kLineBreak = "\r\n";

// The break goes in front of a line and only when text already holds something, so the first line
// starts without one.
void appendLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += kLineBreak;
    text += line;
}
}  // namespace

int16_t mnFctMotorTypeIndex(int16_t motorIdentifier) {
    switch (motorIdentifier) {
        case 15: return 1;
        case 12: return 2;
        case 200: return 3;
        default: return 0;
    }
}

bool mbFctMotorTypeWithoutSupply(int16_t index) { return index == 1 || index == 3; }

// Entries 0 to 3 give 0, 0, 1, 2: the entry for all types shares its result with stepper, so the
// index cannot be recovered from it.
int16_t mnFctFilterMotorType(int16_t index) { return index > 0 ? static_cast<int16_t>(index - 1) : int16_t{0}; }

std::string msFctClampSupplyVoltage(const std::string& text, bool alternating) {
    // Reading, formatting and reading again makes the limits apply to the number as the box will
    // show it. For AC, "600" ends as 530 and "20" as 90; for DC, "20" ends as 24.
    double v = mdFctVal(msFctFormatNumber(mdFctVal(text)));
    const double low = alternating ? kMinAcVoltage : kMinDcVoltage;
    const double high = alternating ? kMaxAcVoltage : kMaxDcVoltage;
    if (v < low) v = low;
    if (v > high) v = high;
    return msFctFormatNumber(v);
}

bool mbFctReadAmbientTemperature(const std::string& text, double& value) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    std::size_t last = text.find_last_not_of(" \t");
    std::string s = text.substr(first, last - first + 1);
    // from_chars knows only the point, so the first locale separator is replaced: with a comma,
    // "21,5" reads as 21.5. A second one stays in the text and fails the end check below.
    if (!gsDecimalSeparator.empty() && gsDecimalSeparator != ".") {
        const std::size_t at = s.find(gsDecimalSeparator);
        if (at != std::string::npos) s.replace(at, gsDecimalSeparator.size(), ".");
    }
    // from_chars takes a leading minus but not a plus.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses leftovers as in "25x", and isfinite refuses "inf" and "nan", which
    // from_chars accepts. On False the caller's value is untouched.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    value = v > kMaxAmbientTemperature ? kMaxAmbientTemperature : v;
    return true;
}

// A width of 1000 gives 70, 120, 350 and 350, which leaves 110 for the last column.
std::array<int, 4> mFctMotorListColumnWidths(int width) {
    const double w = width;
    return {static_cast<int>(std::lround(w * 0.07)), static_cast<int>(std::lround(w * 0.12)),
            static_cast<int>(std::lround(w * 0.35)), static_cast<int>(std::lround(w * 0.35))};
}

int mnFctMotorListRowCount(int n) { return n > 23 ? n + 1 : 24; }

std::string msFctMotorsFoundText(int n) { return std::to_string(n) + " " + msFctGetResText(kTextMotorsFound) + "   "; }

void ProductStatus::mSubKeepOne() {
    if (!Featured && !Active && !Mature) Featured = true;
}

// Switching off the only chosen status falls back to Featured, so code 1 on Featured alone changes
// nothing. Other codes leave the flags as they are.
void ProductStatus::mSubToggle(int16_t code) {
    if (code == 1) Featured = !Featured;
    if (code == 2) Active = !Active;
    if (code == 3) Mature = !Mature;
    mSubKeepOne();
}

void ProductStatus::mSubFromBoxes(bool featured, bool active) {
    Featured = featured;
    Active = active;
    mSubKeepOne();
}

// Each place holds its own code or 0: Featured with Mature gives 1, 0, 3.
StatusCodes ProductStatus::Codes() const {
    return {static_cast<int16_t>(Featured ? 1 : 0), static_cast<int16_t>(Active ? 2 : 0),
            static_cast<int16_t>(Mature ? 3 : 0)};
}

std::string msFctSelectWarning(const std::string& findings, int16_t count, const SelectFlags& f,
                               double minTorqueFactor) {
    std::string text = count > 0 ? findings : std::string();
    // A curve counts as failed only when it was found; a curve that was not found adds no text.
    const bool peakFailed = f.PeakCurveFound && !f.PeakCurveOk;
    const bool contFailed = f.ContCurveFound && !f.ContCurveOk;
    if (f.BrakeOk) {
        if (!f.VoltageAvailable) {
            appendLine(text, msFctGetResText(kTextCurveVoltage));
        } else {
            if (peakFailed) appendLine(text, msFctGetResText(kTextPeakCurve));
            if (contFailed) appendLine(text, msFctGetResText(kTextRatedCurve));
        }
    }
    if (minTorqueFactor > 1 && (peakFailed || contFailed))
        text += kLineBreak + msFctGetResText(kTextFactorNote) + " " + msFctFormatNumber(minTorqueFactor);
    return text;
}

}  // namespace selection
