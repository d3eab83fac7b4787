/*
 * Gives the shared graph window its linear side: a separate orientation flag and the loaded linear
 * windows, whose marks follow that flag.
 */
#include "graphs/frmLinearGraphs.h"

#include "calc/linear_force_series.h"

bool gbLinearTorqueOverSpeed = true;

frmLinearGraphs::frmLinearGraphs() : GraphsWindow(false, "frmLinearGraphs") {}

std::vector<GraphsWindow*> frmLinearGraphs::mFctOpenGraphWindows() const {
    std::vector<GraphsWindow*> windows;
    for (AxisWindow* w : mFctLoadedAxisWindows(false, AxisView::Graphs))
        if (auto* g = qobject_cast<GraphsWindow*>(w)) windows.push_back(g);
    return windows;
}
