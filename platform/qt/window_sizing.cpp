/*
 * Geometry is computed here from the current layout and font metrics and applied at once. A window
 * is resized only while no explicit size has been set on it, and a label only ever grows.
 */
#include "platform/qt/window_sizing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

#include <algorithm>

namespace platform::qt {

void settleWindowSize(QWidget& window) {
    if (QLayout* layout = window.layout()) layout->activate();
    // A fixed-size layout has resized the window already; any other takes its preferred size.
    if (!window.testAttribute(Qt::WA_Resized)) window.resize(window.sizeHint().expandedTo(window.minimumSizeHint()));
}

void fitLabelToText(QLabel& label, int maxWidth, bool keepBottom) {
    const QRect before = label.geometry();
    const QFontMetrics metrics(label.font());
    const int margins = label.contentsMargins().left() + label.contentsMargins().right() + 2 * label.margin();
    const int needed = metrics.horizontalAdvance(label.text()) + margins + 1;
    QRect after = before;
    if (needed <= maxWidth) {
        after.setWidth(std::max(before.width(), needed));
        after.setHeight(std::max(before.height(), metrics.height()));
    } else {
        // Wrapping must be on before heightForWidth is asked, or the height would not allow for
        // the extra lines.
        label.setWordWrap(true);
        after.setWidth(std::max(before.width(), maxWidth));
        after.setHeight(std::max(before.height(), label.heightForWidth(after.width())));
    }
    // setHeight moved the bottom edge down; this shifts the whole rectangle back up without
    // changing its size.
    if (keepBottom) after.moveBottom(before.bottom());
    label.setGeometry(after);
}

}  // namespace platform::qt
