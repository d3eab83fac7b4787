/*
 * Checks that switching between metric and English units rewrites the stored parameters of all
 * axes without changing the physical quantities. The fixture fills three axes with metric values
 * chosen to come out as round English numbers. A test then sets gnUnits and runs the conversion
 * over gAxes through SwitchTo, and compares data, unit and factor with the expected values or with
 * copies taken before. Records that look convertible but must stay as they are get a test of their
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/unit_system_change.h"
#include "calc_fixture.h"

namespace {

using calc_test::AddRows;
using calc_test::kInch;
using calc_test::kPoundForce;
using calc_test::kPoundInch;
using calc_test::Quantity;

// A rotary axis 1 (motor, leadscrew chain, load, a profile in rotary units), a linear axis 2
// (linear profile and quick setup in the neutral types) and a deleted axis 3, all metric.
class UnitSystemChange : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // The lists give the unit type of each parameter. They must be in place before the motor,
        // mechanism and load are set below, because those records take their unit types from them.
        AddRows(10, {12, 13});          // generic motor: torque, inertia
        AddRows(5, {3, 10, 4, 4, 15});  // leadscrew: diameter, pitch, two speeds, efficiency
        AddRows(21, {11, 3});           // load: weight, diameter
        AddRows(25, {11});

        mSubAddAxis(1, kRotaryAxisKind);
        MotorRecord motor;
        mSubFillMotorRecord(motor, 10);
        // Entered in N·m as English number times factor, so the conversion must give back exactly
        // the English number, here 10.
        motor.Parameters[0].Data = 10 * kPoundInch;  // 10 lb-in
        motor.Parameters[1].Data = 2 * kPoundInch;
        mSubSetMotorRecord(1, motor, false);
        mSubAppendMechanism(1, 5);
        MechanismRecord& screw = Axis(1).Mechanisms[0];
        screw.Parameters[0].Data = 254;              // 10 in
        // A value per length grows when the length unit grows: 0.2 rev/mm x 25.4 mm/in = 5.08
        // rev/in.
        screw.Parameters[1].Data = 0.2;              // rev/mm: 5.08 rev/in
        // This parameter and the next share unit type 4 and differ in unit ID. Rev/s is the same
        // in both systems and must stay, mm/s must become in/s, so the type alone cannot decide.
        screw.Parameters[2] = Quantity(3, 4, 10);    // a rotary speed in rev/s
        screw.Parameters[3] = Quantity(508, 4, 22);  // a linear speed, 20 in/s
        screw.Parameters[4].Data = 90;
        mbFctSetLoadType(1, 21);
        Axis(1).LoadParameters[0].Data = 3 * kPoundForce;  // 3 lbf
        Axis(1).LoadParameters[1].Data = 50.8;             // 2 in
        Axis(1).NumberOfMotionSegments = 1;
        Axis(1).Segments[0].EndVelocity = Quantity(5, 4, 10);
        // This distance and the quick setup value below are in mm but belong to a rotary axis,
        // whose profile and quick setup are not converted.
        Axis(1).Segments[0].Distance = Quantity(254, 1, 7);
        Axis(1).QuickSetupParameters[0] = Quantity(254, 1, 7);

        mSubAddAxis(2, 0);
        AxisRecord& linear = Axis(2);
        mbFctSetLoadType(2, 25);
        linear.LoadParameters[0].Data = 10 * kPoundForce;
        linear.QuickSetupParameters[0] = Quantity(254, 4, 22);  // velocity
        linear.QuickSetupParameters[1] = Quantity(127, 7, 37);  // acceleration
        linear.QuickSetupParameters[2] = Quantity(508, 1, 7);   // distance
        linear.QuickSetupParameters[3] = Quantity(2, 22, 77);   // time
        // Of the quick setup values, those at 0 to 3 are converted. This one is in mm as well, so
        // it would become 30 in if the conversion went further.
        linear.QuickSetupParameters[6] = Quantity(762, 1, 7);   // not converted
        linear.NumberOfMotionSegments = 2;
        for (int16_t s = 0; s < 2; ++s) {
            MotionSegmentRecord& seg = linear.Segments[s];
            seg.StartVelocity = Quantity(s * 254.0, 4, 22);
            seg.EndVelocity = Quantity(254, 4, 22);
            seg.Acceleration = Quantity(127, 7, 37);
            seg.Time = Quantity(2, 22, 77);
            seg.Distance = Quantity(254, 1, 7);
            seg.LoadWeightApplied = Quantity(1, 15, 0);
        }
        linear.Segments[2].EndVelocity = Quantity(254, 4, 22);  // beyond the profile

        mSubAddAxis(3, kRotaryAxisKind);
        mbFctSetLoadType(3, 25);
        Axis(3).LoadParameters[0].Data = 2 * kPoundForce;
        // Deleting the axis leaves its record in gAxes, and the conversion covers that record too,
        // so its load must read 2 lb afterwards.
        mSubDeleteAxis(3);
    }

    // Every record the conversion changes, in a fixed order.
    static std::vector<const ParameterRecord*> Converted() {
        // The slots follow the order in which the axes were added. Going through gAxes also
        // reaches the deleted axis 3 in slot 2.
        const AxisRecord& r = gAxes[0];
        const AxisRecord& l = gAxes[1];
        const AxisRecord& d = gAxes[2];
        std::vector<const ParameterRecord*> list{&r.MotorParameters[0],
                                                 &r.MotorParameters[1],
                                                 &r.Mechanisms[0].Parameters[0],
                                                 &r.Mechanisms[0].Parameters[1],
                                                 &r.Mechanisms[0].Parameters[3],
                                                 &r.LoadParameters[0],
                                                 &r.LoadParameters[1],
                                                 &l.LoadParameters[0],
                                                 &l.QuickSetupParameters[0],
                                                 &l.QuickSetupParameters[1],
                                                 &l.QuickSetupParameters[2],
                                                 &l.QuickSetupParameters[3],
                                                 &d.LoadParameters[0]};
        // Time and LoadWeightApplied are left out because the conversion does not touch them in a
        // segment.
        for (int16_t s = 0; s < 2; ++s)
            for (const ParameterRecord* p : {&l.Segments[s].StartVelocity, &l.Segments[s].EndVelocity,
                                             &l.Segments[s].Acceleration, &l.Segments[s].Distance})
                list.push_back(p);
        return list;
    }

    // Data times Factor is the quantity in the basic unit, which must not depend on the unit
    // system: 254 mm and 10 in give the same product.
    static std::vector<double> BasicValues() {
        std::vector<double> values;
        for (const ParameterRecord* p : Converted()) values.push_back(p->Data * p->Factor);
        return values;
    }

    // The conversion takes its target from gnUnits, so the global has to be set first: 0 is
    // English, 1 metric.
    static void SwitchTo(int16_t units) {
        gnUnits = units;
        mSubConvertAllAxesUnits();
    }
};

// Covers each kind of converted record once or more, with data, unit type, unit ID and text,
// because a record whose number and unit disagree would be read as another quantity.
TEST_F(UnitSystemChange, EnglishValuesOfTheApplication) {
    SwitchTo(0);
    const AxisRecord& r = gAxes[0];
    const AxisRecord& l = gAxes[1];
    const struct {
        const char* name;
        const ParameterRecord& p;
        double data;
        int16_t unitType;
        int16_t unitId;
        const char* text;
    } cases[] = {
        {"motor torque", r.MotorParameters[0], 10, 12, 56, "lb·in"},
        {"motor inertia", r.MotorParameters[1], 2, 13, 64, "lb·in·s²"},
        {"screw diameter", r.Mechanisms[0].Parameters[0], 10, 3, 8, "in"},
        {"screw pitch", r.Mechanisms[0].Parameters[1], 5.08, 10, 47, "rev/in"},
        {"screw linear speed", r.Mechanisms[0].Parameters[3], 20, 4, 23, "in/s"},
        {"load weight", r.LoadParameters[0], 3, 11, 53, "lb"},
        {"load diameter", r.LoadParameters[1], 2, 3, 8, "in"},
        {"linear load", l.LoadParameters[0], 10, 11, 53, "lb"},
        {"quick setup velocity", l.QuickSetupParameters[0], 10, 4, 23, "in/s"},
        {"quick setup acceleration", l.QuickSetupParameters[1], 5, 7, 38, "in/s²"},
        {"quick setup distance", l.QuickSetupParameters[2], 20, 1, 8, "in"},
        {"quick setup time", l.QuickSetupParameters[3], 2, 22, 77, "s"},  // same in both
        {"segment start velocity", l.Segments[1].StartVelocity, 10, 4, 23, "in/s"},
        {"segment end velocity", l.Segments[0].EndVelocity, 10, 4, 23, "in/s"},
        {"segment acceleration", l.Segments[0].Acceleration, 5, 7, 38, "in/s²"},
        {"segment distance", l.Segments[1].Distance, 10, 1, 8, "in"},
        {"deleted axis load", gAxes[2].LoadParameters[0], 2, 11, 53, "lb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is relative, which works because the expected values in the table are all
        // above zero.
        EXPECT_NEAR(c.p.Data, c.data, 1e-9 * c.data);
        EXPECT_EQ(c.p.UnitType, c.unitType);
        EXPECT_EQ(c.p.UnitID, c.unitId);
        EXPECT_EQ(c.p.UnitText, c.text);
    }
    // The factor has to change along with the data. A motor torque of 10 with the factor
    // kPoundInch is again the N·m value entered in SetUp.
    EXPECT_DOUBLE_EQ(l.Segments[0].EndVelocity.Factor, kInch);
    EXPECT_DOUBLE_EQ(r.MotorParameters[0].Factor, kPoundInch);
}

TEST_F(UnitSystemChange, RecordsTheConversionLeavesAlone) {
    // These are copies, since the conversion changes the records in gAxes in place and a reference
    // would show the new values.
    const AxisRecord before1 = gAxes[0];
    const AxisRecord before2 = gAxes[1];
    SwitchTo(0);
    const AxisRecord& r = gAxes[0];
    const AxisRecord& l = gAxes[1];
    EXPECT_EQ(r.Mechanisms[0].Parameters[2], before1.Mechanisms[0].Parameters[2]);  // rotary speed
    EXPECT_EQ(r.Mechanisms[0].Parameters[4].Data, 90);  // dimensionless: no unit in either system
    EXPECT_EQ(r.Mechanisms[0].Parameters[4].Factor, 1);
    EXPECT_EQ(r.Segments[0].EndVelocity, before1.Segments[0].EndVelocity);  // rotary profile
    EXPECT_EQ(r.Segments[0].Distance, before1.Segments[0].Distance);
    EXPECT_EQ(r.QuickSetupParameters[0], before1.QuickSetupParameters[0]);
    EXPECT_EQ(l.QuickSetupParameters[6], before2.QuickSetupParameters[6]);
    EXPECT_EQ(l.Segments[0].Time, before2.Segments[0].Time);
    EXPECT_EQ(l.Segments[0].LoadWeightApplied, before2.Segments[0].LoadWeightApplied);
    EXPECT_EQ(l.Segments[2].EndVelocity, before2.Segments[2].EndVelocity);  // beyond the profile
}

// Three rounds let rounding errors add up, so a drift too small to see in one switch has a chance
// to show.
TEST_F(UnitSystemChange, SwitchingBackAndForthKeepsTheBasicValues) {
    const std::vector<double> basic = BasicValues();
    std::vector<ParameterRecord> metric;
    // The records are copied rather than their pointers kept, because the pointers lead to the
    // same records after they have been converted.
    for (const ParameterRecord* p : Converted()) metric.push_back(*p);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        SwitchTo(0);
        std::vector<double> english = BasicValues();
        // The allowance scales with the value. Segment 0 starts at speed 0, so its allowance is 0
        // and it must stay exactly 0.
        for (size_t i = 0; i < basic.size(); ++i) EXPECT_NEAR(english[i], basic[i], 1e-9 * std::abs(basic[i])) << i;
        SwitchTo(1);
        const std::vector<const ParameterRecord*> back = Converted();
        for (size_t i = 0; i < back.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(back[i]->Data, metric[i].Data, 1e-9 * std::abs(metric[i].Data));
            EXPECT_EQ(back[i]->UnitID, metric[i].UnitID);
            EXPECT_EQ(back[i]->UnitType, metric[i].UnitType);
            EXPECT_DOUBLE_EQ(back[i]->Factor, metric[i].Factor);
        }
    }
    mSubSnapshotAxes();  // a round trip leaves nothing the modified check would see
    // The snapshot was taken in metric and the check runs in metric again; nothing is claimed
    // about the English state in between.
    SwitchTo(0);
    SwitchTo(1);
    EXPECT_EQ(mnFctIsAxisDataModified(), 0);
}

}  // namespace
