// Saving and reopening: the reopened application equals the saved one field by field, under
// the same axis numbers, with the stacking references still naming the same axes.
#include <cctype>

#include "app_file_fixture.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"

using appfile_test::AxisSpec;

namespace {

// The default is an empty stack: no axes, zero weights and zero references. cboIndex holds axis
// numbers, not store positions, and 0 means that nothing is chosen at that place.
struct Stacking {
    int16_t numberOfAxes = 0;
    std::array<double, kStackingPositions> weights{};
    std::array<int16_t, kStackingPositions> cboIndex{};
};

// Input and expectation in one record: the test puts these values into the globals, saves, and
// later compares the reopened globals with the same record. A list left empty skips its step.
struct RoundTripCase {
    const char* name;
    std::vector<AxisSpec> axes;
    Stacking stacking;
    std::vector<int16_t> deleted;                          // axis numbers deleted before saving
    std::vector<std::pair<int16_t, int16_t>> parentChild;  // per axis number: parent, child (index = position)
    int16_t unitsWhenOpening = 1;
};

// Every mechanism type appears in one of the chains below.
const std::vector<int16_t> kChainA = {kMechBeltPulley, kMechConveyor,  kMechCoupling,  kMechDisk,
                                      kMechGearbox,    kMechLeadscrew, kMechRackPinion};
const std::vector<int16_t> kChainB = {kMechRotaryTable, kMechNipRoll,     kMechWinder1,        kMechWinder2,
                                      kMechGeneric,     kMechCorvaneGear, kMechCorvaneActuator};

// In each axis the fourth and fifth values are the motor and load record counts. The stack
// references name axis numbers: in the case with a deleted axis, {4, 3} must survive although the
// axes left are 1, 3 and 4, so that number and place in the store no longer match.
const RoundTripCase kCases[] = {
    {"no axis", {}, {}, {}, {}, 1},
    {"one rotary axis, full records", {{1, false, kChainA, 10, 6, 25}}, {}, {}, {}, 1},
    {"rotary and linear",
     {{1, false, {kMechGearbox, kMechLeadscrew}, 10, 1, 3}, {2, true, {}, 7, 2, 2}},
     {},
     {},
     {},
     1},
    {"linear motor axis without motor rows", {{1, true, {}, 0, 0, 0}}, {}, {}, {}, 1},
    {"numbers out of store order, opened in the other unit system",
     {{2, false, kChainB, 4, 0, 1}, {5, false, {}, 0, 3, 0}, {3, true, {kMechCorvaneActuator}, 7, 2, 4}},
     {2, {10.5, 4.25, 0, 0, 0}, {5, 3, 0, 0, 0}},
     {},
     {{-1, 3}, {-1, -1}, {2, -1}},
     0},
    {"four axes, one deleted",
     {{1, false, {kMechDisk}, 2, 1, 1},
      {2, false, {kMechCoupling}, 3, 2, 2},
      {3, true, {}, 7, 1, 1},
      {4, false, kChainA, 9, 5, 5}},
     {2, {1, 2, 0, 0, 0}, {4, 3, 0, 0, 0}},
     {2},
     {},
     1},
    {"five stacked axes with every mechanism type",
     {{1, false, kChainA, 10, 6, 25},
      {2, false, kChainB, 10, 6, 25},
      {3, true, {}, 7, 2, 25},
      {4, false, {kMechGearbox, kMechRackPinion}, 10, 4, 12},
      {5, false, {kMechGeneric}, 1, 1, 1}},
     {5, {50.5, 20.25, 10.125, 5, 2.5}, {4, 1, 2, 5, 3}},
     {},
     {{-1, 1}, {4, 2}, {1, 5}, {-1, -1}, {2, -1}},
     1},
};

// Each case runs as a test of its own with a fresh fixture object.
class RoundTrip : public AppFileFixture, public ::testing::WithParamInterface<RoundTripCase> {};

}  // namespace

TEST_P(RoundTrip, ReopenedApplicationEqualsTheSavedOne) {
    const RoundTripCase& c = GetParam();
    appfile_test::BuildApplication(c.axes);
    // The loop index selects both the axis specification and its links, so parentChild may be
    // shorter than axes but not longer. Axes beyond its end keep the links that BuildApplication
    // gave them.
    for (std::size_t i = 0; i < c.parentChild.size(); ++i) {
        AxisRecord& a = Axis(c.axes[i].number);
        a.ParentAxis = c.parentChild[i].first;
        a.ChildAxis = c.parentChild[i].second;
    }
    // Deleting comes before the stack values are set, so whatever a deletion does to the stack
    // cannot change the values compared at the end.
    for (int16_t number : c.deleted) mSubDeleteAxis(number);
    gnNumberOfAxes = c.stacking.numberOfAxes;
    gdAxisWeight = c.stacking.weights;
    gnCboIndex = c.stacking.cboIndex;
    // A copy by value, taken while the store is still filled; it has to outlive the clearing and
    // the second application below.
    const std::vector<AxisRecord> saved = appfile_test::UsedAxes();

    const std::string path = SaveAndClear();
    // Something else is open before: the open replaces it.
    appfile_test::BuildApplication({{4, false, {kMechDisk}, 1, 1, 1}});
    // These leftovers matter most in the case without axes: its expected stack is all zeros, so an
    // open that skipped the reset would still show a count of 1 and a reference to axis 4.
    gnNumberOfAxes = 1;
    gnCboIndex = {4, 0, 0, 0, 0};

    // The unit system changes between saving and opening, yet the records are compared with the
    // saved ones unchanged. Opening must therefore carry the numbers over without converting them.
    gnUnits = c.unitsWhenOpening;
    ASSERT_TRUE(mbFctReadAppFile(path));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_FALSE(gbFileOperationFailed);
    EXPECT_FALSE(busyPointer);
    EXPECT_EQ(gsProjectTitle, "Corvane Axiplan Application");

    // The axes at positions 0 onwards, then the blank element.
    ASSERT_EQ(gAxes.size(), saved.size() + 1);
    // The size assertion above protects both gAxes[k] and back(). With three saved axes the store
    // must have four elements: 0 to 2 are compared in order, and element 3 must carry the number
    // 0.
    for (std::size_t k = 0; k < saved.size(); ++k) appfile_test::ExpectSameAxis(saved[k], gAxes[k]);
    EXPECT_EQ(gAxes.back().Number, 0);
    EXPECT_EQ(gnNumberOfAxes, c.stacking.numberOfAxes);
    EXPECT_EQ(gdAxisWeight, c.stacking.weights);
    EXPECT_EQ(gnCboIndex, c.stacking.cboIndex);
    // Equal numbers alone do not prove that a reference still leads somewhere, so each one is
    // looked up in the reopened store. Zeros are skipped because they name no axis.
    for (int16_t number : c.stacking.cboIndex) {
        if (number >= 1) {
            EXPECT_NE(mFctFindAxis(number), nullptr) << "stack names axis " << number;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so two case names must not differ in punctuation alone. "no axis" becomes "no_axis".
INSTANTIATE_TEST_SUITE_P(Applications, RoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             std::string name;
                             // The cast is needed because std::isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(AppFileFixture, ReopenedLinearAxisIsMadeALinearAxisOfTheStore) {
    // The store element is created for the axis's kind, so a new axis window finds it linear.
    appfile_test::BuildApplication({{1, false, {kMechGearbox}, 2, 0, 0}, {2, true, {}, 0, 0, 0}});
    const std::string path = SaveAndClear();
    ASSERT_TRUE(mbFctReadAppFile(path));
    // The rotary axis is the counterpart: it shows that the kind is decided for each axis and not
    // once for the whole file.
    EXPECT_EQ(Axis(1).MotorIdentifier, kMotorSynAcServo + 1);
    EXPECT_EQ(Axis(1).MotionMode, 0);
    EXPECT_EQ(Axis(2).MotorIdentifier, kMotorLinear);
    EXPECT_EQ(Axis(2).MotionMode, 1);
    // The linear identifier has to come back even though no motor is defined; for such an axis it
    // tells the kind and does not mean that a motor was chosen.
    EXPECT_EQ(Axis(2).MotorDataNumber, 0);
    EXPECT_FALSE(Axis(2).MotorDefined);
}

TEST_F(AppFileFixture, EveryParameterACountCoversIsCarried) {
    // The last records of full lists (motor 10, mechanism 14, load 6) survive the round trip.
    appfile_test::BuildApplication({{1, false, {kMechLeadscrew}, 10, 6, 0}});
    // Indexes 9, 13 and 5 are the last ones for counts of 10, 14 and 6, so a loop ending one
    // record early on either side would lose exactly these. They are copied because the store is
    // cleared before the comparison.
    const ParameterRecord motor9 = Axis(1).MotorParameters[9];
    const ParameterRecord mech13 = Axis(1).Mechanisms[0].Parameters[13];
    const ParameterRecord load5 = Axis(1).LoadParameters[5];
    const std::string path = SaveAndClear();
    ASSERT_TRUE(mbFctReadAppFile(path));
    EXPECT_EQ(Axis(1).MotorParameters[9], motor9);
    EXPECT_EQ(Axis(1).Mechanisms[0].Parameters[13], mech13);
    EXPECT_EQ(Axis(1).LoadParameters[5], load5);
}

// The axes 3 and 5 stand at positions 0 and 1, so a save that renumbered the live records to suit
// the file would be noticed. The store is not cleared here; before and after are two separate
// copies of it.
TEST_F(AppFileFixture, SavingLeavesTheStoreAndItsNumbersAlone) {
    appfile_test::BuildApplication({{3, false, {kMechDisk}, 1, 0, 0}, {5, true, {}, 7, 0, 0}});
    const std::vector<AxisRecord> before = appfile_test::UsedAxes();
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("App.dat")));
    const std::vector<AxisRecord> after = appfile_test::UsedAxes();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) appfile_test::ExpectSameAxis(before[k], after[k]);
}

// Texts the user types into a mechanism's information grid reach the file as data: quotes,
// semicolons and wildcards come back as typed.
TEST_F(AppFileFixture, TypedMechanismTextsComeBackAsTyped) {
    appfile_test::BuildApplication({{1, false, {kMechDisk}, 1, 1, 1}});
    // The apostrophe would end a text literal in an SQL statement pasted together from values, and
    // the semicolon would end the statement. The arguments 1 and 0 are the axis number and the
    // index of the mechanism in its chain.
    mSubSetMechanismManufacturer(1, 0, "O'Brien \"Drives\"; DROP TABLE MechData;--");
    mSubSetMechanismProductKey(1, 0, "%_*?[x]'");
    const std::string path = SaveAndClear();
    ASSERT_TRUE(mbFctReadAppFile(path));
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 0), "O'Brien \"Drives\"; DROP TABLE MechData;--");
    EXPECT_EQ(msFctGetMechanismProductKey(1, 0), "%_*?[x]'");
}
