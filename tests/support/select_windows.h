#pragma once
// A selection window of a sample axis, activated for the first time.
#include <memory>

#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "support/sample_axes.h"

inline std::unique_ptr<SelectWindow> mFctOpenSampleSelectWindow(bool rotary) {
    std::unique_ptr<SelectWindow> w;
    if (rotary)
        w = std::make_unique<frmSelect>();
    else
        w = std::make_unique<frmLinearSelect>();
    w->setTag(QString::number(rotary ? shipped_test::kRotaryAxis : shipped_test::kLinearAxis));
    w->Form_Activate();
    return w;
}
