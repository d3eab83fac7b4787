#include "graphs/frmLinearGraphs.h"

#include "calc/linear_force_series.h"
#include "profile/frmLinearProfile.h"

bool gbLinearTorqueOverSpeed = true;

frmLinearGraphs::frmLinearGraphs() : GraphsWindow(false, "frmLinearGraphs") {}

ProfileWindow* frmLinearGraphs::mFctFindProfileWindow() const {
    return qobject_cast<ProfileWindow*>(mFctFindAxisWindow(false, AxisView::Profile, Tag()));
}

std::vector<GraphsWindow*> frmLinearGraphs::mFctOpenGraphWindows() const {
    std::vector<GraphsWindow*> windows;
    for (AxisWindow* w : mFctLoadedAxisWindows(false, AxisView::Graphs))
        if (auto* g = qobject_cast<GraphsWindow*>(w)) windows.push_back(g);
    return windows;
}
