#pragma once
// A help window over QTextBrowser: shows local HTML pages with Back, Forward and Home.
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

    // Shows a page file and brings the window to the front; the page joins the history.
    void showPage(const QString& filePath);

    QTextBrowser* browser() const { return mBrowser; }
    QAction* backAction() const { return mBack; }
    QAction* forwardAction() const { return mForward; }
    QAction* homeAction() const { return mHome; }

private:
    void onSourceChanged(const QUrl& url);

    QTextBrowser* mBrowser = nullptr;
    QAction* mBack = nullptr;
    QAction* mForward = nullptr;
    QAction* mHome = nullptr;
    QString mBaseTitle;
};

}  // namespace platform::qt
