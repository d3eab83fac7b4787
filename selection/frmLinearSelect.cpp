#include "selection/frmLinearSelect.h"

#include "design/frmLinearAxisDesign.h"

frmLinearSelect::frmLinearSelect() : SelectWindow(false, "frmLinearSelect") {}

int16_t frmLinearSelect::mnFctFindDesignWindow() const { return mnFctFindWindowByTag(gfrmLinearAxisDesign, Tag()); }

void frmLinearSelect::mSubWriteDesignMotorTable(bool withBrake, bool afterRun) {
    frmLinearAxisDesign* w = mFctSlotWindowIfAny(gfrmLinearAxisDesign, mnDesignWindowIndex());
    if (w == nullptr) return;
    w->mSubWriteMotorDataToTable(afterRun && withBrake, false);
}
