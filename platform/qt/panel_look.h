#pragma once
// How the panels of the windows look: the green tick or red cross they show for a complete or
// incomplete input, and the colour they fill their background with.
#include <QPixmap>

class QColor;
class QWidget;

namespace platform::qt {

// Fills the widget's background, its buttons' included, with the colour.
void mSubFillBackground(QWidget* widget, const QColor& colour);

// A tick (ok) or a cross, size by size pixels on a transparent ground.
QPixmap mFctStatusPicture(bool ok, int size);

}  // namespace platform::qt
