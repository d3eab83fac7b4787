/*
 * Shows local help pages in a QTextBrowser and keeps the tool bar and window title in step with it
 * through signals. Link clicks are handled here and not by the browser, which then reports the new
 * page to onSourceChanged. Showing a page loads it, settles which window the viewer belongs to,
 * places it beside an open modal dialog, and only then shows and raises it.
 */
#include "platform/qt/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace platform::qt {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpViewer");
    mBaseTitle = QStringLiteral("CorvaneAxiplan Help");
    setWindowTitle(mBaseTitle);
    resize(720, 560);

    auto* tools = new QToolBar(this);
    tools->setObjectName("HelpTools");
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mBack = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    mBack->setObjectName("Back");
    mForward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    mForward->setObjectName("Forward");
    mHome = tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Home"));
    mHome->setObjectName("Home");
    mBack->setShortcut(QKeySequence::Back);
    mForward->setShortcut(QKeySequence::Forward);

    mBrowser = new QTextBrowser(this);
    mBrowser->setObjectName("HelpBrowser");
    // Pages are local; a link that leaves the help folder is not followed.
    mBrowser->setOpenExternalLinks(false);
    // With this off the browser only emits anchorClicked, and the handler below decides: relative
    // links resolve against the current page, file links open as they are, and other schemes such
    // as http do nothing.
    mBrowser->setOpenLinks(false);
    connect(mBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative()) {
            mBrowser->setSource(mBrowser->source().resolved(url));
        } else if (url.isLocalFile()) {
            mBrowser->setSource(url);
        }
    });

    // No page is loaded yet, so there is no history to move through; the browser's signals
    // connected below switch Back and Forward from here on.
    mBack->setEnabled(false);
    mForward->setEnabled(false);
    mHome->setEnabled(false);
    connect(mBack, &QAction::triggered, mBrowser, &QTextBrowser::backward);
    connect(mForward, &QAction::triggered, mBrowser, &QTextBrowser::forward);
    connect(mHome, &QAction::triggered, this, &HelpViewer::goHome);
    connect(mBrowser, &QTextBrowser::backwardAvailable, mBack, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::forwardAvailable, mForward, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::sourceChanged, this, &HelpViewer::onSourceChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(mBrowser);
}

void HelpViewer::setHomePage(const QString& filePath) {
    mHomePage = filePath;
    // Home has a target when a page file is set or when some page has already been shown, as
    // goHome can then fall back on the browser's own history.
    mHome->setEnabled(!mHomePage.isEmpty() || !mBrowser->source().isEmpty());
}

void HelpViewer::goHome() {
    if (mHomePage.isEmpty())
        mBrowser->home();
    else
        mBrowser->setSource(QUrl::fromLocalFile(mHomePage));
}

void HelpViewer::showPage(const QString& filePath) {
    mBrowser->setSource(QUrl::fromLocalFile(filePath));
    QWidget* modal = QApplication::activeModalWidget();
    // The viewer may itself be the active modal window, and it must not become its own transient
    // parent.
    if (modal == window()) modal = nullptr;
    // This comes before the placing and showing, because the blocking by a modal dialog is settled
    // at show time.
    belongTo(modal != nullptr ? modal : parentWidget());
    if (modal != nullptr) {
        const QScreen* screen = modal->screen();
        const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
        if (room.isValid()) {
            // Placed frame and all: a window not shown yet is taken to get the dialog's frame.
            const QWidget* framed = isVisible() ? static_cast<const QWidget*>(this) : modal;
            // The margins are the frame's thickness on each side: a client area starting at x 108
            // in a frame starting at x 100 gives a left margin of 8.
            const QMargins frame(framed->geometry().left() - framed->frameGeometry().left(),
                                 framed->geometry().top() - framed->frameGeometry().top(),
                                 framed->frameGeometry().right() - framed->geometry().right(),
                                 framed->frameGeometry().bottom() - framed->geometry().bottom());
            // The dialog is measured with its frame, so the viewer's sizes are grown by a frame
            // too; setGeometry takes the client area, so the frame comes off again afterwards.
            const QRect place =
                placeBeside(room, modal->frameGeometry(), size().grownBy(frame), minimumSizeHint().grownBy(frame));
            setGeometry(place.marginsRemoved(frame));
        }
    }
    show();
    // show leaves a minimised window minimised.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void HelpViewer::belongTo(QWidget* owner) {
    // An owner without a native window yet has no handle, and the viewer then gets no transient
    // parent.
    QWindow* ownerWindow = owner != nullptr ? owner->window()->windowHandle() : nullptr;
    if (windowHandle() != nullptr && windowHandle()->transientParent() == ownerWindow) return;
    // Whether a modal dialog blocks a window is settled when the window is shown.
    const bool shown = isVisible();
    if (shown) hide();
    // Makes the native window if there is none, as windowHandle would otherwise be null in the
    // next line.
    create();
    windowHandle()->setTransientParent(ownerWindow);
    if (shown) show();
}

// Tries four strips around the rectangle and keeps the place with the largest area. On a 1920 by
// 1080 screen with an 800 by 600 rectangle at (600, 200), a wanted 720 by 560 becomes 520 by 560
// on the right and 600 by 560 on the left. Below and above leave 720 by 280 and 720 by 200, so the
// left wins, at (0, 200), provided the minimum fits there.
QRect placeBeside(const QRect& screen, const QRect& avoid, const QSize& wanted, const QSize& minimum) {
    struct Room {
        QRect strip;
        bool beside;  // left or right of the rectangle, else below or above it
        bool before;  // left of or above it: the window keeps to the rectangle's edge
    };
    const Room rooms[] = {
        {QRect(QPoint(avoid.right() + 1, screen.top()), screen.bottomRight()), true, false},
        {QRect(screen.topLeft(), QPoint(avoid.left() - 1, screen.bottom())), true, true},
        {QRect(QPoint(screen.left(), avoid.bottom() + 1), screen.bottomRight()), false, false},
        {QRect(screen.topLeft(), QPoint(screen.right(), avoid.top() - 1)), false, true},
    };
    QRect best;
    for (const Room& r : rooms) {
        const QRect strip = r.strip.intersected(screen);
        if (strip.width() < minimum.width() || strip.height() < minimum.height()) continue;
        QRect place(QPoint(0, 0), wanted.boundedTo(strip.size()));
        // Next to the rectangle and level with it as far as the strip allows.
        if (r.beside) {
            place.moveLeft(r.before ? strip.right() - place.width() + 1 : strip.left());
            // The place was cut to the strip's size, so the upper bound of the clamp is never
            // below the lower one.
            place.moveTop(std::clamp(avoid.top(), strip.top(), strip.bottom() - place.height() + 1));
        } else {
            place.moveTop(r.before ? strip.bottom() - place.height() + 1 : strip.top());
            place.moveLeft(std::clamp(avoid.left(), strip.left(), strip.right() - place.width() + 1));
        }
        // Only a larger area replaces the best so far, so a tie goes to the earlier strip in the
        // table.
        if (!best.isValid() || place.width() * place.height() > best.width() * best.height()) best = place;
    }
    if (best.isValid()) return best;
    const QSize size = wanted.boundedTo(screen.size());
    return QRect(QPoint(screen.right() - size.width() + 1, screen.top()), size);
}

void HelpViewer::onSourceChanged(const QUrl&) {
    mHome->setEnabled(true);
    const QString title = mBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? mBaseTitle : title + QStringLiteral(" - ") + mBaseTitle);
}

}  // namespace platform::qt
