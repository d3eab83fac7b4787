#include "selection/frmLinearSelect.h"

#include "design/frmLinearAxisDesign.h"

frmLinearSelect::frmLinearSelect() : SelectWindow(false, "frmLinearSelect") {}

int16_t frmLinearSelect::mnFctFindDesignWindow() const {
    return mnFctFindCompanionWindow(false, AxisView::Design, Tag());
}

void frmLinearSelect::mSubWriteDesignMotorTable(bool withBrake, bool afterRun) {
    frmLinearAxisDesign* w =
        qobject_cast<frmLinearAxisDesign*>(mFctAxisWindowAt(false, AxisView::Design, mnDesignWindowIndex()));
    if (w == nullptr) return;
    w->mSubWriteMotorDataToTable(afterRun && withBrake, false);
}
