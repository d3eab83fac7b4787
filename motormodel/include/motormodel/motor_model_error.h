#pragma once
// Errors of the motor model library. The model classes handle no errors of their own: a step that
// cannot be computed (a division by zero, a value that is not a finite number, an index outside an
// array, a missing link) raises MotorModelError, which reaches the caller of the operation.
#include <cmath>
#include <stdexcept>
#include <string>

#include "motormodel/dynastrel_export.h"

namespace Dynastrel_V4 {

class DYNASTREL_EXPORT MotorModelError : public std::runtime_error {
public:
    explicit MotorModelError(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {

[[noreturn]] DYNASTREL_EXPORT void RaiseDivisionByZero();
[[noreturn]] DYNASTREL_EXPORT void RaiseOverflow();
[[noreturn]] DYNASTREL_EXPORT void RaiseInvalidArgument();
[[noreturn]] DYNASTREL_EXPORT void RaiseSubscriptOutOfRange();
[[noreturn]] DYNASTREL_EXPORT void RaiseObjectNotSet();

// a / b; a zero divisor or a result that is not finite (NaN included) is an error.
inline double Div(double a, double b) {
    if (b == 0.0) {
        RaiseDivisionByZero();
    }
    const double q = a / b;
    if (!std::isfinite(q)) {
        RaiseOverflow();
    }
    return q;
}

// The value itself when it is a finite number; an error otherwise. Used on every value that a
// decision compares, so that no comparison can pass on a NaN.
inline double Finite(double x) {
    if (!std::isfinite(x)) {
        RaiseOverflow();
    }
    return x;
}

// The object a link points to; a link that is not set is an error.
template <class T>
T& Linked(T* object) {
    if (object == nullptr) {
        RaiseObjectNotSet();
    }
    return *object;
}

// Square root of a finite, non-negative value.
inline double Sqrt(double x) {
    if (!(x >= 0.0) || !std::isfinite(x)) {
        RaiseInvalidArgument();
    }
    return std::sqrt(x);
}

}  // namespace detail
}  // namespace Dynastrel_V4
