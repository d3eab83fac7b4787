#pragma once
// The error a calculation raises when one of its steps fails (an index outside a record, a
// value that cannot be formed). The calling window turns it into a message.
#include <stdexcept>
#include <string>

class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& what) : std::runtime_error(what) {}
};
