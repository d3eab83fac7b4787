/*
 * Fills, resets and copies mechanism, motor and axis records and checks each field that must
 * change along with its neighbours that must not. The records are local variables, so the axis
 * store plays no part. Catalogue rows and, where it matters, gnUnits are set before a record is
 * filled, because the filling takes the parameter count, text ids and units from them. Records are
 * often given marker values first, since a fresh record could not show whether a field was cleared
 * or merely never touched. Counts such as DataNumber and NumberOfMechanisms decide which elements
 * are live, and several tests place data beyond them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/axis_records.h"
#include "calc/calc_error.h"
#include "calc_fixture.h"

namespace {

using calc_test::AddPlainRows;
using calc_test::AddRows;

class AxisRecords : public CalcFixture {};

TEST_F(AxisRecords, MechanismFilledFromItsOwnCatalogueRows) {
    AddRows(3, {3, 3, 15, 11});  // disk: diameter, thickness, density, weight
    AddRows(52, {3, 11});        // the older disk code has rows of its own
    AddPlainRows(61, 14);
    AddPlainRows(62, 16);  // more rows than a mechanism holds
    AddRows(66, {12});
    // The count follows the rows added above and stops at 14, so the 16 rows of code 62 give 14.
    // Code 4 has no rows and gets no parameters but still has its text id, while 99 and 8 have
    // neither.
    const struct {
        int16_t id;
        int16_t textId;
        int16_t dataNumber;
    } cases[] = {
        {3, 7, 4},   {52, 7, 2}, {4, 9, 0},    {61, 493, 14}, {62, 494, 14}, {66, 618, 1},
        {64, 95, 0}, {50, 6, 0}, {56, 472, 0}, {99, 0, 0},    {8, 0, 0},     {67, 619, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MechanismRecord m;
        // Former names, to show that filling blanks them.
        m.Manufacturer = "Old";
        m.ProductKey = "Key";
        mSubFillMechanismRecord(m, c.id);
        EXPECT_EQ(m.Identifier, c.id);
        EXPECT_EQ(m.TextID, c.textId);
        EXPECT_EQ(m.DataNumber, c.dataNumber);
        EXPECT_EQ(m.Manufacturer, "");
        EXPECT_EQ(m.ProductKey, "");
        // Text ids are built from the code and the position, with the help id 50 higher: the third
        // parameter of code 3 has 302 and 352.
        for (int16_t k = 0; k < c.dataNumber; ++k) {
            EXPECT_EQ(m.Parameters[k].TextID, c.id * 100 + k);
            EXPECT_EQ(m.Parameters[k].HelpID, c.id * 100 + k + 50);
            EXPECT_EQ(m.Parameters[k].Data, 0);
        }
    }
}

TEST_F(AxisRecords, FilledParametersTakeTheUnitsOfTheCurrentSystem) {
    AddRows(3, {3, 11});
    // The factor is the size of the unit in the metric one: 1 for mm and 25.4 for in. The unit
    // type stays the same in both systems; the unit id, factor and text change.
    const struct {
        int16_t units;
        int16_t lengthUnit;
        double lengthFactor;
        const char* lengthText;
        int16_t weightUnit;
        double weightFactor;
    } cases[] = {
        {1, 7, 1, "mm", 51, 1},
        {0, 8, 25.4, "in", 53, calc_test::kPoundForce},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // Has to be set before the fill, which fixes the unit in each parameter.
        gnUnits = c.units;
        MechanismRecord m;
        mSubFillMechanismRecord(m, 3);
        EXPECT_EQ(m.Parameters[0].UnitType, 3);
        EXPECT_EQ(m.Parameters[0].UnitID, c.lengthUnit);
        EXPECT_DOUBLE_EQ(m.Parameters[0].Factor, c.lengthFactor);
        EXPECT_EQ(m.Parameters[0].UnitText, c.lengthText);
        EXPECT_EQ(m.Parameters[1].UnitType, 11);
        EXPECT_EQ(m.Parameters[1].UnitID, c.weightUnit);
        EXPECT_DOUBLE_EQ(m.Parameters[1].Factor, c.weightFactor);
    }
}

TEST_F(AxisRecords, RefillingAMechanismLeavesNoFormerParameterBehind) {
    AddPlainRows(61, 14);
    AddRows(3, {3, 3, 15, 11});
    MechanismRecord m;
    mSubFillMechanismRecord(m, 61);
    // Marks all 14 slots. Code 3 uses four of them, so slots 4 to 13 would keep the 5 if refilling
    // wrote only the parameters it needs.
    for (auto& p : m.Parameters) p.Data = 5;
    mSubFillMechanismRecord(m, 3);
    // Stops the test on a wrong count, since the loop below starts at the first slot after these
    // four.
    ASSERT_EQ(m.DataNumber, 4);
    for (int16_t k = 4; k < kMaxMechanismParameters; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.Parameters[k].Data, 0);
        // A blank slot has unit id -1, not 0.
        EXPECT_EQ(m.Parameters[k].UnitID, -1);
        EXPECT_EQ(m.Parameters[k].TextID, 0);
    }
}

TEST_F(AxisRecords, EmptyMechanismSetsOnlyTheHeader) {
    AddRows(3, {3, 3, 15, 11});
    MechanismRecord m;
    mSubFillMechanismRecord(m, 3);
    m.Parameters[2].Data = 7.8;
    m.Manufacturer = "Corvane";
    // Code -1 empties the header and sets the count to 0 but, unlike refilling with a real code,
    // leaves the parameter slots alone. The 7.8 is still there, so only the count tells that it no
    // longer applies.
    mSubFillMechanismRecord(m, -1);
    EXPECT_EQ(m.Identifier, -1);
    EXPECT_EQ(m.Manufacturer, "");
    EXPECT_EQ(m.TextID, 0);
    EXPECT_EQ(m.DataNumber, 0);
    EXPECT_EQ(m.Parameters[2].Data, 7.8);
    EXPECT_EQ(m.Parameters[0].TextID, 300);
}

TEST_F(AxisRecords, MotorFilledFromTheCatalogue) {
    AddPlainRows(15, 6);
    AddPlainRows(11, 12);  // more rows than a motor holds
    // Motor 11 has twelve rows and is cut to ten. Code -1 stands for no motor and has a text of
    // its own, 254, whereas the unknown code 16 gets text id -1.
    const struct {
        int16_t id;
        int16_t textId;
        int16_t dataNumber;
    } cases[] = {{15, 260, 6}, {11, 256, 10}, {10, 255, 0}, {-1, 254, 0}, {16, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MotorRecord m;
        m.MotorManufacturer = m.MotorProductFamily = m.MotorProductKey = m.Drive = m.sVoltage = "x";
        m.dVoltage = 400;
        m.AmbTemp = 40;
        m.OptPowerIndex = 2;
        m.ChkUserDefinedValue = 1;
        m.DriveVoltage = 320;
        for (auto& p : m.Parameters) p.Data = 9;  // a former motor's values
        mSubFillMotorRecord(m, c.id);
        EXPECT_EQ(m.MotorIdentifier, c.id);
        EXPECT_EQ(m.TextID, c.textId);
        EXPECT_EQ(m.MotorDataNumber, c.dataNumber);
        EXPECT_EQ(m.MotorManufacturer + m.MotorProductFamily + m.MotorProductKey + m.Drive + m.sVoltage, "");
        EXPECT_EQ(m.dVoltage, 0);
        EXPECT_EQ(m.AmbTemp, 25);
        // These three settings survive the fill, in contrast to the names, voltages and
        // temperature checked above.
        EXPECT_EQ(m.OptPowerIndex, 2);
        EXPECT_EQ(m.ChkUserDefinedValue, 1);
        EXPECT_EQ(m.DriveVoltage, 320);
        for (int16_t k = 0; k < kMaxMotorParameters; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(m.Parameters[k].Data, 0);
            // Motor 15 has six rows, so slot 5 gets text id 1505 and slot 6 is blank with 0.
            EXPECT_EQ(m.Parameters[k].TextID, k < c.dataNumber ? c.id * 100 + k : 0);
        }
    }
}

TEST_F(AxisRecords, MotorTextIds) {
    // Pairs of motor code and text id. Codes next to known ones, such as 16 and 17, give -1, so a
    // caller can't assume that the codes run without gaps.
    const int16_t cases[][2] = {{-1, 254}, {10, 255},  {11, 256},  {12, 257}, {13, 258}, {14, 259}, {15, 260},
                                {18, 419}, {200, 548}, {201, 580}, {16, -1},  {0, -1},   {17, -1}};
    for (const auto& c : cases) EXPECT_EQ(mnFctGetMotorTextID(c[0]), c[1]) << c[0];
}

TEST_F(AxisRecords, NewRotaryAndLinearAxes) {
    gbBrakeOption = true;
    AddRows(3, {3});
    // Kind -1 gives a rotary axis with no motor. Kinds 0 and 1 both give a linear axis, which
    // starts with motor 201 and motion mode 1.
    const struct {
        int16_t kind;
        int16_t motor;
        int16_t mode;
    } cases[] = {{-1, -1, 0}, {0, 201, 1}, {1, 201, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        AxisRecord a;
        // The record is made to look used, down to a mechanism and a segment, because initialising
        // must also work on a record that held another axis.
        a.Number = 4;
        a.Description = "old";
        a.NumberOfMechanisms = 1;
        mSubFillMechanismRecord(a.Mechanisms[0], 3);
        a.NumberOfMotionSegments = 3;
        a.Segments[1].Time.Data = 2;
        a.MotorDefined = true;
        a.LoadDefined = true;
        a.LoadIdentifier = 21;
        mSubInitAxisRecord(a, c.kind);
        // The number is cleared like the rest, so a caller has to assign it after initialising and
        // not before.
        EXPECT_EQ(a.Number, -1);
        EXPECT_EQ(a.Description, "");
        EXPECT_EQ(a.ParentAxis, -1);
        EXPECT_EQ(a.ChildAxis, -1);
        EXPECT_EQ(a.AmbTemp, 25);
        EXPECT_EQ(a.DriveVoltage, 230);
        // The voltage text starts as "0", not as an empty string.
        EXPECT_EQ(a.sVoltage, "0");
        EXPECT_FALSE(a.MotorDefined);
        EXPECT_EQ(a.MotorIdentifier, c.motor);
        EXPECT_EQ(a.MotionMode, c.mode);
        EXPECT_TRUE(a.BrakeAppliedAtZeroSpeed);
        EXPECT_FALSE(a.LoadDefined);
        EXPECT_EQ(a.LoadIdentifier, -1);
        EXPECT_EQ(a.NumberOfMechanisms, 0);
        // Setting the count to 0 would not be enough: the mechanism itself must be blank again,
        // and so must the segment below.
        EXPECT_EQ(a.Mechanisms[0].Identifier, -1);
        EXPECT_EQ(a.NumberOfMotionSegments, 0);
        EXPECT_EQ(a.Segments[1].Time.Data, 0);
        EXPECT_FALSE(a.QuickSetupDefined);
    }
}

TEST_F(AxisRecords, RotaryResetZeroesTheNamedResultsOnly) {
    AxisRecord a;
    a.NumberOfMechanisms = 2;
    // Value 7 with unit 99 matches none of the values or units expected after a reset, so any
    // result still carrying them was not touched.
    auto mark = [](ResultRecord& r) { r = {7, 99}; };
    for (auto& r : a.RotaryResults) mark(r);
    for (auto& m : a.Mechanisms)
        for (auto& r : m.Results) mark(r);
    for (ResultRecord* r :
         {&a.LoadVelocity, &a.LoadAcceleration, &a.LoadWeight, &a.LoadInertia, &a.LoadTorque, &a.LoadMass, &a.LoadForce,
          &a.RmsTorqueDemand, &a.PeakTorqueDemand, &a.MaxSpeedDemand, &a.RmsForceDemand})
        mark(*r);
    // The index has to lie inside the chain of two mechanisms, otherwise this call throws.
    mSubAddWarning(a, 1, 174);

    mSubResetRotaryResults(a);

    const int16_t axisUnits[] = {10, 59, 55, 55, 55};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.RotaryResults[i].Value, 0);
        EXPECT_EQ(a.RotaryResults[i].UnitID, axisUnits[i]);
    }
    // The reset covers the first five axis results; the later ones keep their marks.
    EXPECT_EQ(a.RotaryResults[5].Value, 7);
    EXPECT_EQ(a.RotaryResults[6].Value, 7);
    const int16_t mechanismUnits[] = {10, 59, 55, 55, 59};
    for (int m = 0; m < 2; ++m) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(a.Mechanisms[m].Results[i].Value, 0);
            EXPECT_EQ(a.Mechanisms[m].Results[i].UnitID, mechanismUnits[i]);
        }
        EXPECT_EQ(a.Mechanisms[m].Results[5].Value, 7);
    }
    EXPECT_EQ(a.Mechanisms[2].Results[0].Value, 7);  // not in the chain
    // Holds references into the record, so the loop reads the fields as the reset left them.
    const struct {
        const ResultRecord& r;
        int16_t unit;
    } named[] = {{a.LoadVelocity, 10}, {a.LoadAcceleration, 26}, {a.LoadWeight, 51},       {a.LoadInertia, 59},
                 {a.LoadTorque, 55},   {a.RmsTorqueDemand, 55},  {a.PeakTorqueDemand, 55}, {a.MaxSpeedDemand, 10}};
    for (const auto& n : named) {
        EXPECT_EQ(n.r.Value, 0);
        EXPECT_EQ(n.r.UnitID, n.unit);
    }
    // The mass and force results belong to the linear reset and are left alone here.
    EXPECT_EQ(a.LoadMass.Value, 7);
    EXPECT_EQ(a.RmsForceDemand.Value, 7);
    // Only the count goes back to 0 while the list keeps its element. Code that reads warnings
    // must therefore go by NumberOfWarnings and not by the size of the list.
    EXPECT_EQ(a.NumberOfWarnings, 0);
    EXPECT_EQ(a.Warnings.size(), 1u);
}

TEST_F(AxisRecords, LinearResetZeroesTheNamedResultsOnly) {
    AxisRecord a;
    a.NumberOfMechanisms = 1;
    for (auto& r : a.LinearResults) r = {7, 99};
    for (ResultRecord* r : {&a.LoadVelocity, &a.LoadAcceleration, &a.LoadMass, &a.LoadForce, &a.LoadWeight,
                            &a.RmsForceDemand, &a.PeakForceDemand, &a.MaxLinearSpeedDemand, &a.RmsTorqueDemand})
        *r = {7, 99};
    a.Mechanisms[0].Results[0] = {7, 99};
    // Gives the reset a warning to remove; with an empty list the final check would prove nothing.
    mSubAddWarning(a, 0, 174);

    mSubResetLinearResults(a);

    const int16_t units[] = {22, 95, 95, 95, 22};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.LinearResults[i].Value, 0);
        EXPECT_EQ(a.LinearResults[i].UnitID, units[i]);
    }
    EXPECT_EQ(a.LinearResults[5].Value, 7);
    const struct {
        const ResultRecord& r;
        int16_t unit;
    } named[] = {{a.LoadVelocity, 22},   {a.LoadAcceleration, 37}, {a.LoadMass, 51},
                 {a.RmsForceDemand, 95}, {a.PeakForceDemand, 95},  {a.MaxLinearSpeedDemand, 22}};
    for (const auto& n : named) {
        EXPECT_EQ(n.r.Value, 0);
        EXPECT_EQ(n.r.UnitID, n.unit);
    }
    EXPECT_EQ(a.LoadForce.Value, 7);  // never reset
    EXPECT_EQ(a.LoadWeight.Value, 7);
    EXPECT_EQ(a.RmsTorqueDemand.Value, 7);
    // A difference from the rotary reset, which zeroes the first five results of each mechanism in
    // the chain.
    EXPECT_EQ(a.Mechanisms[0].Results[0].Value, 7);
    EXPECT_EQ(a.NumberOfWarnings, 0);
}

TEST_F(AxisRecords, WarningKeepsTheMechanismTextOfItsMoment) {
    AxisRecord a;
    a.NumberOfMechanisms = 3;
    a.Mechanisms[2].TextID = 10;
    mSubAddWarning(a, 2, 174);
    mSubAddWarning(a, 0, 175);
    // Changed after the warning was added. The warning must still show 10, because it keeps a copy
    // of the text id and does not look it up again through the index.
    a.Mechanisms[2].TextID = 12;
    // Stops here on a wrong count, before the list is read at positions 0 and 1.
    ASSERT_EQ(a.NumberOfWarnings, 2);
    EXPECT_EQ(a.Warnings[0].MechanismIndex, 2);
    EXPECT_EQ(a.Warnings[0].MechanismTextID, 10);
    EXPECT_EQ(a.Warnings[0].MessageID, 174);
    EXPECT_EQ(a.Warnings[1].MechanismIndex, 0);
    EXPECT_EQ(a.Warnings[1].MessageID, 175);
}

TEST_F(AxisRecords, WarningForAMechanismOutsideTheChainIsACalculationError) {
    AxisRecord a;
    a.NumberOfMechanisms = 2;
    // With two mechanisms the valid indexes are 0 and 1. Index 2 is refused although the record
    // has room for more mechanisms, so the limit is the chain and not the array.
    for (int16_t index : {-1, 2, 7, 8}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(mSubAddWarning(a, index, 174), CalculationError);
        // The index is checked before anything is stored, so a refused warning leaves the count at
        // 0.
        EXPECT_EQ(a.NumberOfWarnings, 0);
    }
}

TEST_F(AxisRecords, EmptySegments) {
    // Fields 0 to 4 are the motion values, and any one of them makes the segment count as used.
    // Fields 5 and 6 are the two flags, which alone leave it empty.
    const struct {
        const char* name;
        int16_t field;  // the field set to a non-zero value, -1 none
        bool empty;
    } cases[] = {
        {"all zero", -1, true},   {"start velocity", 0, false}, {"end velocity", 1, false}, {"acceleration", 2, false},
        {"time alone", 3, false}, {"distance", 4, false},       {"load flag", 5, true},     {"thrust flag", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AxisRecord a;
        a.NumberOfMotionSegments = 2;
        if (c.field >= 0) mFctSegmentField(a.Segments[1], c.field)->Data = 0.5;
        EXPECT_EQ(mbFctIsSegmentEmpty(a, 1), c.empty);
        // Segment 0 stays blank in each case, so the answer for the whole profile depends on
        // segment 1 and equals the one above.
        EXPECT_EQ(mbFctAreAllSegmentsEmpty(a), c.empty);
    }
}

TEST_F(AxisRecords, SegmentsOutsideTheProfileCountAsEmpty) {
    AxisRecord a;
    a.NumberOfMotionSegments = 2;
    a.Segments[2].Time.Data = 1;  // beyond the count
    a.Segments[0].Distance.Data = 3;
    EXPECT_FALSE(mbFctIsSegmentEmpty(a, 0));
    EXPECT_TRUE(mbFctIsSegmentEmpty(a, 2));
    EXPECT_TRUE(mbFctIsSegmentEmpty(a, -1));
    // Segment 0 still holds a distance of 3, but with a count of 0 there is no live segment left
    // to look at.
    a.NumberOfMotionSegments = 0;
    EXPECT_TRUE(mbFctAreAllSegmentsEmpty(a));
}

TEST_F(AxisRecords, MechanismCopyTakesAllFourteenParametersButNoResults) {
    AddPlainRows(61, 14);
    MechanismRecord source;
    mSubFillMechanismRecord(source, 61);
    source.Manufacturer = "Corvane";
    source.ProductKey = "W-1";
    // Values from 1.5 to 14.5, different in each slot, so a copy that stops early or shifts a slot
    // fails the comparison.
    for (int16_t k = 0; k < kMaxMechanismParameters; ++k) source.Parameters[k].Data = k + 1.5;
    source.Results[0] = {3, 10};
    MechanismRecord target;
    mSubCopyMechanismRecord(source, target);
    EXPECT_EQ(target.Identifier, 61);
    EXPECT_EQ(target.TextID, 493);
    EXPECT_EQ(target.Manufacturer, "Corvane");
    EXPECT_EQ(target.ProductKey, "W-1");
    EXPECT_EQ(target.DataNumber, 14);
    EXPECT_EQ(target.Parameters, source.Parameters);
    // The source result was 3. The copy carries the input data only, so results have to be
    // calculated again for the target.
    EXPECT_EQ(target.Results[0].Value, 0);
}

}  // namespace
