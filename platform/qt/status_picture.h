#pragma once
// The green tick or red cross that a panel shows for a complete or incomplete input.
#include <QPixmap>

namespace platform::qt {

// A tick (ok) or a cross, size by size pixels on a transparent ground.
QPixmap mFctStatusPicture(bool ok, int size);

}  // namespace platform::qt
