#pragma once
// The linear motion profile window of one axis: quick setup, segments and graphs.
// One instance per open axis, kept in gfrmLinearProfile; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmLinearProfile : public AxisWindow {
    Q_OBJECT
public:
    frmLinearProfile();

    // Text 36 "Velocity Profile", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Rewrites the quick-setup and segment tables and redraws the graphs in the units of the
    // axis's parameter records.
    void mSubUpdateScreenToUnitClass();
};
