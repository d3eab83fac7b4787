// Tool bands: tools by band and name, their states, the click handlers, layout and pop-ups.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QtTest>

#include "platform/qt/tool_bands.h"

using platform::qt::ToolBands;

// Every test builds its own window and its own ToolBands, so no band or tool carries over. The
// window is declared first in each, so it is destroyed last and outlives the bands that were given
// its address.
class TestToolBands : public QObject {
    Q_OBJECT

private slots:
    // A tool is keyed by band and name together. "New" is accepted once in "Top" and once in
    // "Popup"; a second "New" in "Top", or a tool for a band that was not added, answers null, and
    // the first caption stays.
    void toolsAreFoundByBandAndName() {
        QMainWindow host;
        ToolBands bands(&host);
        QToolBar* top = bands.addToolBarBand("Top");
        QVERIFY(top != nullptr);
        QCOMPARE(bands.addToolBarBand("Top"), top);  // a second call returns the band
        QCOMPARE(host.toolBarArea(top), Qt::TopToolBarArea);
        bands.addPopupBand("Popup");

        QVERIFY(bands.addTool("Top", "New", "&New") != nullptr);
        QVERIFY(bands.addTool("Popup", "New", "New in the pop-up") != nullptr);  // same name, other band
        QVERIFY(bands.addTool("Top", "New", "again") == nullptr);
        QVERIFY(bands.addTool("Missing", "New", "x") == nullptr);
        QCOMPARE(bands.toolCaption("Top", "New"), QStringLiteral("&New"));
        // The tooltip is derived from the caption with the mnemonic sign taken out: "&New" gives
        // "New".
        QCOMPARE(bands.tool("Top", "New")->toolTip(), QStringLiteral("New"));
        QCOMPARE(bands.toolCaption("Popup", "New"), QStringLiteral("New in the pop-up"));
        QVERIFY(bands.tool("Top", "Open") == nullptr);
        // band() answers for toolbars and popupBand() for pop-ups, so a caller has to know the
        // kind, or ask bandKind(), before fetching the widget.
        QVERIFY(bands.band("Popup") == nullptr);
        QVERIFY(bands.popupBand("Popup") != nullptr);
        QCOMPARE(bands.bandKind("Popup"), ToolBands::BandKind::PopupMenu);
    }

    void statesBySetterAndMissingNamesPassedOver() {
        QMainWindow host;
        ToolBands bands(&host);
        bands.addToolBarBand("Top");
        bands.addTool("Top", "Save", "Save");

        bands.setToolEnabled("Top", "Save", false);
        // A QAction reads as unchecked unless it is checkable, so the tool has to be made
        // checkable on the way for the check below to hold.
        bands.setToolChecked("Top", "Save", true);
        bands.setToolVisible("Top", "Save", false);
        bands.setToolCaption("Top", "Save", "Sa&ve all");
        QVERIFY(!bands.toolEnabled("Top", "Save"));
        QVERIFY(bands.toolChecked("Top", "Save"));
        QVERIFY(!bands.toolVisible("Top", "Save"));
        QCOMPARE(bands.toolCaption("Top", "Save"), QStringLiteral("Sa&ve all"));
        // Changing the caption renews the tooltip too, also with the mnemonic inside a word:
        // "Sa&ve all" gives "Save all".
        QCOMPARE(bands.tool("Top", "Save")->toolTip(), QStringLiteral("Save all"));

        // Unknown bands and tools change nothing and read as off.
        bands.setToolEnabled("Top", "Missing", true);
        // Both calls pass true on purpose: had either one created or touched a tool, the reads
        // below would not be false.
        bands.setToolVisible("Nowhere", "Save", true);
        QVERIFY(!bands.toolEnabled("Top", "Missing"));
        QVERIFY(!bands.toolVisible("Nowhere", "Save"));
        QCOMPARE(bands.toolCaption("Nowhere", "Save"), QString());
    }

    // A band's own handler takes its clicks; other bands go to the control's handler. A
    // disabled tool does not click.
    void clicksGoToTheBandHandlerOrTheControlHandler() {
        QMainWindow host;
        ToolBands bands(&host);
        bands.addToolBarBand("Top");
        bands.addToolBarBand("Recent");
        bands.addTool("Top", "New", "New");
        bands.addTool("Recent", "App1", "a.dat");
        bands.addTool("Recent", "App2", "b.dat");
        // One list for each route a click can take, so a click that reaches the wrong handler
        // shows up as an extra entry.
        QStringList control, recent, signalled;
        bands.setClickHandler([&](const QString& band, const QString& tool) { control << band + "/" + tool; });
        bands.setBandClickHandler("Recent",
                                  [&](const QString& band, const QString& tool) { recent << band + "/" + tool; });
        // The signal is sent for both routes, whichever handler took the click, so its list is the
        // other two merged in click order.
        connect(&bands, &ToolBands::toolClicked, this,
                [&](const QString& band, const QString& tool) { signalled << band + "/" + tool; });

        bands.tool("Top", "New")->trigger();
        // clickTool works by name and ends in the same handlers as triggering the action itself,
        // as the line above does.
        bands.clickTool("Recent", "App2");
        bands.setToolEnabled("Recent", "App1", false);
        bands.clickTool("Recent", "App1");
        // Neither the disabled App1 nor the unknown name may leave an entry in any of the three
        // lists.
        bands.clickTool("Recent", "Missing");

        QCOMPARE(control, QStringList{"Top/New"});
        QCOMPARE(recent, QStringList{"Recent/App2"});
        QCOMPARE(signalled, (QStringList{"Top/New", "Recent/App2"}));
    }

    // A bar shows while it is displayed and holds a visible tool.
    void layoutShowsDisplayedBarsWithVisibleTools() {
        QMainWindow host;
        ToolBands bands(&host);
        QToolBar* bar = bands.addToolBarBand("Recent");
        bands.addTool("Recent", "App1", "a.dat");
        bands.addTool("Recent", "App2", "b.dat");
        // A child widget counts as visible only while its window is shown, so without this the
        // rows that expect a shown bar would fail.
        host.show();
        struct Case {
            bool app1, app2, displayed, shown;
        };
        // The rule is shown = displayed and (app1 or app2). The third row has both tools visible
        // but the band switched off; the last row follows a hidden bar, so the layout must bring
        // it back as well as hide it.
        const Case cases[] = {
            {true, false, true, true},
            {false, false, true, false},
            {true, true, false, false},
            {false, true, true, true},
        };
        for (const Case& c : cases) {
            bands.setToolVisible("Recent", "App1", c.app1);
            bands.setToolVisible("Recent", "App2", c.app2);
            bands.setBandDisplayed("Recent", c.displayed);
            bands.recalcLayout();
            QCOMPARE(bar->isVisible(), c.shown);
            // This reads back the setting, not the outcome: in the second row it stays true
            // although the bar is hidden for want of a visible tool.
            QCOMPARE(bands.bandDisplayed("Recent"), c.displayed);
        }
    }

    // A pop-up band opens at a position and answers the chosen tool, whose click also runs;
    // a sub-band opens from its tool.
    void popupBandReturnsTheChosenTool() {
        QMainWindow host;
        host.show();
        ToolBands bands(&host);
        bands.addPopupBand("Context");
        bands.addPopupBand("Insert");
        bands.addTool("Context", "Cut", "Cu&t");
        bands.addSeparator("Context");
        bands.addTool("Context", "InsertMenu", "&Insert");
        bands.addTool("Insert", "Gearbox", "&Gearbox");
        QVERIFY(bands.setToolSubBand("Context", "InsertMenu", "Insert"));
        QVERIFY(!bands.setToolSubBand("Context", "Cut", "Missing"));
        // The tool carries the sub-band's own menu, not a copy, so tools added to "Insert" later
        // appear under it too.
        QCOMPARE(bands.tool("Context", "InsertMenu")->menu(), bands.popupBand("Insert"));

        QStringList clicked;
        bands.setClickHandler([&](const QString& band, const QString& tool) { clicked << band + "/" + tool; });
        // popupMenu() does not return until the menu closes, so the timer must be armed first; its
        // callback then runs inside the menu's event loop.
        QTimer::singleShot(50, [&] {
            QMenu* menu = bands.popupBand("Context");
            QVERIFY(menu->isVisible());
            // Making the action current and pressing Return takes the menu's own path, so one
            // choice must give both the returned name "Cut" and the handler entry "Context/Cut".
            menu->setActiveAction(bands.tool("Context", "Cut"));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QCOMPARE(bands.popupMenu("Context", host.mapToGlobal(QPoint(10, 10))), QStringLiteral("Cut"));
        QCOMPARE(clicked, QStringList{"Context/Cut"});

        // Escape closes the menu without a choice, which is answered with an empty string.
        QTimer::singleShot(50, [&] { QTest::keyClick(bands.popupBand("Context"), Qt::Key_Escape); });
        QCOMPARE(bands.popupMenu("Context", host.mapToGlobal(QPoint(10, 10))), QString());
        // No timer is armed here: an unknown band has to return at once, since an opened menu
        // would wait for input.
        QCOMPARE(bands.popupMenu("Missing", QPoint()), QString());
    }
};

QTEST_MAIN(TestToolBands)
#include "test_main_window_tool_bands.moc"
