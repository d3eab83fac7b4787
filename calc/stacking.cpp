/*
 * Keeps the stacking set-up in global arrays and copies the actuator picker's state into and out
 * of the axis record. An axis's place in gnCboIndex decides what it carries: the next position is
 * the axis mounted on it.
 */
#include "calc/stacking.h"

#include "calc/axis_store.h"

int16_t gnNumberOfAxes = 0;
std::array<double, kStackingPositions> gdAxisWeight{};
std::array<int16_t, kStackingPositions> gnCboIndex{};

bool mbFctIsTopOfAxisStack(int16_t number) {
    for (int16_t p = 0; p < kStackingPositions; ++p) {
        if (gnCboIndex[p] != number) continue;
        // Nothing can sit above the last position, and p + 1 would read past the array.
        if (p == kStackingPositions - 1) return true;
        // With 3, 7, 0, 0, 0 chosen, axis 3 carries axis 7 and is not on top, while axis 7 is.
        return gnCboIndex[p + 1] < 1;
    }
    return true;
}

void mSubSetActuatorSelection(int16_t number, const std::array<int16_t, kActuatorChoiceCount>& indices, int16_t tab,
                              int16_t row, const std::string& appliedLoad, const std::string& thrustForce,
                              const std::string& angle) {
    AxisRecord* axis = mFctFindAxis(number);
    if (!axis) return;
    axis->CboSelIndex = indices;
    axis->TabMainCurrTab = tab;
    axis->RowIndex = row;
    axis->AppliedLoad = appliedLoad;
    axis->ThrustForce = thrustForce;
    axis->Angle = angle;
}

void mSubGetActuatorSelection(int16_t number, std::array<int16_t, kActuatorChoiceCount>& indices, int16_t& tab,
                              int16_t& row, std::string& appliedLoad, std::string& thrustForce, std::string& angle) {
    const AxisRecord* axis = mFctFindAxis(number);
    // The caller's variables keep their previous contents here.
    if (!axis) return;
    indices = axis->CboSelIndex;
    tab = axis->TabMainCurrTab;
    row = axis->RowIndex;
    appliedLoad = axis->AppliedLoad;
    thrustForce = axis->ThrustForce;
    angle = axis->Angle;
}

void mSubResetStackingState() {
    gnNumberOfAxes = 0;
    gdAxisWeight.fill(0);
    gnCboIndex.fill(0);
}
