#pragma once
// The linear performance graph window of one axis.
// One instance per open axis, kept in gfrmLinearGraphs; the axis number is in its tag text.
#include "graphs/graphs_window.h"

// Orientation of the linear performance graphs, one for all windows: True force over speed.
extern bool gbLinearTorqueOverSpeed;

class frmLinearGraphs : public GraphsWindow {
    Q_OBJECT
public:
    frmLinearGraphs();

protected:
    bool& mbOrientation() const override { return gbLinearTorqueOverSpeed; }
    QObject* mFctFindSelectWindow() const override;
    int16_t mnSecondGraphText() const override { return 581; }
    std::vector<GraphsWindow*> mFctOpenGraphWindows() const override;
};
