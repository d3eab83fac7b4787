#include "graphs/frmGraphs.h"

#include "calc/rotary_torque_series.h"
#include "graphs/graphs_window_arrays.h"
#include "profile/frmProfile.h"
#include "selection/frmSelect.h"

bool gbTorqueOverSpeed = true;

frmGraphs::frmGraphs() : GraphsWindow(true, "frmGraphs") {}

ProfileWindow* frmGraphs::mFctFindProfileWindow() const { return graphs_window::mFctFindByTag(gfrmProfile, Tag()); }

QObject* frmGraphs::mFctFindSelectWindow() const { return graphs_window::mFctFindByAxis(gfrmSelect, mnAxisNumber()); }

void frmGraphs::mSubGetJerkLimitedSeries(std::vector<double>& values, std::vector<double>& durations,
                                         int16_t& unitId) {
    mSubGetRotaryTorqueProfile(mnAxisNumber(), values, durations, unitId, true);
}

std::vector<GraphsWindow*> frmGraphs::mFctOpenGraphWindows() const {
    return graphs_window::mFctLoadedWindows<GraphsWindow>(gfrmGraphs);
}
