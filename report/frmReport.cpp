#include "report/frmReport.h"

#include "calc/axis_checks.h"

frmReport::frmReport() : ReportWindow(true, "frmReport") {}

bool frmReport::mbFctCheckAxis(int16_t axis, std::string& message) { return mbFctCheckRotaryAxisSetup(axis, message); }
