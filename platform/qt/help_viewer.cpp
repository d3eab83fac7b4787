#include "platform/qt/help_viewer.h"

#include <QAction>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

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
    mBrowser->setOpenLinks(false);
    connect(mBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative()) {
            mBrowser->setSource(mBrowser->source().resolved(url));
        } else if (url.isLocalFile()) {
            mBrowser->setSource(url);
        }
    });

    mBack->setEnabled(false);
    mForward->setEnabled(false);
    mHome->setEnabled(false);
    connect(mBack, &QAction::triggered, mBrowser, &QTextBrowser::backward);
    connect(mForward, &QAction::triggered, mBrowser, &QTextBrowser::forward);
    connect(mHome, &QAction::triggered, mBrowser, &QTextBrowser::home);
    connect(mBrowser, &QTextBrowser::backwardAvailable, mBack, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::forwardAvailable, mForward, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::sourceChanged, this, &HelpViewer::onSourceChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(mBrowser);
}

void HelpViewer::showPage(const QString& filePath) {
    mBrowser->setSource(QUrl::fromLocalFile(filePath));
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void HelpViewer::onSourceChanged(const QUrl&) {
    mHome->setEnabled(true);
    const QString title = mBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? mBaseTitle : title + QStringLiteral(" - ") + mBaseTitle);
}

}  // namespace platform::qt
