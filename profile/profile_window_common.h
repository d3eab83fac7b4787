#pragma once
// What the profile window's source files share: texts as QStrings, the twips of the layout, the
// names of the tool bands, the row height of the grids.
#include <QString>

#include <string>

namespace profile_window {

inline constexpr int kTwipsPerPixel = 15;
inline const QString kBand = QStringLiteral("vseVelocityTools");
inline const QString kPopup = QStringLiteral("MnuBand1");
inline constexpr int kRowPixels = 270 / kTwipsPerPixel;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace profile_window
