#pragma once
// The rotary motor selection window of one axis: requirements, search and candidates.
// One instance per open axis, kept in gfrmSelect; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmSelect : public AxisWindow {
    Q_OBJECT
public:
    frmSelect();

    // Text 329 "Motor Selection", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Rebuilds the requirements overview of the axis with the current safety factors and units.
    void mSubUpdateReqOverviewTable();
};
