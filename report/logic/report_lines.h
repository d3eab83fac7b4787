#pragma once
// The line shapes the report body and its sections write through the report writer.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "report/logic/report_writer.h"

namespace report {

// Runs one step of the report; a step that fails is passed over, noted in skipped, and the
// report goes on.
template <typename F>
void attempt(SkippedSteps& skipped, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        skipped.Note(e.what());
    }
}
template <typename F>
void attempt(ReportWriter& w, F&& step) {
    attempt(w.Skipped, std::forward<F>(step));
}

class ReportLines {
public:
    explicit ReportLines(ReportWriter& w) : w(w) {}

    void Blank() { w.Write(kColumnText, "", kModeEndLine); }
    // Bold heading text at column 4.
    void Heading(int16_t textId) {
        w.mbBold = true;
        w.WriteText(kColumnHeading, textId, kModeEndLine);
    }
    // Label at 8, value at 38, unit at 51.
    void Value(int16_t label, const std::string& value, const std::string& unit) {
        w.WriteText(kColumnLabel, label, kModeAppend);
        w.Write(kColumnValue, value, kModeAppend);
        w.Write(kColumnUnit, unit, kModeEndLine);
    }
    // A stored value as it is held, with its own unit text; label text given.
    void Record(int16_t label, const ParameterRecord& record) {
        Value(label, msFctFormatNumber(record.Data), record.UnitText);
    }
    // Label at 8, value at 38.
    void LabelValue(int16_t label, const std::string& value) {
        w.WriteText(kColumnLabel, label, kModeAppend);
        w.Write(kColumnValue, value, kModeEndLine);
    }
    // A value line of a value converted into its display unit; "-" when it cannot be computed.
    void Converted(int16_t label, const std::function<double()>& value, int16_t unitType, int16_t storedUnit,
                   const std::string& unitClass) {
        std::string number = "-", unit;
        attempt(w, [&] { number = msFctFormatReportValue(value(), unitType, storedUnit, unit, unitClass); });
        Value(label, number, unit);
    }
    // Element i of a computed array as number text; "-" when the array has no such element.
    static std::string Number(const std::vector<double>& values, int i);
    // Ends a power line: " (Motoring)" above 0, " (Generating)" below 0, both at column 51;
    // else an empty text at column 0.
    void PowerSuffix(double power);

private:
    ReportWriter& w;
};

}  // namespace report
