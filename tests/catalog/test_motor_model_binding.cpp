// The motor model binding against a recording fake of the library: what it derives from a
// catalog row and sends, the fixed sequence of one pair, drive clamping, the profile arrays, the
// curve sampler, the supply choice and the collected messages.
#include "catalog/motor_model_binding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/axis_data.h"
#include "calc/motion_segments.h"
#include "catalog/motor_from_candidate.h"
#include "core/message_box.h"
#include "recording_model.h"
#include "search_fixture.h"

using namespace search_test;
using calc_test::kOunceInch;

namespace {

// The servo catalog: motor 1 of the fixture's motorRow (model column k holds k + 0.5), motor 2
// whose encoder is slower than its MaxSpeed, three drives.
std::string servoCatalog() {
    return "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
           "INSERT INTO MotorFamilies VALUES (1, 'CSM', 1, 12);\n" +
           catalog_test::motorRow({{"IncEncFeedback", "-1"}, {"Sincos", "-1"}}) +
           catalog_test::motorRow({{"ID", "2"}, {"ProductKey", "'K2'"}, {"EncoderMaxSpeed", "10"}}) +
           catalog_test::driveRow("D1", 230, "VAC", 3, 9, 1) + catalog_test::driveRow("D2", 230, "VAC", 6, 18, 2) +
           catalog_test::driveRow("D3", 48, "VDC", 10, 30, 3, "SIXSTATE");
}

std::string linearCatalog() {
    return "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
           "INSERT INTO MotorFamilies VALUES (1, 'CLF', 1, 201);\n" +
           catalog_test::motorRow({{"MotorType", "'LINEAR'"}}) + catalog_test::driveRow("L1", 230, "VAC", 6, 18, 1);
}

class Binding : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        makeCatalog(kServoCatalog, servoCatalog());
        makeCatalog(kLinearCatalog, linearCatalog());
        openUserCatalogs({kServoCatalog, kLinearCatalog});
        BuildRotaryAxis();
        BuildLinearAxis();
    }
    MotorModelBinding make(bool rotary) {
        auto fake = std::make_unique<RecordingModel>();
        model = fake.get();
        return MotorModelBinding(rotary, rotary ? kRotaryAxis : kLinearAxis, std::move(fake));
    }
    RecordingModel* model = nullptr;
};

std::vector<double> numbers(const RecordingModel::Call* c) { return c ? c->numbers : std::vector<double>{}; }

}  // namespace

TEST_F(Binding, MotorHandOverDerivesTheModelUnitsFromTheCatalogRow) {
    MotorModelBinding binding = make(true);
    binding.AmbientTemperatureText = "40.";
    int16_t id = 1;
    binding.DLLSubSendMotorParameters(id);
    // Kb, Rm, (4.5 + 5.5) / 2000, Vm, 6.5 x 141.612, 8.5 + 9.5, 8.5, Bm, Tfm, Twr, Tamb,
    // min(13.5, 14.5) x 60, Np, 1, 0, 100, Rptc, 0, 3, 3, the max torque factor 20.
    const std::vector<double> motor = {2.5, 3.5,  0.005, 7.5, 6.5 * 141.612, 18,   8.5, 10.5, 11.5, 12.5, 40,
                                       810, 17.5, 1,     0,   100,           18.5, 0,   3,    3,    20};
    ASSERT_NE(model->last("SetMotorParameters"), nullptr);
    const auto sent = numbers(model->last("SetMotorParameters"));
    ASSERT_EQ(sent.size(), motor.size());
    for (std::size_t i = 0; i < motor.size(); ++i) EXPECT_NEAR(sent[i], motor[i], 1e-9) << "argument " << i;
    EXPECT_EQ(model->last("SetMotorParameters")->text, "ROTARY");
    EXPECT_EQ(numbers(model->last("SetMotFeedbackComp")), (std::vector<double>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(numbers(model->last("SetThermalControls")), (std::vector<double>{1, 0}));
    EXPECT_EQ(numbers(model->last("SetThermalParameters")), (std::vector<double>{18, 8.5, 15.5 * 60, 16.5 * 60}));
    EXPECT_EQ(numbers(model->last("SetTemperatureLimits")), (std::vector<double>{12.5, 40, 25.5, 26.5, 27.5}));
    EXPECT_EQ(numbers(model->last("SetThermalConditions")), (std::vector<double>{0, 0, 0, 0, 40}));
    EXPECT_EQ(numbers(model->last("SetDtRatio")), (std::vector<double>{20}));
    EXPECT_EQ(numbers(model->last("SetMagneticSaturationParms")),
              (std::vector<double>{28.5, 29.5, 30.5, 31.5, 32.5, 33.5, 34.5}));
    EXPECT_EQ(model->count("SetMotorTypeString"), 0u);  // rotary: the type goes with the motor
    // The ambient box is normalised and the axis takes its value.
    EXPECT_EQ(binding.AmbientTemperatureText, "40");
    EXPECT_EQ(mvFctGetAmbientTemperature(kRotaryAxis), 40);

    // The encoder limits motor 2: 10 x 60.
    id = 2;
    binding.DLLSubSendMotorParameters(id);
    EXPECT_NEAR(numbers(model->last("SetMotorParameters"))[11], 600, 1e-9);
}

TEST_F(Binding, LinearMotorKeepsMassFrictionAndSpeedAndSendsItsType) {
    MotorModelBinding binding = make(false);
    int16_t id = 1;
    binding.DLLSubSendMotorParameters(id);
    const auto sent = numbers(model->last("SetMotorParameters"));
    ASSERT_EQ(sent.size(), 21u);
    EXPECT_EQ(sent[4], 2.5);    // ForcerMass, unconverted
    EXPECT_EQ(sent[8], 6.0);    // FrictionForce
    EXPECT_EQ(sent[11], 13.5);  // min(MaxSpeed, EncoderMaxSpeed), m/s
    ASSERT_NE(model->last("SetMotorTypeString"), nullptr);
    EXPECT_EQ(model->last("SetMotorTypeString")->text, "LINEAR");
}

TEST_F(Binding, DriveIndexIsClampedIntoTheTableAndWrittenBack) {
    MotorModelBinding binding = make(true);
    struct Case {
        int16_t index, written;
        double ir;
    };
    for (const Case c : {Case{0, 1, 3}, Case{2, 2, 6}, Case{7, 3, 10}, Case{-4, 1, 3}}) {
        int16_t index = c.index;
        EXPECT_EQ(binding.DLLFctSendDriveParameters(index), 3);
        EXPECT_EQ(index, c.written) << "index " << c.index;
        EXPECT_EQ(numbers(model->last("SetDriveParameters"))[4], c.ir) << "index " << c.index;
    }
    // Vs the default DC bus, VsMaxAmpDC, VsMinAmpDC, 16 kHz x 1000, currents, powers; the
    // voltage-limit model before and after.
    int16_t one = 1;
    model->calls.clear();
    binding.DLLFctSendDriveParameters(one);
    EXPECT_EQ(model->names(), (std::vector<std::string>{"SetDriveVLModelString", "SetDriveParameters",
                                                        "SetAmpFeedbackComp", "SetDriveVLModelString"}));
    EXPECT_EQ(numbers(model->last("SetDriveParameters")),
              (std::vector<double>{325, 360, 140, 16000, 3, 9, 1000, 3000}));
    EXPECT_EQ(numbers(model->last("SetAmpFeedbackComp")), (std::vector<double>{1, 0, 0, 1, 1, 0}));
}

TEST_F(Binding, EmptyDriveTableSendsTheClearedDriveAndLeavesTheFindingToTheModel) {
    makeCatalog(kServoCatalog, "DELETE FROM AmplifierDataTable", false);
    MotorModelBinding binding = make(true);
    std::string failure;
    int16_t id = 1;
    ASSERT_TRUE(binding.mbFctSendMotorParameters(kServoCatalog, id, failure));
    model->calls.clear();
    int16_t index = 2;
    EXPECT_EQ(binding.DLLFctSendDriveParameters(index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(model->names(), (std::vector<std::string>{"SetDriveVLModelString", "SetDriveParameters",
                                                        "SetAmpFeedbackComp", "SetDriveVLModelString"}));
    EXPECT_EQ(model->last("SetDriveVLModelString")->text, "");
    EXPECT_EQ(numbers(model->last("SetDriveParameters")), std::vector<double>(8, 0.0));
    EXPECT_EQ(numbers(model->last("SetAmpFeedbackComp")), std::vector<double>(6, 0.0));
    EXPECT_TRUE(boxes.boxes.empty());

    // The model refuses the empty voltage-limit model: the pair is not judged on the drive before.
    model->knownVoltageLimitModel = false;
    model->calls.clear();
    PairTestResult result;
    int16_t drive = 1;
    binding.mSubTestDrive(drive, true, result);
    EXPECT_FALSE(result.Tested);
    EXPECT_EQ(model->count("SetDriveParameters"), 1u);
    EXPECT_EQ(model->count("PretestLimits"), 0u);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Binding, SupplyChoiceSetsTheBusVoltageOfTheDrive) {
    MotorModelBinding binding = make(true);
    struct Case {
        const char* what;
        int16_t index;
        bool userDefined, ac;
        const char* voltage;
        double bus;
        int16_t kind;
        const char* text;
    };
    const Case cases[] = {
        {"Default: the drive's own DC bus", 0, false, true, "230", 325, kSupplyDefault, "230 VAC"},
        {"230 VAC", 6, false, true, "230", 230 * 1.414, kSupplyAC, "230 VAC"},
        {"24 VDC", 1, false, true, "230", 24, kSupplyDC, "24  VDC"},
        {"user-defined 60 V DC", 0, true, false, "60", 60, kSupplyDC, "230 VAC"},
        {"user-defined 120 V AC beside the list's 48 VDC", 2, true, true, "120", 120 * 1.414, kSupplyAC, "48  VDC"},
    };
    for (const Case& c : cases) {
        binding.Supply = {c.index, c.userDefined, c.ac, c.voltage};
        int16_t drive = 1;
        binding.DLLFctSendDriveParameters(drive);
        EXPECT_NEAR(numbers(model->last("SetDriveParameters"))[0], c.bus, 1e-9) << c.what;
        int16_t kind = -1;
        binding.mdFctDetermineAmpVoltage(230, kind);
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(binding.msFctGetAmpVoltage("230 VAC"), c.text) << c.what;
    }
}

TEST_F(Binding, DriveCheckNeedsTheBusStrictlyInsideTheDriveRangeAndItsUnits) {
    MotorModelBinding binding = make(true);
    struct Case {
        const char* what;
        SupplyChoice supply;
        int16_t drive;
        bool accepted;
    };
    // Drives 1 and 2: 230 VAC, DC range 140 to 360; drive 3: 48 VDC, the same DC range.
    const Case cases[] = {
        {"the default supply fits every drive", {0, false, true, "0"}, 3, true},
        {"230 VAC is 325.22 V DC on a VAC drive", {6, false, true, ""}, 1, true},
        {"230 VAC on a VDC drive", {6, false, true, ""}, 3, false},
        {"400 VAC is 565.6 V DC, above 360", {7, false, true, ""}, 1, false},
        {"user-defined 140 V DC: the lower limit itself fails", {0, true, false, "140"}, 3, false},
        {"user-defined 141 V DC on the VDC drive", {0, true, false, "141"}, 3, true},
    };
    for (const Case& c : cases) {
        binding.Supply = c.supply;
        int16_t drive = c.drive;
        EXPECT_EQ(binding.mbFctCheckAmpVoltage(drive), c.accepted) << c.what;
    }
}

TEST_F(Binding, ProfileArraysCarryTheDemandWithoutTheMotorsOwnInertiaAndAnEndMark) {
    MotorModelBinding binding = make(true);
    // A motor in the axis: its rotor must not reach the model's profile, which adds it itself.
    RotaryCandidateRecord motor;
    motor.Inertia = 2.6e-5;
    motor.MaxSpeed = 100;
    mSubSetMotorFromRotaryResult(kRotaryAxis, motor, false);
    gdMinTorqueFactor = 1.5;
    int16_t axis = kRotaryAxis;
    binding.DLLSubSendTSProfile(axis);
    const RecordingModel::Call* call = model->last("setArrays");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->numbers.size(), 4u * 21 + 1);
    EXPECT_EQ(call->text, "Rotary");
    const double load = kTwoPi * 200 * kLoadInertia / kOunceInch;  // oz-in
    const std::vector<double> torque = {load, 0, -load, 0, 0};
    const std::vector<double> time = {0.05, 0.2, 0.05, 0.2, 0};
    const std::vector<double> vi = {0, 600, 600, 0, 0};
    const std::vector<double> vf = {600, 600, 0, 0, 0};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(call->numbers[k], torque[k], 1e-9) << "torque " << k;
        EXPECT_NEAR(call->numbers[21 + k], time[k], 1e-12) << "time " << k;
        EXPECT_NEAR(call->numbers[42 + k], vi[k], 1e-9) << "start speed " << k;
        EXPECT_NEAR(call->numbers[63 + k], vf[k], 1e-9) << "end speed " << k;
    }
    for (std::size_t k = 4; k < 21; ++k) EXPECT_EQ(call->numbers[k], 0) << "after the end mark " << k;
    EXPECT_EQ(call->numbers.back(), 1.5);
}

// A motor with its gearhead (ratio 5) is modelled at its motor shaft: five times the speeds of
// the profile, a fifth of its torques; the next motor sent starts without a gearhead.
TEST_F(Binding, GearMotorSeesTheProfileAtItsMotorShaft) {
    MotorModelBinding binding = make(true);
    int16_t axis = kRotaryAxis;
    binding.DLLSubSendTSProfile(axis);
    std::string failure;
    binding.mSubSetGearRatio(5);
    ASSERT_TRUE(binding.mbFctSendPreparedProfile(failure));
    const RecordingModel::Call* call = model->last("setArrays");
    ASSERT_NE(call, nullptr);
    const double load = kTwoPi * 200 * kLoadInertia / kOunceInch;  // oz-in at the gearhead output
    EXPECT_NEAR(call->numbers[0], load / 5, 1e-9);
    EXPECT_NEAR(call->numbers[2], -load / 5, 1e-9);
    EXPECT_NEAR(call->numbers[21], 0.05, 1e-12);     // times stay
    EXPECT_NEAR(call->numbers[42 + 1], 3000, 1e-9);  // 600 rpm at the output
    EXPECT_NEAR(call->numbers[63 + 0], 3000, 1e-9);
    int16_t first = -1;
    binding.DLLSubSendMotorParameters(first);
    EXPECT_EQ(binding.mdFctGetGearRatio(), 0);
    ASSERT_TRUE(binding.mbFctSendPreparedProfile(failure));
    EXPECT_NEAR(model->last("setArrays")->numbers[42 + 1], 600, 1e-9);
}

TEST_F(Binding, LinearProfileIsSentInMetresPerSecondWithoutTheForcer) {
    MotorModelBinding binding = make(false);
    LinearCandidateRecord motor;
    motor.ForcerMass = 2 * 9.80665;  // a weight of 2 kg
    motor.FrictionForce = 4;
    motor.MotorTypeID = 201;
    mSubSetMotorFromLinearResult(kLinearAxis, motor);
    int16_t axis = kLinearAxis;
    binding.DLLSubSendFSProfile(axis);
    const RecordingModel::Call* call = model->last("setArrays");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text, "Linear");
    // The load of 8 kg held as a weight, turned back into a mass with g = 9.8067 m/s²: m x 10 m/s²
    // + 10 N friction while accelerating, 10 N at speed, m x 10 - 10 N braking.
    const double m = 8 * 9.80665 / 9.8067;
    const std::vector<double> force = {m * 10 + 10, 10, -(m * 10 - 10), 0};
    const std::vector<double> vf = {1, 1, 0, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(call->numbers[k], force[k], 1e-9) << "force " << k;
        EXPECT_NEAR(call->numbers[63 + k], vf[k], 1e-12) << "end speed " << k;
    }
}

TEST_F(Binding, ProfileOfMoreThanTwentySegmentsIsRefusedWithItsMessage) {
    MotorModelBinding binding = make(true);
    AxisRecord& axis = Axis(kRotaryAxis);
    axis.NumberOfMotionSegments = 21;
    for (std::size_t k = 4; k < 21; ++k) axis.Segments[k] = axis.Segments[1];
    int16_t number = kRotaryAxis;
    binding.DLLSubSendTSProfile(number);
    EXPECT_EQ(model->count("setArrays"), 0u);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt.rfind("Sub DLLSubSendTSProfile: Subscript out of range", 0), 0u)
        << boxes.boxes[0].prompt;

    axis.NumberOfMotionSegments = 20;
    binding.DLLSubSendTSProfile(number);
    ASSERT_EQ(model->count("setArrays"), 1u);
    EXPECT_EQ(model->last("setArrays")->numbers[20], 0);  // the end mark at index 20

    // 21 rows of which one is empty are 20 segments: sent whole, 0.2 s at speed in the last entry.
    axis.NumberOfMotionSegments = 21;
    axis.Segments[10] = axis.Segments[3];
    axis.Segments[10].Time.Data = 0;
    binding.DLLSubSendTSProfile(number);
    ASSERT_EQ(model->count("setArrays"), 2u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NEAR(model->last("setArrays")->numbers[21 + 19], 0.2, 1e-12);
    EXPECT_EQ(model->last("setArrays")->numbers[21 + 20], 0);
}

namespace {

// Puts a row of no speed and no time at `at` into the axis's profile: empty (all five values 0),
// or refused when it carries a distance (no speed cannot travel it; the solver gives it time 0).
void insertStandstillRow(AxisRecord& axis, std::size_t at, double distance) {
    MotionSegmentRecord row = axis.Segments[3];  // the fixture's dwell: no speed, no acceleration
    row.Time.Data = 0;
    row.Distance.Data = distance;
    for (std::size_t k = static_cast<std::size_t>(axis.NumberOfMotionSegments); k > at; --k)
        axis.Segments[k] = axis.Segments[k - 1];
    axis.Segments[at] = row;
    ++axis.NumberOfMotionSegments;
}

}  // namespace

// A row of zero time, empty or refused, first or between filled rows, is left out of what the
// model gets: the hand-over equals that of the profile without it, rotary and linear, with and
// without the S-curve. The model counts the profile up to the first entry of torque 0 and time
// 0, so such an entry would cut the profile (or, first, leave it without a segment).
// By hand, the fixture axes: rotary up 0.05 s, 0.2 s at speed, down 0.05 s, dwell 0.2 s; linear
// up 0.1 s, 0.3 s, down 0.1 s, dwell 0.4 s. Without the S-curve four entries, the end mark at 4;
// with share 50 each ramp segment goes as ramp (share/2 of its time), middle and ramp: 3 + 1 + 3
// + 1 entries, the end mark at 8, the first entry 0.05 / 4 = 0.0125 s (linear 0.1 / 4 = 0.025 s).
TEST_F(Binding, RowsOfZeroTimeAreLeftOutOfTheProfileHandOver) {
    struct Place {
        const char* what;
        std::size_t at;
        double distance;
    };
    const Place places[] = {{"empty first row", 0, 0}, {"empty row between", 2, 0}, {"refused row between", 2, 5}};
    for (const bool rotary : {true, false}) {
        for (const double share : {0.0, 50.0}) {
            const int16_t number = rotary ? kRotaryAxis : kLinearAxis;
            const std::size_t end = share == 0 ? 4 : 8;
            const double firstTime = (rotary ? 0.05 : 0.1) / (share == 0 ? 1 : 4);
            for (const Place& place : places) {
                const std::string where = std::string(rotary ? "rotary, " : "linear, ") +
                                          (share == 0 ? "no S-curve, " : "S-curve, ") + place.what;
                AxisRecord& a = Axis(number);
                const int16_t rows = a.NumberOfMotionSegments;
                const auto segments = a.Segments;
                mSubSetAxisJerkLimitation(number, share, share > 0);
                MotorModelBinding binding = make(rotary);
                int16_t axis = number;
                binding.DLLSubSendTSProfile(axis);
                ASSERT_NE(model->last("setArrays"), nullptr) << where;
                const std::vector<double> without = model->last("setArrays")->numbers;
                insertStandstillRow(a, place.at, place.distance);
                ASSERT_EQ(mnFctGetNumberOfMotionSegments(number), 5) << where;
                binding.DLLSubSendTSProfile(axis);
                const std::vector<double> with = model->last("setArrays")->numbers;
                EXPECT_TRUE(boxes.boxes.empty()) << where;
                ASSERT_EQ(with.size(), without.size()) << where;
                for (std::size_t i = 0; i < with.size(); ++i)
                    EXPECT_NEAR(with[i], without[i], 1e-12 * (1 + std::fabs(without[i]))) << where << ", number " << i;
                // The arrays (21 entries here) carry the segments from index 0 on, the end mark after.
                ASSERT_EQ(with.size(), 4u * 21 + 1) << where;
                EXPECT_NEAR(with[21], firstTime, 1e-12) << where;
                for (std::size_t k = 0; k < end; ++k) EXPECT_GT(with[21 + k], 0) << where << ", entry " << k;
                EXPECT_EQ(with[end], 0) << where;
                EXPECT_EQ(with[21 + end], 0) << where;
                a.NumberOfMotionSegments = rows;
                a.Segments = segments;
            }
        }
    }
}

TEST_F(Binding, OnePairRunsTheFixedSequenceAndFetchesMessagesOfFailedTests) {
    MotorModelBinding binding = make(true);
    std::string failure;
    int16_t id = 1;
    ASSERT_TRUE(binding.mbFctSendMotorParameters(kServoCatalog, id, failure));
    model->calls.clear();
    model->thermal = {false};
    PairTestResult result;
    int16_t drive = 1;
    binding.mSubTestDrive(drive, true, result);
    EXPECT_EQ(model->names(),
              (std::vector<std::string>{"SetDriveVLModelString", "SetDriveParameters", "SetAmpFeedbackComp",
                                        "SetDriveVLModelString", "setArrays", "PretestLimits", "VerifyTSPoints",
                                        "IsThermallyStable", "GetMessages"}));
    EXPECT_TRUE(result.Tested);
    EXPECT_TRUE(result.PretestOk);
    EXPECT_TRUE(result.PointsOk);
    EXPECT_FALSE(result.ThermalOk);
    EXPECT_EQ(result.ThermalText, model->messages);
    EXPECT_EQ(result.PretestText, "");

    // The second drive of the pair: no new profile.
    model->calls.clear();
    model->pretest = {false};
    drive = 2;
    binding.mSubTestDrive(drive, false, result);
    EXPECT_EQ(model->count("setArrays"), 0u);
    EXPECT_FALSE(result.PretestOk);
    EXPECT_EQ(result.PretestText, model->messages);
}

TEST_F(Binding, PairWhoseMotorOrDriveFailedIsNotTestedOnEarlierData) {
    MotorModelBinding binding = make(true);
    std::string failure;
    int16_t id = 1;
    binding.mbFctSendMotorParameters(kServoCatalog, id, failure);
    PairTestResult result;
    int16_t drive = 1;
    binding.mSubTestDrive(drive, true, result);
    ASSERT_TRUE(result.Tested);

    // The next motor cannot be sent: its pairs are not tested with the motor before it.
    model->failing = {"SetMagneticSaturationParms"};
    binding.mSubBeginCollectingMessages();
    EXPECT_FALSE(binding.mbFctSendMotorParameters(kServoCatalog, id, failure));
    EXPECT_EQ(failure, "SetMagneticSaturationParms failed");
    model->failing.clear();
    model->calls.clear();
    binding.mSubTestDrive(drive, true, result);
    EXPECT_FALSE(result.Tested);
    EXPECT_TRUE(model->calls.empty());

    // A drive the model does not know leaves the pair untested too.
    ASSERT_TRUE(binding.mbFctSendMotorParameters(kServoCatalog, id, failure));
    model->knownVoltageLimitModel = false;
    binding.mSubTestDrive(drive, true, result);
    EXPECT_FALSE(result.Tested);
    EXPECT_EQ(model->count("PretestLimits"), 0u);
    binding.msFctEndCollectingMessages(false);
}

TEST_F(Binding, MessagesOfASearchAreShownOnceAtTheEnd) {
    MotorModelBinding binding = make(true);
    binding.mSubBeginCollectingMessages();
    binding.mSubBeginCollectingMessages();  // a search inside a run
    std::string failure;
    for (int16_t id : {7, 7, 8}) binding.mbFctSendMotorParameters(kServoCatalog, id, failure);
    EXPECT_EQ(binding.msFctEndCollectingMessages(), "");
    EXPECT_TRUE(boxes.boxes.empty());
    const std::string text = binding.msFctEndCollectingMessages();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, text);
    EXPECT_EQ(text,
              "DLLSubSendMotorParameters: No motor of CorvaneServos.UDB has the ID 7. (2 times)\r\n"
              "DLLSubSendMotorParameters: No motor of CorvaneServos.UDB has the ID 8.");
    // Outside a search a failure shows at once.
    binding.mbFctSendMotorParameters(kServoCatalog, 9, failure);
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(Binding, ReadingsConvertTorqueFromOunceInchAndVerifyFailuresReadFalse) {
    MotorModelBinding binding = make(true);
    model->contValue = [](double) { return 100.0; };
    EXPECT_NEAR(binding.DLLFctGetContTorque(0), 100 * kOunceInch, 1e-12);
    EXPECT_EQ(numbers(model->last("GetContTorque")), (std::vector<double>{0, 0}));
    model->failing = {"VerifyTSPoints"};
    EXPECT_FALSE(binding.DLLFctPerformanceCheckVerifyTSPoints());
    EXPECT_TRUE(boxes.boxes.empty());
    MotorModelBinding linear = make(false);
    EXPECT_EQ(linear.DLLFctGetPeakForce(0), 300);  // unconverted
}

TEST_F(Binding, RotaryCurveStopsAtTheFirstNegativeSample) {
    MotorModelBinding binding = make(true);
    MotorRecord motor;
    mSubFillMotorRecord(motor, 12);
    motor.MotorProductKey = "K1";
    motor.Drive = "D2";
    mSubSetMotorRecord(kRotaryAxis, motor, false);
    // 500 - 20 i oz-in: 0 at i = 25 (counted), negative from i = 26 on.
    model->peakValue = [](double s) { return 500 - 20 * (s / ((31415.927 / 30) / 100)); };
    EXPECT_EQ(binding.DLLFctGetTorqueSpeedProfile(true), 26);
    ASSERT_EQ(gTorqueSpeedCurve.size(), 102u);
    EXPECT_EQ(gTorqueSpeedCurve[1], (CurvePointRecord{100, 11, 480, 57}));
    EXPECT_NEAR(gTorqueSpeedCurve[25].Torque, 0, 1e-9);
    EXPECT_NEAR(gTorqueSpeedCurve[26].Torque, -20, 1e-9);  // written, not counted
    EXPECT_EQ(gTorqueSpeedCurve[27], CurvePointRecord{});
    // Motor, drive D2 and pretest before the samples; the speeds asked in rad/s.
    EXPECT_EQ(numbers(model->last("SetDriveParameters"))[4], 6);
    EXPECT_EQ(model->count("PretestLimits"), 1u);
    EXPECT_NEAR(model->calls[model->calls.size() - 26].numbers[0], 1 * 31415.927 / 30 / 100, 1e-9);

    // A positive curve fills 101 points and leaves record 101 cleared.
    model->contValue = [](double) { return 50.0; };
    EXPECT_EQ(binding.DLLFctGetTorqueSpeedProfile(false), 101);
    EXPECT_EQ(gTorqueSpeedCurve[100], (CurvePointRecord{10000, 11, 50, 57}));
    EXPECT_EQ(gTorqueSpeedCurve[101], CurvePointRecord{});
}

TEST_F(Binding, LinearCurveEndsAtItsThirdZeroSampleAnywhere) {
    MotorModelBinding binding = make(false);
    MotorRecord motor;
    mSubFillMotorRecord(motor, 201);
    motor.MotorProductKey = "K1";
    motor.Drive = "L1";
    mSubSetMotorRecord(kLinearAxis, motor, false);
    // Samples 0.1 m/s apart: 5, 0, 5, 0, 5, 0, 5 ...
    model->peakValue = [](double s) { return static_cast<int>(std::lround(s * 10)) % 2 == 1 ? 0.0 : 5.0; };
    EXPECT_EQ(binding.DLLFctGetForceSpeedProfile(true), 5);
    EXPECT_EQ(gForceSpeedCurve[4].Speed, 0.4);
    EXPECT_EQ(gForceSpeedCurve[4].SpeedUnitID, 18);
    EXPECT_EQ(gForceSpeedCurve[4].TorqueUnitID, 95);
    EXPECT_EQ(gForceSpeedCurve[5].Torque, 0);  // the third zero: written, not counted
    EXPECT_EQ(gForceSpeedCurve[6], CurvePointRecord{});
}

TEST_F(Binding, CurveOfADriveOutsideTheTableIsAFinding) {
    MotorModelBinding binding = make(true);
    MotorRecord motor;
    mSubFillMotorRecord(motor, 12);
    motor.MotorProductKey = "K1";
    motor.Drive = "NOT-A-DRIVE";
    mSubSetMotorRecord(kRotaryAxis, motor, false);
    EXPECT_EQ(binding.DLLFctGetTorqueSpeedProfile(true), 0);
    EXPECT_EQ(model->count("SetDriveParameters"), 0u);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt,
              "DLLFctGetTorqueSpeedProfile: the drive \"NOT-A-DRIVE\" is not in the drive table of CorvaneServos.UDB");
}
