#include "profile/frmProfile.h"

frmProfile::frmProfile() : AxisWindow(true, AxisView::Profile, "frmProfile") {}

void frmProfile::mSubSetFormCaption() { mSubSetCaptionFromText(36); }

void frmProfile::mSubUpdateScreenToUnitClass() { noteRefresh("mSubUpdateScreenToUnitClass"); }
