#pragma once
// The linear report window of one axis: report text, preview, print and export.
// One instance per open axis, kept in gfrmLinearReport; the axis number is in its tag text.
#include "report/report_window.h"

class frmLinearReport : public ReportWindow {
    Q_OBJECT
public:
    frmLinearReport();

protected:
    bool mbFctCheckAxis(int16_t axis, std::string& message) override;
    void mSubGetVelocityPoints(int16_t axis, bool jerkLimited, std::vector<double>& points) override;
    int16_t mnOptionsOpenedFrom() const override { return 2; }
};
