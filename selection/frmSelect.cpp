#include "selection/frmSelect.h"

frmSelect::frmSelect() : AxisWindow(true, AxisView::Selection, "frmSelect") {}

void frmSelect::mSubSetFormCaption() { mSubSetCaptionFromText(329); }

void frmSelect::mSubUpdateReqOverviewTable() { noteRefresh("mSubUpdateReqOverviewTable"); }
