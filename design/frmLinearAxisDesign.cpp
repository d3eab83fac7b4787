#include "design/frmLinearAxisDesign.h"

frmLinearAxisDesign::frmLinearAxisDesign() : AxisWindow(false, AxisView::Design, "frmLinearAxisDesign") {}

void frmLinearAxisDesign::mSubSetFormCaption() { mSubSetCaptionFromText(35); }

void frmLinearAxisDesign::mSubGetAxisData(bool) { noteRefresh("mSubGetAxisData"); }

void frmLinearAxisDesign::mSubWriteLoadDataToTable() { noteRefresh("mSubWriteLoadDataToTable"); }

void frmLinearAxisDesign::mSubWriteMotorDataToTable(bool, bool) { noteRefresh("mSubWriteMotorDataToTable"); }
