#include "profile/frmLinearProfile.h"

frmLinearProfile::frmLinearProfile() : AxisWindow(false, AxisView::Profile, "frmLinearProfile") {}

void frmLinearProfile::mSubSetFormCaption() { mSubSetCaptionFromText(36); }

void frmLinearProfile::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
