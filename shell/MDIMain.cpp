#include "shell/MDIMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "core/catalog_lists.h"
#include "core/settings_database.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/texts.h"
#include "core/ui/startup_wait.h"

namespace {

constexpr int kTwipsPerPixel = 15;

int16_t toTwips(int pixels) {
    return static_cast<int16_t>(std::clamp(pixels * kTwipsPerPixel, -32768, 32767));
}

}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIMain");
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    resize(1024, 720);

    tmrSystem_ = new QTimer(this);
    tmrSystem_->setObjectName("tmrSystem");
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
}

MDIMain::~MDIMain() {
    gfnMainWindowPlacement = nullptr;
    mSubSetStartupTimer(nullptr);
}

void MDIMain::mSubSetLanguageCaptions() {
    gsDecimalSeparator = msFctGetDecimalSeparator();
    setWindowTitle(QStringLiteral("CorvaneAxiplan"));
}

void MDIMain::mSubLoad() {
    if (splashShown_) mSubWaitForStartup(5000);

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
}

void MDIMain::closeEvent(QCloseEvent* e) {
    mSubUnload();
    e->accept();
}

void MDIMain::mSubUnload() {
    if (unloaded_) return;
    unloaded_ = true;
    mSubWriteIniFile(gsSettingsFile);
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
    auto* main = new MDIMain();
    main->mSubLoad();
    return main;
}
