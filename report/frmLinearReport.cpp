#include "report/frmLinearReport.h"

#include "core/text_ids.h"

frmLinearReport::frmLinearReport() : AxisWindow(false, AxisView::Report, "frmLinearReport") {}

void frmLinearReport::mSubSetFormCaption() { mSubSetCaptionFromText(kTextReportGenerator); }

void frmLinearReport::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
