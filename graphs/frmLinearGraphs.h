#pragma once
// The linear performance graph window of one axis.
// One instance per open axis, kept in gfrmLinearGraphs; the axis number is in its tag text.
#include "windows/axis_window.h"

// Orientation of the linear performance graphs, one for all windows: True force over speed.
extern bool gbLinearTorqueOverSpeed;

class frmLinearGraphs : public AxisWindow {
    Q_OBJECT
public:
    frmLinearGraphs();

    // Text 413 "Performance Curves", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Hides the graph and legend and draws the performance graph again in the current units;
    // the unit refresh passes False, True, the orientation gbLinearTorqueOverSpeed and False.
    void mSubDisplayPerformanceGraph(bool bOption1, bool bOption2, bool bTorqueOverSpeed, bool bOption4);
    // Activation redraws the velocity and force time graphs only while gbRefreshTimeGraphs.
    void Form_Activate() override;

protected:
    virtual void mSubRedrawTimeGraphs() { noteRefresh("mSubRedrawTimeGraphs"); }
};
