#include "graphs/frmGraphs.h"

#include "calc/rotary_torque_series.h"
#include "profile/frmProfile.h"

bool gbTorqueOverSpeed = true;

frmGraphs::frmGraphs() : GraphsWindow(true, "frmGraphs") {}

ProfileWindow* frmGraphs::mFctFindProfileWindow() const {
    return qobject_cast<ProfileWindow*>(mFctFindAxisWindow(true, AxisView::Profile, Tag()));
}

std::vector<GraphsWindow*> frmGraphs::mFctOpenGraphWindows() const {
    std::vector<GraphsWindow*> windows;
    for (AxisWindow* w : mFctLoadedAxisWindows(true, AxisView::Graphs))
        if (auto* g = qobject_cast<GraphsWindow*>(w)) windows.push_back(g);
    return windows;
}
