// The gear reducer and linear actuator pickers over the shipped catalogs, offscreen.
#include <QtTest/QtTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <filesystem>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"
#include "core/message_box.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/unit_codes.h"
#include "design/frmCorvaneActuators.h"
#include "design/frmCorvaneGears.h"
#include "support/temp_dir.h"

namespace {

// Answers each message box at once with 1, so that a test never waits for a click, and keeps the
// prompts in the order they came.
struct RecordingBoxes : PlainMessageBoxPresenter {
    std::vector<std::string> prompts;
    int16_t mnFctShow(const std::string& prompt, int32_t, const std::string&) override {
        prompts.push_back(prompt);
        return 1;
    }
};

// The chain takes the reducer at its selection in every way.
constexpr GearOffer kEveryWay{true, true, true};

}  // namespace

// QtTest runs init before and cleanup after each test function. The axes, settings and mechanism
// buffer are globals, so a test relies on init to clear what the one before it left there.
class TestPickers : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    // Registered by its address in init, so tests empty it by assigning {} to it; the address
    // stays the same and the presenter stays valid.
    RecordingBoxes boxes;

    // A cell without an item reads as an empty string, so blank rows can be compared like filled
    // ones.
    static QString cell(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }
    // A first opening of the picker for a new rotary axis 1.
    static void openForNewAxis(frmCorvaneActuators& w) {
        // The window already exists here; the axis has to be added before the tag names it and the
        // window is shown.
        mSubAddAxis(1, kRotaryAxisKind);
        // A failed QVERIFY returns from this helper only; the calling test goes on and the failure
        // is still recorded.
        QVERIFY(w.loaded());
        w.setTag(QStringLiteral("1"));
        w.show();
    }

private slots:
    // A failure in here makes QtTest skip the test function itself.
    void init() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        // The catalogs are copied into a new directory for each test, because some tests delete or
        // damage them.
        dir = std::make_unique<TempDir>();
        for (const char* f : {"Corvane.Mdb", "Gearboxes.udb", "FileNames.udb", "CorvaneScrewActuators.udb",
                              "CorvaneBeltActuators.udb", "CorvaneRackActuators.udb"})
            std::filesystem::copy_file(std::filesystem::path(program) / f, dir->file(f));
        // The resets come first and the paths, separator and units are assigned afterwards, so a
        // reset cannot undo them.
        mSubResetSettings();
        mSubResetSettingsDatabase();
        gsAppPath = dir->path();
        gsSettingsDatabase = dir->file("Corvane.Mdb");
        gsDecimalSeparator.assign(1, '.');
        gnUnits = 1;
        gnMWeight = gnEEWeight = gnMInertia = gnEEInertia = -1;
        // The chain stops at the first step that fails: the database has to be open before the
        // unit list, conversion factors and parameter setup are read from it.
        QVERIFY(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
        mSubResetAxisStoreState();
        mSubResetMechanismChainState();
        mSubResetAxisDataState();
        mSubResetStackingState();
        boxes = {};
        mSubSetPlainMessageBoxPresenter(&boxes);
    }
    // Runs after a failed test too, so the presenter pointer does not outlive the test object.
    void cleanup() { mSubSetPlainMessageBoxPresenter(nullptr); }

    void filteringNarrowsTheGearListAndOkayBuildsTheElement() {
        frmCorvaneGears w(kEveryWay);
        w.show();
        const int all = w.vsfGearTable->rowCount();
        // An empty list shows 20 blank rows, as checked below, so only a count above 20 proves
        // that parts were listed.
        QVERIFY(all > 20);
        QCOMPARE(cell(w.vsfGearTable, 0, 0), QStringLiteral("1"));
        QCOMPARE(w.cboModel->itemText(0), QStringLiteral("All"));
        QCOMPARE(w.cboModel->itemText(1), QStringLiteral("MPX"));     // first met
        QCOMPARE(w.cboFrameSize->itemText(1), QStringLiteral("60"));  // 60 < 90 < 120 as numbers
        QCOMPARE(w.cboFrameSize->itemText(3), QStringLiteral("120"));

        // The choices add up: MRA narrows the full list, ratio 25 leaves three of those rows, and
        // a backlash that MRA lacks leaves none.
        w.cboModel->setCurrentText(QStringLiteral("MRA"));
        QVERIFY(w.vsfGearTable->rowCount() < all);
        for (int r = 0; r < w.vsfGearTable->rowCount(); ++r) QVERIFY(cell(w.vsfGearTable, r, 1).startsWith("MRA"));
        w.cboRatio->setCurrentText(QStringLiteral("25"));
        QCOMPARE(w.vsfGearTable->rowCount(), 3);                    // three frame sizes
        w.cboBacklash->setCurrentText(QStringLiteral("3 arcmin"));  // a class of the other model
        // No part matches, and the table falls back to 20 blank rows instead of shrinking to zero.
        QCOMPARE(w.vsfGearTable->rowCount(), 20);
        QVERIFY(cell(w.vsfGearTable, 0, 1).isEmpty());
        // kEveryWay offers all three ways, so it is the lack of a part that disables these tools.
        // Cancel needs no part.
        QVERIFY(!w.tool("Okay")->isEnabled());
        QVERIFY(!w.tool("Insert")->isEnabled());
        QVERIFY(w.tool("Cancel")->isEnabled());
        // Lifts the backlash filter again, which brings back the three MRA parts of ratio 25 for
        // the Append below.
        w.cboBacklash->setCurrentIndex(0);

        MechanismRecord before;
        // A marker: if the picker writes the buffer, the 3 gives way to the gear's 66; if it does
        // not, the 3 stays.
        before.Identifier = 3;
        mSubSetMechanismBuffer(before);
        // No row is clicked first, so Append takes the row the window made current itself, here
        // the one of the smallest frame size, 60.
        w.tool("Append")->trigger();
        QCOMPARE(w.action(), GearAction::Append);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(gMechanismBuffer.Identifier, int16_t(66));
        QCOMPARE(gMechanismBuffer.ProductKey, std::string("MRA060-025-S12"));
        // The catalog's ratio 25 arrives as the element's first parameter.
        QCOMPARE(gMechanismBuffer.Parameters[0].Data, 25.0);
        QVERIFY(!w.isVisible());
    }

    void cancelAndTheFrameCloseLeaveTheClipboard() {
        // The first flag governs Insert alone: the checks below find Append and Okay still
        // enabled.
        const GearOffer noInsert{false, true, true};
        MechanismRecord before;
        before.Identifier = 3;
        mSubSetMechanismBuffer(before);
        {
            frmCorvaneGears w(noInsert);
            w.show();
            QVERIFY(!w.tool("Insert")->isEnabled());
            QVERIFY(w.tool("Append")->isEnabled());
            QVERIFY(w.tool("Okay")->isEnabled());
            w.tool("Cancel")->trigger();
            QCOMPARE(w.action(), GearAction::Cancel);
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(!w.isVisible());
        }
        {
            frmCorvaneGears w(noInsert);
            w.show();
            // Closing by the frame runs no tool, yet it must end with the same action and result
            // as Cancel.
            w.close();
            QCOMPARE(w.action(), GearAction::Cancel);
            QCOMPARE(w.result(), int(QDialog::Rejected));
        }
        // The marker set at the start has survived both ways of leaving.
        QCOMPARE(gMechanismBuffer.Identifier, int16_t(3));
    }

    void aMissingGearCatalogIsReportedAndListsNothing() {
        // Removed before the window is constructed, so the picker never sees the catalog.
        std::filesystem::remove(dir->file("Gearboxes.udb"));
        frmCorvaneGears w(kEveryWay);
        w.show();
        QCOMPARE(boxes.prompts.size(), std::size_t(1));
        // find returning 0 means that the prompt starts with the message number.
        QVERIFY(boxes.prompts[0].find("3024 - ") == 0);
        QVERIFY(boxes.prompts[0].find("abort") == std::string::npos);
        QCOMPARE(w.vsfGearTable->rowCount(), 20);
        QCOMPARE(w.cboModel->count(), 1);
        QVERIFY(!w.tool("Okay")->isEnabled());
    }

    // A part whose catalog value the element cannot take is refused with the part and the field
    // named; the picker stays open and hands nothing over.
    void aPartWithADamagedValueIsRefusedByBothPickers() {
        SQLite::Database(dir->file("Gearboxes.udb"), SQLite::OPEN_READWRITE)
            .exec(
                "PRAGMA ignore_check_constraints = ON;"
                "UPDATE tblAllParts SET Weight = -1 WHERE Model = 'MRA' AND GearboxRatio = '25'");
        // Written as text, because SQLite stores a NaN number as NULL.
        SQLite::Database(dir->file("CorvaneBeltActuators.udb"), SQLite::OPEN_READWRITE)
            .exec(
                "PRAGMA ignore_check_constraints = ON;"
                "UPDATE Parts SET Efficiency = 'nan' WHERE PartNumber = 'LBA40-0500'");
        MechanismRecord before;
        before.Identifier = 3;
        mSubSetMechanismBuffer(before);
        {
            frmCorvaneGears w(kEveryWay);
            w.show();
            w.cboModel->setCurrentText(QStringLiteral("MRA"));
            w.cboRatio->setCurrentText(QStringLiteral("25"));
            // The damaged parts are still listed; the value is checked only when a part is handed
            // over.
            QCOMPARE(w.vsfGearTable->rowCount(), 3);
            w.tool("Append")->trigger();
            QCOMPARE(boxes.prompts.size(), std::size_t(1));
            QVERIFY2(boxes.prompts[0].find("380 - ") == 0, boxes.prompts[0].c_str());
            // The frame size is left out of the search text, since the update damaged the ratio 25
            // part of each MRA frame size.
            QVERIFY2(boxes.prompts[0].find("-025-S12: Weight = -1") != std::string::npos, boxes.prompts[0].c_str());
            QCOMPARE(w.action(), GearAction::Cancel);
            QVERIFY(w.isVisible());
        }
        mSubAddAxis(1, kRotaryAxisKind);
        // Drops the gear picker's prompt, so the checks below see only those of the actuator
        // picker.
        boxes = {};
        std::optional<ActuatorPick> answer;
        {
            frmCorvaneActuators w;
            QVERIFY(w.loaded());
            w.setTag(QStringLiteral("1"));
            w.show();
            w.tabMain->setCurrentIndex(1);  // belts
            w.cboSel[1]->setCurrentText(QStringLiteral("40"));
            QCOMPARE(cell(w.vsfTable, 0, 1), QStringLiteral("LBA40-0500"));
            w.tool("Okay")->trigger();
            // Has to come before back(), which is undefined on an empty vector.
            QVERIFY(!boxes.prompts.empty());
            QVERIFY2(boxes.prompts.back().find("LBA40-0500: Efficiency = NaN") != std::string::npos,
                     boxes.prompts.back().c_str());
            QVERIFY(w.isVisible());
            // Copied out so that it can be checked after the window is destroyed.
            answer = w.answer();
        }
        QVERIFY(!answer);
        QCOMPARE(gMechanismBuffer.Identifier, int16_t(3));
    }

    void okayHandsTheActuatorOverAndEditRestoresTheChoices() {
        std::optional<ActuatorPick> answer;
        {
            frmCorvaneActuators w;
            openForNewAxis(w);
            QCOMPARE(w.tabMain->count(), 3);
            w.tabMain->setCurrentIndex(1);  // belts
            // The selectors are shared by the tabs and hidden where a family has no use for them.
            // isVisible is true only in a shown window.
            QVERIFY(w.cboSel[0]->isVisible());
            QVERIFY(!w.cboSel[3]->isVisible());
            const int all = w.vsfTable->rowCount();
            w.cboSel[1]->setCurrentText(QStringLiteral("40"));  // belt width
            QVERIFY(w.vsfTable->rowCount() < all);
            QCOMPARE(cell(w.vsfTable, 0, 1), QStringLiteral("LBA40-0500"));
            // Load and thrust get no Enter. Okay has to read the text as it stands, and the load
            // still arrives as 10 in the answer.
            w.txtLoadInput->setText(QStringLiteral("10"));
            w.txtThrustForce->setText(QStringLiteral("20"));
            // Enter limits the angle to 360; it does not wrap round to 400 - 360 = 40.
            w.txtAngle->setText(QStringLiteral("400"));
            QTest::keyClick(w.txtAngle, Qt::Key_Return);
            QCOMPARE(w.txtAngle->text(), QStringLiteral("360"));
            w.tool("Okay")->trigger();
            QCOMPARE(w.result(), int(QDialog::Accepted));
            answer = w.answer();
        }
        QVERIFY(answer);
        QCOMPARE(gMechanismBuffer.Identifier, int16_t(67));
        QCOMPARE(gMechanismBuffer.ProductKey, std::string("LBA40-0500"));
        QCOMPARE(gMechanismBuffer.Parameters[11].Data, 360.0);
        QCOMPARE(answer->dLoad, 10.0);  // kg, the metric weight unit chosen by default

        // The first window is gone, so the choices come from state kept outside it. Tag and
        // restore flag are set before show.
        frmCorvaneActuators w;
        w.setTag(QStringLiteral("1"));
        w.setRestoreChoices(true);
        w.show();
        QCOMPARE(w.tabMain->currentIndex(), 1);
        QCOMPARE(w.cboSel[1]->currentText(), QStringLiteral("40"));
        // A selector left alone in the first window comes back at its first entry.
        QCOMPARE(w.cboSel[0]->currentIndex(), 0);
        QCOMPARE(cell(w.vsfTable, 0, 1), QStringLiteral("LBA40-0500"));
        QCOMPARE(w.vsfTable->currentRow(), 0);
    }

    void theInertiaFollowsTheLoadAfterEnter() {
        frmCorvaneActuators w;
        // No axis is added and no tag set: the inertia needs only the current part and the load.
        w.show();
        // LSA40-05-0200: J and k from its row; the display is J + k x load.
        SQLite::Database db(dir->file("CorvaneScrewActuators.udb"), SQLite::OPEN_READONLY);
        SQLite::Statement q(db,
                            "SELECT DriveTrainInertia, LoadReflectedInertiaRatio FROM Parts"
                            " WHERE PartNumber = ?");
        q.bind(1, cell(w.vsfTable, 0, 1).toStdString());
        QVERIFY(q.executeStep());
        const double j = q.getColumn(0).getDouble(), k = q.getColumn(1).getDouble();
        // With no load typed yet the display is J alone. Both sides go through the same
        // formatting, so rounding cannot make them differ.
        QCOMPARE(w.txtInertia->text().toStdString(), msFctFormatNumber(j));
        w.txtLoadInput->setText(QStringLiteral("twenty"));
        QTest::keyClick(w.txtLoadInput, Qt::Key_Return);
        // Text that is not a number becomes 0 on Enter.
        QCOMPARE(w.txtLoadInput->text(), QStringLiteral("0"));
        w.txtLoadInput->setText(QStringLiteral("20"));
        QTest::keyClick(w.txtLoadInput, Qt::Key_Return);
        QCOMPARE(w.txtInertia->text().toStdString(), msFctFormatNumber(j + k * 20));
        w.txtThrustForce->setText(QStringLiteral("5"));
        QTest::keyClick(w.txtThrustForce, Qt::Key_Return);
        // The thrust force has no part in the inertia, so the value stays.
        QCOMPARE(w.txtInertia->text().toStdString(), msFctFormatNumber(j + k * 20));

        // A combination no part has: only the heading row, and Okay waits for a part.
        QVERIFY(w.tool("Okay")->isEnabled());
        w.cboSel[0]->setCurrentText(QStringLiteral("LSH"));
        w.cboSel[1]->setCurrentText(QStringLiteral("40"));
        // Unlike the gear picker, this table shows no blank rows when nothing matches.
        QCOMPARE(w.vsfTable->rowCount(), 0);
        QVERIFY(!w.tool("Okay")->isEnabled());
        w.tool("Okay")->trigger();
        QVERIFY(!w.answer());
        QVERIFY(w.isVisible());
        QVERIFY(boxes.prompts.empty());
    }

    // In an English application too the load is typed in kg, the thrust in N and the inertia
    // shown in kg·cm², as the catalog holds them; the load goes to the axis in its weight unit.
    void englishInputsStayInKgAndN() {
        // The destructor sets metric units again even when a failed check leaves the test early.
        // Declared before the window, it also outlives it.
        struct English {
            English() { gnUnits = 0; }
            ~English() { gnUnits = 1; }
        } english;
        frmCorvaneActuators w;
        openForNewAxis(w);
        QStringList captions;
        for (QLabel* l : w.findChildren<QLabel*>()) captions << l->text();
        // contains compares whole captions, so "lb" does not match a label reading "lbf".
        for (const char* unit : {"kg", "N", "kg·cm²"}) QVERIFY2(captions.contains(unit), unit);
        for (const char* unit : {"lb", "lbf", "lb·in²"}) QVERIFY2(!captions.contains(unit), unit);
        SQLite::Database db(dir->file("CorvaneScrewActuators.udb"), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT DriveTrainInertia, LoadReflectedInertiaRatio FROM Parts WHERE PartNumber = ?");
        q.bind(1, cell(w.vsfTable, 0, 1).toStdString());
        QVERIFY(q.executeStep());
        const double j = q.getColumn(0).getDouble(), k = q.getColumn(1).getDouble();
        // 10 kg typed: the inertia J + k x 10 in kg·cm², unconverted.
        w.txtLoadInput->setText(QStringLiteral("10"));
        QTest::keyClick(w.txtLoadInput, Qt::Key_Return);
        QCOMPARE(w.txtInertia->text().toStdString(), msFctFormatNumber(j + k * 10));
        w.txtThrustForce->setText(QStringLiteral("2"));
        QTest::keyClick(w.txtThrustForce, Qt::Key_Return);
        w.tool("Okay")->trigger();
        QVERIFY(w.answer());
        // 2 N typed is 2 N in the element.
        const ParameterRecord& thrust = gMechanismBuffer.Parameters[8];
        // Data is in the parameter's own unit and Factor brings it to N, so the product is 2
        // whichever unit the element holds.
        QVERIFY(qAbs(thrust.Data * thrust.Factor - 2) < 1e-9);
        // 10 kg = 98.0665 N = 98.0665 / 4.4482216152605 lb = 22.0462262 lb, the English weight unit.
        QVERIFY(qAbs(w.answer()->dLoad - 22.0462262) < 1e-6);
    }

    void aMissingFamilyFileIsReportedAndItsTabLeftOut() {
        {
            SQLite::Database db(dir->file("FileNames.udb"), SQLite::OPEN_READWRITE);
            db.exec(
                "UPDATE FileNames SET FileName = 'Gone.udb' WHERE Priority = 2;"
                "UPDATE FileNames SET FileName = '../CorvaneRackActuators.udb' WHERE Priority = 3;");
        }
        frmCorvaneActuators w;
        QVERIFY(w.loaded());
        // Two of the three families drop out, and one is enough for the picker to count as loaded.
        QCOMPARE(w.tabMain->count(), 1);
        QCOMPARE(boxes.prompts.size(), std::size_t(2));
        // The prompts follow the priority order, 2 before 3. The window is never shown, so they
        // come from its construction.
        QVERIFY(boxes.prompts[0].find("Gone.udb") != std::string::npos);
        QVERIFY(boxes.prompts[1].find("../CorvaneRackActuators.udb") != std::string::npos);

        // Without the list of file names no family is known, which gives one prompt in all rather
        // than one for each family.
        std::filesystem::remove(dir->file("FileNames.udb"));
        boxes = {};
        frmCorvaneActuators none;
        QVERIFY(!none.loaded());
        QCOMPARE(boxes.prompts.size(), std::size_t(1));
    }
};

// Supplies main with the application object that the widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPickers)
#include "test_pickers.moc"
