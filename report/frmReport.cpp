#include "report/frmReport.h"

#include "core/text_ids.h"

frmReport::frmReport() : AxisWindow(true, AxisView::Report, "frmReport") {}

void frmReport::mSubSetFormCaption() { mSubSetCaptionFromText(kTextReportGenerator); }

void frmReport::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
