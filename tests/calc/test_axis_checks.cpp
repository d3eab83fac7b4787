/*
 * Tests the checks that decide whether an axis setup can be calculated, and the texts that report
 * what is missing. Axis 1 is refilled before each check through SetLoad, SetChain and SetProfile.
 * Check then runs the reporting check and the silent completeness check together, so both must
 * reach the same verdict. Expected reports are compared character by character, which pins the
 * order of the paragraphs, the line breaks and the error and warning counts. The last tests cover
 * an axis that does not exist, the linear setup check and the load data checks.
 */
#include "calc/axis_checks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "calc/mechanism_values.h"
#include "calc_fixture.h"
#include "core/texts.h"

namespace {

using calc_test::Dim;
using calc_test::Mechanism;
using calc_test::Plain;
using calc_test::Quantity;

// The expected paragraphs each end in a blank line, so a report with several findings is built by
// plain concatenation in the order the check writes them.
const std::string kUnable = "Unable to accomplish calculations.\r\n\r\n";
const std::string kNoMechanism =
    "There are no mechanisms/load defined in the current axis setup. Please, define at least one mechanism or a "
    "load and enter the appropriate data.\r\n\r\n";
const std::string kNoProfile =
    "The velocity profile data is insufficient. Calculations cannot be accomplished without a valid velocity "
    "profile. Please, enter a velocity profile according to your application needs.\r\n\r\n";
// Unlike the error paragraphs this one has no closing line break. The rotary check appends its
// warning section with its own breaks, while the linear check returns exactly this text.
const std::string kCorrect = "The axis setup is correct.\r\n\r\nThere are 0 error(s).";

// A parameter with a label text id; Status 0 makes a Data of 0 a missing value.
ParameterRecord Labelled(double data, int16_t textId, int16_t status = 1) {
    // Dim gives factor 1, so Data is already in the basic unit. The text id selects the label that
    // a report prints for a missing parameter.
    ParameterRecord p = Dim(data);
    p.TextID = textId;
    p.Status = status;
    return p;
}

class AxisChecks : public CalcFixture {
protected:
    void SetUp() override {
        // The base SetUp must run first, because it resets the calculation state; an axis added
        // before it would not be sure to survive.
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
        SetProfile(true);
    }

    // Writes a single segment from 0 to 5 rev/s in 1 s. The absent profile is the same segment
    // with end velocity and time 0, not a segment count of 0, so the check has to judge the
    // values.
    static void SetProfile(bool present) {
        AxisRecord& axis = Axis(1);
        axis.NumberOfMotionSegments = 1;
        MotionSegmentRecord& s = axis.Segments[0];
        s.StartVelocity = Quantity(0, 5, 10);
        s.EndVelocity = Quantity(present ? 5 : 0, 5, 10);
        s.Time = Quantity(present ? 1 : 0, 22, 77);
        s.Acceleration = Quantity(0, 8, 26);
        s.Distance = Quantity(0, 2, 1);
        s.LoadWeightApplied = Plain(1);
    }

    // Writes the load type and parameters only; LoadDefined and LoadDataNumber stay as mSubAddAxis
    // left them.
    static void SetLoad(int16_t type, std::initializer_list<double> values) {
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = type;
        int16_t k = 0;
        for (double v : values) axis.LoadParameters[static_cast<std::size_t>(k++)] = Dim(v);
        // Clears the remaining parameters, so that values of a longer load set earlier in the same
        // test cannot complete a shorter one.
        for (; k < kMaxLoadParameters; ++k) axis.LoadParameters[static_cast<std::size_t>(k)] = Dim(0);
    }

    // Records beyond the new count keep their old contents; NumberOfMechanisms alone marks where
    // the chain ends.
    static void SetChain(std::initializer_list<MechanismRecord> chain) {
        AxisRecord& axis = Axis(1);
        int16_t k = 0;
        for (const MechanismRecord& m : chain) axis.Mechanisms[static_cast<std::size_t>(k++)] = m;
        axis.NumberOfMechanisms = k;
    }

    static std::string Check(bool expected) {
        // The filler text shows whether the check replaces the report or appends to it: any
        // remainder breaks the exact comparison in the caller.
        std::string report = "left over";
        EXPECT_EQ(mbFctCheckRotaryAxisSetup(1, report), expected);
        EXPECT_EQ(mbFctIsRotaryAxisComplete(1), expected);
        return report;
    }
};

// Gearbox 90 %, ratio 10, inertia 0.001: complete.
MechanismRecord Gearbox(double efficiency = 90, double ratio = 10) {
    // Status 0 on efficiency and inertia makes a 0 there count as missing. The ratio has Status 1
    // and is still refused at 0, and the last parameter may stay 0.
    return Mechanism(kMechGearbox, {Labelled(efficiency, 205, 0), Labelled(0.001, 206, 0), Labelled(ratio, 207, 1),
                                    Labelled(0, 71, 1)});
}

// A disk without weight and density: complete, but its weight cannot be formed (warning 173).
MechanismRecord DiskWithoutWeight() {
    // The two zeros have Status 1 and so are not reported missing; the gap surfaces only as a
    // warning when the weight is worked out.
    return Mechanism(kMechDisk, {Labelled(100, 208), Labelled(10, 209), Labelled(0, 71), Labelled(0, 210)});
}

TEST_F(AxisChecks, ReportsOfAnAxisThatCannotBeCalculated) {
    const struct {
        const char* name;
        int16_t loadType;
        bool profile;
        std::string report;
    } cases[] = {
        {"no mechanism and no load", -1, true, kUnable + kNoMechanism},
        {"no mechanism and a weight only", 20, true, kUnable + "Insufficient load parameters.\r\n\r\n"},
        {"no mechanism, no load, no profile", -1, false, kUnable + kNoMechanism + kNoProfile},
    };
    // The same four numbers are written for type -1 as for type 20, so the first and last case
    // also show that leftover parameters do not count as a load when the type is -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLoad(c.loadType, {10, 20, 30, 40});
        SetProfile(c.profile);
        EXPECT_EQ(Check(false), c.report);
    }
    // A load that is complete needs no mechanism.
    SetLoad(24, {0.01});
    // The last case of the table left the profile absent, so it has to be restored before an axis
    // can pass.
    SetProfile(true);
    EXPECT_EQ(Check(true), kCorrect + "\r\nThere are 0 warning(s).");
    // An incomplete one without a mechanism is an error.
    SetLoad(21, {100, 0, 7.85});
    // The second parameter of the type 21 load is 0. With a mechanism in the chain the same load
    // is only a warning, see CompleteAxisWithWarnings.
    EXPECT_EQ(Check(false), kUnable + "Insufficient load parameters.\r\n\r\n");
}

TEST_F(AxisChecks, MissingParametersOfTwoMechanisms) {
    // Gearbox: efficiency 0 with Status 0, and a ratio of 0, which is missing whatever its Status.
    // Leadscrew: diameter and length 0 with Status 0; its pitch 0 with Status 1 may stay 0.
    SetLoad(20, {10});
    SetChain({Gearbox(0, 0), Mechanism(kMechLeadscrew, {Labelled(0, 81, 0), Labelled(0, 82, 0), Labelled(7.85, 72),
                                                        Labelled(0, 75, 1)})});
    // The closing count adds up parameters, not mechanisms: two from the gearbox and two from the
    // leadscrew give 4. Mechanisms are numbered from 1 in the text, although they are stored from
    // index 0.
    EXPECT_EQ(Check(false), kUnable +
                                "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n"
                                "        Reducer Efficiency\r\n"
                                "        Reducer Ratio\r\n"
                                "\r\n"
                                "Parameter(s) missing: Mechanism No.2 - Leadscrew\r\n"
                                "        Screw Diameter\r\n"
                                "        Screw Length\r\n"
                                "\r\n"
                                "There are 4 error(s).");
    // The maker's gear reducer likewise refuses a ratio of 0.
    SetChain({Mechanism(kMechCorvaneGear, {Labelled(0, 207, 1), Labelled(0.001, 206, 1)})});
    EXPECT_EQ(Check(false), kUnable +
                                "Parameter(s) missing: Mechanism No.1 - Corvane Quillmar Gear Reducer\r\n"
                                "        Reducer Ratio\r\n"
                                "\r\n"
                                "There are 1 error(s).");
}

TEST_F(AxisChecks, ARatioOutsideTheHeldParametersIsCheckedAndNeverWalked) {
    // A gearbox holding its efficiency only: the walk would divide by the ratio 0 it does not
    // hold, so the check reports the ratio missing instead of walking (the hidden inertia and
    // weight are not looked at). The ratio's data stay as they were.
    SetLoad(20, {10});
    // The ratio is at index 2, so it lies outside the held parameters for both counts. With 0 held
    // the efficiency is outside too, yet the ratio is still the single error.
    for (const int16_t held : {0, 1}) {
        SCOPED_TRACE("gearbox holding " + std::to_string(held) + " parameters");
        MechanismRecord gearbox = Gearbox(90, 0);
        // Status 0 with Data 0 would be reported as missing if the inertia were held. Its absence
        // from the report shows that the ordinary check stops at DataNumber.
        gearbox.Parameters[1].Status = 0;
        gearbox.Parameters[1].Data = 0;
        // Overrides the count of 4 that Mechanism derived from its list; the parameter records
        // themselves stay in place.
        gearbox.DataNumber = held;
        SetChain({gearbox});
        EXPECT_EQ(Check(false), kUnable +
                                    "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n"
                                    "        Reducer Ratio\r\n"
                                    "\r\n"
                                    "There are 1 error(s).");
        // The check must report the ratio without extending the held count to take it in.
        EXPECT_EQ(Axis(1).Mechanisms[0].DataNumber, held);
    }
    // A ratio that is no number is missing as well, wherever it is held.
    SetChain({Gearbox(90, std::numeric_limits<double>::infinity())});
    EXPECT_FALSE(mbFctIsRotaryAxisComplete(1));
    SetChain({Gearbox(90, std::numeric_limits<double>::quiet_NaN())});
    EXPECT_FALSE(mbFctIsRotaryAxisComplete(1));
}

TEST_F(AxisChecks, UncalculableValuesAreThoseTheUserCannotMend) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both helpers take the mechanism by value and return the changed copy, so a shared record
    // such as reducer is not altered by the case that uses it.
    auto held = [](MechanismRecord m, int16_t n) {
        m.DataNumber = n;
        return m;
    };
    auto withFactor = [](MechanismRecord m, int16_t k, double factor) {
        m.Parameters[static_cast<std::size_t>(k)].Factor = factor;
        return m;
    };
    // The reducer keeps its ratio at index 0, so only a held count of 0 puts it out of the user's
    // reach.
    const MechanismRecord reducer = Mechanism(kMechCorvaneGear, {Labelled(0, 207, 1), Labelled(0.001, 206, 1)});
    const struct {
        const char* name;
        std::vector<MechanismRecord> chain;
        bool found;
        int16_t mechanism, parameter;
    } cases[] = {
        {"complete gearbox", {Gearbox()}, false, -1, -1},
        {"ratio 0 among the held parameters: reported missing, the user enters it", {Gearbox(90, 0)}, false, -1, -1},
        {"ratio 0 not held", {DiskWithoutWeight(), held(Gearbox(90, 0), 1)}, true, 1, GearboxParam::kRatio},
        {"ratio 5 not held: the walk takes it", {held(Gearbox(90, 5), 1)}, false, -1, -1},
        {"reducer holding nothing", {held(reducer, 0)}, true, 0, GearReducerParam::kRatio},
        {"infinite parameter", {Gearbox(inf, 10)}, true, 0, GearboxParam::kEfficiency},
        {"factor not a number", {DiskWithoutWeight(), withFactor(DiskWithoutWeight(), 1, nan)}, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AxisRecord& axis = Axis(1);
        axis.NumberOfMechanisms = static_cast<int16_t>(c.chain.size());
        for (std::size_t k = 0; k < c.chain.size(); ++k) axis.Mechanisms[k] = c.chain[k];
        // Mechanism and Parameter are zero-based indexes, unlike the numbers in the reports. A bad
        // ratio in the second mechanism is therefore expected as mechanism 1.
        UncalculableValue found;
        EXPECT_EQ(mbFctFindUncalculableValue(axis, found), c.found);
        // The -1 values in the table are only placeholders; what the function leaves in found when
        // it returns false is not tested.
        if (!c.found) continue;
        EXPECT_EQ(found.Mechanism, c.mechanism);
        EXPECT_EQ(found.Parameter, c.parameter);
    }
}

TEST_F(AxisChecks, CompleteAxisWithWarnings) {
    SetLoad(20, {10});
    SetChain({Gearbox()});
    EXPECT_EQ(Check(true), kCorrect + "\r\nThere are 0 warning(s).");

    SetChain({DiskWithoutWeight()});
    // Warnings do not make the axis incomplete: Check still expects true, and the error count in
    // the first part stays 0.
    EXPECT_EQ(Check(true), kCorrect +
                               "\r\n\r\n"
                               "Warning : Mechanism No.1 - Disk\r\n"
                               "Unable to calculate disk weight due to incomplete data.\r\n"
                               "\r\n"
                               "There are 1 warning(s).");

    // Incomplete load data counts as one more warning.
    SetLoad(21, {100, 0, 7.85});
    SetChain({Gearbox()});
    EXPECT_EQ(Check(true), kCorrect +
                               "\r\n\r\n"
                               "Warning : Insufficient load parameters.\r\n"
                               "\r\n"
                               "There are 1 warning(s).");
    SetChain({Gearbox(), DiskWithoutWeight()});
    // Mechanism warnings come before the load warning, and both kinds go into one count: one disk
    // and one load give 2.
    EXPECT_EQ(Check(true), kCorrect +
                               "\r\n\r\n"
                               "Warning : Mechanism No.2 - Disk\r\n"
                               "Unable to calculate disk weight due to incomplete data.\r\n"
                               "\r\n"
                               "Warning : Insufficient load parameters.\r\n"
                               "\r\n"
                               "There are 2 warning(s).");
}

TEST_F(AxisChecks, LinearProfileNeedsAConvertingLastMechanism) {
    SetLoad(20, {10});
    SetChain({Gearbox()});
    // Only the motion mode is switched; the segment keeps its rotary units. The refusal therefore
    // rests on the gearbox, which does not turn rotation into travel.
    Axis(1).MotionMode = 1;
    EXPECT_EQ(Check(false), kUnable + msFctGetResText(kTextLinearProfileWithoutConversion));
    // A leadscrew with its pitch at the load end converts.
    SetChain({Gearbox(), Mechanism(kMechLeadscrew,
                                   {Labelled(20, 81), Labelled(500, 82), Labelled(7.85, 72), Quantity(0.2, 10, 43)})});
    // The leadscrew is last in the chain and has a pitch of 0.2 rev/mm, that is 5 mm of travel per
    // revolution.
    EXPECT_TRUE(mbFctIsRotaryAxisComplete(1));
}

TEST_F(AxisChecks, UnknownAxisLeavesTheReport) {
    // No axis 9 was added. Both setup checks return false before writing anything, so a caller
    // must not read the report as a result in that case.
    std::string report = "kept";
    EXPECT_FALSE(mbFctCheckRotaryAxisSetup(9, report));
    EXPECT_FALSE(mbFctCheckLinearAxisSetup(9, report));
    EXPECT_EQ(report, "kept");
    EXPECT_FALSE(mbFctIsRotaryAxisComplete(9));
    EXPECT_FALSE(mbFctCheckLoadData(9, true));
    EXPECT_FALSE(mbFctCheckLinearLoadData(9));
}

TEST_F(AxisChecks, LinearAxisChecksTheProfileOnly) {
    std::string report = "left over";
    // Both load values are 0 and the chain is empty, yet the linear check passes and adds no
    // warning line. Only removing the profile makes it fail.
    SetLoad(25, {0, 0});
    EXPECT_TRUE(mbFctCheckLinearAxisSetup(1, report));
    EXPECT_EQ(report, kCorrect);
    SetProfile(false);
    EXPECT_FALSE(mbFctCheckLinearAxisSetup(1, report));
    EXPECT_EQ(report, kUnable + kNoProfile);
}

TEST_F(AxisChecks, LoadData) {
    // The three flags are the results of mbFctCheckLoadData with true, the same with false, and
    // mbFctCheckLinearLoadData. The first two differ only where the first value of type 20 or 25
    // is 0: passing false lets that through. Types 21 to 24 and 26 to 28 get no such relief, and
    // type 29 fails even with four positive values. Type -1 passes as no load, but not for the
    // linear check.
    const struct {
        int16_t type;
        std::vector<double> values;
        bool load, loadUnchecked, linear;
    } cases[] = {
        {-1, {}, true, true, false},
        {20, {5}, true, true, false},
        {20, {0}, false, true, false},
        {25, {5, 0}, true, true, false},  // passes the load check, not the linear one
        {25, {5, 2}, true, true, true},
        {25, {0, 2}, false, true, false},
        {21, {1, 2, 3}, true, true, false},
        {21, {1, 0, 3}, false, false, false},
        {26, {1, 2, 3}, true, true, true},
        {26, {1, 2, 0}, false, false, false},
        {22, {1, 2, 3, 4}, true, true, false},
        {23, {1, 2, 3, 0}, false, false, false},
        {27, {1, 2, 3, 4}, true, true, true},
        {28, {1, 2, 0, 4}, false, false, false},
        {24, {0.01}, true, true, false},
        {24, {-0.01}, false, false, false},
        {29, {1, 2, 3, 4}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = c.type;
        // Parameters a row does not list are set to 0, so each row is judged on its own values and
        // not on those of the row before.
        for (std::size_t k = 0; k < kMaxLoadParameters; ++k)
            axis.LoadParameters[k] = Dim(k < c.values.size() ? c.values[k] : 0);
        EXPECT_EQ(mbFctCheckLoadData(1, true), c.load);
        EXPECT_EQ(mbFctCheckLoadData(1, false), c.loadUnchecked);
        EXPECT_EQ(mbFctCheckLinearLoadData(1), c.linear);
    }
}

}  // namespace
