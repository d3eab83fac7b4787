// The whole report of one axis.
#include "report/logic/report_body.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motor_check.h"
#include "calc/report_values.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "calc/travel_range.h"
#include "calc/weights.h"
#include "catalog/candidate_records.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "report/logic/report_lines.h"

namespace report {

// An index outside the vector, negative or past its end, gives "-", so a list that came back short
// still prints a full line. The negative test must come before the cast to an unsigned type.
std::string ReportLines::Number(const std::vector<double>& values, int i) {
    if (i < 0 || i >= static_cast<int>(values.size())) return "-";
    return msFctFormatNumber(values[static_cast<std::size_t>(i)]);
}

// Ends the line that the caller left pending after value and unit. Zero power gets no word, but
// the empty write is still needed, or the next item would land on the same line.
void ReportLines::PowerSuffix(double power) {
    if (power > 0)
        w.WriteText(kColumnUnit, kTextMotoring, kModeEndLine);
    else if (power < 0)
        w.WriteText(kColumnUnit, kTextGenerating, kModeEndLine);
    else
        w.Write(kColumnText, "", kModeEndLine);
}

namespace {

constexpr int16_t kUnitWeight = 51;
constexpr int16_t kUnitInertia = 59;
constexpr int16_t kUnitCurrent = 66;

// Data times Factor is the value in basic units. A parameter that is not found gives 0, which the
// callers take as absent: they test jr > 0 and kt > 0 before they use or divide by it.
double motorValue(int16_t axis, int16_t k) {
    ParameterRecord p;
    return mbFctGetMotorParameter(axis, k, p) ? p.Data * p.Factor : 0.0;
}

// Adds the re-test's findings to the motor check's text and counts them in n. It is a template
// because the rotary and linear comparison records are separate types that share these field
// names.
template <typename Record>
void addComparisonFindings(const Record& r, bool rotary, std::string& text, int16_t& n) {
    // The first finding replaces the text when n is still 0, since the text then holds no finding;
    // later ones go on a new line. With n = 2 on entry, the new finding is appended and n becomes
    // 3.
    auto add = [&](const std::string& finding) {
        if (n > 0)
            text += "\r\n";
        else
            text.clear();
        text += finding;
        ++n;
    };
    // A curve that was not found does not count as failed; only a curve that was found and is not
    // met does.
    const bool curveFailed = (r.PeakCurveFound && !r.PeakCurveOk) || (r.ContCurveFound && !r.ContCurveOk);
    if (curveFailed) add("    " + msFctGetResText(rotary ? kTextTorqueSpeedNotMet : kTextForceSpeedNotMet));
    // Pretest and thermal findings apply to every linear motor, but among rotary motors only to
    // the brushless DC servo.
    if (!rotary || r.MotorTypeID == kMotorDcServoBrushless) {
        if (!r.PretestOk) add("   " + r.PretestText);
        if (!r.ThermalOk) add("   " + r.ThermalText);
    }
    // The note explains the curve finding above it, so it bypasses add and leaves n alone. It
    // appears only when the factor tightens the test: 1.5 prints it, 1 does not.
    if (gdMinTorqueFactor > 1 && curveFailed)
        text += "\r\n    " + msFctGetResText(rotary ? kTextFactorNote : kTextForceFactorNote) + " " +
                msFctFormatNumber(gdMinTorqueFactor);
}

void writeDateFileAndAxis(ReportWriter& w, ReportLines& out, bool rotary, const ReportRun& run) {
    w.Write(kColumnText, "Date :", kModeAppend);
    w.Write(kColumnLabel, run.Date, kModeEndLine);
    w.WriteText(kColumnText, kTextFileLabel, kModeAppend);
    std::string path = run.AppFile;
    int16_t maxLength = 70;
    // An unsaved application has an empty path, which skips the shortening; the empty item still
    // ends the label's line.
    w.Write(kColumnLabel, path.empty() ? std::string() : msFctShortenPath(path, maxLength), kModeEndLine);
    out.Blank();
    w.WriteText(kColumnText, kTextAxisLabel, kModeAppend);
    std::string tag = run.Tag;
    // Trims blanks at both ends: " 3 " becomes "3 " and then "3". For a tag of blanks only, the
    // first erase runs to the end of the string, and in the second npos + 1 wraps to 0, which is
    // valid on the empty string.
    tag.erase(0, tag.find_first_not_of(' '));
    tag.erase(tag.find_last_not_of(' ') + 1);
    w.Write(kColumnLabel, tag, kModeAppend);
    w.mbBold = true;
    const std::string description = msFctGetAxisDescription(run.Axis);
    if (!description.empty()) {
        w.Write(kColumnText, " - ", kModeAppend);
        w.Write(kColumnText, description, kModeEndLine);
    } else {
        w.Write(kColumnText, "", kModeEndLine);
    }
    out.Converted(
        kTextAxisWeightInclLoad,
        [&] { return rotary ? mdFctGetAxisTotalWeight(run.Axis, true) : mdFctGetAxisLoadWeight(run.Axis, true); }, 11,
        kUnitWeight, msFctReportUnitClass());
}

// The four names are read before the first write, so an exception in one of them leaves the
// section without a half-written heading. The motor type then decides between ambient temperature
// and voltage, and whether supply lines follow the drive.
void writeSelectedMotor(ReportWriter& w, ReportLines& out, bool rotary, int16_t axis, int16_t motorId) {
    auto orNA = [](const std::string& s) { return s.empty() ? msFctGetResText(kTextNotAvailable) : s; };
    const std::string manufacturer = msFctGetMotorManufacturer(axis);
    const std::string family = msFctGetMotorProductFamily(axis);
    const std::string key = msFctGetMotorProductKey(axis);
    const std::string drive = msFctGetDrive(axis);
    out.Blank();
    out.Heading(kTextSelectedMotorHeading);
    out.LabelValue(kTextManufacturer, orNA(manufacturer));
    out.LabelValue(kTextProductFamily, orNA(family));
    out.LabelValue(kTextProductKey, orNA(key));
    if (motorId == kMotorDcServoBrushless) {
        out.LabelValue(kTextMotorAmbientTemperature, msFctFormatNumber(mvFctGetAmbientTemperature(axis)));
    } else {
        const double voltage = mdFctGetVoltageValue(axis);
        if (voltage > 0) out.Value(kTextVoltage, msFctFormatNumber(voltage), "Volt");
    }
    out.Blank();
    // The drive line always ends: an empty drive reads "N/A".
    out.LabelValue(kTextDriveModule, orNA(drive));
    if (!drive.empty() && motorId == kMotorDcServoBrushless) {
        const std::string supply = msFctGetVoltageText(axis);
        // Without the user-defined flag the supply's own text is written, if there is one. With
        // it, the entered voltage is written, followed by VAC for power index 0 and VDC for any
        // other index.
        if (mnFctGetChkUserDefinedValue(axis) == 0) {
            if (!supply.empty()) out.LabelValue(kTextPowerSource, supply);
        } else {
            w.WriteText(kColumnLabel, kTextUserDefinedPowerSource, kModeAppend);
            w.Write(kColumnValue, msFctFormatNumber(mdFctGetDriveVoltage(axis)), kModeAppend);
            w.Write(kColumnText, mnFctGetOptPowerIndex(axis) == 0 ? " VAC" : " VDC", kModeEndLine);
        }
    }
    out.Blank();

    // One printed parameter: k is its index in the motor record and label its text. With
    // whenPositive set, the row is dropped unless its value is above 0; without it, the row is
    // written even when the parameter is missing.
    struct Row {
        int16_t k, label;
        bool whenPositive;
    };
    // The order here is the print order, not the index order: weight has index 5 but comes last.
    // The brake, gear and weight rows appear only for motors that have such values.
    static const std::vector<Row> kRotaryRows = {
        {0, kTextRatedSpeed, false},        {1, kTextReportRatedTorque, false}, {2, kTextMaxPeakTorque, false},
        {3, kTextMotorRotorInertia, false}, {4, kTextQuantityKt, true},         {6, kTextBrakeInertia, true},
        {7, kTextGearRatio, true},          {8, kTextGearInertia, true},        {5, kTextWeight, true}};
    static const std::vector<Row> kLinearRows = {{0, kTextRatedSpeed, false},    {1, kTextReportRatedForce, false},
                                                 {2, kTextMaxForce, false},      {3, kTextForcerMass, false},
                                                 {4, kTextFrictionForce, false}, {5, kTextQuantityKf, false},
                                                 {6, kTextWeight, false}};
    for (const Row& row : rotary ? kRotaryRows : kLinearRows) {
        ParameterRecord p;
        // A failed read may have left part of a record behind, so the row falls back to a default
        // one.
        if (!mbFctGetMotorParameter(axis, row.k, p)) p = ParameterRecord{};
        if (row.whenPositive && !(p.Data > 0)) continue;
        out.Record(row.label, p);
    }
}

// Runs the re-test first, because the text depends on its outcome. If the callback is not set,
// throws or returns false, compared stays false and the text gets the not-checked line. If
// building the text throws, the "-" set beforehand is printed.
void writeMotorPerformance(ReportWriter& w, ReportLines& out, bool rotary, const ReportRun& run) {
    bool compared = false;
    if (run.CompareSelectedMotor) attempt(w, [&] { compared = run.CompareSelectedMotor(run.Axis); });
    out.Blank();
    out.Heading(kTextMotorPerformance);
    int16_t n = 0;
    std::string text = "    -";
    attempt(w, [&] { text = msFctMotorPerformanceText(rotary, run.Axis, compared, n); });
    // The text colour is a global shared by the whole report, so it is kept here and put back
    // after the findings; otherwise the following sections would turn red too.
    const int32_t kept = gnReportTextColor;
    if (n > 0) gnReportTextColor = kReportRed;
    w.Write(kColumnText, text, kModeEndLine);
    gnReportTextColor = kept;
}

// Gear motor lines and the non-horizontal note; motor inertias in basic units.
void writeGearMotorAndNote(ReportWriter& w, ReportLines& out, int16_t axis, const std::string& cls) {
    MotorRecord motor;
    mnFctGetMotorRecord(axis, motor);
    const double jr = mdFctGetMotorRecordValue(motor, kMotorParamInertia);
    const double jb = mdFctGetMotorRecordValue(motor, kMotorParamBrakeInertia);
    const double i = mdFctGetMotorRecordValue(motor, kMotorParamGearRatio);
    const double jg = mdFctGetMotorRecordValue(motor, kMotorParamGearInertia);
    attempt(w, [&] { mSubCalcRotaryRMSTorque(axis, false); });
    // The block needs both a gear ratio and a gear inertia; a motor with only one of them gets no
    // gear motor lines.
    if (i > 0 && jg > 0) {
        ParameterRecord rotor;
        mbFctGetMotorParameter(axis, kMotorParamInertia, rotor);
        // Turns a basic-unit inertia back into the rotor inertia's own unit before formatting.
        // With a Factor of 0.001, a basic 0.02 is passed on as 20 with the rotor's unit. A Factor
        // of 0 cannot be divided by and leaves "-".
        auto inertia = [&](int16_t label, double basic) {
            std::string number = "-", unit;
            if (rotor.Factor != 0) number = msFctFormatReportValue(basic / rotor.Factor, 13, rotor.UnitID, unit, cls);
            out.Value(label, number, unit);
        };
        out.Blank();
        out.Heading(kTextGearMotorHeading);
        // The two inertias at the output shaft do not depend on the load, so 0 is enough here. The
        // call is repeated with the reflected load once the chain has been walked.
        GearMotorInertias g = mFctGearMotorInertias(jr, jb, i, jg, 0);
        inertia(kTextReflMotorInertiaAtShaft, g.MotorAtShaft);
        inertia(kTextTotalMotorInertiaAtShaft, g.TotalMotorAtShaft);
        attempt(w, [&] { mSubCalcMechanismChain(axis); });
        double reflected = 0;
        attempt(w, [&] {
            // The call fills unit, and the factor for that unit then brings the inertia to basic
            // units, to match jr, jb and jg.
            int16_t unit = -1;
            int16_t type = 13;
            reflected = mdFctGetRotaryRequirement(axis, 1, unit);
            reflected *= mdFctGetBasicUnitFactor(type, unit);
        });
        g = mFctGearMotorInertias(jr, jb, i, jg, reflected);
        inertia(kTextReflLoadInertiaAtMotor, g.LoadAtMotor);
        inertia(kTextTotalLoadInertiaAtMotor, g.TotalLoadAtMotor);
        // Without rotor and brake inertia the computed ratio stays 0, which would read as a real
        // result, so "-" is written instead.
        out.LabelValue(kTextLoadRotorInertiaRatio, jr + jb > 0 ? msFctFormatNumber(g.Ratio) : "-");
        // Computes the demand without the motor again after the chain walk, because
        // writeRotaryLoadAndSystem reads its load torques at once, without computing them first.
        attempt(w, [&] { mSubCalcRotaryRMSTorque(axis, false); });
    }
    double angle = 0;
    // If the read fails, the angle stays 0 and no note is written.
    attempt(w, [&] { angle = mdFctGetLastMechanismParameter(axis); });
    if (angle != 0) {
        out.Blank();
        w.mbBold = true;
        w.WriteText(kColumnText, kTextNoteLabel, kModeEndLine);
        std::string note =
            msFctGetResText(kTextNonHorizontalApplication) + " " + msFctGetResText(kTextNoBrakeAssumption);
        w.mSubWriteWrappedText(note, kReportRed, false);
    }
}

// The unit starts at -1 on each call, so one left from an earlier read cannot be taken for this
// value's unit.
double requirement(int16_t axis, int16_t k, int16_t& unit) {
    unit = -1;
    return mdFctGetRotaryRequirement(axis, k, unit);
}

// The order of calls matters, because the calculations share the axis's stored results. The load
// torques are read first, then the chain is walked for the load inertia, then the torques with the
// motor are computed and copied, and then the chain is walked again for the total inertia.
void writeRotaryLoadAndSystem(ReportWriter& w, ReportLines& out, int16_t axis, int16_t motorId,
                              const std::string& cls) {
    const double jr = motorValue(axis, kMotorParamInertia);
    const double jb = motorValue(axis, kMotorParamBrakeInertia);
    ParameterRecord ratioRecord;
    const double ratio = mbFctGetMotorParameter(axis, kMotorParamGearRatio, ratioRecord) ? ratioRecord.Data : 0;
    // A value that fails to read or format keeps "-" as its number, and its line is still written.
    auto req = [&](int16_t label, int16_t k, int16_t type, const std::string& c) {
        std::string number = "-", unit;
        attempt(w, [&] {
            int16_t u = -1;
            const double v = requirement(axis, k, u);
            number = msFctFormatReportValue(v, type, u, unit, c);
        });
        out.Value(label, number, unit);
    };
    out.Heading(kTextMotorLoadDataHeading);
    req(kTextMaxVelocity, 0, 5, "NA");
    req(kTextLoadConstantTorque, 2, 12, cls);
    req(kTextLoadRmsTorque, 3, 12, cls);
    req(kTextLoadPeakTorque, 4, 12, cls);
    attempt(w, [&] { mSubCalcMechanismChain(axis); });
    req(kTextLoadInertia, 1, 13, cls);
    // Reads the stored result anew on each call and converts it to basic units, so it must follow
    // a chain walk.
    auto loadInertia = [&] {
        int16_t u = -1;
        const double v = requirement(axis, 1, u);
        int16_t type = 13;
        return v * mdFctGetBasicUnitFactor(type, u);
    };
    // Without a rotor inertia, the ratio and the whole system data block are left out; the
    // mechanism blocks below are still written.
    if (jr > 0) {
        // A geared motor that is not a stepper gets no ratio here; writeGearMotorAndNote rates it
        // at the motor shaft, with the gear inertia included.
        if (ratio == 0 || motorId == kMotorStepper) {
            std::string number = "-";
            attempt(w, [&] {
                if (jr + jb != 0) number = msFctFormatNumber(loadInertia() / (jr + jb));
            });
            out.Value(kTextLoadRotorInertiaRatio, number, ": 1");
        }
        out.Blank();

        out.Heading(kTextSystemDataHeading);
        attempt(w, [&] { mSubCalcRotaryRMSTorque(axis, true); });
        // The torques with the motor, read before the chain is walked again.
        double torque[2] = {0, 0};
        int16_t torqueUnit[2] = {-1, -1};
        // Kept separately for RMS (0) and peak (1), so one failed read turns only its own torque
        // and current lines into missing values.
        bool known[2] = {false, false};
        for (int16_t k = 0; k < 2; ++k)
            attempt(w, [&] {
                torque[k] = mdFctGetRotaryResult(axis, k, torqueUnit[k]);
                known[k] = true;
            });
        // The factor scales the torque before formatting: an RMS torque of 4 with a safety factor
        // of 1.5 is written as 6.
        auto result = [&](int16_t label, int16_t k, double factor) {
            std::string number = "-", unit;
            if (known[k])
                attempt(w,
                        [&] { number = msFctFormatValueWithUnit(torque[k] * factor, 12, torqueUnit[k], unit, cls); });
            out.Value(label, number, unit);
        };
        result(kTextLoadRmsTorque, 0, 1);
        result(kTextRmsTorqueWithFactor, 0, gdMinTorqueFactor);
        result(kTextLoadPeakTorque, 1, 1);
        result(kTextPeakTorqueWithFactor, 1, gdMinTorqueFactor);
        attempt(w, [&] { mSubCalcMechanismChain(axis); });
        // At the motor shaft: a gear motor's load reflected through its gearhead, with the gear's inertia.
        const MotorGear gear = mFctMakeMotorGear(ratio, motorValue(axis, kMotorParamGearInertia));
        // With jr + jb = 3, a gear inertia of 1, a ratio of 5 and a load inertia of 50, the total
        // is 3 + 1 + 50 / 25 = 6.
        out.Converted(
            kTextTotalInertia, [&] { return jr + jb + gear.Inertia + loadInertia() / (gear.Ratio * gear.Ratio); }, 13,
            kUnitInertia, cls);
        const double kt = motorValue(axis, 4);
        if (kt > 0) {
            out.Blank();
            for (int16_t k = 0; k < 2; ++k) {
                out.Converted(
                    k == 0 ? kTextRmsCurrent : kTextPeakCurrent,
                    [&] {
                        // A torque that could not be read is still 0 in the array; throwing keeps
                        // it from being reported as a current of 0.
                        if (!known[k]) throw std::runtime_error("no torque");
                        int16_t type = 12;
                        return torque[k] * mdFctGetBasicUnitFactor(type, torqueUnit[k]) / kt;
                    },
                    16, kUnitCurrent, "NA");
            }
        }
        std::vector<double> power, speeds;
        int16_t powerUnit = 0;
        attempt(w, [&] { mSubGetRotaryReportValues(axis, power, powerUnit, speeds); });
        // Both limits start at 0, so powers of -3, 5 and 2 give 5 and -3, while an all-positive
        // profile keeps a minimum of 0. A failed calculation leaves the list empty and both at 0.
        double maximum = 0, minimum = 0;
        for (double p : power) {
            if (p > maximum)
                maximum = p;
            else if (p < minimum)
                minimum = p;
        }
        w.WriteText(kColumnLabel, kTextMaxPower, kModeAppend);
        w.Write(kColumnValue, msFctFormatNumber(maximum), kModeAppend);
        w.Write(kColumnUnit, msFctGetUnitText(powerUnit), kModeAppend);
        out.PowerSuffix(maximum);
        // The minimum gets no label of its own and stands below the maximum; PowerSuffix has
        // already ended that line.
        w.Write(kColumnValue, msFctFormatNumber(minimum), kModeAppend);
        w.Write(kColumnUnit, msFctGetUnitText(powerUnit), kModeAppend);
        out.PowerSuffix(minimum);
    }

    const int16_t count = mnFctGetNumberOfMechanisms(axis);
    for (int16_t k = 0; k < count; ++k) {
        out.Blank();
        MechanismRecord m;
        mnFctGetMechanism(axis, k, m);
        w.mbBold = true;
        w.WriteText(kColumnHeading, kTextMechanismNo, kModeAppend);
        w.Write(kColumnHeading, " " + std::to_string(k + 1) + " : ", kModeAppend);
        w.WriteText(kColumnHeading, m.TextID, kModeAppend);
        w.Write(kColumnText, "", kModeEndLine);
        bool warned = false;
        // Warnings are numbered from 0 and the first empty text ends them; the bound of 100 keeps
        // the loop finite.
        for (int16_t n = 0; n < 100; ++n) {
            std::string warning = msFctGetAxisWarningText(axis, k, n);
            if (warning.empty()) break;
            w.mSubWriteWrappedText(warning, kReportRed, true);
            warned = true;
        }
        if (warned) out.Blank();
        const std::string manufacturer = msFctGetMechanismManufacturer(axis, k);
        const std::string key = msFctGetMechanismProductKey(axis, k);
        out.LabelValue(kTextManufacturer, manufacturer.empty() ? "-" : manufacturer);
        out.LabelValue(kTextProductKey, key.empty() ? "-" : key);
        out.Blank();
        // DataNumber comes from the record, so it is limited to the size of the parameter array
        // before it serves as a loop bound.
        const int16_t parameters = std::clamp<int16_t>(m.DataNumber, 0, kMaxMechanismParameters);
        for (int16_t j = 0; j < parameters; ++j) {
            const ParameterRecord& p = m.Parameters[static_cast<std::size_t>(j)];
            out.Record(p.TextID, p);
        }
        out.Blank();
        w.mbBold = true;
        w.WriteText(kColumnLabel, kTextCalculationResultsHeading, kModeEndLine);
        // Only linear mechanisms get this line. The travel range is asked for by axis alone, so
        // the value does not depend on k.
        if (mbFctIsLinearMechanism(m.Identifier)) {
            std::string number = "-", unit;
            attempt(w, [&] {
                int16_t u = -1;
                number = msFctFormatNumber(mdFctGetTravelRange(axis, u));
                unit = msFctGetUnitText(u);
            });
            out.Value(kTextMaxTravelRange, number, unit);
        }
        // Here j is the index of the mechanism's result, not the print position: the mechanism's
        // own inertia, index 4, is written before the torques at 2 and 3.
        auto result = [&](int16_t label, int16_t j, int16_t type, const std::string& c) {
            std::string number = "-", unit;
            attempt(w, [&] {
                int16_t u = -1;
                const double v = mdFctGetMechanismResult(axis, k, j, u);
                number = msFctFormatReportValue(v, type, u, unit, c);
            });
            out.Value(label, number, unit);
        };
        result(kTextMaxInputVelocity, 0, 5, "NA");
        result(kTextTotalInertia, 1, 13, cls);
        result(kTextMechanismInertia, 4, 13, cls);
        result(kTextLoadConstantTorque, 2, 12, cls);
        result(kTextLoadPeakTorque, 3, 12, cls);
        out.Converted(
            kTextWeight, [&] { return mdFctGetMechanismWeight(axis, k); }, 11, kUnitWeight, cls);
    }
    out.Blank();
}

// Computes nothing itself: the requirements must already be there from mSubCalcAxisForReport.
void writeLinearLoad(ReportWriter& w, ReportLines& out, int16_t axis, const std::string& cls) {
    out.Heading(kTextMotorLoadDataHeading);
    // The first entry spells out the tuple type because the list's element type is deduced from
    // it; the plain braces after it convert to that type.
    for (auto [label, k, type] : {std::tuple<int16_t, int16_t, int16_t>{kTextMaxVelocity, 0, 6},
                                  {kTextLoadRmsForce, 2, 23},
                                  {kTextLoadPeakForce, 3, 23}}) {
        std::string number = "-", unit;
        // k and type are structured bindings, which C++17 does not let a lambda capture by name,
        // so they are copied under the same names.
        attempt(w, [&, k = k, type = type] {
            int16_t u = -1;
            const double v = mvFctGetLinearRequirement(axis, k, u);
            number = msFctFormatReportValue(v, type, u, unit, cls);
        });
        out.Value(label, number, unit);
    }
    out.Blank();
}

}  // namespace

// Worked case: jr = 2, jb = 1, jg = 1, i = 5 and a reflected load of 50 give 75 and 100 at the
// output shaft, 2 and 3 at the motor, and a ratio of 3 / 3 = 1.
GearMotorInertias mFctGearMotorInertias(double jr, double jb, double i, double jg, double reflectedLoad) {
    GearMotorInertias g;
    // Written as a negation so that a ratio that is not a number is caught along with 0 and
    // negative ones; all fields then stay 0 and nothing is divided by i².
    if (!(i > 0)) return g;
    g.MotorAtShaft = (jr + jb) * i * i;
    g.TotalMotorAtShaft = (jr + jb + jg) * i * i;
    g.LoadAtMotor = reflectedLoad / (i * i);
    g.TotalLoadAtMotor = g.LoadAtMotor + jg;
    if (jr + jb > 0) g.Ratio = (reflectedLoad / (i * i) + jg) / (jr + jb);
    return g;
}

std::string msFctMotorPerformanceText(bool rotary, int16_t axis, bool compared, int16_t& n) {
    std::string text;
    n = rotary ? mnFctCheckRotaryMotor(axis, text, 4, false, 1) : mnFctCheckLinearMotor(axis, text, 4, false, 1);
    // The not-checked line is no finding: n stays as the motor check left it, so this line alone
    // does not turn the text red.
    if (!compared) {
        text += "\r\n    " + msFctGetResText(kTextNotChecked);
    } else if (rotary) {
        // The first record is the selected motor's. If its brake test failed, or the list is
        // empty, the text keeps only the motor check's findings.
        if (!gSelectedMotorCheck.empty() && gSelectedMotorCheck[0].BrakeOk)
            addComparisonFindings(gSelectedMotorCheck[0], true, text, n);
    } else if (!gLinearSelectedMotorCheck.empty()) {
        addComparisonFindings(gLinearSelectedMotorCheck[0], false, text, n);
    }
    return text;
}

// Each step has its own attempt, so a failed chain walk does not stop the later steps. Call this
// before mSubBuildAxisReport, whose load data read the stored results.
SkippedSteps mSubCalcAxisForReport(bool rotary, int16_t axis) {
    SkippedSteps skipped;
    attempt(skipped, [&] { mSubCalcMechanismChain(axis); });
    attempt(skipped, [&] { mSubCalcRotaryRMSTorque(axis, false); });
    if (!rotary) attempt(skipped, [&] { mSubCalcLinearAxis(axis); });
    return skipped;
}

void mSubBuildAxisReport(ReportWriter& w, bool rotary, const ReportRun& run) {
    ReportLines out(w);
    const int16_t axis = run.Axis;
    const std::string cls = msFctReportUnitClass();
    const int16_t motorId = mnFctGetMotorIdentifier(axis);
    w.msReportCopy.clear();
    // Drops a line left pending by an earlier run before the title is written.
    w.Write(kColumnText, "", kModeReset);
    w.mSubWriteReportTitle();

    // Each section runs in its own attempt, so a failure costs the rest of that section only and
    // the report goes on with the next.
    attempt(w, [&] { writeDateFileAndAxis(w, out, rotary, run); });
    attempt(w, [&] { writeSelectedMotor(w, out, rotary, axis, motorId); });
    attempt(w, [&] { writeMotorPerformance(w, out, rotary, run); });
    if (rotary) {
        attempt(w, [&] { writeGearMotorAndNote(w, out, axis, cls); });
        out.Blank();
        attempt(w, [&] { writeRotaryLoadAndSystem(w, out, axis, motorId, cls); });
    } else {
        out.Blank();
        attempt(w, [&] { writeLinearLoad(w, out, axis, cls); });
    }
    // A failing section leaves no item pending for the next one.
    auto section = [&](auto&& write) {
        attempt(w, write);
        if (!w.PendingLine().empty()) w.Write(kColumnText, "", kModeEndLine);
    };
    section([&] { mSubWriteLoadParameters(w, rotary, axis); });
    section([&] { mSubWriteQuickSetupData(w, axis); });
    section([&] {
        bool active = false;
        // This call also fills active, so it has to come before the test. The section needs both
        // the program-wide setting and the axis's own flag; the return leaves only this section.
        const double percent = mdFctGetJerkLimitation(axis, active);
        if (!gbJerkLimitation || !active) return;
        w.mbBold = true;
        w.WriteText(kColumnHeading, kTextSCurve, kModeAppend);
        w.Write(kColumnHeading, " :", kModeEndLine);
        out.Value(kTextSCurveSetting, msFctFormatNumber(percent), "%");
        out.Blank();
    });
    section([&] { mSubWriteVelocityProfile(w, rotary, axis); });
    std::string disclaimer = msFctGetResText(kTextDisclaimer) + msFctGetResText(kTextDisclaimerResponsibility);
    w.mSubWriteWrappedText(disclaimer, kReportRed, true);
    w.Write(kColumnText, "", kModeEndReport);
}

}  // namespace report
