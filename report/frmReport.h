#pragma once
// The rotary report window of one axis: report text, preview, print and export.
// One instance per open axis, kept in gfrmReport; the axis number is in its tag text.
#include "windows/axis_window.h"

class frmReport : public AxisWindow {
    Q_OBJECT
public:
    frmReport();

    // Text 37 "Report Generator", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;

    // Nothing: a report is built from the axis when it is shown.
    void mSubUpdateScreenToUnitClass();
};
