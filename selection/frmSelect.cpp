#include "selection/frmSelect.h"

#include "core/text_ids.h"

frmSelect::frmSelect() : AxisWindow(true, AxisView::Selection, "frmSelect") {}

void frmSelect::mSubSetFormCaption() { mSubSetCaptionFromText(kTextMotorSelection); }

void frmSelect::mSubUpdateReqOverviewTable() { noteRefresh("mSubUpdateReqOverviewTable"); }
