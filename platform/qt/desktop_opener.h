#pragma once
// Opening a written file in the program the desktop has for its type.
#include <QString>

#include <functional>

namespace platform::qt {

// Hands the file to the desktop's opener. False when no opener could be started. An opener that
// started but then fails (xdg-open without a program for the type) calls notOpened later, from
// the event loop; the opener may run the program it found in the foreground, so it is not waited
// for and is left running when the program ends.
bool mbFctOpenWithDesktop(const QString& path, const std::function<void()>& notOpened);

}  // namespace platform::qt
