#include "report/frmReport.h"

frmReport::frmReport() : AxisWindow(true, AxisView::Report, "frmReport") {}

void frmReport::mSubSetFormCaption() { mSubSetCaptionFromText(37); }

void frmReport::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
