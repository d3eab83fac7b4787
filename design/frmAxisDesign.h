#pragma once
// The rotary axis design window of one axis: its mechanism chain, load and motor.
// One instance per open axis, kept in gfrmAxisDesign; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmAxisDesign : public AxisWindow {
    Q_OBJECT
public:
    frmAxisDesign();

    // Text 35 "Axis Design", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Refreshes from the axis record (after a change of the units or of the loads).
    // The load type into the load-type box and the load table rewritten.
    void mSubUpdateLoad();
    // One row per load parameter: label, value and unit.
    void mSubWriteLoadDataToTable();
    // The mechanism tables from the axis's chain in the units of its parameter records.
    void mSubWriteMechanismDataToTable(bool bUnitRefresh);
    // The motor grid from the axis's motor record; with bOnlyWhenShown nothing while the grid is
    // hidden. An axis without motor data first gets the default motor (type 10), also into the
    // saved copy unless bAsChange.
    void mSubWriteMotorDataToTable(bool bUnitRefresh, bool bAsChange, bool bOnlyWhenShown);
};
