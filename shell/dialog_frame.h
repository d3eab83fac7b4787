#pragma once
// The frame the main window's dialogs share: the logo, the "press F1" help label and the row of
// command buttons cmdCommand0, cmdCommand1, ... that each call the dialog's click handler.
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QObject;
class QPixmap;
class QPushButton;
class QWidget;

struct DialogFrameParts {
    const QPixmap* logo = nullptr;     // the logo label imgLogo; nullptr for none
    bool bHelp = true;                 // the help label lblHelp
    QObject* buttonWatcher = nullptr;  // filters the buttons' events (keys) when given
};

// The frame's widgets, children of the dialog.
struct DialogFrame {
    QLabel* imgLogo = nullptr;
    QLabel* lblHelp = nullptr;
};

// Creates the logo and help label as parts asks, and the buttons: no auto default, a click of
// button i runs onClick(i).
DialogFrame mFctBuildDialogFrame(QWidget& dialog, const DialogFrameParts& parts, QPushButton** buttons,
                                 std::size_t count, const std::function<void(int)>& onClick);
template <std::size_t N>
DialogFrame mFctBuildDialogFrame(QWidget& dialog, const DialogFrameParts& parts, std::array<QPushButton*, N>& buttons,
                                 const std::function<void(int)>& onClick) {
    return mFctBuildDialogFrame(dialog, parts, buttons.data(), N, onClick);
}

// The bottom row of a dialog laid out in rows: logo, help label, a stretch, then the buttons.
QHBoxLayout* mFctDialogFrameRow(const DialogFrame& frame, std::initializer_list<QPushButton*> buttons);
