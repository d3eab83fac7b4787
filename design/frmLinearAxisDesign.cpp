#include "design/frmLinearAxisDesign.h"

#include "core/text_ids.h"

frmLinearAxisDesign::frmLinearAxisDesign() : AxisWindow(false, AxisView::Design, "frmLinearAxisDesign") {}

void frmLinearAxisDesign::mSubSetFormCaption() { mSubSetCaptionFromText(kTextAxisDesign); }

void frmLinearAxisDesign::mSubGetAxisData(bool) { noteRefresh("mSubGetAxisData"); }

void frmLinearAxisDesign::mSubWriteLoadDataToTable() { noteRefresh("mSubWriteLoadDataToTable"); }

void frmLinearAxisDesign::mSubWriteMotorDataToTable(bool, bool) { noteRefresh("mSubWriteMotorDataToTable"); }
