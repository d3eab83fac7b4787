#include "graphs/frmLinearGraphs.h"

#include "core/text_ids.h"

bool gbLinearTorqueOverSpeed = true;

frmLinearGraphs::frmLinearGraphs() : AxisWindow(false, AxisView::Graphs, "frmLinearGraphs") {}

void frmLinearGraphs::mSubSetFormCaption() { mSubSetCaptionFromText(kTextPerformanceCurves); }

void frmLinearGraphs::mSubDisplayPerformanceGraph(bool, bool, bool, bool) {
    noteRefresh("mSubDisplayPerformanceGraph");
}

void frmLinearGraphs::Form_Activate() {
    AxisWindow::Form_Activate();
    if (gbRefreshTimeGraphs) mSubRedrawTimeGraphs();
}
