/*
 * Adds up the solved segment distances to follow the position, and returns the span between its
 * extremes, converted from rotation to linear travel where the axis allows it.
 */
#include "calc/travel_range.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "calc/segment_solver.h"
#include "core/units.h"

double mdFctGetTravelRange(int16_t number, int16_t& unit) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return -1.0;

    std::vector<double> values;
    mSubCalcMotionProfile(number, -1, values, false, false);
    const ParameterRecord& distance = axis->Segments[0].Distance;
    unit = distance.UnitID;

    double position = 0;
    double highest = 0;
    double lowest = 0;
    const int16_t count = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    for (int16_t i = 0; i < count; ++i) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount * i + kSegDistance);
        if (j >= values.size()) break;
        position += values[j];
        // Both extremes begin at 0, so the starting point counts as visited: distances of 5, -8
        // and 2 reach 5, -3 and -1, a range of 8.
        if (position > highest) highest = position;
        if (position < lowest) lowest = position;
    }
    double range = std::fabs(lowest) + highest;

    double c = -1.0;
    int16_t cUnit = -1;
    if (mbFctIsRotaryUnit(unit) && mbFctGetAxisLinearConversion(number, c, cUnit, false)) {
        // Brings the conversion to revolutions per length; one given as length per revolution is
        // inverted along with its unit, so the division below holds for both.
        if (!mbFctIsPairedUnit(cUnit)) {
            c = 1 / c;
            cUnit = mnFctGetNonProportionalPartner(cUnit);
        }
        const int16_t lengthUnit = mnFctPairedUnitToLengthUnit(cUnit);
        // The range in revolutions (the basic rotary length) per revolutions per length.
        if (lengthUnit != -1 && distance.Factor != 0) {
            range = range * distance.Factor / c;
            unit = lengthUnit;
        }
    }
    return range;
}
