#include "design/logic/analysis_text.h"

#include <cstdlib>
#include <string>

#include "calc/axis_checks.h"
#include "calc/motor_check.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace {

constexpr char kBreak[] = "\r\n";

// The setup report with its verdict and warning count taken over by the warnings of the whole
// analysis: the setup's own and the motor's that follow it.
std::string withAllWarnings(std::string report, bool rotary, int motorWarnings) {
    const std::string thereAre = msFctGetResText(kTextThereAre);
    const std::string warningsText = msFctGetResText(kTextWarnings);
    int setupWarnings = 0;
    const std::size_t countAt = rotary ? report.rfind(thereAre) : std::string::npos;
    const bool hasCountLine =
        countAt != std::string::npos && report.size() >= warningsText.size() &&
        report.compare(report.size() - warningsText.size(), warningsText.size(), warningsText) == 0;
    if (hasCountLine) {
        const std::string count =
            report.substr(countAt + thereAre.size(), report.size() - warningsText.size() - countAt - thereAre.size());
        setupWarnings = std::atoi(count.c_str());
        report.erase(countAt);
    } else {
        report += kBreak;
    }
    const int total = setupWarnings + motorWarnings;
    report += thereAre + " " + std::to_string(total) + warningsText;
    if (total > 0) {
        const std::string correct = msFctGetResText(kTextSetupCorrect);
        if (const std::size_t at = report.find(correct); at != std::string::npos)
            report.replace(at, correct.size(), msFctGetResText(kTextSetupWithWarnings));
    }
    return report;
}

}  // namespace

std::string msFctBuildAnalysisText(int16_t axis, bool rotary) {
    std::string report;
    const bool ok = rotary ? mbFctCheckRotaryAxisSetup(axis, report) : mbFctCheckLinearAxisSetup(axis, report);
    if (!ok) return report;
    std::string motor;
    const int16_t findings =
        rotary ? mnFctCheckRotaryMotor(axis, motor, 0, true, 2) : mnFctCheckLinearMotor(axis, motor, 0, true, 2);
    return withAllWarnings(report, rotary, findings) + "\r\n\r\n" + msFctGetResText(kTextMotorPerformance) +
           "\r\n\r\n" + motor;
}
