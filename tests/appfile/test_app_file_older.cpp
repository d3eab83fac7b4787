// Files of older editions and short records: missing columns and tables, rows that end early,
// the linear-motor weight and the actuator inertia factor added on opening.
#include "app_file_fixture.h"
#include "calc/stacking.h"

using appfile_test::AxisSpec;

namespace {

// Makes files as an older edition would have left them: a test builds an application, saves it,
// takes columns, rows or values away with SQL and opens the result. The checks then read the
// global state that mbFctReadAppFile filled. Gaps of this kind do not refuse the file; they yield
// the values of a new axis, an empty record or a parameter added on opening.
class OlderFile : public AppFileFixture {
protected:
    // Returns the path of the saved file. A test that calls this a second time resets the
    // calculation state first, so that the axes of the file it has just opened do not mix with the
    // new ones.
    std::string Saved(const std::vector<AxisSpec>& specs) {
        appfile_test::BuildApplication(specs);
        return SaveAndClear();
    }
};

}  // namespace

TEST_F(OlderFile, MissingAxisColumnsTakeTheValuesOfANewAxis) {
    const std::string file = Saved({{1, false, {kMechDisk}, 1, 0, 0}, {2, false, {}, 0, 0, 0}});
    // Only the second axis loses its description; the first keeps one, so a value carried over
    // from row to row would show.
    std::string sql = "UPDATE AxisData SET Description = NULL WHERE rowid = 2;";
    for (const char* column :
         {"VoltageIndex", "AmbTemp", "CboSelIndex0", "CboSelIndex1", "CboSelIndex2", "CboSelIndex3", "CboSelIndex4",
          "CboSelIndex5", "TabMainCurrTab", "RowIndex", "AppliedLoad", "ThrustForce", "Angle"})
        sql += std::string("ALTER TABLE AxisData DROP COLUMN ") + column + ";";
    appfile_test::Exec(file, sql);

    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(Axis(1).Description, "Axis title 1");
    // No value of the first axis passes to the second.
    EXPECT_EQ(Axis(2).Description, "");
    // Ambient temperature is the one default here that is neither zero nor empty.
    for (int16_t number : {1, 2}) {
        const AxisRecord& a = Axis(number);
        EXPECT_EQ(a.VoltageIndex, 0);
        EXPECT_EQ(a.AmbTemp, 25);
        EXPECT_EQ(a.CboSelIndex, (std::array<int16_t, kActuatorChoiceCount>{}));
        EXPECT_EQ(a.TabMainCurrTab, 0);
        EXPECT_EQ(a.RowIndex, 0);
        EXPECT_EQ(a.AppliedLoad, "");
        EXPECT_EQ(a.ThrustForce, "");
        EXPECT_EQ(a.Angle, "");
    }
    EXPECT_EQ(Axis(2).DriveVoltage, 400.75 + 2);  // columns still there are read
}

TEST_F(OlderFile, ActuatorPickerColumnsIgnoreBadValues) {
    const std::string file = Saved({{1, false, {}, 0, 0, 0}});
    // 70000 does not fit in 16 bits and 'x' is no number, yet neither refuses the file, unlike the
    // motor identifier of 40000 in the refusal tests.
    appfile_test::Exec(file, "UPDATE AxisData SET RowIndex = 70000, CboSelIndex1 = 'x', Angle = NULL");
    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_EQ(Axis(1).RowIndex, 0);
    EXPECT_EQ(Axis(1).CboSelIndex[1], 0);
    // The column after the bad one is still read: each picker column falls back on its own, while
    // the stacking values stop at the first gap.
    EXPECT_EQ(Axis(1).CboSelIndex[2], 3);
    EXPECT_EQ(Axis(1).Angle, "");
}

TEST_F(OlderFile, StackingValuesAreTakenUpToTheFirstOneMissing) {
    struct Case {
        const char* sql;
        int16_t numberOfAxes;
        std::array<double, kStackingPositions> weights;
        std::array<int16_t, kStackingPositions> cboIndex;
    };
    // Weights are taken first, then the selections, and the first gap ends both. With AxisWeight3
    // missing, weights 6 and 7 stay and no selection is taken; with CboIndex2 missing, all weights
    // and the first selection stay. Column names count from 1, so AxisWeight3 is weights[2]. The
    // number of axes survives such gaps and is 0 only without the table or its row.
    const Case cases[] = {
        {"", 2, {6, 7, 8, 0, 0}, {2, 1, 0, 0, 0}},
        {"DROP TABLE MultiAxes", 0, {}, {}},
        {"DELETE FROM MultiAxes", 0, {}, {}},
        {"UPDATE MultiAxes SET AxisWeight3 = NULL", 2, {6, 7, 0, 0, 0}, {}},
        {"ALTER TABLE MultiAxes DROP COLUMN CboIndex2", 2, {6, 7, 8, 0, 0}, {2, 0, 0, 0, 0}},
        {"UPDATE MultiAxes SET CboIndex1 = 'two'", 2, {6, 7, 8, 0, 0}, {}},
        // A position naming an axis the file does not hold becomes "not selected".
        {"UPDATE MultiAxes SET CboIndex2 = 4", 2, {6, 7, 8, 0, 0}, {2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        mSubResetCalcState();
        appfile_test::BuildApplication({{1, false, {}, 0, 0, 0}, {2, true, {}, 0, 0, 0}});
        gnNumberOfAxes = 2;
        gdAxisWeight = {6, 7, 8, 0, 0};
        gnCboIndex = {2, 1, 0, 0, 0};
        const std::string file = SaveAndClear();
        appfile_test::Exec(file, c.sql);
        // Values that no case expects, so a position the read skips without clearing it would show
        // as 9.
        gnNumberOfAxes = 5;
        gdAxisWeight.fill(9);
        gnCboIndex.fill(9);
        ASSERT_TRUE(mbFctReadAppFile(file));
        EXPECT_TRUE(presenter.shown.empty());
        EXPECT_EQ(gnNumberOfAxes, c.numberOfAxes);
        EXPECT_EQ(gdAxisWeight, c.weights);
        EXPECT_EQ(gnCboIndex, c.cboIndex);
        // Damage to the stacking table does not cost the axes themselves.
        EXPECT_NE(mFctFindAxis(2), nullptr);
    }
}

TEST_F(OlderFile, AxisWithoutMotorRowsHasNoMotor) {
    appfile_test::BuildApplication({{1, false, {}, 0, 0, 0}, {2, false, {}, 3, 0, 0}});
    // The flags are set against the row counts: axis 1 claims a motor but has no motor rows, axis
    // 2 denies one but has three.
    Axis(1).MotorIdentifier = kMotorDcServoBrushless;
    Axis(1).MotorDefined = true;
    Axis(1).MotorManufacturer = "Maker";
    Axis(1).Drive = "D1";
    Axis(2).MotorDefined = false;
    const std::string file = SaveAndClear();
    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_FALSE(Axis(1).MotorDefined);
    EXPECT_EQ(Axis(1).MotorIdentifier, kMotorNone);
    EXPECT_EQ(Axis(1).MotorManufacturer, "");
    EXPECT_EQ(Axis(1).Drive, "");
    // The rows decide: three motor rows make a motor.
    EXPECT_TRUE(Axis(2).MotorDefined);
    EXPECT_EQ(Axis(2).MotorDataNumber, 3);
}

TEST_F(OlderFile, LinearMotorWithoutWeightGetsItInTheCurrentWeightUnit) {
    // Weight units of the test: N (metric default, basic), kg (metric), lb (English default).
    gUnitList = {{51, 11, "M", "N", true, true}, {49, 11, "M", "kg", false, false}, {53, 11, "EE", "lb", true, false}};
    gnUnitListCount = 3;
    gConversionFactors = {{49, 51, 9.80665}, {53, 51, 4.4482216152605}};
    gnConversionFactorCount = 2;
    struct Case {
        int16_t units, metricPosition;
        int16_t unitId;
        double factor;
        const char* text;
    };
    // A position of -1 means no choice was made and takes the default of the unit system, N for
    // metric and lb for English; position 1 picks kg.
    const Case cases[] = {{1, -1, 51, 1.0, "N"}, {1, 1, 49, 9.80665, "kg"}, {0, -1, 53, 4.4482216152605, "lb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mSubResetCalcState();
        gnUnits = 1;
        // Axis 1 is linear with six motor rows and needs the weight; axis 2 is linear and already
        // has seven; axis 3 is not linear.
        appfile_test::BuildApplication({{1, true, {}, 6, 0, 0}, {2, true, {}, 7, 0, 0}, {3, false, {}, 6, 0, 0}});
        // Copied before saving, since the records are replaced when the file is read.
        const ParameterRecord motor5 = Axis(1).MotorParameters[5];
        const ParameterRecord stored6 = Axis(2).MotorParameters[6];
        const std::string file = SaveAndClear();

        // Units are switched only after saving, so the added row follows the settings at opening,
        // not those at saving.
        gnUnits = c.units;
        gnMWeight = c.metricPosition;
        gnEEWeight = -1;
        ASSERT_TRUE(mbFctReadAppFile(file));
        const AxisRecord& a = Axis(1);
        EXPECT_EQ(a.MotorDataNumber, 7);
        EXPECT_TRUE(a.MotorDefined);
        EXPECT_EQ(a.MotorParameters[5], motor5);
        ParameterRecord weight;
        weight.Data = 0;
        weight.UnitType = 11;
        weight.UnitID = c.unitId;
        weight.Factor = c.factor;
        weight.Status = 1;
        weight.TextID = 50;
        weight.UnitText = c.text;
        weight.HelpID = 0;
        EXPECT_EQ(a.MotorParameters[6], weight);
        // The chosen weight units are settings: a default is looked up, not written back.
        EXPECT_EQ(gnMWeight, c.metricPosition);
        EXPECT_EQ(gnEEWeight, -1);
        // Seven rows are read as stored; another motor type keeps its six.
        EXPECT_EQ(Axis(2).MotorDataNumber, 7);
        EXPECT_EQ(Axis(2).MotorParameters[6], stored6);
        EXPECT_EQ(Axis(3).MotorDataNumber, 6);
    }
}

TEST_F(OlderFile, MotorRowsOfALinearMotorMakeALinearAxis) {
    const std::string file = Saved({{1, false, {}, 6, 0, 0}});
    // The six motor rows come first in DataType, so this changes all of them and nothing else. The
    // axis record itself still describes a motor that is not linear; the rows win, and the missing
    // weight is then added as the seventh parameter.
    appfile_test::Exec(file, "UPDATE DataType SET MechanismID = 201 WHERE rowid <= 6");
    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_EQ(Axis(1).MotorIdentifier, kMotorLinear);
    EXPECT_EQ(Axis(1).MotorDataNumber, 7);
    EXPECT_EQ(Axis(1).MotionMode, 0);  // as stored
}

TEST_F(OlderFile, ActuatorWithElevenParametersGetsItsInertiaFactor) {
    appfile_test::BuildApplication(
        {{1, false, {kMechCorvaneActuator, kMechCorvaneGear}, 1, 0, 0}, {2, false, {kMechCorvaneActuator}, 2, 1, 1}});
    // Only an actuator with exactly 11 parameters is completed. The gear gets the same count to
    // show that the kind of mechanism matters too.
    for (MechanismRecord* m : {&Axis(1).Mechanisms[0], &Axis(1).Mechanisms[1]}) m->DataNumber = 11;
    const AxisRecord first = Axis(1);
    const AxisRecord second = Axis(2);
    const std::string file = SaveAndClear();

    ASSERT_TRUE(mbFctReadAppFile(file));
    const MechanismRecord& actuator = Axis(1).Mechanisms[0];
    EXPECT_EQ(actuator.DataNumber, 12);
    EXPECT_EQ(actuator.Parameters[0], first.Mechanisms[0].Parameters[0]);
    // The factor goes in at index 1 and moves the rest up by one: stored parameter 1 becomes 2 and
    // stored parameter 10 becomes 11, which makes 12 in all.
    for (int16_t j = 1; j < 11; ++j) EXPECT_EQ(actuator.Parameters[j + 1], first.Mechanisms[0].Parameters[j]) << j;
    ParameterRecord factor;
    factor.Data = 0.0003;
    factor.UnitType = -1;
    factor.UnitID = -1;
    factor.Factor = 1;
    factor.Status = 1;
    factor.TextID = 634;
    factor.HelpID = 0;
    EXPECT_EQ(actuator.Parameters[1], factor);
    // A gear reducer of eleven and an actuator of fourteen are read as stored; the rows of
    // the next axis are found where they are.
    EXPECT_EQ(Axis(1).Mechanisms[1].DataNumber, 11);
    for (int16_t j = 0; j < 11; ++j) EXPECT_EQ(Axis(1).Mechanisms[1].Parameters[j], first.Mechanisms[1].Parameters[j]);
    appfile_test::ExpectSameAxis(second, Axis(2));
}

TEST_F(OlderFile, RowsEndingEarlyLeaveTheRecordsOfANewAxis) {
    // DataType ends four rows early: the last quick-setup records stay empty.
    std::string file = Saved({{1, false, {}, 2, 0, 1}});
    appfile_test::Exec(file, "DELETE FROM DataType WHERE rowid > (SELECT max(rowid) - 4 FROM DataType)");
    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_TRUE(presenter.shown.empty());
    // Two motor rows and seven more come before the six quick-setup rows, 15 in all. Without the
    // last four, 11 remain, and the eleventh is quick-setup record 1, numbered from 0.
    EXPECT_EQ(Axis(1).QuickSetupParameters[1], appfile_test::Param(1000 + 2 + 7 + 1));
    for (int16_t q = 2; q < 6; ++q) EXPECT_EQ(Axis(1).QuickSetupParameters[q], ParameterRecord{}) << q;

    // MechData ends early: the second mechanism stays an empty record without parameters.
    mSubResetCalcState();
    file = Saved({{1, false, {kMechDisk, kMechCoupling}, 0, 0, 0}});
    appfile_test::Exec(file, "DELETE FROM MechData WHERE rowid = 2");
    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_TRUE(presenter.shown.empty());
    // The count comes from the axis row, which still says two; the missing row does not lower it.
    ASSERT_EQ(Axis(1).NumberOfMechanisms, 2);
    EXPECT_EQ(Axis(1).Mechanisms[0].Identifier, kMechDisk);
    EXPECT_EQ(Axis(1).Mechanisms[0].DataNumber, 14);
    EXPECT_EQ(Axis(1).Mechanisms[1].Identifier, -1);
    EXPECT_EQ(Axis(1).Mechanisms[1].DataNumber, 0);
}
