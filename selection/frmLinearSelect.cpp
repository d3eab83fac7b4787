#include "selection/frmLinearSelect.h"

#include "core/text_ids.h"

frmLinearSelect::frmLinearSelect() : AxisWindow(false, AxisView::Selection, "frmLinearSelect") {}

void frmLinearSelect::mSubSetFormCaption() { mSubSetCaptionFromText(kTextMotorSelection); }

void frmLinearSelect::mSubUpdateReqOverviewTable() { noteRefresh("mSubUpdateReqOverviewTable"); }
