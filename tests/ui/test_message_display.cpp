/*
 * Drives the modal message window through the global gMessageSystem and checks its answers, texts,
 * colours and keys. A test first arms whenShown with an action, then fills the message fields and
 * calls nFctDisplay, which blocks until the window is answered; the action runs meanwhile, inside
 * the modal loop. The presenter that links the message system to the window is installed before
 * the first test and removed after the last. The message fields are shared by all tests, so each
 * sets the button set it needs. A window that had to be closed by force is recorded in a flag,
 * which cleanup turns into a failure.
 */
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/ui/frmMessageDisplay.h"

namespace {

// Runs `action` on the message window as soon as it is shown modally. A window that the
// action leaves open is closed after a while and noted, so that the test fails, not hangs.
bool gbWindowLeftOpen = false;

// Must be called before nFctDisplay, which blocks. The timer polls every 10 ms and serves one
// window only, then deletes itself. The action is copied into the callback because it runs after
// this function has returned; locals it refers to must live until nFctDisplay is back.
void whenShown(std::function<void(frmMessageDisplay*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* window = qobject_cast<frmMessageDisplay*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal window is open and when it is of another type;
        // either way polling goes on.
        if (window == nullptr || !window->isVisible()) return;
        // Stopped before the action, so that events handled during it cannot start it a second
        // time.
        timer->stop();
        timer->deleteLater();
        action(window);
        // The window is the context object, so if it is destroyed within the three seconds the
        // callback is dropped and never touches a dead pointer.
        QTimer::singleShot(3000, window, [window] {
            if (!window->isVisible()) return;
            gbWindowLeftOpen = true;
            window->done(QDialog::Rejected);
        });
    });
    timer->start();
}

QStringList visibleCaptions(const frmMessageDisplay* window) {
    QStringList captions;
    // A hidden button is noted as "-" to keep the positions: the set with Okay and Cancel reads
    // "-", "Okay", "Cancel". Buttons count as visible only while the window is, so this must be
    // read before it closes.
    for (int i = 0; i < 3; ++i) captions << (window->cmdCommand(i)->isVisible() ? window->cmdCommand(i)->text() : "-");
    return captions;
}

}  // namespace

class TestMessageDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        gnLanguage = 0;
        gnColorDepth = 1 << 24;
        // A QPixmap needs the application object, so the logo is made here and not as a static.
        QPixmap logo(60, 40);
        logo.fill(Qt::blue);
        frmMessageDisplay::setMainWindowLook(QIcon(logo), logo);
        mSubInstallMessageWindowPresenter();
    }
    void cleanupTestCase() { mSubSetMessagePresenter(nullptr); }
    void cleanup() {
        // The flag is copied and cleared before the check, because a failing QVERIFY returns at
        // once and the flag would then fail every later test as well.
        const bool leftOpen = gbWindowLeftOpen;
        gbWindowLeftOpen = false;
        QVERIFY(!leftOpen);
    }

    // Buttons fill from the right: a single one sits at index 2, a pair at 1 and 2. The answer
    // belongs to the caption, not the place: index 1 gives 7 for "&No", 6 for "&Yes" and 4 for
    // "&Retry".
    void clickReturnsTheButtonsCode_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("okay") << 0 << QStringList{"-", "-", "Okay"} << 2 << 1;
        QTest::newRow("ok cancel") << 1 << QStringList{"-", "Okay", "Cancel"} << 2 << 2;
        QTest::newRow("abort retry ignore") << 2 << QStringList{"&Abort", "&Retry", "&Ignore"} << 0 << 3;
        QTest::newRow("yes no cancel") << 3 << QStringList{"&Yes", "&No", "Cancel"} << 1 << 7;
        QTest::newRow("yes no") << 4 << QStringList{"-", "&Yes", "&No"} << 1 << 6;
        QTest::newRow("retry cancel") << 5 << QStringList{"-", "&Retry", "Cancel"} << 1 << 4;
    }
    void clickReturnsTheButtonsCode() {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QFETCH(int, press);
        QFETCH(int, answer);
        QStringList shown;
        whenShown([&](frmMessageDisplay* window) {
            shown = visibleCaptions(window);
            QTest::mouseClick(window->cmdCommand(press), Qt::LeftButton);
        });
        gMessageSystem.nButtons = static_cast<int16_t>(buttons);
        QCOMPARE(gMessageSystem.nFctDisplay(), answer);
        QCOMPARE(shown, captions);
    }

    void windowShowsTheMessage() {
        QString caption, title, text;
        QSize size;
        QColor background, textArea;
        // All values are copied while the window is open, since the checks run only after
        // nFctDisplay has returned.
        whenShown([&](frmMessageDisplay* window) {
            caption = window->windowTitle();
            title = window->lblTitle()->text();
            text = window->lblMessage()->text();
            size = window->size();
            background = window->palette().color(QPalette::Window);
            // The text area is found by its object name, so renaming that widget breaks this test.
            textArea = window->findChild<QWidget*>("lblMsgContainer")->palette().color(QPalette::Window);
            window->cmdCommand(2)->click();
        });
        gMessageSystem.nTextID = kTextSetupModified;
        gMessageSystem.sExtraText = "Demo.Dat";
        gMessageSystem.nMessageNumber = 4001;
        gMessageSystem.nStyle = 32;
        gMessageSystem.nButtons = 3;
        QCOMPARE(gMessageSystem.nFctDisplay(), 2);
        // The message number is added to the window caption but not to the title inside, and the
        // extra text follows the message after a blank line.
        QCOMPARE(caption, QString("Warning Query - 4001"));
        QCOMPARE(title, QString("Warning Query"));
        QCOMPARE(text, QString("The current setup has been modified.\n\nDo you want to save those changes to file "
                               "?\n\nDemo.Dat"));
        QCOMPARE(size, QSize(364, 240));
        QCOMPARE(background, QColor(225, 225, 225));
        QCOMPARE(textArea, QColor(245, 245, 245));
    }

    // Built-in sets default to their first visible button, so Okay and Cancel answer 1. Own
    // buttons answer with their position: 256 makes the second the default and gives 2, 512 the
    // third and gives 3.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("ownDefault");  // -1: built-in captions
        QTest::addColumn<int>("answer");
        QTest::newRow("okay") << 0 << -1 << 1;
        QTest::newRow("ok cancel") << 1 << -1 << 1;
        QTest::newRow("yes no cancel") << 3 << -1 << 6;
        QTest::newRow("retry cancel") << 5 << -1 << 4;
        QTest::newRow("own, right") << 0 << 512 << 3;
        QTest::newRow("own, middle") << 0 << 256 << 2;
    }
    void enterPressesTheDefaultButton() {
        QFETCH(int, buttons);
        QFETCH(int, ownDefault);
        QFETCH(int, answer);
        // The key goes to the window, not to a button, so the answer shows which button the window
        // takes as its default.
        whenShown([](frmMessageDisplay* window) { QTest::keyClick(window, Qt::Key_Return); });
        gMessageSystem.nButtons = static_cast<int16_t>(buttons);
        if (ownDefault >= 0) {
            gMessageSystem.bOwnButtons = true;
            gMessageSystem.sButton1Caption = "One";
            gMessageSystem.sButton2Caption = "Two";
            gMessageSystem.sButton3Caption = "Three";
            gMessageSystem.nDefaultButton = static_cast<int16_t>(ownDefault);
        }
        const int result = gMessageSystem.nFctDisplay();
        // Reset before the comparison: a failing QCOMPARE returns, and the shared field would then
        // spoil the rows that follow.
        gMessageSystem.bOwnButtons = false;
        QCOMPARE(result, answer);
    }

    // A plain QDialog closes on Escape, but set 4 has no Cancel, so the window must stay open
    // until "&No" is clicked, which gives 7. Set 3 has a Cancel, and Escape answers its code, 2.
    void escapeOnlyPressesCancel() {
        bool stillOpen = false;
        whenShown([&](frmMessageDisplay* window) {
            QTest::keyClick(window, Qt::Key_Escape);
            stillOpen = window->isVisible();
            window->cmdCommand(2)->click();
        });
        gMessageSystem.nButtons = 4;
        QCOMPARE(gMessageSystem.nFctDisplay(), 7);
        QVERIFY(stillOpen);

        whenShown([](frmMessageDisplay* window) { QTest::keyClick(window, Qt::Key_Escape); });
        gMessageSystem.nButtons = 3;
        QCOMPARE(gMessageSystem.nFctDisplay(), 2);
    }
};

QTEST_MAIN(TestMessageDisplay)
#include "test_message_display.moc"
