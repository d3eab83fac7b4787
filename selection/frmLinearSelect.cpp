#include "selection/frmLinearSelect.h"

frmLinearSelect::frmLinearSelect() : AxisWindow(false, AxisView::Selection, "frmLinearSelect") {}

void frmLinearSelect::mSubSetFormCaption() { mSubSetCaptionFromText(329); }

void frmLinearSelect::mSubUpdateReqOverviewTable() { noteRefresh("mSubUpdateReqOverviewTable"); }
