/*
 * Hands the program folder, arguments and screen size to the startup code, installs the message
 * and dialog hooks, then creates the main window and runs the event loop.
 */
#include <QApplication>
#include <QScreen>

#include "core/startup.h"
#include "core/ui/frmMessageDisplay.h"
#include "core/ui/message_box_qt.h"
#include "shell/MDIMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    StartupPlatform platform;
    platform.programFolder = QCoreApplication::applicationDirPath().toStdString();
    for (int i = 1; i < argc; ++i) platform.arguments.emplace_back(argv[i]);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        platform.screenWidth = screen->size().width();
        platform.screenHeight = screen->size().height();
    }
    mSubSetStartupPlatform(platform);
    mSubInstallMessageWindowPresenter();
    mSubInstallPlainMessageBox();

    mSubInstallMainWindowDialogs();
    MDIMain* window = Main();
    // Qt deletes the window when it closes, so nothing here frees it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return app.exec();
}
