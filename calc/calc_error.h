#pragma once
// The error a calculation raises when one of its steps fails (an index outside a record, a
// value that cannot be formed). The calling window turns it into a message.
#include <cstdint>
#include <stdexcept>
#include <string>

class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& what) : std::runtime_error(what) {}
};

// A calculation that failed on one axis of the store, with that axis's number.
class AxisCalculationError : public CalculationError {
public:
    AxisCalculationError(int16_t axis, const std::string& what) : CalculationError(what), nAxis(axis) {}
    int16_t nAxis;
};
