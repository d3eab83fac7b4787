#pragma once
// The linear motor selection window of one axis: requirements, search over the linear catalog
// and candidates. One instance per open axis, kept in gfrmLinearSelect; the axis number is in its
// tag text.
#include "selection/select_window.h"

class frmLinearSelect : public SelectWindow {
    Q_OBJECT
public:
    frmLinearSelect();
};
