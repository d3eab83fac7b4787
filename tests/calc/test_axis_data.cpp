/*
 * Checks what the per-axis accessors store, return and refuse for loads, motors, voltages and
 * motion settings. The fixture adds the catalogue rows first and then axes 1 and 2, because
 * choosing a load or motor type takes the number and units of its parameters from those rows.
 * Motor data travels from a MotorRecord into the axis record, from there into one backup that
 * serves all axes, and back again. Most tests write through one function and read the axis record
 * directly, or the other way round, so each direction is seen on its own. Axis 9 is never created
 * and stands for an unknown axis throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/axis_data.h"
#include "calc_fixture.h"

namespace {

using calc_test::AddPlainRows;
using calc_test::AddRows;
using calc_test::Quantity;

class AxisData : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // Each number in the braces is the unit type of one parameter, so the length of the list
        // is the parameter count of that catalogue code.
        AddRows(21, {11, 3, 15});  // a rotary load with three parameters
        AddRows(20, {11});
        AddPlainRows(26, 8);        // more rows than a load holds
        AddPlainRows(15, 10);       // stepper motor
        AddRows(10, {12, 13, 15});  // generic motor
        AddRows(4, {15, 15, 13});
        AddRows(5, {3, 3, 15, 10});
        mSubAddAxis(1, kRotaryAxisKind);
        mSubAddAxis(2, kRotaryAxisKind);
    }

    // A ten-parameter stepper motor as the selection stores it.
    static MotorRecord Stepper() {
        MotorRecord m;
        // Must come before the assignments below: filling blanks the names and voltages, sets
        // AmbTemp to 25 and zeroes the parameter values.
        mSubFillMotorRecord(m, 15);
        m.MotorManufacturer = "Corvane";
        m.MotorProductFamily = "ST";
        m.MotorProductKey = "ST-23";
        m.Drive = "SD-4";
        m.sVoltage = "48 VDC";
        m.dVoltage = 48;
        m.AmbTemp = 40;
        m.DriveVoltage = 999;  // not taken by the axis
        m.OptPowerIndex = 3;
        // Values 1 to 10 are all different and non-zero, so a lost, shifted or cleared parameter
        // shows up in the checks.
        for (int16_t k = 0; k < 10; ++k) m.Parameters[k].Data = 1 + k;
        return m;
    }
};

TEST_F(AxisData, LoadTypeCreatesItsParameters) {
    // Set before the load type is chosen, because the unit ids are settled when the parameters are
    // created.
    gnUnits = 0;
    EXPECT_TRUE(mbFctSetLoadType(1, 21));
    const AxisRecord& a = Axis(1);
    EXPECT_TRUE(a.LoadDefined);
    EXPECT_EQ(a.LoadIdentifier, 21);
    EXPECT_EQ(a.LoadDataNumber, 3);
    // The text id is the load code times 100 plus the position, so the third parameter of load 21
    // has 2102.
    for (int16_t k = 0; k < 3; ++k) {
        EXPECT_EQ(a.LoadParameters[k].Data, 0);
        EXPECT_EQ(a.LoadParameters[k].TextID, 2100 + k);
    }
    EXPECT_EQ(a.LoadParameters[0].UnitID, 53);  // English weight, lb
    EXPECT_EQ(a.LoadParameters[1].UnitID, 8);   // in

    mSubSetLoadParameterValue(1, 0, 12.5);
    // Code -1 removes the load by its flag, identifier and count alone. The parameter slots keep
    // their old contents, so readers must go by LoadDataNumber and not by what a slot holds.
    EXPECT_TRUE(mbFctSetLoadType(1, -1));
    EXPECT_FALSE(Axis(1).LoadDefined);
    EXPECT_EQ(Axis(1).LoadIdentifier, -1);
    EXPECT_EQ(Axis(1).LoadDataNumber, 0);
    EXPECT_EQ(Axis(1).LoadParameters[0].Data, 12.5);  // left in place
    EXPECT_EQ(Axis(1).LoadParameters[2].TextID, 2102);

    // An unknown axis is reported by the return value.
    EXPECT_FALSE(mbFctSetLoadType(9, 21));
}

TEST_F(AxisData, LoadTypeOfFewerParametersClearsTheRest) {
    mbFctSetLoadType(1, 21);
    for (int16_t k = 0; k < 3; ++k) mSubSetLoadParameterValue(1, k, 5);
    // Load 20 has one parameter. Unlike the removal with -1, choosing a real type also blanks the
    // slots it doesn't use, so the 5 stored in positions 1 and 2 must be gone.
    mbFctSetLoadType(1, 20);
    EXPECT_EQ(Axis(1).LoadDataNumber, 1);
    EXPECT_EQ(Axis(1).LoadParameters[1].Data, 0);
    EXPECT_EQ(Axis(1).LoadParameters[2].TextID, 0);
    // The catalogue has eight rows for load 26, but the count stops at six, the room in the axis
    // record.
    mbFctSetLoadType(1, 26);
    EXPECT_EQ(Axis(1).LoadDataNumber, 6);
}

TEST_F(AxisData, LoadIdentifierAloneKeepsTheParameters) {
    mbFctSetLoadType(1, 21);
    // Only the identifier and the defined flag follow this call. The catalogue isn't consulted
    // again, so the count stays at the three parameters of load 21 although load 20 has one.
    mSubSetLoadIdentifier(1, 20);
    EXPECT_TRUE(Axis(1).LoadDefined);
    EXPECT_EQ(mnFctGetLoadIdentifier(1), 20);
    EXPECT_EQ(mnFctGetLoadDataNumber(1), 3);
    mSubSetLoadIdentifier(1, -1);
    EXPECT_FALSE(Axis(1).LoadDefined);
}

TEST_F(AxisData, LoadDataNumberIsBounded) {
    // Pairs of input and stored count. The value is held between 0 and 6, so 300 becomes 6 and -2
    // becomes 0.
    const int16_t cases[][2] = {{1, 1}, {6, 6}, {7, 6}, {300, 6}, {-2, 0}, {0, 0}};
    for (const auto& c : cases) {
        mSubSetLoadDataNumber(1, c[0]);
        EXPECT_EQ(Axis(1).LoadDataNumber, c[1]) << c[0];
    }
}

TEST_F(AxisData, LoadParameterPositions) {
    mbFctSetLoadType(1, 21);
    const ParameterRecord weight = Quantity(50, 11, 51);
    // Load 21 uses positions 0 to 2. Positions 3 and 5 exist in the record but lie beyond the
    // count, while 6 and -1 lie outside it altogether; all four must be refused in the same way.
    const struct {
        int16_t k;
        bool inUse;
    } cases[] = {{0, true}, {2, true}, {3, false}, {5, false}, {6, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        mSubSetLoadParameter(1, c.k, weight);
        ParameterRecord got;
        // A marker no write here produces. If it is still there after a refused read, the caller's
        // record was left alone.
        got.Data = -7;
        EXPECT_EQ(mbFctGetLoadParameter(1, c.k, got), c.inUse);
        EXPECT_EQ(got.Data, c.inUse ? 50 : -7);
        if (c.inUse) {
            EXPECT_EQ(got, weight);
        }
    }
    // The write to position 3 was dropped as well, not just hidden from the getter.
    EXPECT_EQ(Axis(1).LoadParameters[3].Data, 0);
}

TEST_F(AxisData, StoringAMotorChoice) {
    // These settings belong to the axis and must outlive a motor change. The 230 and 1 differ from
    // the 999 and 3 in the stepper record, so taking them over by mistake would be noticed.
    Axis(1).DriveVoltage = 230;
    Axis(1).VoltageIndex = 2;
    Axis(1).OptPowerIndex = 1;
    mSubSetMotorRecord(1, Stepper(), false);
    const AxisRecord& a = Axis(1);
    EXPECT_TRUE(a.MotorDefined);
    EXPECT_EQ(a.MotorIdentifier, 15);
    EXPECT_EQ(a.MotorManufacturer, "Corvane");
    EXPECT_EQ(a.MotorProductFamily, "ST");
    EXPECT_EQ(a.MotorProductKey, "ST-23");
    EXPECT_EQ(a.Drive, "SD-4");
    EXPECT_EQ(a.sVoltage, "48 VDC");
    EXPECT_EQ(a.dVoltage, 48);
    EXPECT_EQ(a.AmbTemp, 40);
    EXPECT_EQ(a.DriveVoltage, 230);
    EXPECT_EQ(a.VoltageIndex, 2);
    EXPECT_EQ(a.OptPowerIndex, 1);
    EXPECT_EQ(a.MotorDataNumber, 10);
    for (int16_t k = 0; k < 10; ++k) EXPECT_EQ(a.MotorParameters[k].Data, 1 + k);
}

TEST_F(AxisData, ShowingAMotorIsNoChangeOfTheApplication) {
    // With alsoSaved the motor goes into the saved copy too, so the comparison finds no difference
    // and returns 0. Without it only the live axis changes and the result is 1.
    const struct {
        bool alsoSaved;
        int16_t modified;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alsoSaved);
        mSubAddAxis(3, kRotaryAxisKind);
        // Taken after the axis is added, so that the motor is the only possible difference from
        // the saved state.
        mSubSnapshotAxes();
        mSubSetMotorRecord(3, Stepper(), c.alsoSaved);
        EXPECT_EQ(mnFctIsAxisDataModified(), c.modified);
        mSubDeleteAxis(3);
    }
}

TEST_F(AxisData, ClearedMotorLeavesNoParametersBehind) {
    // Three ways to end up with fewer motor parameters than the ten of the stepper. The count is
    // what the axis must report afterwards, and the slots from there up to 9 must be blank.
    const struct {
        const char* name;
        std::function<void()> clear;
        int16_t count;
    } cases[] = {
        {"reset", [] { mSubResetAxisMotor(1); }, 0},
        {"smaller motor",
         [] {
             MotorRecord generic;
             mSubFillMotorRecord(generic, 10);
             generic.Parameters[0].Data = 3;
             mSubSetMotorRecord(1, generic, false);
         },
         3},
        {"record with a stale tail",
         [] {
             MotorRecord m = Stepper();
             // The record claims two parameters while its slots 2 to 9 still hold 3 to 10. The
             // axis must go by the count and not take over that tail.
             m.MotorDataNumber = 2;
             mSubSetMotorRecord(1, m, false);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mSubSetMotorRecord(1, Stepper(), false);
        c.clear();
        const AxisRecord& a = Axis(1);
        EXPECT_EQ(a.MotorDataNumber, c.count);
        for (int16_t k = c.count; k < 10; ++k) {
            EXPECT_EQ(a.MotorParameters[k].Data, 0) << k;
            EXPECT_EQ(a.MotorParameters[k].Factor, 0) << k;
        }
    }
    const AxisRecord& a = Axis(1);
    // The last case left a two-parameter stepper in place, so this reset has names, voltages and a
    // temperature to clear. The ambient temperature goes back to 25, not to 0.
    mSubResetAxisMotor(1);
    EXPECT_FALSE(a.MotorDefined);
    EXPECT_EQ(a.MotorIdentifier, -1);
    // The joined text is empty only if all five parts are.
    EXPECT_EQ(a.MotorManufacturer + a.MotorProductFamily + a.MotorProductKey + a.Drive + a.sVoltage, "");
    EXPECT_EQ(a.dVoltage, 0);
    EXPECT_EQ(a.AmbTemp, 25);
    EXPECT_TRUE(mbFctIsMotorUndefined(1));
}

TEST_F(AxisData, MotorRecordFromTheAxis) {
    MotorRecord record;
    record.MotorProductKey = "untouched";
    // The result is the number of parameters, and 0 means the record was not written. An axis
    // without a motor and an unknown axis give the same answer, so callers must test it before
    // they use the record.
    EXPECT_EQ(mnFctGetMotorRecord(1, record), 0);  // no motor data
    EXPECT_EQ(record.MotorProductKey, "untouched");
    EXPECT_EQ(mnFctGetMotorRecord(9, record), 0);

    mSubSetMotorRecord(1, Stepper(), false);
    MotorRecord got;
    // The supply text is not part of what the axis hands back, although the axis holds "48 VDC" at
    // this point. A caller who needs it has to ask for it separately.
    got.sVoltage = "supply untouched";
    for (auto& p : got.Parameters) p.Data = 77;
    EXPECT_EQ(mnFctGetMotorRecord(1, got), 10);
    EXPECT_EQ(got.MotorIdentifier, 15);
    EXPECT_EQ(got.TextID, 260);
    EXPECT_EQ(got.MotorProductKey, "ST-23");
    EXPECT_EQ(got.Drive, "SD-4");
    EXPECT_EQ(got.sVoltage, "supply untouched");
    for (int16_t k = 0; k < 10; ++k) EXPECT_EQ(got.Parameters[k].Data, 1 + k);

    MotorRecord generic;
    mSubFillMotorRecord(generic, 10);
    mSubSetMotorRecord(1, generic, false);
    // The same record is used again on purpose: it still holds the ten stepper values, and
    // position 3 would show a 4 if the slots beyond the new count were not cleared.
    EXPECT_EQ(mnFctGetMotorRecord(1, got), 3);
    EXPECT_EQ(got.Parameters[3].Data, 0);  // the stepper's values are gone

    ParameterRecord p;
    EXPECT_TRUE(mbFctGetMotorParameter(1, 2, p));
    EXPECT_EQ(p.TextID, 1002);
    // The generic motor has three parameters, so position 3 is the first one refused.
    EXPECT_FALSE(mbFctGetMotorParameter(1, 3, p));
    EXPECT_FALSE(mbFctGetMotorParameter(1, -1, p));
}

TEST_F(AxisData, UndefinedMotor) {
    MotorRecord generic;
    mSubFillMotorRecord(generic, 10);
    mSubSetMotorRecord(1, generic, false);
    // Storing the record made the motor defined, yet it counts as undefined here: the test looks
    // at the contents, and this motor has only zero parameters and blank names.
    EXPECT_TRUE(mbFctIsMotorUndefined(1));
    EXPECT_TRUE(mbFctIsMotorUndefined(9));
    // One non-zero parameter or one name is enough to make the motor count as defined. The -4
    // shows that negative values count too.
    const struct {
        const char* name;
        std::function<void(AxisRecord&)> change;
    } cases[] = {
        {"first parameter", [](AxisRecord& a) { a.MotorParameters[0].Data = 0.1; }},
        {"last parameter", [](AxisRecord& a) { a.MotorParameters[2].Data = -4; }},
        {"manufacturer", [](AxisRecord& a) { a.MotorManufacturer = "C"; }},
        {"family", [](AxisRecord& a) { a.MotorProductFamily = "F"; }},
        {"product key", [](AxisRecord& a) { a.MotorProductKey = "K"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing the blank generic motor again undoes the change of the case before, names
        // included.
        mSubSetMotorRecord(1, generic, false);
        c.change(Axis(1));
        EXPECT_FALSE(mbFctIsMotorUndefined(1));
    }
    mSubSetMotorRecord(1, generic, false);
    Axis(1).MotorParameters[3].Data = 5;  // beyond the count
    EXPECT_TRUE(mbFctIsMotorUndefined(1));
}

TEST_F(AxisData, BackupRestoresAllTenParameters) {
    // Set ahead of the motor, since storing a motor leaves these fields as they are; the backup
    // then has to carry them along with the motor data.
    Axis(1).OptPowerIndex = 2;
    Axis(1).ChkUserDefinedValue = -1;
    Axis(1).DriveVoltage = 400;
    mSubSetMotorRecord(1, Stepper(), false);
    mSubSaveMotorSelection(1);
    mSubResetAxisMotor(1);
    // Zeroed by hand, so that the 2 and 400 found later can only come from the backup.
    Axis(1).OptPowerIndex = 0;
    Axis(1).DriveVoltage = 0;

    mSubRestoreMotorSelection(1);
    const AxisRecord& a = Axis(1);
    EXPECT_TRUE(a.MotorDefined);
    EXPECT_EQ(a.MotorIdentifier, 15);
    EXPECT_EQ(a.MotorProductKey, "ST-23");
    EXPECT_EQ(a.sVoltage, "48 VDC");
    EXPECT_EQ(a.AmbTemp, 40);
    EXPECT_EQ(a.OptPowerIndex, 2);
    EXPECT_EQ(a.ChkUserDefinedValue, -1);
    EXPECT_EQ(a.DriveVoltage, 400);
    EXPECT_EQ(a.MotorDataNumber, 10);
    for (int16_t k = 0; k < 10; ++k) EXPECT_EQ(a.MotorParameters[k].Data, 1 + k) << k;

    mSubRestoreMotorSelection(2);  // the backup is not tied to an axis
    EXPECT_EQ(Axis(2).MotorProductKey, "ST-23");
    EXPECT_EQ(Axis(2).MotorParameters[9].Data, 10);

    mSubSaveMotorSelection(9);  // no such axis: the backup stays
    EXPECT_EQ(gMotorSelectionBackup.MotorProductKey, "ST-23");
}

TEST_F(AxisData, LinearOutputNeeded) {
    // Without a linear motor the chain decides, and its order matters: mechanisms 4 and 5 give a
    // linear output as {4, 5} but not as {5, 4}.
    const struct {
        const char* name;
        int16_t motor;
        std::vector<int16_t> chain;
        bool linear;
    } cases[] = {
        {"linear motor", 201, {}, true},
        {"rotary motor, no chain", 15, {}, false},
        {"leadscrew at the load", 15, {4, 5}, true},
        {"gearbox at the load", -1, {5, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mSubAddAxis(3, kRotaryAxisKind);
        // Written straight into the record, so no catalogue rows are needed for motor 201.
        Axis(3).MotorIdentifier = c.motor;
        for (int16_t t : c.chain) mSubAppendMechanism(3, t);
        EXPECT_EQ(mbFctMotorNeedsLinearOutput(3), c.linear);
        mSubDeleteAxis(3);
    }
    EXPECT_FALSE(mbFctMotorNeedsLinearOutput(9));
}

TEST_F(AxisData, SegmentFlagsAreOnAtExactlyOne) {
    AxisRecord& a = Axis(1);
    // Segment indexes 0 and 1 are valid. The flags are stored as numbers and compared with 1
    // without tolerance, so 1.0000001 reads as off.
    a.NumberOfMotionSegments = 2;
    a.Segments[0].LoadWeightApplied.Data = 1;
    a.Segments[0].ThrustForcesApplied.Data = 1.0000001;
    a.Segments[1].ThrustForcesApplied.Data = 1;
    a.Segments[2].LoadWeightApplied.Data = 1;  // one past the last segment
    EXPECT_TRUE(mbFctIsLoadWeightApplied(1, 0));
    EXPECT_FALSE(mbFctAreThrustForcesApplied(1, 0));
    EXPECT_FALSE(mbFctIsLoadWeightApplied(1, 1));
    EXPECT_TRUE(mbFctAreThrustForcesApplied(1, 1));
    EXPECT_FALSE(mbFctIsLoadWeightApplied(1, 2));
    EXPECT_FALSE(mbFctIsLoadWeightApplied(1, -1));
    EXPECT_FALSE(mbFctIsLoadWeightApplied(9, 0));
}

TEST_F(AxisData, AccessorsOfAnUnknownAxis) {
    // Starts as true so that the false expected below proves the getter wrote it.
    bool active = true;
    EXPECT_EQ(mvFctGetAmbientTemperature(9), 25);
    EXPECT_EQ(mdFctGetDriveVoltage(9), 0);
    EXPECT_EQ(mdFctGetVoltageValue(9), 0);
    EXPECT_EQ(msFctGetVoltageText(9), "");
    EXPECT_EQ(mnFctGetVoltageIndex(9), 0);
    EXPECT_EQ(mnFctGetOptPowerIndex(9), 0);
    EXPECT_EQ(mnFctGetChkUserDefinedValue(9), 0);
    // The fallback is the generic motor, 10, and not the -1 of an axis without a motor, so this
    // result can't be used to tell whether an axis exists.
    EXPECT_EQ(mnFctGetMotorIdentifier(9), 10);
    EXPECT_EQ(
        msFctGetMotorManufacturer(9) + msFctGetMotorProductFamily(9) + msFctGetMotorProductKey(9) + msFctGetDrive(9),
        "");
    EXPECT_EQ(mdFctGetJerkLimitation(9, active), 0);
    EXPECT_FALSE(active);
    // The fallbacks are not all zero or false: the brake counts as applied, and the two modes
    // below give -1.
    EXPECT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(9));
    EXPECT_EQ(mnFctGetMotionMode(9), -1);
    EXPECT_EQ(mnFctGetQuickSetupMode(9), -1);
    EXPECT_FALSE(mbFctGetQuickSetupDefined(9));
    EXPECT_EQ(mnFctGetSegmentCount(9), 0);
    EXPECT_EQ(mnFctGetLoadIdentifier(9), -1);
    EXPECT_EQ(mnFctGetLoadDataNumber(9), 0);
}

TEST_F(AxisData, AccessorsWriteAndReadTheirField) {
    mSubSetAmbientTemperature(1, 41.5);
    mSubSetDriveVoltage(1, 480);
    mSubSetVoltageIndex(1, 3);
    mSubSetOptPowerIndex(1, 1);
    mSubSetChkUserDefinedValue(1, -1);
    mSubSetAxisJerkLimitation(1, 35, true);
    mSubSetBrakeAppliedAtZeroSpeed(1, true);
    mSubSetMotionMode(1, 1);
    mSubSetQuickSetupMode(1, 2);
    // Filled directly in the record, so the matching checks below cover only the getters. The 25
    // segments are the most a record holds.
    Axis(1).dVoltage = 325;
    Axis(1).sVoltage = "230 VAC";
    Axis(1).QuickSetupDefined = true;
    Axis(1).NumberOfMotionSegments = 25;
    bool active = false;
    EXPECT_EQ(mvFctGetAmbientTemperature(1), 41.5);
    EXPECT_EQ(mdFctGetDriveVoltage(1), 480);
    EXPECT_EQ(mnFctGetVoltageIndex(1), 3);
    EXPECT_EQ(mnFctGetOptPowerIndex(1), 1);
    EXPECT_EQ(mnFctGetChkUserDefinedValue(1), -1);
    EXPECT_EQ(mdFctGetJerkLimitation(1, active), 35);
    EXPECT_TRUE(active);
    EXPECT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    EXPECT_EQ(mnFctGetMotionMode(1), 1);
    EXPECT_EQ(mnFctGetQuickSetupMode(1), 2);
    EXPECT_EQ(mdFctGetVoltageValue(1), 325);
    EXPECT_EQ(msFctGetVoltageText(1), "230 VAC");
    EXPECT_TRUE(mbFctGetQuickSetupDefined(1));
    EXPECT_EQ(mnFctGetSegmentCount(1), 25);
    EXPECT_EQ(mvFctGetAmbientTemperature(2), 25);  // the other axis is untouched
}

}  // namespace
