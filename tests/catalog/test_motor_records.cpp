// Motor records: the model parameters of one motor, the ID by product key, the catalog pick data.
#include "catalog/motor_records.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

// GoogleTest builds a new fixture object for each test, so record starts from its defaults there.
// Within a test a later read overwrites it, so its values must be checked before the next call of
// modelData.
class MotorRecords : public CatalogTest {
protected:
    // Reads a motor of Test.UDB into the member record and hands back the reader's result. The
    // rotary flag picks the source of two fields: the rotary or the linear column for inertia or
    // mass, and likewise for friction.
    bool modelData(int16_t id, bool rotary, std::string& finding) {
        return mbFctGetMotorModelData("Test.UDB", gsUserDatabases, goUserDatabases, id, record, rotary, finding);
    }
    MotorModelRecord record;
};

// The record that motorRow's values give: model column k (in hand-over order) holds k + 0.5.
MotorModelRecord expectedModelRecord(bool rotary) {
    MotorModelRecord r;
    r.MotorType = "ROTARY";
    // The order here is the column order, so moving an entry shifts the expected values. MotorKb
    // is column 2 and expects 2.5, InertiaOrForcerMass is column 6 and expects 6.5, and MotorRptc
    // is column 18 and expects 18.5.
    double* numbers[] = {&r.MotorKb,
                         &r.WindingResistance,
                         &r.MaxInductance,
                         &r.MinInductance,
                         &r.InertiaOrForcerMass,
                         &r.MotorMaxBusVoltage,
                         &r.WindingThermalResistance,
                         &r.MotorThermalResistance,
                         &r.Damping,
                         &r.FrictionOrFrictionForce,
                         &r.RatedWindingTemp,
                         &r.MaxSpeed,
                         &r.EncoderMaxSpeed,
                         &r.WindingThermalTimeConstant,
                         &r.MotorThermalTimeConstant,
                         &r.MotorPoles,
                         &r.MotorRptc};
    double v = 2.5;
    for (double* n : numbers) *n = v++;
    // After MotorRptc v stands at 19.5. The skip brings it to 25.5 for MotorMaxWindingTemp, and
    // NumberOfTurns ends at 34.5. The flags keep their defaults here; a test that sets them in the
    // row must set them in the expected record too.
    v += 6;  // the six feedback flags
    for (double* n : {&r.MotorMaxWindingTemp, &r.MotorMaxCaseTemp, &r.MotorMinCaseTemp, &r.ISat1x, &r.ISat2x, &r.ISat3x,
                      &r.TorqSatPercent2x, &r.TorqSatPercent3x, &r.SatN, &r.NumberOfTurns})
        *n = v++;
    // The linear columns have row values outside the k + 0.5 pattern. A rotary read expects 6.5
    // and 11.5 in these two fields instead.
    if (!rotary) {
        r.InertiaOrForcerMass = 2.5;    // ForcerMass
        r.FrictionOrFrictionForce = 6;  // FrictionForce
    }
    r.WindingNumber = "W1";
    r.HeatSinkType = "plate";
    r.Th_Description = "still air";
    r.Weight = 17;
    r.BrakeWeight = 0.35;
    r.BrakeInertia = 0.00012;
    return r;
}

}  // namespace

TEST_F(MotorRecords, ModelDataReadsEveryColumnIntoItsField) {
    // Both -1 and 1 must read as true. The flags not named here have to stay at their defaults for
    // the whole-record comparison to hold.
    useCatalog(motorRow({{"ID", "7"}, {"Endat", "-1"}, {"HallOnly", "1"}}));
    // The old text shows that a successful read empties the finding.
    std::string finding = "old";
    ASSERT_TRUE(modelData(7, true, finding));
    EXPECT_EQ(finding, "");
    MotorModelRecord expected = expectedModelRecord(true);
    expected.Endat = true;
    expected.HallOnly = true;
    EXPECT_EQ(record, expected);

    // The same row read as linear differs from the rotary result in the two fields for mass and
    // friction only.
    ASSERT_TRUE(modelData(7, false, finding));
    expected = expectedModelRecord(false);
    expected.Endat = true;
    expected.HallOnly = true;
    EXPECT_EQ(record, expected);
}

TEST_F(MotorRecords, MotorIdMinusOneReadsTheFirstRowOfTheTable) {
    // The first row has the higher ID, so the test tells the first row (0.32) from the row with
    // the lowest ID (0.5).
    useCatalog(motorRow({{"ID", "9"}, {"ProductKey", "'First'"}, {"MotorKb", "0.32"}}) +
               motorRow({{"ID", "1"}, {"ProductKey", "'Second'"}, {"MotorKb", "0.5"}}));
    std::string finding;
    ASSERT_TRUE(modelData(-1, true, finding));
    EXPECT_EQ(record.MotorKb, 0.32);
    ASSERT_TRUE(modelData(1, true, finding));
    EXPECT_EQ(record.MotorKb, 0.5);
}

TEST_F(MotorRecords, AMotorThatCannotBeReadIsStoppedWithAFindingAndAClearedRecord) {
    // The values go into the SQL as literals: a text brings its own single quotes, while a bare
    // NULL makes the column empty.
    useCatalog(motorRow({{"ID", "1"}, {"ProductKey", "'Lin-1'"}, {"Inertia", "NULL"}}) +
               motorRow({{"ID", "2"}, {"ProductKey", "'K2'"}, {"Th_Description", "NULL"}}) +
               motorRow({{"ID", "3"}, {"ProductKey", "'K3'"}, {"WindingResistance", "'high'"}}) +
               motorRow({{"ID", "4"}, {"ProductKey", "NULL"}, {"ISat2x", "NULL"}}));
    struct Case {
        const char* what;
        int16_t id;
        bool rotary;
        bool ok;
        const char* finding;
    };
    // The first two cases read the same row. Its empty Inertia stops the rotary read but not the
    // linear one, which takes ForcerMass. A finding names the motor by key and ID, or by ID alone
    // when the key is NULL, as for motor 4.
    const std::vector<Case> cases = {
        {"linear motor without inertia", 1, false, true, ""},
        {"the same motor read as rotary", 1, true, false,
         "Motor Lin-1 (ID 1) of Test.UDB: the column Inertia is empty."},
        {"an empty reference text", 2, true, false, "Motor K2 (ID 2) of Test.UDB: the column Th_Description is empty."},
        {"a text in a number column", 3, true, false,
         "Motor K3 (ID 3) of Test.UDB: the column WindingResistance holds \"high\", which is not a number."},
        {"no product key", 4, true, false, "Motor ID 4 of Test.UDB: the column ISat2x is empty."},
        {"an unknown motor", 99, true, false, "No motor of Test.UDB has the ID 99."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this stale value, a failed read that left the record untouched could still
        // compare equal to a default record.
        record.MotorType = "stale";
        std::string finding;
        EXPECT_EQ(modelData(c.id, c.rotary, finding), c.ok);
        EXPECT_EQ(finding, c.finding);
        if (!c.ok) {
            EXPECT_EQ(record, MotorModelRecord{});
        }
    }
    // The last case is the unknown motor 99, so the record is cleared here, and a cleared number
    // is 0.
    EXPECT_EQ(record.InertiaOrForcerMass, 0);
}

TEST_F(MotorRecords, ModelDataOfACatalogWithoutTheTableOrNotOpen) {
    useCatalog("", "Other.UDB");
    // This table has a row but just two of the columns. The motor is found and can be named in the
    // finding, and the read then stops at MotorType, the first model column.
    makeCatalog("Bare.UDB",
                "CREATE TABLE MotorData (ID INTEGER, ProductKey TEXT); INSERT INTO MotorData VALUES (1, 'K');", false);
    openUserCatalogs({"Other.UDB", "Bare.UDB"});
    std::string finding;
    EXPECT_FALSE(mbFctGetMotorModelData("Bare.UDB", gsUserDatabases, goUserDatabases, 1, record, true, finding));
    EXPECT_EQ(finding, "Motor K (ID 1) of Bare.UDB: the column MotorType is missing.");
    // Servos.UDB was not among the opened catalogs, which gives a finding of its own, distinct
    // from a missing column.
    EXPECT_FALSE(mbFctGetMotorModelData("Servos.UDB", gsUserDatabases, goUserDatabases, 1, record, true, finding));
    EXPECT_EQ(finding, "The catalog database Servos.UDB is not open.");
    // The finding argument may be left out; the result is still false.
    EXPECT_FALSE(mbFctGetMotorModelData("Bare.UDB", gsUserDatabases, goUserDatabases, 1, record, true));
}

TEST_F(MotorRecords, MotorByProductKey) {
    // Two rows share the key CSM-1. The expected ID 5 belongs to the row inserted first, not to
    // the lowest ID, and MotorFamily plays no part in the lookup.
    useCatalog(motorRow({{"ID", "5"}, {"ProductKey", "'CSM-1'"}, {"MotorFamily", "2"}}) +
               motorRow({{"ID", "3"}, {"ProductKey", "'CSM-1'"}, {"MotorFamily", "1"}}) +
               motorRow({{"ID", "8"}, {"ProductKey", "'O''Key \"8\"'"}}) +
               motorRow({{"ID", "40000"}, {"ProductKey", "'Big'"}}) +
               motorRow({{"ID", "NULL"}, {"ProductKey", "'NoId'"}}));
    struct Case {
        const char* key;
        int16_t id;
    };
    // The lookup ignores case and returns 0 when it has no usable ID. 40000 exceeds the int16_t
    // maximum of 32767, so Big gives 0 rather than a wrapped number. O'Key is passed as plain
    // text, without the doubled apostrophe of the SQL literal above.
    for (const Case& c : std::vector<Case>{
             {"CSM-1", 5}, {"csm-1", 5}, {"O'Key \"8\"", 8}, {"Unknown", 0}, {"Big", 0}, {"NoId", 0}, {"", 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(mnFctGetMotorByProductKey("Test.UDB", gsUserDatabases, goUserDatabases, c.key), c.id);
    }
    EXPECT_EQ(mnFctGetMotorByProductKey("Missing.UDB", gsUserDatabases, goUserDatabases, "CSM-1"), 0);
}

TEST_F(MotorRecords, GearMotorDataOfAPickedMotor) {
    // The rows G05, G10 and G20 name no family and are found under CSP, so motorRow's default is
    // family 1. M1 is moved to family 2, CSM.
    useCatalog(R"sql(
INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');
INSERT INTO MotorFamilies VALUES (1, 'CSP', 1, 12), (2, 'CSM', 1, 12);
INSERT INTO Drives (ID, Name, MotorID) VALUES (4, 'CDA-230-03', 1);
)sql" +
               motorRow({{"ID", "1"},
                         {"ProductKey", "'G05'"},
                         {"StandardDrive", "4"},
                         {"MaxSpeed", "83.33"},
                         {"Inertia", "2.6e-5"},
                         {"GearRatio", "5"},
                         {"GearInertia", "8e-6"}}) +
               motorRow({{"ID", "2"}, {"ProductKey", "'G10'"}, {"StandardDrive", "0"}, {"Comment", "''"}}) +
               motorRow({{"ID", "3"}, {"ProductKey", "'G20'"}, {"StandardDrive", "9"}, {"Kt", "NULL"}}) +
               motorRow({{"ID", "4"}, {"ProductKey", "'M1'"}, {"MotorFamily", "2"}}));
    CatalogMotorRecord m;
    // Manufacturer, family and key are all given in lower case and must still match.
    ASSERT_TRUE(mbFctGetGearMotorData("Test.UDB", gsUserDatabases, goUserDatabases, "corvane", "csp", "g05", m));
    CatalogMotorRecord expected;
    expected.DriveName = "CDA-230-03";
    expected.StandardDrive = 4;
    expected.MaxSpeed = 83.33;
    // Both torques and Kt are not set in the G05 row, so these are motorRow's defaults.
    expected.NominalTorque = 1.3;
    expected.MaxTorque = 4.2;
    expected.Inertia = 2.6e-5;
    expected.Kt = 0.28;
    expected.Weight = 17;
    expected.BrakeInertia = 0.00012;
    expected.BrakeWeight = 0.35;
    expected.GearRatio = 5;
    expected.GearInertia = 8e-6;
    expected.Comment = "a comment";
    EXPECT_EQ(m, expected);

    // No standard drive: "-"; an empty comment stays empty.
    ASSERT_TRUE(mbFctGetGearMotorData("Test.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSP", "G10", m));
    EXPECT_EQ(m.DriveName, "-");
    EXPECT_EQ(m.Comment, "");
    EXPECT_EQ(m.Kt, 0.28);

    // A standard drive that Drives does not hold gives no name; an empty value leaves its field 0.
    ASSERT_TRUE(mbFctGetGearMotorData("Test.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSP", "G20", m));
    // StandardDrive 0 gives "-", but 9 points to no row of Drives and gives an empty name while
    // the number is kept.
    EXPECT_EQ(m.DriveName, "");
    EXPECT_EQ(m.StandardDrive, 9);
    // The previous read left 0.28 in the same record, so 0 shows that the field is reset and not
    // carried over.
    EXPECT_EQ(m.Kt, 0);
    EXPECT_EQ(m.Inertia, 6.5);

    // A key of another family, or an unknown manufacturer: not found, the record cleared.
    EXPECT_FALSE(mbFctGetGearMotorData("Test.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSP", "M1", m));
    EXPECT_EQ(m, CatalogMotorRecord{});
    EXPECT_FALSE(mbFctGetGearMotorData("Test.UDB", gsUserDatabases, goUserDatabases, "Nobody", "CSP", "G05", m));
    EXPECT_FALSE(mbFctGetGearMotorData("Missing.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSP", "G05", m));
}

// The conversion needs no open catalog: it works on the record and the arguments alone.
TEST_F(MotorRecords, CandidateOfACatalogPick) {
    CatalogMotorRecord m;
    m.DriveName = "CDA-230-03";
    m.StandardDrive = 4;
    m.MaxSpeed = 100;
    m.NominalTorque = 0.64;
    m.MaxTorque = 2.05;
    m.Inertia = 2.6e-5;
    m.Kt = 0.2777;
    m.Weight = 10.8;
    m.BrakeInertia = 6e-6;
    m.BrakeWeight = 2.94;
    m.GearRatio = 5;
    m.GearInertia = 8e-6;
    m.Comment = "not carried";
    // The names, the key and the motor type 12 come from the arguments, the drive name and the
    // numbers from the record. The standard drive's number 4 is not carried over.
    const RotaryCandidateRecord c = mFctCandidateFromCatalogMotor(m, "Corvane", "CSP", "CSP-060-064-G05-230", 12);
    RotaryCandidateRecord expected;
    expected.ManufacturerName = "Corvane";
    expected.FamilyName = "CSP";
    expected.ProductKey = "CSP-060-064-G05-230";
    expected.DriveName = "CDA-230-03";
    expected.MotorTypeID = 12;
    expected.NominalTorque = 0.64;
    expected.MaxTorque = 2.05;
    expected.Inertia = 2.6e-5;
    expected.MaxSpeed = 100;
    expected.Kt = 0.2777;
    expected.Weight = 10.8;
    expected.BrakeInertia = 6e-6;
    expected.BrakeWeight = 2.94;
    expected.GearRatio = 5;
    expected.GearInertia = 8e-6;
    EXPECT_EQ(c, expected);  // no database, voltage, ids or flags
}
