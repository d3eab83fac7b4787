#include "shell/mdi_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Visible windows, the active one first, then down the stacking order.
std::vector<QMdiSubWindow*> shownWindows(QMdiArea& area, bool minimised) {
    std::vector<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if ((*it)->isVisible() && (*it)->isMinimized() == minimised) windows.push_back(*it);
    return windows;
}

// The height of a row of minimised windows.
int iconRowHeight(const std::vector<QMdiSubWindow*>& icons) {
    int h = 0;
    for (const QMdiSubWindow* w : icons) h = std::max(h, w->height());
    return h;
}

// Groups of windows: n windows in g groups, the last groups one window more when n is not a
// multiple of g; up to three windows form one group.
std::vector<int> groupSizes(int n) {
    const int groups = n <= 3 ? 1 : static_cast<int>(std::floor(std::sqrt(static_cast<double>(n))));
    std::vector<int> sizes(static_cast<std::size_t>(groups), n / groups);
    for (int k = 0; k < n % groups; ++k) ++sizes[sizes.size() - 1 - static_cast<std::size_t>(k)];
    return sizes;
}

// Lays the windows out: groups along one axis of the rectangle, the windows of a group along
// the other. With horizontal the windows of a group lie one above another.
void tile(QMdiArea& area, bool horizontal) {
    const std::vector<QMdiSubWindow*> windows = shownWindows(area, false);
    if (windows.empty()) return;
    const std::vector<QMdiSubWindow*> icons = shownWindows(area, true);
    QRect r = area.viewport()->rect();
    if (!icons.empty()) r.setBottom(r.bottom() - iconRowHeight(icons));
    for (QMdiSubWindow* w : windows)
        if (w->isMaximized()) w->showNormal();

    const std::vector<int> sizes = groupSizes(static_cast<int>(windows.size()));
    const int groups = static_cast<int>(sizes.size());
    std::size_t next = 0;
    for (int g = 0; g < groups; ++g) {
        const int count = sizes[static_cast<std::size_t>(g)];
        for (int k = 0; k < count; ++k) {
            QRect cell;
            if (horizontal) {
                const int x0 = r.left() + r.width() * g / groups, x1 = r.left() + r.width() * (g + 1) / groups;
                const int y0 = r.top() + r.height() * k / count, y1 = r.top() + r.height() * (k + 1) / count;
                cell = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
            } else {
                const int y0 = r.top() + r.height() * g / groups, y1 = r.top() + r.height() * (g + 1) / groups;
                const int x0 = r.left() + r.width() * k / count, x1 = r.left() + r.width() * (k + 1) / count;
                cell = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
            }
            windows[next++]->setGeometry(cell);
        }
    }
}

}  // namespace

void mSubCascadeSubWindows(QMdiArea& area) { area.cascadeSubWindows(); }

void mSubTileSubWindowsHorizontally(QMdiArea& area) { tile(area, true); }

void mSubTileSubWindowsVertically(QMdiArea& area) { tile(area, false); }

void mSubArrangeIcons(QMdiArea& area) {
    std::vector<QMdiSubWindow*> icons = shownWindows(area, true);
    // In the order in which they lie now, left to right and bottom up.
    std::sort(icons.begin(), icons.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        if (a->y() != b->y()) return a->y() > b->y();
        return a->x() < b->x();
    });
    const QRect r = area.viewport()->rect();
    int x = r.left();
    int y = r.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* w : icons) {
        if (x > r.left() && x + w->width() > r.right() + 1) {
            x = r.left();
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, w->height());
        w->move(x, y - w->height());
        // In front of the open windows, a maximised one included, so that every icon is seen.
        w->raise();
        x += w->width();
    }
}
