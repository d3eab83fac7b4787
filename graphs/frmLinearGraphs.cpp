#include "graphs/frmLinearGraphs.h"

#include "calc/linear_force_series.h"
#include "graphs/graphs_window_arrays.h"
#include "profile/frmLinearProfile.h"
#include "selection/frmLinearSelect.h"

bool gbLinearTorqueOverSpeed = true;

frmLinearGraphs::frmLinearGraphs() : GraphsWindow(false, "frmLinearGraphs") {}

ProfileWindow* frmLinearGraphs::mFctFindProfileWindow() const {
    return graphs_window::mFctFindByTag(gfrmLinearProfile, Tag());
}

QObject* frmLinearGraphs::mFctFindSelectWindow() const {
    return graphs_window::mFctFindByAxis(gfrmLinearSelect, mnAxisNumber());
}

void frmLinearGraphs::mSubGetJerkLimitedSeries(std::vector<double>& values, std::vector<double>& durations,
                                               int16_t& unitId) {
    mSubGetLinearForceProfile(mnAxisNumber(), values, durations, unitId, true);
}

std::vector<GraphsWindow*> frmLinearGraphs::mFctOpenGraphWindows() const {
    return graphs_window::mFctLoadedWindows<GraphsWindow>(gfrmLinearGraphs);
}
