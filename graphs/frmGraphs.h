#pragma once
// The rotary performance graph window of one axis.
// One instance per open axis, kept in gfrmGraphs; the axis number is in its tag text.
#include "windows/axis_window.h"

// Orientation of the rotary performance graphs, one for all windows: True torque over speed.
extern bool gbTorqueOverSpeed;

class frmGraphs : public AxisWindow {
    Q_OBJECT
public:
    frmGraphs();

    // Text 413 "Performance Curves", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Hides the graph and legend and draws the performance graph again in the current units;
    // the unit refresh passes False, True, the orientation gbTorqueOverSpeed and False.
    void mSubDisplayPerformanceGraph(bool bOption1, bool bOption2, bool bTorqueOverSpeed, bool bOption4);
    // Activation redraws the velocity and torque time graphs only while gbRefreshTimeGraphs.
    void Form_Activate() override;

protected:
    // Redraws the velocity and torque time graphs of the axis.
    virtual void mSubRedrawTimeGraphs() { noteRefresh("mSubRedrawTimeGraphs"); }
};
