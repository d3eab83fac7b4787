/*
 * Takes an axis window from loading to unloading and looks up windows in the window table. Setting
 * the tag loads the window first; the number in the tag then decides which slot, tree node and
 * caption belong to it. Activations and axis changes are acted on only while the window is loaded
 * and not unloading, and they run through mbFctRunWindowCommand, which reports a failure.
 * Unloading takes the window out of its area but keeps the instance, which can be loaded again.
 */
#include "windows/axis_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>

#include <exception>
#include <string>

#include "calc/axis_store.h"
#include "core/texts.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"

namespace {
QPointer<QMdiArea> gAxisWindowArea;
}  // namespace

void mSubSetAxisWindowArea(QMdiArea* area) { gAxisWindowArea = area; }

QMdiArea* mFctAxisWindowArea() { return gAxisWindowArea.data(); }

AxisWindow::AxisWindow(bool bRotary, AxisView view, const char* objectName)
    : QMdiSubWindow(nullptr), mbRotaryKind(bRotary), mView(view) {
    setObjectName(QString::fromLatin1(objectName));
    setAttribute(Qt::WA_DeleteOnClose, false);
    mpicClient = new QWidget;
    mpicClient->setObjectName("picClient");
    setWidget(mpicClient);
    resize(640, 420);
    // Only the step from inactive to active counts: maximising an already active window also
    // changes its state and must not run Form_Activate again.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!now.testFlag(Qt::WindowActive) || before.testFlag(Qt::WindowActive) || !mbIsLoaded || mbUnloading) return;
        mbFctRunWindowCommand(mnAxisNumber(), [this] { Form_Activate(); });
    });
    connect(&gAxisNotifier(), &AxisNotifier::axisChanged, this,
            [this](int16_t nAxis, AxisChange what, const QObject* source) {
                // Axis 0 in a notice addresses the windows of every axis; a window skips the
                // changes it sent itself.
                if (source == this || (nAxis != 0 && nAxis != mnAxisNumber())) return;
                mSubTakeAxisChange(what);
            });
}

void AxisWindow::mSubTakeAxisChange(AxisChange what) {
    if (!mbIsLoaded || mbUnloading) return;
    mbFctRunWindowCommand(mnAxisNumber(), [this, what] { updateData(what); });
}

AxisWindow::~AxisWindow() = default;

void AxisWindow::setTag(const QString& tag) {
    // Loading comes first, so Form_Load still sees the former tag, which is empty in a new window.
    mSubLoad();
    msTag = tag;
}

int16_t AxisWindow::mnAxisNumber() const {
    bool ok = false;
    const int n = msTag.trimmed().toInt(&ok);
    // Text such as "70000" reads as an int but exceeds int16_t, so it gives 0 just as text without
    // a number does.
    if (!ok || n < INT16_MIN || n > INT16_MAX) return 0;
    return static_cast<int16_t>(n);
}

void AxisWindow::mSubLoad() {
    if (mbIsLoaded) return;
    // Set before Form_Load and show(), so that a nested call returns at once and an activation
    // during show() passes the handler's check.
    mbIsLoaded = true;
    setWindowIcon(QApplication::windowIcon());
    setWindowState(Qt::WindowNoState);
    if (QMdiArea* area = mFctAxisWindowArea()) area->addSubWindow(this);
    Form_Load();
    show();
    // A window starts inside its area, its top left corner never left of or above it.
    if (QMdiArea* area = mdiArea()) {
        const QSize room = area->viewport()->size();
        // In a room 1000 wide, a window of width 640 at x = 500 moves to 360. In a room only 600
        // wide the limit would be -40, and max keeps the window at 0.
        const int x = std::max(0, std::min(pos().x(), room.width() - width()));
        const int y = std::max(0, std::min(pos().y(), room.height() - height()));
        if (x != pos().x() || y != pos().y()) move(x, y);
    }
}

void AxisWindow::mSubUnload() {
    if (!mbIsLoaded) return;
    // Hiding the window and leaving the area can change its state; the flag keeps the handlers
    // from acting on that while the slot is being given up.
    mbUnloading = true;
    mbFctRunWindowCommand(mnAxisNumber(), [this] { Form_Unload(); });
    hide();
    // Leaving the area shows an active maximised window again, as a window of its own.
    if (QMdiArea* area = mdiArea()) area->removeSubWindow(this);
    hide();
    mbIsLoaded = false;
    mbUnloading = false;
}

// The slot is found by the axis number, so the tag must still name the axis at this point.
void AxisWindow::Form_Unload() { mSubFreeWindowSlot(mbRotaryKind, mView, mnAxisNumber()); }

int16_t AxisWindow::mnFctTreeNode() const {
    // Position 1 and the report view (5) give 1 x 6 + 5 = 11.
    return static_cast<int16_t>(mnFctGetAxisPosition(mnAxisNumber()) * 6 + static_cast<int16_t>(mView));
}

void AxisWindow::Form_Activate() {
    mSubShowAxis();
    mSubSetFormCaption();
    // Must be set before the call below, which moves the mark to this node.
    gnActiveTreeNode = mnFctTreeNode();
    mSubMarkActiveTreeNode();
}

void AxisWindow::mSubSetCaptionFromText(int16_t textId) {
    const int16_t n = mnAxisNumber();
    const std::string title = msFctGetAxisDescription(n);
    setWindowTitle(
        QString::fromStdString(msFctGetResText(textId) + " - " + (title.empty() ? std::to_string(n) : title)));
}

void AxisWindow::closeEvent(QCloseEvent* event) {
    // A single axis window is never closed by its user: it only goes out of the way.
    event->ignore();
    showMinimized();
}

AxisWindow* mFctAxisWindowAt(bool bRotary, AxisView view, int16_t slot) {
    const auto& windows = mFctWindowSet(bRotary, view).Windows;
    return slot >= 0 && static_cast<std::size_t>(slot) < windows.size() ? windows[static_cast<std::size_t>(slot)].data()
                                                                        : nullptr;
}

int16_t mnFctAxisWindowUpperBound(bool bRotary, AxisView view) {
    return mnFctUpperBound(mFctWindowSet(bRotary, view).Windows);
}

// Tags are compared as text, so "3" and " 3" differ here, while mFctFindAxisWindowOfAxis compares
// numbers. An unloaded window keeps its tag and can be found too.
int16_t mnFctFindCompanionWindow(bool bRotary, AxisView view, const QString& tag) {
    const int16_t n = mnFctAxisWindowUpperBound(bRotary, view);
    for (int16_t i = 1; i <= n; ++i) {
        const AxisWindow* w = mFctAxisWindowAt(bRotary, view, i);
        if (w != nullptr && w->Tag() == tag) return i;
    }
    return -1;
}

AxisWindow* mFctFindAxisWindow(bool bRotary, AxisView view, const QString& tag) {
    const int16_t slot = mnFctFindCompanionWindow(bRotary, view, tag);
    return slot < 0 ? nullptr : mFctAxisWindowAt(bRotary, view, slot);
}

AxisWindow* mFctFindAxisWindowOfAxis(bool bRotary, AxisView view, int16_t nAxis) {
    const int16_t n = mnFctAxisWindowUpperBound(bRotary, view);
    for (int16_t i = 1; i <= n; ++i) {
        AxisWindow* w = mFctAxisWindowAt(bRotary, view, i);
        if (w != nullptr && w->mnAxisNumber() == nAxis) return w;
    }
    return nullptr;
}

// The caller gets its own list in slot order, so windows may be loaded or unloaded while it is
// walked.
std::vector<AxisWindow*> mFctLoadedAxisWindows(bool bRotary, AxisView view) {
    std::vector<AxisWindow*> windows;
    const int16_t n = mnFctAxisWindowUpperBound(bRotary, view);
    for (int16_t i = 1; i <= n; ++i) {
        AxisWindow* w = mFctAxisWindowAt(bRotary, view, i);
        if (w != nullptr && w->mbLoaded()) windows.push_back(w);
    }
    return windows;
}
