/*
 * Checks which axis counts as the top of a stack and that the actuator picker's state is kept per
 * axis. The stack is read from the global gnCboIndex, while the picker state is written and read
 * back through a pair of calls that ignore an unknown axis.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "calc/stacking.h"
#include "calc_fixture.h"

namespace {

class Stacking : public CalcFixture {};

// An axis is not on top when the position after it holds an axis number above 0. In {2, 1, 0, 0,
// 0} axis 2 has 1 above it and axis 1 has nothing.
TEST_F(Stacking, TopOfTheAxisStack) {
    using Set = std::array<int16_t, 5>;
    const struct {
        Set entries;
        int16_t axis;
        bool top;
    } cases[] = {
        {{2, 1, 0, 0, 0}, 2, false}, {{2, 1, 0, 0, 0}, 1, true},
        {{2, 1, 0, 0, 0}, 3, true},                                // not in the set-up
        {{2, 1, 3, 4, 5}, 5, true},                                // at the last position
        {{2, 1, 3, 4, 5}, 4, false}, {{2, -1, 1, 0, 0}, 2, true},  // -1 above is no axis
        {{2, -1, 1, 0, 0}, 1, true}, {{0, 3, 2, 0, 0}, 3, false},
        {{1, 1, 0, 0, 0}, 1, false},  // the first position found decides
        {{0, 0, 0, 0, 0}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " in " << c.entries[0] << c.entries[1] << c.entries[2]
                                        << c.entries[3] << c.entries[4]);
        gnCboIndex = c.entries;
        EXPECT_EQ(mbFctIsTopOfAxisStack(c.axis), c.top);
    }
}

TEST_F(Stacking, ActuatorPickerStateRoundTrip) {
    mSubAddAxis(1, 0);
    mSubAddAxis(2, 0);
    mSubSnapshotAxes();
    const std::array<int16_t, kActuatorChoiceCount> choices{3, 0, 2, 5, 1, 4};
    mSubSetActuatorSelection(1, choices, 2, 7, "150", "20", "45");
    // This must neither fail nor spill into axis 1 or 2, whose values are read below.
    mSubSetActuatorSelection(9, {9, 9, 9, 9, 9, 9}, 9, 9, "9", "9", "9");  // no such axis

    std::array<int16_t, kActuatorChoiceCount> indices{};
    int16_t tab = -5, row = -5;
    std::string load = "x", thrust = "x", angle = "x";
    mSubGetActuatorSelection(1, indices, tab, row, load, thrust, angle);
    EXPECT_EQ(indices, choices);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(load, "150");
    EXPECT_EQ(thrust, "20");
    EXPECT_EQ(angle, "45");

    // Axis 2 was never given a selection, so its defaults must overwrite what axis 1 left in the
    // variables.
    mSubGetActuatorSelection(2, indices, tab, row, load, thrust, angle);
    EXPECT_EQ(indices, (std::array<int16_t, kActuatorChoiceCount>{}));
    EXPECT_EQ(load, "");

    // For an unknown axis the outputs keep the caller's values, which these markers make visible.
    indices.fill(-3);
    tab = -3;
    load = "kept";
    mSubGetActuatorSelection(9, indices, tab, row, load, thrust, angle);
    EXPECT_EQ(indices[5], -3);
    EXPECT_EQ(tab, -3);
    EXPECT_EQ(load, "kept");

    EXPECT_EQ(mnFctIsAxisDataModified(), 0);  // picker state is no change of the application
}

}  // namespace
