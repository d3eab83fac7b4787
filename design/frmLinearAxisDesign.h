#pragma once
// The linear axis design window of one axis: its moving load and linear motor.
// One instance per open axis, kept in gfrmLinearAxisDesign; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmLinearAxisDesign : public AxisWindow {
    Q_OBJECT
public:
    frmLinearAxisDesign();

    // Text 35 "Axis Design", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Refreshes from the axis record (after a change of the units or of the loads).
    // The axis's load type into the load-type box and the load table rewritten.
    void mSubGetAxisData(bool bInitial);
    void mSubWriteLoadDataToTable();
    // The motor grid from the axis's motor record; an axis without motor data first gets the
    // default motor, also into the saved copy unless bAsChange.
    void mSubWriteMotorDataToTable(bool bUnitRefresh, bool bAsChange);
};
