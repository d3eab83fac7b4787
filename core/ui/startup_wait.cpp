/*
 * Holds the caller in a nested event loop until gbStartupDone is set; quitting the loop only makes
 * it check that flag.
 */
#include "core/ui/startup_wait.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "core/startup.h"

namespace {
QPointer<QTimer> gStartupTimer;
QEventLoop* gWaitLoop = nullptr;
}  // namespace

void mSubSetStartupTimer(QTimer* tmrSystem) { gStartupTimer = tmrSystem; }

void mSubWaitForStartup(int16_t nInterval) {
    gbStartupDone = false;
    // A registered timer needs its own timeout handler to call mSubEndStartupWait; none is
    // connected here.
    if (gStartupTimer) {
        gStartupTimer->setInterval(nInterval);
        gStartupTimer->start();
    } else {
        QTimer::singleShot(nInterval, [] { mSubEndStartupWait(); });
    }
    QEventLoop loop;
    gWaitLoop = &loop;
    while (!gbStartupDone) loop.exec();
    // The loop is local, so its pointer must not outlive it.
    gWaitLoop = nullptr;
}

void mSubEndStartupWait() {
    gbStartupDone = true;
    if (gStartupTimer) gStartupTimer->stop();
    if (gWaitLoop != nullptr) gWaitLoop->quit();
}
