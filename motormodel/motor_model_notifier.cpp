#include "motormodel/motor_model_notifier.h"

#include "motormodel/motor_model_error.h"

namespace Dynastrel_V4 {

namespace {
// One per thread: each thread runs its own model instances and hears their messages.
thread_local MotorModelNotifier* gNotifier = nullptr;
}  // namespace

void SetMotorModelNotifier(MotorModelNotifier* notifier) { gNotifier = notifier; }

MotorModelNotifier* GetMotorModelNotifier() { return gNotifier; }

void ShowLibraryMessageBox(const std::string& text, const std::string& title, int style) {
    if (gNotifier != nullptr) {
        gNotifier->ShowMessageBox(text, title, style);
    }
}

namespace detail {

void RaiseDivisionByZero() { throw MotorModelError("Division by zero"); }

void RaiseOverflow() { throw MotorModelError("Overflow"); }

void RaiseInvalidArgument() { throw MotorModelError("Invalid procedure call or argument"); }

void RaiseSubscriptOutOfRange() { throw MotorModelError("Subscript out of range"); }

void RaiseObjectNotSet() { throw MotorModelError("Object variable not set"); }

}  // namespace detail
}  // namespace Dynastrel_V4
