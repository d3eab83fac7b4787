#pragma once
// Type keywords and type codes the host sends.
#include <cctype>
#include <cstdint>
#include <string>

#include "motormodel/motor_model_notifier.h"

namespace Dynastrel_V4::detail {

inline void UpperCase(std::string& s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

// Motion type of an upper-cased keyword: 1 linear, 0 rotary, -1 unknown.
inline int16_t MotionTypeOf(const std::string& keyword) {
    if (keyword == "LINEAR" || keyword == "TABLE") {
        return 1;
    }
    if (keyword == "ROTARY" || keyword == "FRAMELESS") {
        return 0;
    }
    return -1;
}

// The box for a type the host sent that is not known; false.
inline bool RejectType(const std::string& text) {
    ShowLibraryMessageBox(text, "Error in Motor type", kMsgBoxCritical);
    return false;
}

}  // namespace Dynastrel_V4::detail
