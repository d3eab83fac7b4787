#pragma once
// The rotary performance graph window of one axis.
// One instance per open axis, kept in gfrmGraphs; the axis number is in its tag text.
#include "core/text_ids.h"
#include "graphs/graphs_window.h"

// Orientation of the rotary performance graphs, one for all windows: True torque over speed.
extern bool gbTorqueOverSpeed;

class frmGraphs : public GraphsWindow {
    Q_OBJECT
public:
    frmGraphs();

protected:
    bool& mbOrientation() const override { return gbTorqueOverSpeed; }
    int16_t mnSecondGraphText() const override { return kTextTorqueGraph; }
    std::vector<GraphsWindow*> mFctOpenGraphWindows() const override;
};
