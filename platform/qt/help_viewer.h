#pragma once
// A help window over QTextBrowser: shows local HTML pages with Back, Forward and Home.
#include <QRect>
#include <QWidget>

class QAction;
class QTextBrowser;
class QUrl;

namespace platform::qt {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // With an owner the viewer is a window of its own that stays with the owner.
    explicit HelpViewer(QWidget* owner = nullptr);

    // Shows a page file and brings the window to the front; the page joins the history. Shown
    // while a modal dialog is open, the window belongs to that dialog: it can be used while the
    // dialog waits, and it opens beside the dialog rather than over it.
    void showPage(const QString& filePath);
    // The page Home goes to; without one Home goes to the first page shown.
    void setHomePage(const QString& filePath);

    QTextBrowser* browser() const { return mBrowser; }
    QAction* backAction() const { return mBack; }
    QAction* forwardAction() const { return mForward; }
    QAction* homeAction() const { return mHome; }

private:
    void onSourceChanged(const QUrl& url);
    void goHome();
    // Hands the window to the window it belongs to now: the open modal dialog, else its owner.
    void belongTo(QWidget* window);

    QTextBrowser* mBrowser = nullptr;
    QAction* mBack = nullptr;
    QAction* mForward = nullptr;
    QAction* mHome = nullptr;
    QString mBaseTitle;
    QString mHomePage;
};

// Where a window of the wanted size goes on the screen so that it leaves the rectangle to avoid
// uncovered: beside it (right, left, below or above, whichever leaves the most of the window),
// shrunk to the room there but not below the minimum; the wanted size at the screen's right
// edge when there is no such room.
QRect placeBeside(const QRect& screen, const QRect& avoid, const QSize& wanted, const QSize& minimum);

}  // namespace platform::qt
