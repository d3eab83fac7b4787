#pragma once
// The linear motor selection window of one axis: requirements, search and candidates.
// One instance per open axis, kept in gfrmLinearSelect; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmLinearSelect : public AxisWindow {
    Q_OBJECT
public:
    frmLinearSelect();

    // Text 329 "Motor Selection", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Rebuilds the requirements overview of the axis in the current units.
    void mSubUpdateReqOverviewTable();
};
