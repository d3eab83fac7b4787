/*
 * Checks how a motor is judged against the demand of an axis, once as a status code and once as a
 * text with a count of findings. The fixture builds a rotary axis 1 and a linear axis 2 whose
 * demands can be worked out by hand, and resets the margin factors. The status calls take a
 * candidate motor as an argument, whereas the text calls judge the motor stored on the axis, so
 * tests store it first. For the rotary axis this also raises the torque demand, which is why the
 * same ratings can pass one check and fail the other.
 */
#include "calc/motor_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc_fixture.h"
#include "core/settings.h"

// Rotary axis: load inertia J_L = 0.01 / 2pi kg·m², no chain, so T = 2pi J alpha = 0.01 alpha.
// Profile 0 -> 10 rev/s in 1 s, 1 s at 10, 10 -> 0 in 1 s, 1 s dwell: torques 0.1, 0, -0.1, 0;
// RMS = sqrt(0.02 / 4) = 0.0707107, peak 0.1 at 10 rev/s. With a motor of rotor inertia x J_L
// every torque grows by the factor (1 + x).
// Linear axis: 10 kg, no friction, level; 0 -> 1000 mm/s in 1 s, 1 s at 1000, 1000 -> 0 in 1 s,
// 1 s dwell: forces 10, 0, -10, 0; RMS = sqrt(200 / 4) = 7.0710678, peak 10, speed 1000.
// Factors: min torque 1, max torque 20, inertia ratio min 0.01, warning 6, discard 10.

namespace {

using calc_test::Dim;
using calc_test::Plain;
using calc_test::Quantity;

constexpr double kLoadInertia = 0.01 / (2 * 3.14159265358979);
constexpr const char* kCrLf = "\r\n";

// SetUp runs this before each test, so a test may change the factors without putting them back.
void DefaultFactors() {
    gdMinTorqueFactor = 1;
    gdMaxTorqueFactor = 20;
    gdMinInertiaFactor = 0.01;
    gdMaxInertiaFactorWarning = 6;
    gdMaxInertiaFactorDiscard = 10;
}

// The defaults pass each status check at factor 1: speed 50 > 10, nominal 0.1 between 0.0707 and
// 1.414, peak 0.3 between 0.1 and 2, and an inertia ratio of 2 between 0.01 and 6. A case
// therefore names only the value it wants to fail. A ratio of 0 means that no gear comes between
// the load and the rotor.
struct RotaryMotor {
    double maxSpeed = 50, nominal = 0.1, peak = 0.3;
    double inertia = kLoadInertia / 2, brake = 0, ratio = 0, gearInertia = 0;
};

// The slot numbers are the order in which the check reads the values. The count of 9 covers slots
// 0 to 8; with a smaller count the slots beyond it read as 0, whatever they hold.
MotorRecord Record(const RotaryMotor& m) {
    MotorRecord r;
    r.MotorIdentifier = kMotorGeneric;
    r.MotorProductKey = "R1";
    r.MotorDataNumber = 9;
    r.Parameters[0] = Dim(m.maxSpeed);
    r.Parameters[1] = Dim(m.nominal);
    r.Parameters[2] = Dim(m.peak);
    r.Parameters[3] = Dim(m.inertia);
    r.Parameters[6] = Dim(m.brake);
    r.Parameters[7] = Plain(m.ratio);
    r.Parameters[8] = Dim(m.gearInertia);
    return r;
}

// These defaults also pass at factor 1: speed 2000 > 1000, rated 10 between 7.07 and 141.4, peak
// 30 between 10 and 200.
struct LinearMotor {
    double maxSpeed = 2000, rated = 10, peak = 30;
};

MotorRecord Record(const LinearMotor& m) {
    MotorRecord r;
    r.MotorIdentifier = kMotorLinear;
    r.MotorProductKey = "L1";
    r.MotorDataNumber = 5;
    r.Parameters[0] = Dim(m.maxSpeed);
    r.Parameters[1] = Dim(m.rated);
    r.Parameters[2] = Dim(m.peak);
    // Slots 3 and 4 stay 0, and the text cases rely on the demand of the bare load, 7.07 and 10,
    // even with this motor on the axis.
    r.Parameters[3] = Dim(0);
    r.Parameters[4] = Dim(0);
    return r;
}

// A gearbox of ratio 1 without losses or inertia of its own: the demand is unchanged.
MechanismRecord PlainGearbox() {
    MechanismRecord m = calc_test::Mechanism(kMechGearbox, {Plain(100), Dim(0), Plain(1), Dim(0)});
    for (ParameterRecord& p : m.Parameters) p.Status = 1;
    return m;
}

class MotorCheck : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        DefaultFactors();
        mSubAddAxis(1, kRotaryAxisKind);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = 24;
        axis.LoadDataNumber = 1;
        axis.LoadParameters[0] = Dim(kLoadInertia);
        // Each entry is start speed, end speed and seconds. The dwell at the end counts in the RMS
        // time: without it the result would be sqrt(0.02 / 3) = 0.0816 instead of 0.0707.
        calc_test::SetRotaryProfile(axis, {{0, 10, 1}, {10, 10, 1}, {10, 0, 1}, {0, 0, 1}});

        mSubAddAxis(2, 0);
        // The load is given as a weight: 98.067 N / 9.8067 = 10 kg. Reaching 1000 mm/s in 1 s is 1
        // m/s2, which gives the force of 10.
        calc_test::SetLinearLoad(Axis(2), 25, {Dim(98.067), Dim(0), Plain(0)});
        calc_test::SetLinearProfile(Axis(2), {{0, 1000, 1}, {1000, 1000, 1}, {1000, 0, 1}, {0, 0, 1}});
    }

    // The text starts as "old" so that a check which appends to it, or leaves it alone, fails the
    // comparison. The count is filled during the call, so read it in a later statement.
    static std::string Text(const std::function<int16_t(std::string&)>& check, int16_t& count) {
        std::string text = "old";
        count = check(text);
        return text;
    }
};

// The kind selects what is checked: 0 all, 1 speed and rated, 2 speed, 3 rated, 4 peak, 5 inertia;
// 6 matches nothing and returns 0. Only one code comes back, and a later failure replaces an
// earlier one: a motor too slow and too weak at its peak gives 4, not 1.
TEST_F(MotorCheck, RotaryStatusCodes) {
    const struct {
        const char* name;
        RotaryMotor motor;
        int16_t kind, status;
        double minFactor = 1;
    } cases[] = {
        {"fits", {}, 0, 0},
        // 10 rev/s > 5.
        {"speed, all", {.maxSpeed = 5}, 0, 1},
        {"speed, speed and rated", {.maxSpeed = 5}, 1, 1},
        {"speed, speed only", {.maxSpeed = 5}, 2, 1},
        {"speed, rated only", {.maxSpeed = 5}, 3, 0},
        // 0.0707 > 0.05; with the factor 1.5: 0.106 > 0.1.
        {"rated too low", {.nominal = 0.05}, 3, 2},
        {"rated too low, speed and rated", {.nominal = 0.05}, 1, 2},
        {"rated too low, peak only", {.nominal = 0.05}, 4, 0},
        {"rated below the margin", {}, 3, 2, 1.5},
        // 20 x 0.0707 = 1.414 < 2.
        {"rated above the range", {.nominal = 2}, 3, 3},
        // 0.1 > 0.09; with the factor 1.5: 0.15 > 0.14.
        {"peak too low", {.peak = 0.09}, 4, 4},
        {"peak too low, all", {.peak = 0.09}, 0, 4},
        {"peak too low, rated only", {.peak = 0.09}, 3, 0},
        {"peak too low, speed and rated", {.peak = 0.09}, 1, 0},
        {"peak below the margin", {.nominal = 0.2, .peak = 0.14}, 4, 4, 1.5},
        // 20 x 0.1 = 2 < 2.5.
        {"peak above the range", {.peak = 2.5}, 4, 5},
        {"no rotor inertia", {.inertia = 0}, 5, 6},
        // J_L / J_M: 11, 8, 0.005.
        {"ratio above discard", {.inertia = kLoadInertia / 11}, 5, 7},
        {"ratio above warning", {.inertia = kLoadInertia / 8}, 5, 8},
        {"ratio below minimum", {.inertia = kLoadInertia * 200}, 5, 9},
        // Rotor and brake J_L / 16 each: 8.
        {"brake inertia counts", {.inertia = kLoadInertia / 16, .brake = kLoadInertia / 16}, 5, 8},
        // Through the gear of ratio 2: (J_L / 4 + J_L / 16) / (J_L / 8) = 2.5.
        {"gearmotor", {.inertia = kLoadInertia / 8, .ratio = 2, .gearInertia = kLoadInertia / 16}, 5, 0},
        {"speed then inertia", {.maxSpeed = 5, .inertia = kLoadInertia / 8}, 0, 8},
        {"speed then peak", {.maxSpeed = 5, .peak = 0.09}, 0, 4},
        {"rated then peak", {.nominal = 0.05, .peak = 0.09}, 0, 4},
        {"another kind", {.maxSpeed = 5, .nominal = 0.05, .inertia = 0}, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, so the 1.5 of one case does not carry over into the next.
        gdMinTorqueFactor = c.minFactor;
        // With false, the demand leaves out rotor inertia, so the torque limits are the 0.0707 and
        // 0.1 of the load alone, whatever rotor the candidate has.
        EXPECT_EQ(mnFctGetRotaryMotorStatus(1, Record(c.motor), c.kind, false), c.status);
    }
    // A maximum speed of 0 would fail on a known axis; axis 9 does not exist, so the answer is 0
    // before any comparison counts.
    EXPECT_EQ(mnFctGetRotaryMotorStatus(9, Record(RotaryMotor{.maxSpeed = 0}), 0, false), 0);

    // Parameters beyond the record's count are 0: the rotor inertia is missing.
    MotorRecord shortRecord = Record(RotaryMotor{});
    // The inertia sits in slot 3, just past a count of 3, so the check takes it as 0 although the
    // record still holds it.
    shortRecord.MotorDataNumber = 3;
    EXPECT_EQ(mnFctGetRotaryMotorStatus(1, shortRecord, 5, false), 6);
}

TEST_F(MotorCheck, RotaryStatusWithTheAxisMotor) {
    // The axis's own motor of rotor J_L doubles every torque: RMS 0.1414, peak 0.2.
    MotorRecord own = Record(RotaryMotor{.inertia = kLoadInertia});
    mSubSetMotorRecord(1, own, false);
    // This candidate's own rotor is J_L / 2, but the last argument brings in the motor stored on
    // the axis. The demand with true is thus 0.1414 and 0.2, above 0.1 and 0.15, while the bare
    // 0.0707 and 0.1 pass.
    const MotorRecord candidate = Record(RotaryMotor{.nominal = 0.1, .peak = 0.15});
    EXPECT_EQ(mnFctGetRotaryMotorStatus(1, candidate, 3, false), 0);
    EXPECT_EQ(mnFctGetRotaryMotorStatus(1, candidate, 3, true), 2);
    EXPECT_EQ(mnFctGetRotaryMotorStatus(1, candidate, 4, false), 0);
    EXPECT_EQ(mnFctGetRotaryMotorStatus(1, candidate, 4, true), 4);
    // The check leaves both demand groups as computed.
    calc_test::ExpectClose(Axis(1).RmsTorqueDemand.Value, 0.1414213562373095, "RMS with the motor");
    calc_test::ExpectClose(Axis(1).RotaryResults[3].Value, 0.07071067811865475, "RMS without the motor");
}

// The kinds are numbered differently from the rotary ones: 0 all, 1 speed alone, 2 rated, 3 peak.
// There is no inertia kind, and 4 already matches nothing. Here too the last failure decides the
// code.
TEST_F(MotorCheck, LinearStatusCodes) {
    const struct {
        const char* name;
        LinearMotor motor;
        int16_t kind, status;
        double minFactor = 1;
    } cases[] = {
        {"fits", {}, 0, 0},
        {"speed", {.maxSpeed = 900}, 1, 1},
        {"speed, all", {.maxSpeed = 900}, 0, 1},
        {"speed, rated only", {.maxSpeed = 900}, 2, 0},
        // 7.07 > 5; with the factor 1.5: 10.6 > 10.
        {"rated too low", {.rated = 5}, 2, 2},
        {"rated below the margin", {}, 2, 2, 1.5},
        // 20 x 7.07 = 141.4 < 150.
        {"rated above the range", {.rated = 150}, 2, 3},
        {"peak too low", {.peak = 9}, 3, 4},
        {"peak too low, rated only", {.peak = 9}, 2, 0},
        // 20 x 10 = 200 < 201.
        {"peak above the range", {.peak = 201}, 3, 5},
        {"speed then rated", {.maxSpeed = 900, .rated = 5}, 0, 2},
        {"rated then peak", {.rated = 5, .peak = 9}, 0, 4},
        {"another kind", {.maxSpeed = 900, .rated = 5, .peak = 9}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.minFactor;
        EXPECT_EQ(mnFctGetLinearMotorStatus(2, Record(c.motor), c.kind), c.status);
    }
    // The unknown axis again wins over a motor that could not meet any speed.
    EXPECT_EQ(mnFctGetLinearMotorStatus(9, Record(LinearMotor{.maxSpeed = 0}), 0), 0);
}

// The axis's own motor of rotor J_R: with-motor demand RMS = 0.0707 (1 + J_R / J_L), peak
// 0.1 (1 + J_R / J_L); the default motor (J_R = J_L / 2): 0.106 and 0.15.
TEST_F(MotorCheck, RotaryFindingsText) {
    // Four spaces, to match the indent of 4 passed to the check below; each line of the text
    // begins with it.
    const std::string I = "    ";
    const struct {
        const char* name;
        // Most cases raise the nominal torque to 0.2, because the default 0.1 lies below the 0.106
        // that the axis needs once its own rotor is counted.
        RotaryMotor motor;
        double minFactor;
        // The heading is a line of its own before each finding, and is left out when the motor
        // meets all requirements.
        bool heading;
        // This many line breaks separate any two lines, including a finding and its own margin
        // line.
        int16_t breaks;
        std::string text;
        // Counts findings, not lines: margin, factor and advice lines add nothing, and a motor
        // that fits gives 0. A ratio of 11 exceeds both inertia limits but is one finding,
        // reported against 10 and without the gearbox advice.
        int16_t count;
    } cases[] = {
        {"fits", {.nominal = 0.2}, 1, true, 1, I + "Selected motor meets all requirements.", 0},
        {"fits, two line breaks", {.nominal = 0.2}, 1, false, 2, I + "Selected motor meets all requirements.", 0},
        // 0.159 > 0.1 with the factor 1.5; the peak 0.225 < 0.3.
        {"speed and rated with the margin line",
         {.maxSpeed = 5, .nominal = 0.1},
         1.5,
         false,
         1,
         I + "Selected motor does not meet the speed requirements." + kCrLf + I +
             "Selected motor does not meet the RMS (rated) torque requirements." + kCrLf + I +
             "Min. Torque/Force Margin = 1.5",
         2},
        {"rated, factor 1: no margin line",
         {.nominal = 0.1},
         1,
         false,
         1,
         I + "Selected motor does not meet the RMS (rated) torque requirements.",
         1},
        // 20 x 0.106 = 2.12 < 3; 0.15 > 0.1.
        {"rated above the range, peak too low, headings",
         {.nominal = 3, .peak = 0.1},
         1,
         true,
         1,
         I + "Warning : " + kCrLf + I + "Selected motor's rated torque exceeds pre-defined range." + kCrLf + I +
             "Max. Torque/Force Margin = 20" + kCrLf + I + "Warning : " + kCrLf + I +
             "Selected motor does not meet the max. (peak) torque requirements.",
         2},
        // 1.5 x 0.15 = 0.225 > 0.2; two line breaks between findings.
        {"peak below the margin",
         {.nominal = 0.2, .peak = 0.2},
         1.5,
         false,
         2,
         I + "Selected motor does not meet the max. (peak) torque requirements." + kCrLf + kCrLf + I +
             "Min. Torque/Force Margin = 1.5",
         1},
        {"peak above the range",
         {.nominal = 0.2, .peak = 4},
         1,
         false,
         1,
         I + "Selected motor's max. torque exceeds pre-defined range." + kCrLf + I + "Max. Torque/Force Margin = 20",
         1},
        // No rotor inertia: the demand without the motor (0.0707, 0.1).
        {"no rotor inertia",
         {.nominal = 0.2, .inertia = 0},
         1,
         false,
         1,
         I + "Rotor Inertia not defined. Unable to provide exact results.",
         1},
        {"ratio above discard",
         {.nominal = 0.2, .inertia = kLoadInertia / 11},
         1,
         false,
         1,
         I + "The selected motor does not meet the inertia requirements." + kCrLf + I +
             "The factor of load to rotor inertia is greater than 10 : 1.",
         1},
        {"ratio above warning, no gearbox",
         {.nominal = 0.2, .inertia = kLoadInertia / 8},
         1,
         false,
         1,
         I + "The selected motor does not meet the inertia requirements." + kCrLf + I +
             "The factor of load to rotor inertia is greater than 6 : 1." + kCrLf + I +
             "We recommend to add a gearbox.",
         1},
        // Rotor 200 J_L: RMS 0.0707 x 201 = 14.2, peak 20.1.
        {"ratio below minimum",
         {.nominal = 20, .peak = 30, .inertia = kLoadInertia * 200},
         1,
         false,
         1,
         I + "The selected motor does not meet the inertia requirements." + kCrLf + I +
             "The factor of load to rotor inertia is smaller than 0.01 : 1.",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.minFactor;
        // The check takes its motor from the axis, so the record must be stored before the call.
        mSubSetMotorRecord(1, Record(c.motor), false);
        // Starts at -1 so that an expected 0 has to come from the check.
        int16_t count = -1;
        const std::string text =
            Text([&](std::string& t) { return mnFctCheckRotaryMotor(1, t, 4, c.heading, c.breaks); }, count);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(count, c.count);
    }
}

// The margin line's factor after " =" is its plain number text: a leading space, every digit of
// the shortest exact text, a decimal point whatever the locale's separator.
// Rotary: rated 0.1 < 1.23456 x 0.106 = 0.131 (too low); rated 3 > 12.5 x 0.106 = 1.33 (above
// the range; its peak 1.5 lies between 1.5 x 0.15 and 12.35 x 0.15). Linear: rated 5 < 1.23456 x
// 7.07 = 8.73; rated 150 > 12.5 x 7.07 = 88.4 (peak 30 between 1.5 x 10 and 12.35 x 10).
TEST_F(MotorCheck, MarginFactorsAreWrittenAsPlainNumbers) {
    // DefaultFactors does not cover the separator, so this test puts it back itself. A failed
    // EXPECT does not leave the function, so the last line is still reached.
    const std::string saved = gsDecimalSeparator;
    const struct {
        const char* separator;
        // The minimum factor stays above 1 in these cases, since at 1 the minimum margin line is
        // not written.
        double minFactor, maxFactor;
        const char *min, *max;
    } cases[] = {
        {".", 1.23456, 12.34567, "1.23456", "12.34567"},
        {",", 1.5, 12.5, "1.5", "12.5"},
        {",", 1.23456, 20, "1.23456", "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.min + " " + c.max);
        gsDecimalSeparator = c.separator;
        gdMinTorqueFactor = c.minFactor;
        gdMaxTorqueFactor = c.maxFactor;
        const std::string minLine = std::string(kCrLf) + "Min. Torque/Force Margin = " + c.min;
        const std::string maxLine = std::string(kCrLf) + "Max. Torque/Force Margin = " + c.max;
        // Each motor fails exactly one check, so the text is one finding followed by one margin
        // line.
        const struct {
            RotaryMotor motor;
            std::string text;
        } rotary[] = {
            {{.nominal = 0.1}, "Selected motor does not meet the RMS (rated) torque requirements." + minLine},
            {{.nominal = 3, .peak = 1.5}, "Selected motor's rated torque exceeds pre-defined range." + maxLine},
        };
        int16_t count = 0;
        for (const auto& r : rotary) {
            mSubSetMotorRecord(1, Record(r.motor), false);
            EXPECT_EQ(Text([](std::string& t) { return mnFctCheckRotaryMotor(1, t, 0, false, 1); }, count), r.text);
        }
        // The linear check writes "Force Margin" where the rotary one writes "Torque/Force
        // Margin", so minLine and maxLine cannot be reused here.
        const struct {
            LinearMotor motor;
            std::string text;
        } linear[] = {
            {{.rated = 5},
             std::string("Selected motor does not meet the RMS (rated) force requirements.") + kCrLf +
                 "Min. Force Margin = " + c.min},
            {{.rated = 150},
             std::string("Selected motor's rated force exceeds pre-defined range.") + kCrLf +
                 "Max. Force Margin = " + c.max},
        };
        for (const auto& l : linear) {
            mSubSetMotorRecord(2, Record(l.motor), false);
            EXPECT_EQ(Text([](std::string& t) { return mnFctCheckLinearMotor(2, t, 0, false, 1); }, count), l.text);
        }
    }
    gsDecimalSeparator = saved;
}

TEST_F(MotorCheck, GearboxAdviceAndNoMotor) {
    Axis(1).Mechanisms[0] = PlainGearbox();
    Axis(1).NumberOfMechanisms = 1;
    EXPECT_TRUE(mbFctAxisHasGearbox(1));
    // The gearbox has ratio 1, so the inertia ratio stays 8, between the warning at 6 and the
    // discard limit at 10. Only the advice changes: with a gearbox already in place it asks for a
    // higher ratio.
    mSubSetMotorRecord(1, Record(RotaryMotor{.nominal = 0.2, .inertia = kLoadInertia / 8}), false);
    int16_t count = 0;
    EXPECT_EQ(Text([](std::string& t) { return mnFctCheckRotaryMotor(1, t, 0, false, 1); }, count),
              std::string("The selected motor does not meet the inertia requirements.") + kCrLf +
                  "The factor of load to rotor inertia is greater than 6 : 1." + kCrLf +
                  "We recommend to use a gearbox with a higher ratio.");
    EXPECT_EQ(count, 1);

    // A catalog gear reducer is no gearbox.
    Axis(1).Mechanisms[0].Identifier = kMechCorvaneGear;
    EXPECT_FALSE(mbFctAxisHasGearbox(1));
    EXPECT_FALSE(mbFctAxisHasGearbox(9));

    mSubResetAxisMotor(1);
    // A missing motor counts as one finding and takes the heading and indent like the others.
    EXPECT_EQ(Text([](std::string& t) { return mnFctCheckRotaryMotor(1, t, 2, true, 1); }, count),
              std::string("  Warning : ") + kCrLf + "  No Motor Defined");
    EXPECT_EQ(count, 1);
    // This test gives axis 2 no motor, so the linear check reports the same. The two line breaks
    // do not show, because there is only one line.
    EXPECT_EQ(Text([](std::string& t) { return mnFctCheckLinearMotor(2, t, 0, false, 2); }, count), "No Motor Defined");
    EXPECT_EQ(count, 1);
    // An unknown axis is not the same as a missing motor: the text is emptied, no heading is
    // written and the count is 0.
    EXPECT_EQ(Text([](std::string& t) { return mnFctCheckRotaryMotor(9, t, 0, true, 1); }, count), "");
    EXPECT_EQ(count, 0);
}

// The findings come in the order speed, rated, peak. The maximum margin line appears even at a
// minimum factor of 1, and the speed finding has no margin line at all.
TEST_F(MotorCheck, LinearFindingsText) {
    const struct {
        const char* name;
        LinearMotor motor;
        double minFactor;
        std::string text;
        int16_t count;
    } cases[] = {
        {"fits", {}, 1, "Selected motor meets all requirements.", 0},
        // 1.5 x 7.07 = 10.6 > 5.
        {"speed and rated with the margin line",
         {.maxSpeed = 900, .rated = 5},
         1.5,
         std::string("Selected motor does not meet the speed requirements.") + kCrLf +
             "Selected motor does not meet the RMS (rated) force requirements." + kCrLf + "Min. Force Margin = 1.5",
         2},
        {"rated above the range, peak too low",
         {.rated = 150, .peak = 9},
         1,
         std::string("Selected motor's rated force exceeds pre-defined range.") + kCrLf + "Max. Force Margin = 20" +
             kCrLf + "Selected motor does not meet the max. (peak) force requirements.",
         2},
        {"peak above the range",
         {.peak = 201},
         1,
         std::string("Selected motor's max. force exceeds pre-defined range.") + kCrLf + "Max. Force Margin = 20",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.minFactor;
        // Stored on axis 2 before the check reads it. The force demand stays at the load's 7.07
        // and 10, so the limits match those of the linear status cases.
        mSubSetMotorRecord(2, Record(c.motor), false);
        int16_t count = -1;
        EXPECT_EQ(Text([](std::string& t) { return mnFctCheckLinearMotor(2, t, 0, false, 1); }, count), c.text);
        EXPECT_EQ(count, c.count);
    }
}

}  // namespace
