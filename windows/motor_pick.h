#pragma once
// A catalog motor picked in a pick dialog, as the dialog returns it to the window that opened it.
#include <cstdint>
#include <string>

struct MotorPick {
    std::string sDatabase;
    std::string sManufacturer;
    std::string sProductFamily;
    std::string sProductKey;
    int16_t nMotorType = 0;
};
