/*
 * Runs xdg-open on a file and reports failure at two moments: at once through the return value
 * when it does not start, later through notOpened when it crashes or exits non-zero; without
 * xdg-open, QDesktopServices takes the path.
 */
#include "platform/qt/desktop_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform::qt {

bool mbFctOpenWithDesktop(const QString& path, const std::function<void()>& notOpened) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // Without a parent: nothing ends the opener before it ends by itself.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, notOpened](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0) && notOpened) notOpened();
                     });
    process->start(opener, {path});
    if (process->waitForStarted()) return true;
    // A process that fails to start emits no finished signal, so deleteLater would not run for it.
    delete process;
    return false;
}

}  // namespace platform::qt
