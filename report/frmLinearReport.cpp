#include "report/frmLinearReport.h"

#include "calc/axis_checks.h"

frmLinearReport::frmLinearReport() : ReportWindow(false, "frmLinearReport") {}

bool frmLinearReport::mbFctCheckAxis(int16_t axis, std::string& message) {
    return mbFctCheckLinearAxisSetup(axis, message);
}
