#pragma once
// Axis numbers of an application.
#include <cstdint>

// The lowest axis number from 1 to 5 that no axis of the store uses; 0 when all five are used.
int16_t mnFctGetFreeNumber();
