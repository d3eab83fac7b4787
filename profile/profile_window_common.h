#pragma once
// What the profile window and its panels share: the twips of the layout, the names of the tool
// bands, the row height of the grids, the panels' frame and bold caption.
#include <QString>

#include "platform/qt/panel_look.h"

class QColor;
class QFrame;
class QLabel;
class QWidget;

namespace profile_window {

inline constexpr int kTwipsPerPixel = 15;
inline const QString kBand = QStringLiteral("vseVelocityTools");
inline const QString kPopup = QStringLiteral("MnuBand1");
inline constexpr int kRowPixels = 270 / kTwipsPerPixel;

// A panel's look: a styled frame that fills its background.
void mSubStylePanel(QFrame* panel, const char* objectName);
// A panel's bold caption.
QLabel* mFctBoldCaption(QWidget* parent);
using platform::qt::mSubFillBackground;

}  // namespace profile_window
