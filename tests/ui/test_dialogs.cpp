// The dialogs of the main window on their own: the start dialog with the recent files, the about
// box, the options dialog and the units dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/help.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "shell/frmAbout.h"
#include "shell/frmOpenFileList.h"
#include "shell/frmOptions.h"
#include "shell/frmUnits.h"
#include "support/temp_dir.h"

namespace {

struct RecordingHelp : HelpPresenter {
    std::vector<std::string> pages;
    void mSubShowHelpPage(const std::string& page) override { pages.push_back(page); }
};

struct Choice {
    std::string path;
    int16_t action = -1;
    int calls = 0;
};

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

    Choice choice;
    RecordingHelp help;

    std::unique_ptr<frmOpenFileList> startDialog(const std::vector<std::string>& recent) {
        gsLastApp = {};
        for (std::size_t i = 0; i < recent.size(); ++i) gsLastApp[i] = recent[i];
        choice = {};
        auto d = std::make_unique<frmOpenFileList>([this](const std::string& p, int16_t a) {
            choice.path = p;
            choice.action = a;
            ++choice.calls;
        });
        d->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(d.get())); }();
        return d;
    }
    static QStringList lines(const QListWidget& list) {
        QStringList l;
        for (int i = 0; i < list.count(); ++i) l << list.item(i)->text();
        return l;
    }

private slots:
    void init() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        gsAppPath = std::string(program) + "/";
        help.pages.clear();
        mSubSetHelpPresenter(&help);
    }
    void cleanup() {
        gfnChooseColor = nullptr;
        gnOptionsOpenedFrom = 0;
        mSubSetHelpPresenter(nullptr);
        gsLastApp = {};
    }

    // The list ends at the first empty entry; Okay is on with a list and off without one.
    void startListShowsEntriesUpToTheFirstGap() {
        struct Case {
            std::vector<std::string> recent;
            QStringList shown;
        };
        const Case cases[] = {
            {{"/a/One.dat", "/a/Two.dat", "/a/Three.dat"}, {"/a/One.dat", "/a/Two.dat", "/a/Three.dat"}},
            {{"/a/One.dat", "", "/a/Three.dat"}, {"/a/One.dat"}},
            {{}, {}},
        };
        for (const Case& c : cases) {
            auto d = startDialog(c.recent);
            QCOMPARE(lines(*d->lstFiles()), c.shown);
            QCOMPARE(d->cmdCommand(0)->isEnabled(), !c.shown.isEmpty());
            QCOMPARE(d->lstFiles()->currentRow(), c.shown.isEmpty() ? -1 : 0);
            QCOMPARE(d->windowTitle(), QStringLiteral("Open An Existing Application File"));
            QCOMPARE(d->lblHelp()->text(), QStringLiteral("Press F1 For Help"));
        }
    }

    // Every way out records exactly one choice: Okay the full stored path of the selected
    // entry, Browse and Escape action 1, New action 2, Enter the default button.
    void startChoices() {
        const std::string longPath = "/home/user/projects/customer-orders/2026/line-four/packaging/Wrapper.dat";
        const std::vector<std::string> three{"/a/One.dat", "/a/Two.dat", longPath};
        struct Case {
            const char* name;
            std::vector<std::string> recent;
            int row;
            std::function<void(frmOpenFileList&)> act;
            std::string path;
            int16_t action;
        };
        const Case cases[] = {
            {"okay on the third", three, 2, [](frmOpenFileList& d) { d.cmdCommand(0)->click(); }, longPath, 0},
            {"double click", three, 1, [](frmOpenFileList& d) { d.lstFiles_DblClick(); }, "/a/Two.dat", 0},
            {"enter with a list", three, 0, [](frmOpenFileList& d) { QTest::keyClick(d.lstFiles(), Qt::Key_Return); },
             "/a/One.dat", 0},
            {"escape with a file selected", three, 0, [](frmOpenFileList& d) { QTest::keyClick(&d, Qt::Key_Escape); },
             "", 1},
            {"browse", three, 0, [](frmOpenFileList& d) { d.cmdCommand(1)->click(); }, "", 1},
            {"new", three, 0, [](frmOpenFileList& d) { d.cmdCommand(2)->click(); }, "", 2},
            {"enter, empty list", {}, -1, [](frmOpenFileList& d) { QTest::keyClick(&d, Qt::Key_Return); }, "", 1},
            {"escape, empty list", {}, -1, [](frmOpenFileList& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "", 1},
            {"new, empty list", {}, -1, [](frmOpenFileList& d) { d.cmdCommand(2)->click(); }, "", 2},
        };
        for (const Case& c : cases) {
            auto d = startDialog(c.recent);
            if (c.row >= 0) d->lstFiles()->setCurrentRow(c.row);
            c.act(*d);
            QVERIFY2(choice.calls == 1, c.name);
            QVERIFY2(choice.path == c.path, c.name);
            QVERIFY2(choice.action == c.action, c.name);
            QVERIFY2(!d->isVisible(), c.name);
        }
        QCOMPARE(gsLastApp[2], std::string());
    }

    // A long path shows shortened; the stored entry stays whole.
    void startLongPathShortened() {
        const std::string longPath = "/home/user/projects/customer-orders/2026/line-four/packaging/Wrapper.dat";
        auto d = startDialog({longPath});
        const QString shown = d->lstFiles()->item(0)->text();
        QVERIFY(shown.size() <= 60);
        QVERIFY(shown.contains("..."));
        QVERIFY(shown.endsWith("/Wrapper.dat"));
        QCOMPARE(gsLastApp[0], longPath);
    }

    // F1 shows the welcome topic and leaves the dialog open; coming back does not refill the
    // list or switch Okay on.
    void startF1KeepsTheDialog() {
        auto d = startDialog({});
        QTest::keyClick(d.get(), Qt::Key_F1);
        QCOMPARE(help.pages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(help.pages[0]).endsWith("/Welcome.html"));
        QVERIFY(d->isVisible());
        QCOMPARE(choice.calls, 0);
        gsLastApp[0] = "/a/Late.dat";
        d->hide();
        d->show();
        QCOMPARE(d->lstFiles()->count(), 0);
        QVERIFY(!d->cmdCommand(0)->isEnabled());
    }

    // The newest version of each rotary catalog, compared part by part ("1.10" after "1.9"); a
    // catalog that is not in the list says it cannot be read; the motor model library's version
    // without any axis window.
    void aboutBoxLines() {
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", ""};
        gnNumberOfUserDatabases = 2;
        QVERIFY(mbFctOpenCatalogDatabases(false));
        frmAbout about;
        QCOMPARE(about.lblDBVersion(0)->text(), QStringLiteral("Servo Motor Database Version : 1.10"));
        QCOMPARE(about.lblDBVersion(1)->text(), QStringLiteral("Stepper Motor Database Version : 1.1"));
        QCOMPARE(about.lblDBVersion(2)->text(),
                 QStringLiteral("Direct Drive Database Version : Unable to retrive DB Version."));
        QCOMPARE(about.lblDBVersion(3)->text(), QStringLiteral("Sizing ActiveX Control Version : 05.011.003.4"));
        QVERIFY(about.lblVersion()->text().startsWith("Version "));
        QVERIFY(about.lblDisclaimer()->text().startsWith("This software package is made available as an aid"));
        QVERIFY(about.lblStatement()->text().contains("\r\n"));
        QCOMPARE(about.cmdOkay()->text(), QStringLiteral("Okay"));
        about.show();
        about.cmdOkay()->click();
        QVERIFY(!about.isVisible());
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
    }

private:
    // Options: the stored values as they start every opening.
    static void defaultOptions() {
        gdMinTorqueFactor = 1;
        gdMaxTorqueFactor = 20;
        gdMinInertiaFactor = 0.01;
        gdMaxInertiaFactorWarning = 6;
        gdMaxInertiaFactorDiscard = 10;
        gdTravelRangeWarning = 95;
        gdTerminalVelocityWarning = 98;
        gnReportBackColor = 16777215;
        gnReportTextColor = 0;
        gnReportFontSize = 10;
        gbSafetyFactors = gbReportOptions = gbGraphOptions = true;
        gsDecimalSeparator = std::string(1, '.');
    }
    std::unique_ptr<frmOptions> optionsDialog(int* applied = nullptr) {
        auto d = std::make_unique<frmOptions>([applied] {
            if (applied != nullptr) ++*applied;
        });
        d->show();
        QApplication::setActiveWindow(d.get());
        [&] { QVERIFY(QTest::qWaitForWindowActive(d.get())); }();
        return d;
    }

private slots:
    // Okay checks boxes 0 to 4: the margins need 1 or more, the inertia ratios more than 0; a
    // rejected value keeps the dialog open on the safety-factor page with the focus in the box
    // and changes no global; the percentages and the order of the values are not checked.
    void optionsValidation() {
        struct Case {
            int box;
            const char* text;
            bool accepted;
        };
        const Case cases[] = {
            {0, "0.5", false}, {1, "1", true},  {1, "0.99", false}, {2, "0", false},
            {3, "0", false},   {4, "0", false}, {2, "0.5", true},   {4, "-1", false},
            {0, "5", true},    {5, "0", true},  {6, "500", true},   {3, "abc", false},
        };
        for (const Case& c : cases) {
            defaultOptions();
            gdMaxTorqueFactor = 2;
            gbShowTaskbar = true;
            int applied = 0;
            auto d = optionsDialog(&applied);
            d->chkOptions(0)->setChecked(false);
            d->txtData(c.box)->setText(c.text);
            d->tabMain()->setCurrentIndex(0);
            d->cmdCommand(0)->click();
            const QString name = QString("box %1 \"%2\"").arg(c.box).arg(c.text);
            QVERIFY2(d->isVisible() != c.accepted, qPrintable(name));
            QCOMPARE(applied, c.accepted ? 1 : 0);
            QCOMPARE(gbShowTaskbar, !c.accepted);
            if (!c.accepted) {
                QCOMPARE(d->tabMain()->currentIndex(), 1);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(c.box)));
                QCOMPARE(gdMinTorqueFactor, 1.0);
            }
        }
        // Boxes 0 and 3 both rejected: the focus ends in the last one.
        defaultOptions();
        auto d = optionsDialog();
        d->txtData(0)->setText("0.2");
        d->txtData(3)->setText("0");
        d->cmdCommand(0)->click();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(3)));
    }

    // Every value is stored as its normalised text shows it; a text that is no number reads 0
    // once the box loses the focus; Enter moves on to the next box, Up from box 0 to box 6.
    void optionsNormalisedValues() {
        defaultOptions();
        gdMinInertiaFactor = 0.0123456789123;
        auto d = optionsDialog();
        QCOMPARE(d->txtData(2)->text(), QStringLiteral("0.012345679"));
        d->txtData(5)->setFocus();
        d->txtData(5)->setText("abc");
        QTest::keyClick(d->txtData(5), Qt::Key_Return);
        QCOMPARE(d->txtData(5)->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(6)));
        d->txtData(0)->setFocus();
        QTest::keyClick(d->txtData(0), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(6)));
        d->cmdCommand(0)->click();
        QCOMPARE(gdMinInertiaFactor, 0.012345679);
        QCOMPARE(gdTravelRangeWarning, 0.0);
    }

    // From a linear axis window boxes 2 to 6 are off and take no focus; Set Defaults and Okay
    // still reset the values behind them.
    void optionsFromLinearWindow() {
        defaultOptions();
        gdMaxInertiaFactorWarning = 3;
        gdTerminalVelocityWarning = 50;
        gnOptionsOpenedFrom = 2;
        auto d = optionsDialog();
        for (int k = 0; k < 7; ++k) QCOMPARE(d->txtData(k)->isEnabled(), k < 2);
        d->txtData(1)->setFocus();
        QTest::keyClick(d->txtData(1), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(1)));
        QTest::keyClick(d->txtData(1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->txtData(1)));
        d->cmdCommand(2)->click();
        d->cmdCommand(0)->click();
        QCOMPARE(gdMaxInertiaFactorWarning, 6.0);
        QCOMPARE(gdTerminalVelocityWarning, 98.0);
    }

    // The report page: a stored size of 12 shows in the sample and stays unless the list is
    // used; chosen colours are dropped by Cancel; the page's defaults give white, black and 10.
    void optionsReportPage() {
        defaultOptions();
        gnReportFontSize = 12;
        {
            auto d = optionsDialog();
            QCOMPARE(d->cboFontSize()->currentText(), QStringLiteral("10"));
            QCOMPARE(d->txtSample()->font().pointSizeF(), 12.0);
            QCOMPARE(d->txtSample()->toPlainText().count("Sample"), 10);
            d->cmdCommand(0)->click();
            QCOMPARE(gnReportFontSize, int16_t(12));
        }
        gfnChooseColor = [](int32_t& c) {
            c = 255;  // red
            return true;
        };
        {
            auto d = optionsDialog();
            d->cmdReport(0)->click();
            d->cmdReport(1)->click();
            QCOMPARE(d->sampleBackColor(), 255);
            QTest::keyClick(d.get(), Qt::Key_Escape);
            QVERIFY(!d->isVisible());
            QCOMPARE(gnReportBackColor, 16777215);
            QCOMPARE(gnReportTextColor, 0);
        }
        {
            auto d = optionsDialog();
            d->cmdReport(1)->click();
            d->cboFontSize()->setCurrentIndex(0);
            d->cmdReport(2)->click();
            d->cmdCommand(0)->click();
            QCOMPARE(gnReportBackColor, 16777215);
            QCOMPARE(gnReportTextColor, 0);
            QCOMPARE(gnReportFontSize, int16_t(10));
        }
        gfnChooseColor = [](int32_t&) { return false; };
        {
            gnReportTextColor = 65280;
            auto d = optionsDialog();
            d->cmdReport(1)->click();
            d->cmdCommand(0)->click();
            QCOMPARE(gnReportTextColor, 65280);
        }
    }

    // The tabs follow the functionality flags; F1 opens the topic of the current page.
    void optionsTabsAndHelp() {
        defaultOptions();
        gbSafetyFactors = gbReportOptions = gbGraphOptions = false;
        {
            auto d = optionsDialog();
            QVERIFY(d->tabMain()->isTabVisible(0));
            for (int i = 1; i < 4; ++i) QVERIFY(!d->tabMain()->isTabVisible(i));
            QCOMPARE(d->tabMain()->tabText(0), QStringLiteral("Misc."));
        }
        defaultOptions();
        auto d = optionsDialog();
        const char* topics[] = {"MiscellaneousOptions.html", "SafetyFactors.html", "ReportOptions.html",
                                "FileOptions.html"};
        for (int i = 0; i < 4; ++i) {
            d->tabMain()->setCurrentIndex(i);
            QTest::keyClick(d.get(), Qt::Key_F1);
            QVERIFY(QString::fromStdString(help.pages.back()).endsWith(QString("/") + topics[i]));
        }
        QVERIFY(d->isVisible());
    }

private:
    // Units: the settings database of the program folder loaded; every position at -1.
    std::unique_ptr<TempDir> unitsFolder;
    void loadSettingsDatabase() {
        unitsFolder = std::make_unique<TempDir>();
        std::filesystem::copy_file(gsAppPath + "Corvane.Mdb", unitsFolder->file("Corvane.Mdb"));
        mSubResetSettingsDatabase();
        gsSettingsDatabase = unitsFolder->file("Corvane.Mdb");
        gnUnits = 0;
        for (int16_t* g : {&gnRotaryLength, &gnRotaryVelocity, &gnRotaryAcceleration, &gnEELinearLength,
                           &gnEELinearVelocity, &gnEELinearAcceleration, &gnEEPitchLead, &gnEEWeight, &gnEETorque,
                           &gnEEInertia, &gnEEKt, &gnMLinearLength, &gnMLinearVelocity, &gnMLinearAcceleration,
                           &gnMPitchLead, &gnMWeight, &gnMTorque, &gnMInertia, &gnMKt})
            *g = -1;
        QVERIFY(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
    }
    std::unique_ptr<frmUnits> unitsDialog(std::function<void()> onFailed = {}) {
        auto d = std::make_unique<frmUnits>(std::move(onFailed));
        d->show();
        return d;
    }
    // The English unit of the first weight row of the parameter catalogue.
    static int16_t catalogueWeightUnit() {
        const auto row = std::find_if(gParameterSetup.begin(), gParameterSetup.end(),
                                      [](const ParameterSetupRecord& r) { return r.UnitID == 11; });
        return row == gParameterSetup.end() ? int16_t(-1) : row->EEUnitID;
    }

private slots:
    // Opening resolves -1 and a position beyond the list to the class default, and Cancel keeps
    // that; a valid position stays. Default selects the class defaults and stores nothing.
    void unitsNormaliseAndDefault() {
        loadSettingsDatabase();
        gnMWeight = 9;       // beyond kg, g, N, kN
        gnEEWeight = 1;      // oz
        gnRotaryLength = 2;  // rad
        {
            auto d = unitsDialog();
            QCOMPARE(d->cboGeneralUnits(0)->currentText(), QStringLiteral("rad"));
            QCOMPARE(d->cboUSUnits(4)->currentText(), QStringLiteral("oz"));
            QCOMPARE(d->cboMetricUnits(4)->currentText(), QStringLiteral("kg"));
            QCOMPARE(d->cboMetricUnits(5)->currentText(), QStringLiteral("N·m"));
            d->cmdCommand(2)->click();
            QCOMPARE(d->cboGeneralUnits(0)->currentText(), QStringLiteral("rev"));
            QCOMPARE(d->cboUSUnits(4)->currentText(), QStringLiteral("lb"));
            QTest::keyClick(d->cboUnit(), Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        }
        QCOMPARE(gnMWeight, int16_t(0));
        QCOMPARE(gnMTorque, int16_t(0));
        QCOMPARE(gnEEWeight, int16_t(1));
        QCOMPARE(gnRotaryLength, int16_t(2));
        mSubResetSettingsDatabase();
    }

    // Okay with a new weight unit in the same system reloads the catalogue with it; the
    // system list moves the tab once the dialog is shown, and Okay stores the system.
    void unitsOkayReloadsTheCatalogue() {
        loadSettingsDatabase();
        QCOMPARE(catalogueWeightUnit(), int16_t(53));  // lb
        gnUnits = 1;
        auto d = unitsDialog();
        QCOMPARE(d->tabMain()->currentIndex(), 1);
        QCOMPARE(d->tabMain()->tabText(0), QStringLiteral("&English Engineering"));
        d->cboUnit()->setCurrentIndex(0);
        QCOMPARE(d->tabMain()->currentIndex(), 0);
        d->cboUnit()->setCurrentIndex(1);
        d->cboUSUnits(4)->setCurrentIndex(1);  // oz
        d->cmdCommand(0)->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(gnUnits, int16_t(1));
        QCOMPARE(gnEEWeight, int16_t(1));
        QCOMPARE(catalogueWeightUnit(), int16_t(54));  // oz
        mSubResetSettingsDatabase();
    }

    // A catalogue that cannot be reloaded hands over to the failure step instead of going on.
    void unitsReloadFailure() {
        loadSettingsDatabase();
        int failed = 0;
        auto d = unitsDialog([&failed] { ++failed; });
        mSubCloseSettingsDatabase();
        d->cmdCommand(0)->click();
        QCOMPARE(failed, 1);
        QVERIFY(!d->isVisible());
        mSubResetSettingsDatabase();
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
