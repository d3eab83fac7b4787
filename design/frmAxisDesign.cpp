#include "design/frmAxisDesign.h"

#include "core/text_ids.h"

frmAxisDesign::frmAxisDesign() : AxisWindow(true, AxisView::Design, "frmAxisDesign") {}

void frmAxisDesign::mSubSetFormCaption() { mSubSetCaptionFromText(kTextAxisDesign); }

void frmAxisDesign::mSubUpdateLoad() { noteRefresh("mSubUpdateLoad"); }

void frmAxisDesign::mSubWriteLoadDataToTable() { noteRefresh("mSubWriteLoadDataToTable"); }

void frmAxisDesign::mSubWriteMechanismDataToTable(bool) { noteRefresh("mSubWriteMechanismDataToTable"); }

void frmAxisDesign::mSubWriteMotorDataToTable(bool, bool, bool) { noteRefresh("mSubWriteMotorDataToTable"); }
