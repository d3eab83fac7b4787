#include "design/frmAxisDesign.h"

frmAxisDesign::frmAxisDesign() : AxisWindow(true, AxisView::Design, "frmAxisDesign") {}

void frmAxisDesign::mSubSetFormCaption() { mSubSetCaptionFromText(35); }

void frmAxisDesign::mSubUpdateLoad() { noteRefresh("mSubUpdateLoad"); }

void frmAxisDesign::mSubWriteLoadDataToTable() { noteRefresh("mSubWriteLoadDataToTable"); }

void frmAxisDesign::mSubWriteMechanismDataToTable(bool) { noteRefresh("mSubWriteMechanismDataToTable"); }

void frmAxisDesign::mSubWriteMotorDataToTable(bool, bool, bool) { noteRefresh("mSubWriteMotorDataToTable"); }
