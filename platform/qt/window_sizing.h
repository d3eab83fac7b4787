#pragma once
// Sizes that windows settle before they are shown, so that they look the same with or without
// a window manager and in whatever font the system gives them.
class QLabel;
class QWidget;

namespace platform::qt {

// Gives a window laid out by its layout the size of that layout before the window exists on
// screen: shown, it opens at that size even when no window manager sizes it.
void settleWindowSize(QWidget& window);

// Gives a label the room its text needs in its font: wider up to maxWidth, beyond that wrapped
// onto more lines. With keepBottom the label grows upwards, else downwards.
void fitLabelToText(QLabel& label, int maxWidth, bool keepBottom);

}  // namespace platform::qt
