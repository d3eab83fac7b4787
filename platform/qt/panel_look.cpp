/*
 * Colours a widget's background through its palette and draws the tick and cross with lines scaled
 * to the picture size.
 */
#include "platform/qt/panel_look.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

namespace platform::qt {

void mSubFillBackground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
    // Without this a child widget would not paint its Window colour by itself.
    widget->setAutoFillBackground(true);
}

QPixmap mFctStatusPicture(bool ok, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 20-unit square.
    const double u = size / 20.0;
    p.setPen(QPen(ok ? QColor(0, 128, 0) : QColor(255, 0, 0), 3 * u));
    if (ok) {
        p.drawLine(QPointF(3 * u, 10 * u), QPointF(8 * u, 16 * u));
        p.drawLine(QPointF(8 * u, 16 * u), QPointF(17 * u, 4 * u));
    } else {
        p.drawLine(QPointF(4 * u, 4 * u), QPointF(16 * u, 16 * u));
        p.drawLine(QPointF(16 * u, 4 * u), QPointF(4 * u, 16 * u));
    }
    return pixmap;
}

}  // namespace platform::qt
