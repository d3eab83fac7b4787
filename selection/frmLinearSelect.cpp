/*
 * Sets up the shared selection window in its linear form.
 */
#include "selection/frmLinearSelect.h"

frmLinearSelect::frmLinearSelect() : SelectWindow(false, "frmLinearSelect") {}
