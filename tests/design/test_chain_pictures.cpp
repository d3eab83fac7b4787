// The chain pictures: bitmap names by direction and orientation, and the row geometry, worked
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/logic/chain_pictures.h"

namespace {

using Kinds = std::vector<int16_t>;

// Builds the whole row: the motor's bitmap first, then one bitmap per kind. The direction is
// worked out once from the full list and handed to the motor and to each orientation call.
std::vector<std::string> names(const Kinds& kinds) {
    // back() on an empty vector is undefined, so an empty chain passes -1 with a count of 0.
    const int16_t last = kinds.empty() ? -1 : kinds.back();
    const bool d = mbFctGetChainDirection(kinds, last, static_cast<int16_t>(kinds.size()));
    std::vector<std::string> out = {msFctMotorBitmapName(d)};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        out.push_back(msFctChainBitmapName(kinds[k], mbFctGetPictureOrientation(kinds, static_cast<int16_t>(k), d)));
    return out;
}

// With a surface winder (62) at the end, the belt-pulleys decide the direction: none or two give
// RotaryMotor2, one gives RotaryMotor1. Each belt-pulley then turns the pictures after it, but not
// its own. For {4, 0, 5} the direction is true, so Gearbox2 and BeltPulley2 come before the turn
// and Leadscrew1 after it.
TEST(ChainPictures, BitmapsFollowDirectionAndBeltPulleys) {
    struct Case {
        const char* what;
        Kinds kinds;
        std::vector<std::string> bitmaps;
    };
    // The digit in a bitmap name is not the orientation itself. Codes 66 and 67 number their
    // pictures the other way round: after one belt-pulley, 66 gives ServoReducer2 where 2 gives
    // Coupling1.
    const Case cases[] = {
        {"gearbox, belt-pulley, leadscrew",
         {4, 0, 5},
         {"RotaryMotor1.BMP", "Gearbox2.BMP", "BeltPulley2.BMP", "Leadscrew1.BMP"}},
        {"gearbox, surface winder: mirrored", {4, 62}, {"RotaryMotor2.BMP", "Gearbox1.BMP", "WinderSurface.BMP"}},
        {"belt-pulley, surface winder", {0, 62}, {"RotaryMotor1.BMP", "BeltPulley2.BMP", "WinderSurface.BMP"}},
        {"two belt-pulleys, surface winder",
         {0, 0, 62},
         {"RotaryMotor2.BMP", "BeltPulley1.BMP", "BeltPulley2.BMP", "WinderSurface.BMP"}},
        {"code 50 turns like a belt-pulley", {50, 9}, {"RotaryMotor1.BMP", "BeltPulley2.BMP", "NipRoll1.BMP"}},
        {"center winder, reducer, actuator upright",
         {66, 61},
         {"RotaryMotor1.BMP", "ServoReducer1.BMP", "WinderCenter1.BMP"}},
        {"after a belt-pulley",
         {0, 66, 2, 3, 65, 7, 67},
         {"RotaryMotor1.BMP", "BeltPulley2.BMP", "ServoReducer2.BMP", "Coupling1.BMP", "Disk1.BMP", "Generic1.BMP",
          "RotaryTable1.BMP", "LinearActuator2.BMP"}},
        {"codes 51 to 56 and 64",
         {64, 52, 51, 53, 54, 55, 56},
         {"RotaryMotor1.BMP", "Coupling2.BMP", "Disk2.BMP", "Conveyor2.BMP", "Leadscrew2.BMP", "RackPinion2.BMP",
          "RotaryTable2.BMP", "NipRoll2.BMP"}},
        {"a kind without a bitmap", {8}, {"RotaryMotor1.BMP", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.kinds), c.bitmaps) << c.what;
}

TEST(ChainPictures, DirectionReadsOnlyPositionsBothHold) {
    // During a rebuild the kinds list can be shorter or longer than the axis's chain.
    EXPECT_TRUE(mbFctGetChainDirection({0}, 62, 3));       // one belt-pulley read, two missing
    EXPECT_FALSE(mbFctGetChainDirection({4, 0}, 62, 1));   // the belt-pulley is not in the chain yet
    EXPECT_TRUE(mbFctGetChainDirection({4, 0}, 5, 2));     // not a surface winder at the end
    EXPECT_TRUE(mbFctGetPictureOrientation({}, 3, true));  // nothing to read
    EXPECT_FALSE(mbFctGetPictureOrientation({0}, -1, false));
}

TEST(ChainPictures, RowGeometryOverlapsBy30Twips) {
    const PictureGeometry motor{30, 30, 1800, 1440};
    const auto one = mFctLayoutChainPictures(motor, {1440, 960}, 1.0);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].left, 1800);  // 30 + 1800 - 30
    EXPECT_EQ(one[0].top, 30);
    EXPECT_EQ(one[0].width, 1440);
    EXPECT_EQ(one[0].height, 1440);
    EXPECT_EQ(one[1].left, 3210);  // 1800 + 1440 - 30
    EXPECT_EQ(one[1].width, 960);
    // The motor arrives already scaled (1800 x 1.5 = 2700), while the chain widths are base values
    // that the function multiplies. The overlap stays at 30: 30 + 2700 - 30 = 2700, where 45 would
    // give 2685.
    const auto scaled = mFctLayoutChainPictures({30, 30, 2700, 2160}, {1440, 960}, 1.5);
    EXPECT_EQ(scaled[0].left, 2700);
    EXPECT_EQ(scaled[0].width, 2160);
    EXPECT_EQ(scaled[0].height, 2160);
    EXPECT_EQ(scaled[1].left, 4830);  // 2700 + 2160 - 30
    EXPECT_EQ(scaled[1].width, 1440);
}

TEST(ChainPictures, ScaleAndPositions) {
    EXPECT_DOUBLE_EQ(mdFctPictureScale(1560, 1440), 1.0);
    // 120 is taken off the first argument before dividing: (1000 - 120) / 1760 = 0.5. A zero
    // divisor gives 1.0.
    EXPECT_DOUBLE_EQ(mdFctPictureScale(1000, 1760), 0.5);
    EXPECT_DOUBLE_EQ(mdFctPictureScale(2000, 0), 1.0);
    EXPECT_EQ(mnFctGetChainPosition({3, 7, 9}, 7), 1);
    // A value that is not in the list gives the list's size, one past the last position.
    EXPECT_EQ(mnFctGetChainPosition({3, 7, 9}, 4), 3);
    EXPECT_EQ(mnFctGetChainPosition({}, 1), 0);
}

}  // namespace
