#include "graphs/frmGraphs.h"

#include "core/text_ids.h"

bool gbTorqueOverSpeed = true;

frmGraphs::frmGraphs() : AxisWindow(true, AxisView::Graphs, "frmGraphs") {}

void frmGraphs::mSubSetFormCaption() { mSubSetCaptionFromText(kTextPerformanceCurves); }

void frmGraphs::mSubDisplayPerformanceGraph(bool, bool, bool, bool) { noteRefresh("mSubDisplayPerformanceGraph"); }

void frmGraphs::Form_Activate() {
    AxisWindow::Form_Activate();
    if (gbRefreshTimeGraphs) mSubRedrawTimeGraphs();
}
