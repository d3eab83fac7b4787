// The whole report of four axes built on the sample application: the rotary axis without a
// motor, the same axis with a geared servo whose re-test fails its peak curve, with a stepper
// carrying a stacked axis, and the linear axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/motor_check.h"
#include "calc/stacking.h"
#include "catalog/candidate_records.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/motor_retest.h"
#include "catalog/selected_motor_check.h"
#include "catalog/shipped_program.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/view/page_model.h"
#include "report/logic/report_body.h"
#include "support/unit_setups.h"

using namespace report;
using shipped_test::kLinearAxis;
using shipped_test::kRotaryAxis;

namespace {

std::vector<std::string> splitCopy(const std::string& copy) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = copy.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(copy.substr(start, p - start));
    return lines;
}

// Label at 8, value at 38.
std::string labelLine(const std::string& label, const std::string& value) {
    std::string line = std::string(8, ' ') + label;
    line.resize(std::max<std::size_t>(line.size(), 38), ' ');
    return line + value;
}

// Label at 8, value at 38, unit at 51.
std::string valueLine(const std::string& label, const std::string& value, const std::string& unit) {
    std::string line = labelLine(label, value);
    line.resize(std::max<std::size_t>(line.size(), 51), ' ');
    return line + unit;
}

// The first line from `from` on that starts with the text.
std::size_t indexOfPrefix(const std::vector<std::string>& lines, const std::string& prefix, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

// The value text of the first line that starts with the label at column 8.
// Half a unit of the last decimal a number of that size is shown with: 9 decimals below 1, 4
// below 10, 3 below 100, 2 below 10000, 1 below 100000, none from there on.
double shownRounding(double value) {
    const double a = std::fabs(value);
    const int decimals = a < 1 ? 9 : a < 10 ? 4 : a < 100 ? 3 : a < 10000 ? 2 : a < 100000 ? 1 : 0;
    return 0.5 * std::pow(10.0, -decimals);
}

// A value cross-checked against one worked from other report lines: within the rounding of its
// own line and the rounding the worked value takes from the lines it comes from.
#define EXPECT_SHOWN(actual, expected, fromLines) \
    EXPECT_NEAR(actual, expected, shownRounding(expected) + (fromLines) + 1e-12)

double valueOf(const std::vector<std::string>& lines, const std::string& label, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(std::string(8, ' ') + label + " ", 0) == 0 && lines[i].size() > 38)
            return std::stod(lines[i].substr(38));
    ADD_FAILURE() << "no line " << label;
    return 0;
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0) {
    const auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    return static_cast<std::size_t>(it - lines.begin());
}

// Checks that the lines hold the block, from the first line equal to its first line on; returns
// where it starts.
std::size_t expectBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    const std::size_t at = indexOf(lines, block.front());
    if (at + block.size() > lines.size()) {
        ADD_FAILURE() << "no block from " << block.front();
        return at;
    }
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                       lines.begin() + static_cast<std::ptrdiff_t>(at + block.size())),
              block);
    return at;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return indexOf(lines, line) < lines.size();
}

class ReportBody : public shipped_test::ShippedProgram {
protected:
    std::vector<std::string> build(bool rotary, int16_t axis, std::function<bool(int16_t)> compare = {}) {
        ReportRun run;
        run.Axis = axis;
        run.Tag = std::to_string(axis);
        run.AppFile = "/home/user/Demo.Dat";
        run.Date = "12-19-2026";
        run.CompareSelectedMotor = std::move(compare);
        doc.StartDoc();
        ReportWriter w(&doc);
        w.Skipped.Take(mSubCalcAxisForReport(rotary, axis));
        mSubBuildAxisReport(w, rotary, run);
        doc.EndDoc();
        EXPECT_EQ(w.PendingLine(), "");
        skipped = w.Skipped;
        return splitCopy(w.msReportCopy);
    }

    // A motor of the catalogue's rows for its type, with the values in the rows' units.
    void setMotor(int16_t axis, int16_t type, const std::string& drive, const std::vector<double>& values) {
        MotorRecord m;
        m.MotorIdentifier = type;
        m.MotorManufacturer = "Corvane";
        m.MotorProductFamily = "TST";
        m.MotorProductKey = "T-100";
        m.Drive = drive;
        m.dVoltage = 230;
        m.MotorDataNumber = mnFctFillParametersFromCatalogue(type, m.Parameters);
        for (std::size_t k = 0; k < values.size() && k < m.Parameters.size(); ++k) m.Parameters[k].Data = values[k];
        mSubSetMotorRecord(axis, m, false);
    }

    platform::view::PageDocument doc;
    SkippedSteps skipped;  // of the last build
};

std::vector<std::string> titleBlock() { return {"", "", "", "", "", "", msFctGetResText(kTextCopyrightStatement), ""}; }

}  // namespace

TEST_F(ReportBody, RotaryAxisWithoutMotor) {
    const std::vector<std::string> lines = build(true, kRotaryAxis);
    std::vector<std::string> head = titleBlock();
    const std::vector<std::string> rest = {
        "Date :  12-19-2026",
        "File :  /home/user/Demo.Dat",
        "",
        "Axis :  1",
        // Motor none, gearbox 0.8 kg, screw pi 0.8² 50 cm³ x 7.85 g/cm³ = 0.789 kg and table 10 kg,
        // load 20 kg.
        valueLine("Axis Weight incl. Load", "31.589", "kg"),
        "",
        "    Selected Motor :",
        labelLine("Manufacturer", "N/A"),
        labelLine("Product Family", "N/A"),
        labelLine("Product Key", "N/A"),
        "",
        labelLine("Drive/Amp. Module", "N/A"),
        "",
        valueLine("Rated Speed", "0", ""),
        valueLine("Rated Torque", "0", ""),
        valueLine("Max. (Peak) Torque", "0", ""),
        valueLine("Rotor Inertia", "0", ""),
        "",
        "    Motor Performance :",
        "    No Motor Defined",
        "    " + msFctGetResText(kTextNotChecked),
        "",
        "    Motor Load Data :",
        // 1200 rpm at the screw through the 2:1 gearbox.
        valueLine("Max. Velocity", "2400", "rpm"),
    };
    head.insert(head.end(), rest.begin(), rest.end());
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head.size())), head);

    // No motor: straight from the load inertia to the mechanism blocks.
    const std::size_t inertia = indexOfPrefix(lines, "        Load Inertia ");
    ASSERT_LT(inertia, lines.size());
    EXPECT_EQ(lines[inertia + 1], "");
    EXPECT_EQ(lines[inertia + 2], "    Mechanism No. 1 : Gearbox");
    EXPECT_FALSE(contains(lines, "    System Data (incl. Rotor Inertia) :"));
    // The travel range only in the leadscrew's block: 500 mm screw less the 420 mm the profile
    // travels at the screw's 5 mm per rev (16 rev).
    const std::size_t screw = indexOf(lines, "    Mechanism No. 2 : Leadscrew");
    EXPECT_LT(screw, lines.size());
    EXPECT_EQ(indexOf(lines, valueLine("Max. Travel Range", "80", "mm")),
              indexOf(lines, "        Calculation Results :", screw) + 1);
    EXPECT_EQ(indexOfPrefix(lines, "        Max. Travel Range"),
              indexOf(lines, valueLine("Max. Travel Range", "80", "mm")));
}

TEST_F(ReportBody, RotaryAxisClosesWithProfileAndDisclaimer) {
    const std::vector<std::string> lines = build(true, kRotaryAxis);
    const std::vector<std::string> load = {
        "    Load Parameters :",
        labelLine("Type", "Weight Only"),
        valueLine("Weight", "20", "kg"),
        "",
        valueLine("Weight", "20", "kg"),
        "",
        "    Velocity Profile :",
        "        Segment No. 1",
        valueLine("Initial Velocity", "0", "rpm"),
        valueLine("Final Velocity", "1200", "rpm"),
        valueLine("Duration", "0.2", "s"),
        valueLine("Acceleration", "6000", "rpm/s"),
        valueLine("Distance", "2", "rev"),
        "        Load Weight Is Applied",
        "        Thrust Forces Are Applied",
        "",
    };
    expectBlock(lines, load);
    // The dwell segment: no torque, no speed, no power and so no suffix.
    const std::size_t dwell = indexOf(lines, "        Segment No. 4");
    EXPECT_EQ(lines[dwell + 9], valueLine("System (Total) Torque", "0", "N·m"));
    EXPECT_EQ(lines[dwell + 10], valueLine("Max. Velocity at Motor Shaft", "0", "rpm"));
    EXPECT_EQ(lines[dwell + 11], valueLine("System Power", "0", "kW"));
    EXPECT_NE(lines[indexOf(lines, "        Segment No. 1") + 11].find("kW (Motoring)"), std::string::npos);
    // No motor constant: no current lines.
    EXPECT_EQ(lines[dwell + 12], "");
    const std::vector<std::string> disclaimer = {
        "",
        "This software package is made available as an aid to the selection of",
        "electrical motors, drives, and additional components. Corvane Corporation",
        "does not guarantee the results and cannot accept the responsibility for their",
        "interpretation. Consult a qualified representative of the components' vendors",
        "to confirm the final selection.",
    };
    EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()), disclaimer);
    EXPECT_EQ(doc.AllLines().size(), lines.size());
    EXPECT_EQ(doc.PageCount(), static_cast<int>((lines.size() + 63) / 64));
}

namespace {
bool failPeakCurve(int16_t) {
    gSelectedMotorCheck.assign(2, RotaryCandidateRecord{});
    RotaryCandidateRecord& r = gSelectedMotorCheck[0];
    r.BrakeOk = true;
    r.PeakCurveFound = true;
    r.PeakCurveOk = false;
    r.ContCurveFound = true;
    r.ContCurveOk = false;
    r.MotorTypeID = 11;  // not the motor-model type: its messages stay out
    r.PretestText = "pretest failed";
    return true;
}
}  // namespace

TEST_F(ReportBody, GearedServoWithFindingsAndSafetyNote) {
    gdMinTorqueFactor = 1.5;
    // Rated 3000 rpm, 0.5 and 1.5 N·m, rotor 1 kg·cm², Kt 0.5 N·m/A, 2 kg, no brake, gear 10:1
    // with 0.5 kg·cm²; no drive.
    setMotor(kRotaryAxis, 11, "", {3000, 0.5, 1.5, 1, 0.5, 2, 0, 10, 0.5});
    const std::vector<std::string> lines = build(true, kRotaryAxis, failPeakCurve);
    const std::vector<std::string> motor = {
        "    Selected Motor :",
        labelLine("Manufacturer", "Corvane"),
        labelLine("Product Family", "TST"),
        labelLine("Product Key", "T-100"),
        valueLine("Voltage", "230", "Volt"),
        "",
        labelLine("Drive/Amp. Module", "N/A"),
        "",
        valueLine("Rated Speed", "3000", "rpm"),
        valueLine("Rated Torque", "0.5", "N·m"),
        valueLine("Max. (Peak) Torque", "1.5", "N·m"),
        valueLine("Rotor Inertia", "1", "kg·cm²"),
        valueLine("Kt", "0.5", "N·m/A"),
        valueLine("Gear Ratio", "10", ":1"),
        valueLine("Gear Inertia", "0.5", "kg·cm²"),
        valueLine("Weight", "2", "kg"),
        "",
        "    Motor Performance :",
        // At its motor shaft the gear motor turns 10 x 2400 rpm (3000 allowed) and accelerates its
        // own 1.5 kg·cm² at 10 x 200 rev/s²: 2π x 1.5e-4 x 2000 = 1.88 N·m already, above 0.5 and
        // 1.5 N·m over the margin 1.5.
        "    Selected motor does not meet the speed requirements.",
        "    Selected motor does not meet the RMS (rated) torque requirements.",
        "    Min. Torque/Force Margin = 1.5",
        "    Selected motor does not meet the max. (peak) torque requirements.",
        "    Min. Torque/Force Margin = 1.5",
        "    Motor performance does not meet the torque/speed requirements.",
        "    Note: The torque safety factor is set to 1.5",
        "",
        "    Gear Motor Calculations :",
        // At the gearhead's output: 1 x 10² and (1 + 0.5) x 10².
        valueLine("Refl. Motor Inertia At Shaft", "100", "kg·cm²"),
        valueLine("Total Motor Inertia At Shaft", "150", "kg·cm²"),
    };
    const std::size_t at = expectBlock(lines, motor);
    EXPECT_EQ(lines[at - 2], valueLine("Axis Weight incl. Load", "33.589", "kg"));  // 31.589 and the motor's 2 kg
    // The load reflected by the chain is at the gearhead's output: at the motor shaft R / 10², with
    // the gear R / 100 + 0.5; the ratio as the selection rates it, over the rotor's 1 kg·cm².
    const double load = valueOf(lines, "Load Inertia");
    EXPECT_SHOWN(valueOf(lines, "Refl. Load Inertia At Motor"), load / 100, shownRounding(load) / 100);
    EXPECT_SHOWN(valueOf(lines, "Total Load Inertia At Motor"), load / 100 + 0.5, shownRounding(load) / 100);
    EXPECT_SHOWN(valueOf(lines, "Ratio Load/Rotor Inertia"), load / 100 + 0.5, shownRounding(load) / 100);
    // Geared, not a stepper: no ratio line in the load data; system data with the currents at
    // Kt 0.5 and the total inertia of rotor and load.
    const std::size_t system = indexOf(lines, "    System Data (incl. Rotor Inertia) :");
    ASSERT_LT(system, lines.size());
    EXPECT_EQ(lines[system - 1], "");
    EXPECT_EQ(lines[system - 2].rfind("        Load Inertia ", 0), 0u);
    const double rms = valueOf(lines, "RMS Torque", system), peak = valueOf(lines, "Peak Torque", system);
    EXPECT_SHOWN(valueOf(lines, "RMS Torque w/ Safety Factor"), rms * 1.5, shownRounding(rms) * 1.5);
    EXPECT_SHOWN(valueOf(lines, "Peak Torque w/ Safety Factor"), peak * 1.5, shownRounding(peak) * 1.5);
    EXPECT_SHOWN(valueOf(lines, "RMS Current"), rms / 0.5, shownRounding(rms) / 0.5);
    EXPECT_SHOWN(valueOf(lines, "Peak Current"), peak / 0.5, shownRounding(peak) / 0.5);
    // Rotor 1, gear 0.5 and the load through the gearhead: 1.5 + R / 100 (four figures).
    EXPECT_NEAR(valueOf(lines, "Total Inertia", system), 1.5 + load / 100, 1e-3);
    // Power: the accelerating segment motors, the braking one generates.
    const std::size_t power = indexOfPrefix(lines, "        Max. Power");
    ASSERT_LT(power + 1, lines.size());
    EXPECT_NE(lines[power].find("kW (Motoring)"), std::string::npos);
    EXPECT_EQ(lines[power + 1].substr(0, 38), std::string(38, ' '));
    EXPECT_NE(lines[power + 1].find("kW (Generating)"), std::string::npos);
    // Segment current = |torque| / Kt.
    const std::size_t braking = indexOf(lines, "        Segment No. 3");
    const double braked = valueOf(lines, "System (Total) Torque", braking);
    EXPECT_SHOWN(valueOf(lines, "System Current", braking), -braked / 0.5, shownRounding(braked) / 0.5);
}

TEST_F(ReportBody, StepperWithAStackedLoad) {
    // Axis 3 rides on axis 1 in the stacking set-up.
    mSubAddAxis(3, kRotaryAxisKind);
    mSubSetAxisDescription(3, "Lift");
    gnCboIndex = {1, 3, 0, 0, 0};
    gnNumberOfAxes = 2;
    // A rated speed and a rotor inertia with more decimals than four significant figures keep.
    setMotor(kRotaryAxis, kMotorStepper, "SD-2", {7999.98, 1, 1.2, 0.853950896});
    const std::vector<std::string> lines = build(true, kRotaryAxis);
    EXPECT_TRUE(contains(lines, labelLine("Type", "Axis #3: Lift")));
    EXPECT_TRUE(contains(lines, labelLine("Drive/Amp. Module", "SD-2")));
    // The motor's values as its record holds them, with the decimals of their size: two from
    // 100 up to 10000, nine below 1; in an English application too.
    EXPECT_TRUE(contains(lines, valueLine("Rated Speed", "7999.98", "rpm")));
    EXPECT_TRUE(contains(lines, valueLine("Rotor Inertia", "0.853950896", "kg·cm²")));
    gnUnits = 0;
    const std::vector<std::string> english = build(true, kRotaryAxis);
    gnUnits = 1;
    EXPECT_TRUE(contains(english, valueLine("Rated Speed", "7999.98", "rpm")));
    EXPECT_TRUE(contains(english, valueLine("Rotor Inertia", "0.853950896", "kg·cm²")));
    // A stepper gets the ratio line: load inertia over the 0.853950896 kg·cm² rotor, with the
    // decimals of its size.
    const double load = valueOf(lines, "Load Inertia");
    const std::string ratioLine = lines[indexOfPrefix(lines, "        Ratio Load/Rotor Inertia")];
    EXPECT_SHOWN(valueOf(lines, "Ratio Load/Rotor Inertia"), load / 0.853950896, shownRounding(load) / 0.853950896);
    EXPECT_EQ(ratioLine.substr(51), ": 1");
    // No Kt: no current lines; the power lines follow the total inertia.
    const std::size_t total = indexOfPrefix(lines, "        Total Inertia ");
    EXPECT_EQ(lines[total + 1].rfind("        Max. Power", 0), 0u);
    // The top axis of the stack, and an axis that is in no stack, write their own load type.
    const std::vector<std::string> top = build(true, 3);
    EXPECT_TRUE(contains(top, labelLine("Type", "None")));
    gnCboIndex = {0, 0, 0, 0, 0};
    EXPECT_TRUE(contains(build(true, kRotaryAxis), labelLine("Type", "Weight Only")));
}

// The sample's linear axis, stored in metric units, reported in an English application: the
// computed demand in the English units (1 in = 25.4 mm, 1 lbf = 4.4482216152605 N), the load
// and segment inputs as stored, each with its own unit.
TEST_F(ReportBody, LinearAxisInEnglishUnits) {
    gnUnits = 0;
    const std::vector<std::string> lines = build(false, kLinearAxis);
    gnUnits = 1;
    const std::vector<std::string> load = {
        "    Motor Load Data :",
        valueLine("Max. Velocity", "39.37", "in/s"),  // 1000 mm/s / 25.4 = 39.370079
        // The 8 kg load weighs 8 x 9.80665 N, a mass of 78.4532 / 9.8067 = 7.9999592 kg: 79.999592 N
        // to accelerate at 10 m/s², with 10 N of friction 89.999592 N for 0.1 s, 10 N for 0.3 s,
        // -69.999592 N for 0.1 s, 0 for 0.4 s: RMS sqrt((809.99266 + 30 + 489.99429) / 0.9) =
        // 38.4416867 N = 8.6420350 lbf.
        valueLine("RMS Force", "8.642", "lbf"),
        valueLine("Peak Force", "20.233", "lbf"),  // 89.999592 N / 4.4482216 = 20.2327132
        "",
        "    Load Parameters :",
        labelLine("Type", "Mass & Friction Force"),
        valueLine("Weight", "8", "kg"),
        valueLine("Friction Force", "10", "N"),
    };
    expectBlock(lines, load);
    const std::vector<std::string> segment = {
        "        Segment No. 1",
        valueLine("Initial Velocity", "0", "mm/s"),
        valueLine("Final Velocity", "1000", "mm/s"),
        valueLine("Duration", "0.1", "s"),
        valueLine("Acceleration", "10000", "mm/s²"),
        valueLine("Distance", "50", "mm"),
        "        Load Weight Is Applied",
        "",
        valueLine("System (Total) Force", "20.233", "lbf"),
    };
    expectBlock(lines, segment);
    // -69.999592 N / 4.4482216 = -15.7365343 lbf
    EXPECT_EQ(valueOf(lines, "System (Total) Force", indexOf(lines, "        Segment No. 3")), -15.737);
}

TEST_F(ReportBody, LinearAxis) {
    const std::vector<std::string> lines = build(false, kLinearAxis);
    const std::vector<std::string> load = {
        "    Motor Load Data :",
        valueLine("Max. Velocity", "1000", "mm/s"),
        // Forces 8 kg x 10 m/s² + 10 N = 90 N for 0.1 s, 10 N for 0.3 s, -70 N for 0.1 s, 0 for
        // 0.4 s: sqrt((810 + 30 + 490) / 0.9) = 38.4418753 N.
        valueLine("RMS Force", "38.442", "N"),
        valueLine("Peak Force", "90", "N"),
        "",
        "    Load Parameters :",
        labelLine("Type", "Mass & Friction Force"),
        valueLine("Weight", "8", "kg"),
        valueLine("Friction Force", "10", "N"),
        "",
        "    Velocity Profile :",
        "        Segment No. 1",
        valueLine("Initial Velocity", "0", "mm/s"),
        valueLine("Final Velocity", "1000", "mm/s"),
        valueLine("Duration", "0.1", "s"),
        valueLine("Acceleration", "10000", "mm/s²"),
        valueLine("Distance", "50", "mm"),
        "        Load Weight Is Applied",
        "",
        valueLine("System (Total) Force", "90", "N"),
        "",
        "        Segment No. 2",
    };
    const std::size_t at = expectBlock(lines, load);
    EXPECT_EQ(lines[at - 1], "");
    EXPECT_EQ(lines[at - 2], "    " + msFctGetResText(kTextNotChecked));
    EXPECT_EQ(valueOf(lines, "System (Total) Force", indexOf(lines, "        Segment No. 3")), -70);
    EXPECT_EQ(lines[at - 21], valueLine("Axis Weight incl. Load", "8", "kg"));  // motor none, load 8 kg
    EXPECT_FALSE(contains(lines, "        Thrust Forces Are Applied"));
    EXPECT_EQ(indexOfPrefix(lines, "    Mechanism No."), lines.size());
    // A load type with no linear text reads "None" and closes its line.
    mbFctSetLoadType(kLinearAxis, kFirstRotaryLoad);
    EXPECT_TRUE(contains(build(false, kLinearAxis), labelLine("Type", "None")));
}

namespace {

// The value of the first line from `from` on with the label at column 8, in the basic unit of its
// type, from the number at column 38 and the unit text at column 51.
double basicValueOf(const std::vector<std::string>& lines, const std::string& label, int16_t type,
                    std::size_t from = 0) {
    const std::size_t at = indexOfPrefix(lines, std::string(8, ' ') + label + " ", from);
    if (at >= lines.size() || lines[at].size() <= 51) {
        ADD_FAILURE() << "no line " << label;
        return 0;
    }
    const std::string unit = lines[at].substr(51);
    for (const UnitListRecord& u : gUnitList)
        if (u.Text == unit && u.Type == type)
            return std::stod(lines[at].substr(38, 13)) * mdFctGetBasicUnitFactor(type, u.ID);
    ADD_FAILURE() << "no unit " << unit << " of " << label;
    return 0;
}

}  // namespace

// Gear motors on a hand-worked axis: a generic mechanism holding a steady 4 N·m at the chain's
// drive shaft (no ratio, no losses) and a load of 50 kg·cm² (5e-3 kg·m²); 0 -> 1500 rpm (25 rev/s)
// in 0.1 s, that is 250 rev/s², 0.3 s at 1500 rpm, back to 0 in 0.1 s, 0.5 s dwell. Every motor
// has rotor 2, brake 0.5 and gear inertia 1 kg·cm². At the motor shaft of a ratio-i gear motor
// the speed is i x 1500 rpm, the steady torque 4 / i and the inertia 50 / i² + 2 + 0.5 + 1:
// - i 5: 7500 rpm; 0.8 N·m; J 2 + 3.5 = 5.5e-4 kg·m², 2π x 5.5e-4 x 5 x 250 = 4.3196899 N·m, so
//   5.1196899, 0.8 and 0.8 - 4.3196899 = -3.5196899 N·m;
// - i 4: 6000 rpm; 1 N·m; J 3.125 + 3.5 = 6.625e-4, 2π x 6.625e-4 x 4 x 250 = 4.1626103 N·m, so
//   5.1626103, 1 and -3.1626103 N·m;
// - a direct motor (ratio 0: no gearhead, its gear inertia not counted): 1500 rpm, 4 N·m, J 50 +
//   2.5 = 5.25e-3, 2π x 5.25e-3 x 250 = 8.2466807, so 12.2466807, 4 and -4.2466807 N·m.
// Power = torque x speed: kW = N·m x rpm / 9550 (0.8 x 7500 / 9550 = 0.6282723), hp = lb·in x rpm
// / 63025 (1 lb·in = 0.112984829027617 N·m). The gear section at the gearhead's output: (Jr + Jb)
// x i² and (Jr + Jb + Jg) x i²: i 5: 2.5 x 25 = 62.5 and 3.5 x 25 = 87.5 kg·cm²; i 4: 2.5 x 16 = 40
// and 3.5 x 16 = 56 kg·cm². The report's segment power takes the torques without the S-curve, so
// an S-curve of 50 % changes none of these lines.
TEST_F(ReportBody, GearMotorSpeedPowerAndGearLinesAtTheMotorShaft) {
    constexpr int16_t kHand = 3;
    const shipped_test::Move moves[] = {
        {0, 1500, 0.1, 15000, 1.25}, {1500, 1500, 0.3, 0, 7.5}, {1500, 0, 0.1, -15000, 1.25}, {0, 0, 0.5, 0, 0}};
    const struct {
        const char* name;
        double ratio;
        double rpm;
        double torque[3];     // N·m of the three moving segments
        double motorAtShaft;  // kg·cm²; 0: no gear section
        double totalMotorAtShaft;
    } cases[] = {
        {"ratio 5", 5, 7500, {5.1196899, 0.8, -3.5196899}, 62.5, 87.5},
        {"ratio 4", 4, 6000, {5.1626103, 1, -3.1626103}, 40, 56},
        {"direct", 0, 1500, {12.2466807, 4, -4.2466807}, 0, 0},
    };
    for (const shipped_test::UnitSetup& setup : shipped_test::kSetups) {
        for (const auto& c : cases) {
            for (const double share : {0.0, 50.0}) {
                const std::string where =
                    std::string(c.name) + ", " + setup.name + ", share " + std::to_string(static_cast<int>(share));
                SCOPED_TRACE(where);
                ASSERT_TRUE(shipped_test::mbFctLoadShippedProgram(std::getenv("CORVANE_PROGRAM_DIR")));
                shipped_test::buildHandAxis(kHand, 50, 4, moves);
                if (share > 0) mSubSetAxisJerkLimitation(kHand, share, true);
                // Rated 8000 rpm, 1 and 3 N·m, rotor 2 kg·cm², no Kt, 1 kg, brake 0.5, the ratio,
                // gear 1 kg·cm².
                setMotor(kHand, 11, "", {8000, 1, 3, 2, 0, 1, 0.5, c.ratio, 1});
                shipped_test::applySetup(setup);
                const std::vector<std::string> lines = build(true, kHand);
                const bool metric = setup.units == 1;
                const auto shownPower = [&](double torque) {
                    return metric ? torque * c.rpm / 9550 : torque / 0.112984829027617 * c.rpm / 63025;
                };
                for (int i = 0; i < 4; ++i) {
                    const std::size_t segment = indexOf(lines, "        Segment No. " + std::to_string(i + 1));
                    ASSERT_LT(segment, lines.size());
                    const double rpm = i < 3 ? c.rpm : 0;
                    const double power = i < 3 ? shownPower(c.torque[i]) : 0;
                    EXPECT_EQ(valueOf(lines, "Max. Velocity at Motor Shaft", segment), rpm) << "segment " << i + 1;
                    EXPECT_NEAR(valueOf(lines, "System Power", segment), power, shownRounding(power) + 1e-6)
                        << "segment " << i + 1;
                }
                const std::size_t maxPower = indexOfPrefix(lines, "        Max. Power");
                ASSERT_LT(maxPower + 1, lines.size());
                const double motoring = shownPower(c.torque[0]), generating = shownPower(c.torque[2]);
                EXPECT_NEAR(std::stod(lines[maxPower].substr(38)), motoring, shownRounding(motoring) + 1e-6);
                EXPECT_NEAR(std::stod(lines[maxPower + 1].substr(38)), generating, shownRounding(generating) + 1e-6);
                EXPECT_NE(lines[maxPower].find(metric ? "kW (Motoring)" : "hp (Motoring)"), std::string::npos);
                const std::size_t gear = indexOf(lines, "    Gear Motor Calculations :");
                if (c.motorAtShaft == 0) {
                    EXPECT_EQ(gear, lines.size());
                    continue;
                }
                ASSERT_LT(gear, lines.size());
                const double kgCm2 = 1e-4;
                EXPECT_NEAR(basicValueOf(lines, "Refl. Motor Inertia At Shaft", 13, gear), c.motorAtShaft * kgCm2,
                            c.motorAtShaft * kgCm2 * 1e-4);
                EXPECT_NEAR(basicValueOf(lines, "Total Motor Inertia At Shaft", 13, gear), c.totalMotorAtShaft * kgCm2,
                            c.totalMotorAtShaft * kgCm2 * 1e-4);
            }
        }
    }
}

TEST(GearMotorLines, ReflectEachInertiaOnce) {
    // i 10, rotor 1, brake 0, gear 0.5, load reflected by the chain to the gearhead output 200
    // (basic units): at the motor shaft 200 / 10² = 2, with the gear 2 + 0.5 = 2.5; the motor's
    // inertias at the gearhead's output 1 x 10² = 100, with the gear (1 + 0.5) x 10² = 150.
    const GearMotorInertias g = mFctGearMotorInertias(1, 0, 10, 0.5, 200);
    EXPECT_DOUBLE_EQ(g.MotorAtShaft, 100);
    EXPECT_DOUBLE_EQ(g.TotalMotorAtShaft, 150);
    EXPECT_DOUBLE_EQ(g.LoadAtMotor, 2);
    EXPECT_DOUBLE_EQ(g.TotalLoadAtMotor, 2.5);
    EXPECT_DOUBLE_EQ(g.Ratio, 2.5);
    // Rotor 1.5 and brake 0.5 at ratio 4: 2 x 16 = 32, with a gear of 1 3 x 16 = 48; no rotor or
    // brake: no ratio.
    EXPECT_DOUBLE_EQ(mFctGearMotorInertias(1.5, 0.5, 4, 0, 8).MotorAtShaft, 32);
    EXPECT_DOUBLE_EQ(mFctGearMotorInertias(1.5, 0.5, 4, 1, 8).TotalMotorAtShaft, 48);
    EXPECT_DOUBLE_EQ(mFctGearMotorInertias(1.5, 0.5, 4, 0, 8).Ratio, 0.25);
    EXPECT_DOUBLE_EQ(mFctGearMotorInertias(0, 0, 4, 1, 8).Ratio, 0);
}

TEST_F(ReportBody, PerformanceFindingsFollowTheComparisonRecord) {
    setMotor(kRotaryAxis, kMotorDcServoBrushless, "D", {3000, 0.5, 1.5, 1, 0.5});
    mSubCalcAxisForReport(true, kRotaryAxis);
    std::string meets;
    ASSERT_EQ(mnFctCheckRotaryMotor(kRotaryAxis, meets, 4, false, 1), 0);
    ASSERT_EQ(meets, "    " + msFctGetResText(kTextMeetsAll));
    struct Case {
        bool brake, peakFound, peakOk, contFound, contOk, pretest, thermal;
        double factor;
        std::string text;
        int16_t n;
    } cases[] = {
        {true, true, true, true, true, true, true, 1.5, meets, 0},
        {false, true, false, true, false, false, false, 1.5, meets, 0},
        {true, true, false, false, false, true, true, 1, "    " + msFctGetResText(kTextTorqueSpeedNotMet), 1},
        {true, false, false, true, false, true, true, 1.5,
         "    " + msFctGetResText(kTextTorqueSpeedNotMet) + "\r\n    " + msFctGetResText(kTextFactorNote) + " 1.5", 1},
        {true, true, true, true, true, false, false, 1, "   P\r\n   T", 2},
    };
    for (const Case& c : cases) {
        gdMinTorqueFactor = c.factor;
        gSelectedMotorCheck.assign(2, RotaryCandidateRecord{});
        RotaryCandidateRecord& r = gSelectedMotorCheck[0];
        r.BrakeOk = c.brake, r.PeakCurveFound = c.peakFound, r.PeakCurveOk = c.peakOk;
        r.ContCurveFound = c.contFound, r.ContCurveOk = c.contOk;
        r.PretestOk = c.pretest, r.PretestText = "P", r.ThermalOk = c.thermal, r.ThermalText = "T";
        r.MotorTypeID = kMotorDcServoBrushless;
        int16_t n = 0;
        EXPECT_EQ(msFctMotorPerformanceText(true, kRotaryAxis, true, n), c.text);
        EXPECT_EQ(n, c.n);
    }
    // Not compared: the record is not read and the report says so.
    int16_t n = 0;
    EXPECT_EQ(msFctMotorPerformanceText(true, kRotaryAxis, false, n),
              meets + "\r\n    " + msFctGetResText(kTextNotChecked));
}

TEST_F(ReportBody, AnAxisThatIsNotThereStillGetsTheWholeReport) {
    // Nothing can be read: the lines that need a value show "-" or nothing, and the report ends.
    const std::vector<std::string> lines = build(true, 9);
    EXPECT_TRUE(contains(lines, "Axis :  9"));
    EXPECT_TRUE(contains(lines, labelLine("Manufacturer", "N/A")));
    EXPECT_TRUE(contains(lines, "    Motor Load Data :"));
    EXPECT_TRUE(contains(lines, labelLine("Type", "None")));
    EXPECT_EQ(lines.back(), "to confirm the final selection.");
}

// A step that fails is passed over and named: the sample's axes pass nothing over; a re-test
// that throws leaves the motor not checked, is the one step passed over, and the report ends.
TEST_F(ReportBody, AFailingStepIsPassedOverAndNamed) {
    for (bool rotary : {true, false}) {
        const int16_t axis = rotary ? kRotaryAxis : kLinearAxis;
        build(rotary, axis, [](int16_t) { return false; });
        EXPECT_EQ(skipped.Count, 0) << skipped.First;
        const std::vector<std::string> lines =
            build(rotary, axis, [](int16_t) -> bool { throw std::runtime_error("the motor model is gone"); });
        EXPECT_EQ(skipped.Count, 1);
        EXPECT_EQ(skipped.First, "the motor model is gone");
        EXPECT_TRUE(contains(lines, "    " + msFctGetResText(kTextNotChecked)));
        EXPECT_EQ(lines.back(), "to confirm the final selection.");
    }
}

TEST_F(ReportBody, TheMotorOfTheSampleIsRetestedAndAnAxisWithoutMotorIsNot) {
    MotorModelBinding binding(true, kRotaryAxis);
    // A record of an earlier comparison is never read for an axis that cannot be re-tested.
    gSelectedMotorCheck.assign(2, RotaryCandidateRecord{});
    EXPECT_FALSE(mbFctRetestSelectedMotor(true, kRotaryAxis, binding));
    EXPECT_TRUE(gSelectedMotorCheck.empty());
    // A catalog motor: its re-test is in record 0, the axis keeps its motor.
    setMotor(kRotaryAxis, 11, "", {});
    MotorRecord motor;
    mnFctGetMotorRecord(kRotaryAxis, motor);
    motor.MotorManufacturer = "Corvane";
    motor.MotorProductFamily = "CSM";
    motor.MotorProductKey = "CSM-060-064-230";
    motor.Drive = "CDA-230-03";
    mSubSetMotorRecord(kRotaryAxis, motor, false);
    EXPECT_TRUE(mbFctRetestSelectedMotor(true, kRotaryAxis, binding));
    ASSERT_FALSE(gSelectedMotorCheck.empty());
    EXPECT_EQ(gSelectedMotorCheck[0].ProductKey, "CSM-060-064-230");
    EXPECT_EQ(msFctGetMotorProductKey(kRotaryAxis), "CSM-060-064-230");
}

// A row of zero time in the profile (left empty, or refused at standstill: no speed cannot travel
// 5 units), first or after the dwell, leaves the motor's performance verdict as without the row,
// rotary and linear, with and without the S-curve. The sample axes made demanding: a dwell of
// 0.5 s, 0 -> 3000 in 0.05 s (rpm at the screw, mm/s), 1 s at 3000, back in 0.05 s; the motor
// model's profile check refuses CSX-080-240-230 on CDA-230-03 and CLF-040-200-230 on CDA-230-06
// there, so the report says "Motor performance does not meet the torque/speed requirements."
// (linear: force/speed).
// A profile cut at the row would pass the check and drop that line.
TEST_F(ReportBody, RowOfZeroTimeLeavesTheMotorPerformanceAsItWas) {
    using shipped_test::Move;
    const std::vector<Move> rotaryMoves = {
        {0, 0, 0.5, 0, 0}, {0, 3000, 0.05, 60000, 1.25}, {3000, 3000, 1, 0, 50}, {3000, 0, 0.05, -60000, 1.25}};
    const std::vector<Move> linearMoves = {
        {0, 0, 0.5, 0, 0}, {0, 3000, 0.05, 60000, 75}, {3000, 3000, 1, 0, 3000}, {3000, 0, 0.05, -60000, 75}};
    struct Row {
        const char* what;
        std::size_t at;
        Move move;
    };
    const Row rows[] = {{"no row", 0, {}},
                        {"empty first row", 0, {0, 0, 0, 0, 0}},
                        {"empty row after the dwell", 1, {0, 0, 0, 0, 0}},
                        {"refused row after the dwell", 1, {0, 0, 0, 0, 5}}};
    // The catalog motor in the axis (its data read by a re-test of the key).
    const auto takeMotor = [](bool rotary, int16_t axis) {
        MotorModelBinding binding(rotary, axis);
        if (rotary) {
            std::vector<RotaryCandidateRecord> found;
            ASSERT_EQ(mnFctEvaluateRotaryMotor("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSX",
                                               "CSX-080-240-230", "CDA-230-03", 0, 0, found, false, axis, false, false,
                                               binding),
                      1);
            mSubSetMotorFromRotaryResult(axis, found[0], false);
        } else {
            std::vector<LinearCandidateRecord> found;
            ASSERT_EQ(mnFctEvaluateLinearMotor("CorvaneLinear.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CLF",
                                               "CLF-040-200-230", "CDA-230-06", 0, found, false, axis, false, binding),
                      1);
            mSubSetMotorFromLinearResult(axis, found[0]);
        }
    };
    const auto retest = [](bool rotary) {
        return [rotary](int16_t n) {
            MotorModelBinding binding(rotary, n);
            return mbFctRetestSelectedMotor(rotary, n, binding);
        };
    };
    for (const bool rotary : {true, false}) {
        const int16_t axis = rotary ? kRotaryAxis : kLinearAxis;
        takeMotor(rotary, axis);
        for (const double share : {0.0, 50.0}) {
            std::vector<std::string> verdict;
            for (const Row& row : rows) {
                const std::string where =
                    std::string(rotary ? "rotary" : "linear") + (share > 0 ? ", S-curve, " : ", ") + row.what;
                std::vector<Move> moves = rotary ? rotaryMoves : linearMoves;
                if (&row != &rows[0]) moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(row.at), row.move);
                shipped_test::setProfile(axis, moves, !rotary);
                mSubSetAxisJerkLimitation(axis, share, share > 0);
                const std::vector<std::string> lines = build(rotary, axis, retest(rotary));
                const std::size_t at = indexOf(lines, "    Motor Performance :");
                ASSERT_LT(at, lines.size()) << where;
                const std::vector<std::string> block(
                    lines.begin() + static_cast<std::ptrdiff_t>(at),
                    lines.begin() + static_cast<std::ptrdiff_t>(indexOf(lines, "", at)));
                if (verdict.empty()) {
                    const std::string refused = std::string("    Motor performance does not meet the ") +
                                                (rotary ? "torque" : "force") + "/speed requirements.";
                    EXPECT_TRUE(contains(block, refused)) << where;
                    verdict = block;
                }
                EXPECT_EQ(block, verdict) << where;
            }
        }
    }
}
