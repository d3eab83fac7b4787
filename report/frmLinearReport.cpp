#include "report/frmLinearReport.h"

frmLinearReport::frmLinearReport() : AxisWindow(false, AxisView::Report, "frmLinearReport") {}

void frmLinearReport::mSubSetFormCaption() { mSubSetCaptionFromText(37); }

void frmLinearReport::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
