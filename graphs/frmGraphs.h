#pragma once
// The rotary performance graph window of one axis.
// One instance per open axis, kept in gfrmGraphs; the axis number is in its tag text.
#include "graphs/graphs_window.h"

// Orientation of the rotary performance graphs, one for all windows: True torque over speed.
extern bool gbTorqueOverSpeed;

class frmGraphs : public GraphsWindow {
    Q_OBJECT
public:
    frmGraphs();

protected:
    bool& mbOrientation() const override { return gbTorqueOverSpeed; }
    QObject* mFctFindSelectWindow() const override;
    int16_t mnSecondGraphText() const override { return 249; }
    std::vector<GraphsWindow*> mFctOpenGraphWindows() const override;
};
