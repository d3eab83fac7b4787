#include "shell/MDIMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "core/catalog_lists.h"
#include "core/help.h"
#include "core/progress.h"
#include "core/recent_files.h"
#include "core/settings_database.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/texts.h"
#include "core/ui/frmMessageDisplay.h"
#include "core/ui/frmProgress.h"
#include "core/ui/frmStartup.h"
#include "core/ui/startup_wait.h"
#include "platform/qt/help_viewer.h"

namespace {

constexpr int kTwipsPerPixel = 15;
// File menu items: separator, the ten recent files, separator, Exit.
constexpr int kFirstRecentItem = 12;
constexpr int kRecentFiles = 10;
constexpr int kExitItem = 24;

int16_t toTwips(int pixels) {
    return static_cast<int16_t>(std::clamp(pixels * kTwipsPerPixel, -32768, 32767));
}

QString menuText(const std::string& text) { return QString::fromStdString(text).replace('&', QStringLiteral("&&")); }

}  // namespace

// The main window's side of the engine's recent-file menu and help topics.
class MDIMain::Bindings : public RecentFileMenu, public HelpPresenter {
public:
    explicit Bindings(MDIMain* window) : w_(window) {}

    void mSubSetMenuItemVisible(int16_t nIndex, bool bVisible) override {
        if (QAction* item = w_->mnuFileFunction(nIndex)) item->setVisible(bVisible);
    }
    void mSubSetMenuItemCaption(int16_t nIndex, const std::string& sCaption) override {
        if (QAction* item = w_->mnuFileFunction(nIndex); item != nullptr && !item->isSeparator())
            item->setText(menuText(sCaption));
    }
    void mSubSetToolVisible(const std::string& sBand, const std::string& sTool, bool bVisible) override {
        if (QAction* t = find(sBand, sTool)) t->setVisible(bVisible);
    }
    void mSubSetToolEnabled(const std::string& sBand, const std::string& sTool, bool bEnabled) override {
        if (QAction* t = find(sBand, sTool)) t->setEnabled(bEnabled);
    }
    void mSubSetToolCaption(const std::string& sBand, const std::string& sTool, const std::string& sCaption) override {
        if (QAction* t = find(sBand, sTool)) {
            t->setText(menuText(sCaption));
            t->setToolTip(QString::fromStdString(sCaption));
        }
    }
    void mSubRecalcLayout() override { w_->mSubRecalcToolBands(); }

    void mSubShowHelpPage(const std::string& sPage) override { w_->mSubShowHelpPage(sPage); }

private:
    QAction* find(const std::string& band, const std::string& tool) const {
        return w_->tool(QString::fromStdString(band), QString::fromStdString(tool));
    }
    MDIMain* w_;
};

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIMain");
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    resize(1024, 720);

    tmrSystem_ = new QTimer(this);
    tmrSystem_->setObjectName("tmrSystem");
    tmrSystem_->setTimerType(Qt::PreciseTimer);
    connect(tmrSystem_, &QTimer::timeout, this, [] { mSubEndStartupWait(); });
    mSubSetStartupTimer(tmrSystem_);

    gfnMainWindowPlacement = [this] {
        WindowPlacement w;
        w.status = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
        const QRect r = frameGeometry();
        w.left = toTwips(r.left());
        w.top = toTwips(r.top());
        w.width = toTwips(r.width());
        w.height = toTwips(r.height());
        return w;
    };

    mSubCreateMenus();

    bindings_ = std::make_unique<Bindings>(this);
    mSubSetRecentFileMenu(bindings_.get());
    mSubSetHelpPresenter(bindings_.get());
    progress_ = std::make_unique<QtProgressReporter>(this);
    mSubSetProgressReporter(progress_.get());
}

MDIMain::~MDIMain() {
    gfnMainWindowPlacement = nullptr;
    mSubSetStartupTimer(nullptr);
    mSubSetRecentFileMenu(nullptr);
    mSubSetHelpPresenter(nullptr);
    mSubSetProgressReporter(nullptr);
    progress_.reset();
}

void MDIMain::mSubCreateMenus() {
    mnuFile_ = menuBar()->addMenu(QString());
    mnuFile_->setObjectName("mnuFile");
    for (int i = kFirstRecentItem; i <= kExitItem; ++i) {
        QAction* item = nullptr;
        if (i == kFirstRecentItem || i == kExitItem - 1) {
            item = mnuFile_->addSeparator();
        } else if (i == kExitItem) {
            item = mnuFile_->addAction(QString());
            connect(item, &QAction::triggered, this, &QWidget::close);
        } else {
            item = mnuFile_->addAction(QString());
            const int position = i - kFirstRecentItem - 1;
            connect(item, &QAction::triggered, this, [this, position] { mSubOpenRecentFile(position); });
        }
        item->setObjectName(QString("mnuFileFunction%1").arg(i));
        // The separator before the recent files and the entries show once there are recent files.
        item->setVisible(i > kFirstRecentItem + kRecentFiles);
        mnuFileFunction_[static_cast<std::size_t>(i)] = item;
    }

    mnuHelp_ = menuBar()->addMenu(QString());
    mnuHelp_->setObjectName("mnuHelp");
    mnuHelpContents_ = mnuHelp_->addAction(QString());
    mnuHelpContents_->setObjectName("mnuHelpFunction0");
    connect(mnuHelpContents_, &QAction::triggered, this, [] { mSubShowHelpTopic("Welcome.htm"); });

    mnuBand1_ = addToolBar(QString::fromLatin1(kRecentFileBand));
    mnuBand1_->setObjectName(QString::fromLatin1(kRecentFileBand));
    for (int n = 1; n <= kRecentFiles; ++n) {
        QAction* app = mnuBand1_->addAction(QString());
        app->setObjectName(QString::fromStdString(msFctRecentFileTool(n)));
        app->setVisible(false);
        app->setEnabled(false);
        connect(app, &QAction::triggered, this, [this, n] { mSubOpenRecentFile(n - 1); });
    }
    mSubRecalcToolBands();
}

QAction* MDIMain::mnuFileFunction(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuFileFunction_.size())) return nullptr;
    return mnuFileFunction_[static_cast<std::size_t>(index)];
}

QToolBar* MDIMain::band(const QString& name) const {
    for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->objectName() == name) return bar;
    return nullptr;
}

QAction* MDIMain::tool(const QString& bandName, const QString& name) const {
    const QToolBar* bar = band(bandName);
    if (bar == nullptr) return nullptr;
    for (QAction* action : bar->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

void MDIMain::mSubRecalcToolBands() {
    // A band without a visible tool takes no room.
    for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto actions = bar->actions();
        const bool any = std::any_of(actions.begin(), actions.end(), [](const QAction* a) { return a->isVisible(); });
        bar->setVisible(any);
        bar->updateGeometry();
    }
}

void MDIMain::mSubOpenRecentFile(int position) {
    if (position < 0 || position >= kRecentFiles) return;
    const std::string file = gsLastApp[static_cast<std::size_t>(position)];
    if (!file.empty()) mSubOpenAppFile(file);
}

void MDIMain::mSubOpenAppFile(const std::string&) {}

void MDIMain::mSubShowHelpPage(const std::string& page) {
    if (!helpViewer_) helpViewer_ = new platform::qt::HelpViewer(this);
    helpViewer_->showPage(QString::fromStdString(page));
}

void MDIMain::mSubLoadPictures() {
    imgLogo_ = QPixmap(QString::fromStdString(gsImagesPath + "Logo.BMP"));
    const QIcon icon(QString::fromStdString(gsImagesPath + "Icon.png"));
    if (!icon.isNull()) {
        setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }
    frmMessageDisplay::setMainWindowLook(windowIcon(), imgLogo_);
}

void MDIMain::mSubSetLanguageCaptions() {
    gsDecimalSeparator = msFctGetDecimalSeparator();
    setWindowTitle(QStringLiteral("CorvaneAxiplan"));
    mnuFile_->setTitle(QString::fromStdString(msFctGetResText(510)));
    mnuFileFunction_[kExitItem]->setText(QString::fromStdString(msFctGetResText(517)));
    mnuHelp_->setTitle(QString::fromStdString(msFctGetResText(532)));
    mnuHelpContents_->setText(QString::fromStdString(msFctGetResText(533)));
}

void MDIMain::mSubLoad() {
    if (splashShown_) mSubWaitForStartup(5000);

    mSubLoadPictures();
    mSubSetLanguageCaptions();
    if (gnWindowStatus == 2) {
        setWindowState(Qt::WindowMaximized);
    } else if (gnWindowStatus == 0 && gnWindowWidth > 0 && gnWindowHeight > 0) {
        // A stored rectangle without a size (unreadable values) keeps the designed size.
        setGeometry(gnWindowLeft / kTwipsPerPixel, gnWindowTop / kTwipsPerPixel, gnWindowWidth / kTwipsPerPixel,
                    gnWindowHeight / kTwipsPerPixel);
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int bits = screen != nullptr ? std::min(screen->depth(), 24) : 24;
    gnColorDepth = static_cast<int32_t>(1) << std::max(bits, 1);

    if (gsLastUsedPath.empty()) gsLastUsedPath = gsDataPath;
    if (!gbSettingsFileFound) {
        gsLastApp[0] = gsAppPath + "Demo.Dat";
        mSubScanUserDatabases();
    }
    show();
    mSubUnloadStartupWindow();
}

bool MDIMain::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) {
        mSubActivate();
    } else if (e->type() == QEvent::Show && !activated_) {
        // Without a window manager the window may never become active: the first activation
        // then follows the first show.
        QTimer::singleShot(0, this, [this] { mSubActivate(); });
    }
    return handled;
}

void MDIMain::mSubActivate() {
    if (activated_) return;
    activated_ = true;
    mSubFirstActivation();
}

void MDIMain::mSubFirstActivation() {
    // Each loader shows its own critical message; without the settings database the program
    // cannot work and ends at once, leaving the settings file as it was.
    if (!mbFctOpenSettingsDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
        !mbFctLoadParameterSetup() || !mbFctReadFunctionalitySettings()) {
        mSubEnd(1);
        return;
    }
    if (!gbSettingsFileFound) {
        mSubSetDefaultRegistrations();
        // The first-run settings are written once the start has succeeded, so that a start
        // that fails before this point is a first run again next time.
        mSubWriteIniFile(gsSettingsFile);
    }
    mSubUpdateRecentFileMenu(kFirstRecentItem);
}

void MDIMain::closeEvent(QCloseEvent* e) {
    mSubUnload();
    e->accept();
}

void MDIMain::mSubUnload() {
    if (unloaded_) return;
    unloaded_ = true;
    mSubWriteIniFile(gsSettingsFile);
    progress_->mSubUnload();
    mSubCloseSettingsDatabase();
    mSubCloseDatabases();
}

void MDIMain::mSubEnd(int exitCode) {
    unloaded_ = true;
    ended_ = true;
    mSubCloseSettingsDatabase();
    mSubCloseDatabases();
    hide();
    QCoreApplication::exit(exitCode);
}

MDIMain* Main() {
    mSubPrepareStartup();
    if (!gbNoSplashScreen) mSubShowStartupWindow();
    auto* main = new MDIMain();
    main->setSplashShown(!gbNoSplashScreen);
    main->mSubLoad();
    return main;
}
