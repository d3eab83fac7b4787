/*
 * Gives the shared graph window its rotary side: one orientation flag for all rotary windows and
 * the list of loaded ones.
 */
#include "graphs/frmGraphs.h"

#include "calc/rotary_torque_series.h"

bool gbTorqueOverSpeed = true;

frmGraphs::frmGraphs() : GraphsWindow(true, "frmGraphs") {}

std::vector<GraphsWindow*> frmGraphs::mFctOpenGraphWindows() const {
    std::vector<GraphsWindow*> windows;
    for (AxisWindow* w : mFctLoadedAxisWindows(true, AxisView::Graphs))
        if (auto* g = qobject_cast<GraphsWindow*>(w)) windows.push_back(g);
    return windows;
}
