#pragma once
// The linear performance graph window of one axis.
// One instance per open axis, kept in gfrmLinearGraphs; the axis number is in its tag text.
#include "core/text_ids.h"
#include "graphs/graphs_window.h"

// Orientation of the linear performance graphs, one for all windows: True force over speed.
extern bool gbLinearTorqueOverSpeed;

class frmLinearGraphs : public GraphsWindow {
    Q_OBJECT
public:
    frmLinearGraphs();

protected:
    bool& mbOrientation() const override { return gbLinearTorqueOverSpeed; }
    int16_t mnSecondGraphText() const override { return kTextForceGraph; }
    std::vector<GraphsWindow*> mFctOpenGraphWindows() const override;
};
