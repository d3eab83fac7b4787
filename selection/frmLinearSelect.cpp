#include "selection/frmLinearSelect.h"

#include "design/frmLinearAxisDesign.h"

frmLinearSelect::frmLinearSelect() : SelectWindow(false, "frmLinearSelect") {}

int16_t frmLinearSelect::mnFctFindDesignWindow() const {
    for (int16_t i = 1; i <= mnFctUpperBound(gfrmLinearAxisDesign); ++i) {
        frmLinearAxisDesign* w = mFctSlotWindowIfAny(gfrmLinearAxisDesign, i);
        if (w != nullptr && w->Tag() == Tag()) return i;
    }
    return -1;
}

void frmLinearSelect::mSubWriteDesignMotorTable(bool withBrake, bool afterRun) {
    frmLinearAxisDesign* w = mFctSlotWindowIfAny(gfrmLinearAxisDesign, mnDesignWindowIndex());
    if (w == nullptr) return;
    w->mSubWriteMotorDataToTable(afterRun && withBrake, false);
}
