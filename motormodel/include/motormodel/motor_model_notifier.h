#pragma once
// The library's own message boxes. The host installs a notifier that shows the box modally on the
// desktop; tests install one that records. Without a notifier nothing is shown.
#include <string>

#include "motormodel/dynastrel_export.h"

namespace Dynastrel_V4 {

// Icon style of the library's boxes.
inline constexpr int kMsgBoxCritical = 16;
// Title of a box shown with the default title.
inline constexpr const char* kLibraryName = "Dynastrel_V4";

class DYNASTREL_EXPORT MotorModelNotifier {
public:
    virtual ~MotorModelNotifier() = default;
    // Shows text under title with the given icon style, modally, with an OK button.
    virtual void ShowMessageBox(const std::string& text, const std::string& title, int style) = 0;
};

// Installs the notifier for every model object of the library that runs on the calling thread (not
// owned; each thread has its own); nullptr removes it.
DYNASTREL_EXPORT void SetMotorModelNotifier(MotorModelNotifier* notifier);
DYNASTREL_EXPORT MotorModelNotifier* GetMotorModelNotifier();

// Shows a box through the installed notifier.
DYNASTREL_EXPORT void ShowLibraryMessageBox(const std::string& text, const std::string& title, int style);

}  // namespace Dynastrel_V4
