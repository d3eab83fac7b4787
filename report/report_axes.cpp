/*
 * Probes the axis store from 1 upwards, stopping at the first gap.
 */
#include "report/report_axes.h"

#include "calc/axis_store.h"

int16_t mnFctGetFreeNumber() {
    for (int16_t n = 1; n <= 5; ++n)
        if (!mbFctAxisExists(n)) return n;
    return 0;
}
