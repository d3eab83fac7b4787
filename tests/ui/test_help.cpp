// Context help: topics open their pages in the help viewer; missing pages open nothing.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/help.h"
#include "core/startup.h"
#include "platform/qt/help_viewer.h"
#include "shell/MDIMain.h"
#include "support/temp_dir.h"

namespace {

// Every page that a window of the program opens.
const char* const kTopics[] = {
    "Welcome.htm",
    "OpenAxis.htm",
    "CloseAxis.htm",
    "DeleteAxis.htm",
    "SetModifyTitle.htm",
    "FileOptions.htm",
    "ReportOptions.htm",
    "SafetyFactors.htm",
    "MiscellaneousOptions.htm",
    "UnitsSetup.htm",
    "AxisDesign.htm",
    "BeltPulley.htm",
    "Conveyor.htm",
    "Disk.htm",
    "Gearbox.htm",
    "Generic.htm",
    "Leadscrew.htm",
    "RackPinion.htm",
    "RotaryTable.htm",
    "MechanismsParameters.htm",
    "VelocityProfile.htm",
    "Motor_Selection.htm",
    "PerformanceGraphs.htm",
    "ReportGenerator.htm",
};

QString page(const char* title, const char* body = "") {
    return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>%2</body></html>")
        .arg(QLatin1String(title), QLatin1String(body));
}

QString fileOf(const QUrl& url) { return QFileInfo(url.toLocalFile()).fileName(); }

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        std::filesystem::create_directory(dir->file("Help"));
        dir->write("Help/Welcome.html", page("Welcome Page",
                                             "<a href=\"AxisDesign.htm\">design</a> "
                                             "<a href=\"https://example.com/x.html\">away</a>")
                                            .toStdString());
        dir->write("Help/AxisDesign.htm", page("Axis Design Page").toStdString());
        gsAppPath = dir->path();
    }
    void cleanup() { dir.reset(); }

    void topicFindsItsPage() {
        const struct {
            const char* topic;
            const char* file;  // "" none
        } cases[] = {
            {"Welcome.htm", "Welcome.html"},  // the page is shipped as .html
            {"welcome.HTM", "Welcome.html"},  // names match without regard to case
            {"AxisDesign.htm", "AxisDesign.htm"},
            {"Missing.htm", ""},
            {"Help/Welcome.htm", ""},
            {"../Help/Welcome.htm", ""},
            {"", ""},
        };
        for (const auto& c : cases) {
            const std::string found = msFctFindHelpPage(c.topic);
            const std::string expected = *c.file ? dir->file(std::string("Help/") + c.file) : "";
            QCOMPARE(QString::fromStdString(found), QString::fromStdString(expected));
        }
    }

    void helpMenuOpensTheWelcomePageOverTheMainWindow() {
        MDIMain main;
        main.mSubSetLanguageCaptions();
        QVERIFY(main.helpViewer() == nullptr);
        QAction* contents = main.findChild<QAction*>("mnuHelpFunction0");
        QVERIFY(contents != nullptr);
        QCOMPARE(contents->text(), QStringLiteral("&Contents..."));
        contents->trigger();
        platform::qt::HelpViewer* viewer = main.helpViewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->parentWidget(), &main);
        QCOMPARE(fileOf(viewer->browser()->source()), QStringLiteral("Welcome.html"));
        QVERIFY(viewer->windowTitle().startsWith("Welcome Page"));
    }

    void missingPageOpensNothing() {
        MDIMain main;
        mSubShowHelpTopic("Missing.htm");
        QVERIFY(main.helpViewer() == nullptr);

        // An open viewer stays on its page.
        mSubShowHelpTopic("Welcome.htm");
        mSubShowHelpTopic("Missing.htm");
        QCOMPARE(fileOf(main.helpViewer()->browser()->source()), QStringLiteral("Welcome.html"));

        // Without a help folder nothing opens either.
        MDIMain other;
        gsAppPath = dir->path() + "nowhere/";
        mSubShowHelpTopic("Welcome.htm");
        QVERIFY(other.helpViewer() == nullptr);
    }

    void backAndForwardWalkTheVisitedPages() {
        MDIMain main;
        mSubShowHelpTopic("Welcome.htm");
        platform::qt::HelpViewer* viewer = main.helpViewer();
        QTextBrowser* browser = viewer->browser();
        QVERIFY(!viewer->backAction()->isEnabled());

        // A link to another page is followed, a link out of the help is not.
        emit browser->anchorClicked(QUrl("https://example.com/x.html"));
        QCOMPARE(fileOf(browser->source()), QStringLiteral("Welcome.html"));
        emit browser->anchorClicked(QUrl("AxisDesign.htm"));
        QCOMPARE(fileOf(browser->source()), QStringLiteral("AxisDesign.htm"));
        QVERIFY(viewer->windowTitle().startsWith("Axis Design Page"));

        QVERIFY(viewer->backAction()->isEnabled());
        viewer->backAction()->trigger();
        QCOMPARE(fileOf(browser->source()), QStringLiteral("Welcome.html"));
        QVERIFY(viewer->forwardAction()->isEnabled());
        viewer->forwardAction()->trigger();
        QCOMPARE(fileOf(browser->source()), QStringLiteral("AxisDesign.htm"));
        QVERIFY(!viewer->forwardAction()->isEnabled());

        // A topic shown later joins the same history.
        mSubShowHelpTopic("Welcome.htm");
        QCOMPARE(main.helpViewer(), viewer);
        viewer->backAction()->trigger();
        QCOMPARE(fileOf(browser->source()), QStringLiteral("AxisDesign.htm"));
    }

    // Home goes to the start page, also when the help was first opened on another topic.
    void homeIsTheStartPage() {
        MDIMain main;
        mSubShowHelpTopic("AxisDesign.htm");
        platform::qt::HelpViewer* viewer = main.helpViewer();
        QVERIFY(viewer->homeAction()->isEnabled());
        viewer->homeAction()->trigger();
        QCOMPARE(fileOf(viewer->browser()->source()), QStringLiteral("Welcome.html"));
    }

    // Opened from a modal dialog the help takes keys and scrolls while the dialog waits, and
    // it lies beside the dialog; opened later from the main window it still works.
    void helpFromAModalDialogIsUsable() {
        QString body;
        for (int i = 0; i < 200; ++i) body += QStringLiteral("<p>Line %1</p>").arg(i);
        dir->write("Help/Long.htm", page("Long Page", body.toLatin1().constData()).toStdString());
        MDIMain main;
        main.show();
        QDialog dialog(&main);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::activeModalWidget(), &dialog);

        mSubShowHelpTopic("Long.htm");
        platform::qt::HelpViewer* viewer = main.helpViewer();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QVERIFY(!viewer->frameGeometry().intersects(dialog.frameGeometry()));
        QTextBrowser* browser = viewer->browser();
        browser->setFocus();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        // Keys through the window system, where a blocked window drops them.
        QTest::keyClick(viewer->windowHandle(), Qt::Key_PageDown);
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        dialog.close();
        mSubShowHelpTopic("Welcome.htm");
        QCOMPARE(fileOf(browser->source()), QStringLiteral("Welcome.html"));
        QCOMPARE(viewer->windowHandle()->transientParent(), main.windowHandle());
    }

    // Beside the rectangle to leave uncovered, where most of the window fits.
    void placeBesideTheDialog() {
        const QRect screen(0, 0, 1600, 1000);
        const QSize wanted(720, 560), minimum(200, 150);
        struct Case {
            QRect avoid;
            QRect placed;
        };
        const Case cases[] = {
            {QRect(560, 400, 480, 200), QRect(1040, 400, 560, 560)},  // right: 560 wide, left too
            {QRect(100, 300, 400, 300), QRect(500, 300, 720, 560)},   // right, whole
            {QRect(1100, 100, 400, 300), QRect(380, 100, 720, 560)},  // left, whole, against it
            {QRect(0, 0, 1600, 300), QRect(0, 300, 720, 560)},        // below
            {QRect(0, 700, 1600, 300), QRect(0, 140, 720, 560)},      // above, against it
            {QRect(0, 0, 1600, 1000), QRect(880, 0, 720, 560)},       // no room: the right edge
        };
        for (const Case& c : cases) QCOMPARE(platform::qt::placeBeside(screen, c.avoid, wanted, minimum), c.placed);
    }

    // The program folder holds a page for every topic, each with a title, links only to pages
    // that exist and nothing from outside.
    void everyTopicHasAShippedPage() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        gsAppPath = std::string(program) + "/";
        const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
        for (const char* topic : kTopics) {
            const QString file = QString::fromStdString(msFctFindHelpPage(topic));
            QVERIFY2(!file.isEmpty(), topic);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QTextBrowser browser;
            browser.setSource(QUrl::fromLocalFile(file));
            QVERIFY2(!browser.documentTitle().isEmpty(), topic);
            for (auto it = reference.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(!target.contains(':'), qPrintable(QString(topic) + ": " + target));
                const QString name = target.section('#', 0, 0);
                if (name.isEmpty()) continue;
                QVERIFY2(QFileInfo::exists(QFileInfo(file).dir().filePath(name)),
                         qPrintable(QString(topic) + ": " + target));
            }
        }
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
