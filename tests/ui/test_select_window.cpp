// The motor selection windows driven through their controls and tools over the shipped program
// folder and its catalogs, with the two sample axes: first activation, supply and ambient
// commits, Auto Select with the optimum stored and shown in the design window, Calculate, the
// four orders, Select, Cancel, the product statuses, a stepper and a linear search.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>

#include "catalog/motor_from_candidate.h"
#include "core/help.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/progress.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "design/frmAxisDesign.h"
#include "design/frmLinearAxisDesign.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "selection/pick_motor_dialog.h"
#include "selection/select_services.h"
#include "shell/window_arrays.h"
#include "shell/window_links.h"
#include "support/sample_axes.h"
#include "windows/axis_notifier.h"

using shipped_test::kLinearAxis;
using shipped_test::kRotaryAxis;

namespace {

struct RecordingMessages : MessagePresenter, PlainMessageBoxPresenter {
    std::vector<MessageLayout> shown;
    int boxes = 0;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
    int16_t mnFctShow(const std::string&, int32_t, const std::string&) override { return ++boxes, 1; }
};

// Cancels at the given tick of the progress (0: never).
struct CancellingProgress : ProgressReporter {
    int cancelAt = 0;
    int ticks = 0;
    int shown = 0;
    bool visible = false;
    void mSubShowProgress(const std::string&) override { visible = true, ++shown; }
    void mSubHideProgress() override { visible = false; }
    void mSubInitializeProgressBar(int16_t) override {}
    bool mbFctProgressBarTick(bool advance, int16_t) override {
        if (advance) ++ticks;
        return cancelAt > 0 && ticks >= cancelAt;
    }
    bool mbFctCancelled() const override { return cancelAt > 0 && ticks >= cancelAt; }
};

QColor cellColor(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row - 1, col);
    return item != nullptr ? item->background().color() : QColor();
}

QString cell(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row - 1, col);
    return item != nullptr ? item->text() : QString();
}

// What a design window's motor table shows, cell by cell.
QStringList motorTable(AxisDesignWindow* design) {
    QStringList cells;
    platform::qt::ParameterGrid* grid = design->vsfMotor();
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) cells << grid->TextMatrix(r, c);
    return cells;
}

struct Notice {
    int16_t axis;
    AxisChange what;
    const QObject* source;
    bool operator==(const Notice&) const = default;
};

void typeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

class TestSelectWindow : public QObject {
    Q_OBJECT
    RecordingMessages messages;
    CancellingProgress progress;
    std::unique_ptr<SelectWindow> w;
    QStringList designRefreshes;
    std::vector<Notice> notices;

    frmSelect* rotary() { return static_cast<frmSelect*>(w.get()); }

    void open(bool rotaryWindow) {
        w.reset();
        const int16_t n = rotaryWindow ? kRotaryAxis : kLinearAxis;
        if (rotaryWindow)
            w = std::make_unique<frmSelect>();
        else
            w = std::make_unique<frmLinearSelect>();
        w->setTag(QString::number(n));
        w->Form_Activate();
        messages.shown.clear();
        designRefreshes.clear();
    }
    void tool(const char* name) { w->ActiveBar1_ToolClick(QString::fromLatin1(name)); }
    static AxisRecord& Axis(int16_t n) { return *mFctFindAxis(n); }
    void reopenProgram() {
        const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(dir != nullptr);
        QVERIFY(shipped_test::mbFctLoadShippedProgram(dir));
        gsDecimalSeparator.assign(1, '.');  // an assignment of "." trips GCC 12's -Wrestrict here
    }
    // Sets the axis's first activation values.
    static void setSupply(int16_t n, int16_t index, int16_t userDefined, int16_t dc, double volts, double ambient) {
        AxisRecord& a = Axis(n);
        a.VoltageIndex = index;
        a.ChkUserDefinedValue = userDefined;
        a.OptPowerIndex = dc;
        a.DriveVoltage = volts;
        a.AmbTemp = ambient;
    }

private slots:
    void initTestCase() {
        reopenProgram();
        mSubSetMessagePresenter(&messages);
        mSubSetPlainMessageBoxPresenter(&messages);
        mSubSetProgressReporter(&progress);
        mSubCreateWindowArrays();
        // A design window for each sample axis, at slot 1, whose motor-table refreshes are recorded.
        gfrmAxisDesign.resize(2);
        gfrmAxisDesign[1] = new frmAxisDesign;
        gfrmAxisDesign[1]->setTag(QString::number(kRotaryAxis));
        gfrmLinearAxisDesign.resize(2);
        gfrmLinearAxisDesign[1] = new frmLinearAxisDesign;
        gfrmLinearAxisDesign[1]->setTag(QString::number(kLinearAxis));
        for (AxisWindow* d : std::initializer_list<AxisWindow*>{gfrmAxisDesign[1], gfrmLinearAxisDesign[1]})
            connect(d, &AxisWindow::refreshed, this, [this](const QString& op) { designRefreshes << op; });
    }
    void init() {
        reopenProgram();
        progress = CancellingProgress{};
    }
    void cleanupTestCase() {
        w.reset();
        delete gfrmAxisDesign[1].data();
        delete gfrmLinearAxisDesign[1].data();
        mSubSetProgressReporter(nullptr);
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
        shipped_test::mSubUnloadShippedProgram();
    }

    // A click on the Products tool opens its menu at once.
    void productsToolOpensItsMenuOnClick() {
        open(true);
        w->show();
        QAction* products = w->ActiveBar1()->tool(SelectWindow::kBottomBand, "Products");
        QVERIFY(products != nullptr && products->menu() != nullptr);
        QToolButton* button = nullptr;
        for (QObject* o : products->associatedObjects())
            if (auto* b = qobject_cast<QToolButton*>(o)) button = b;
        QVERIFY(button != nullptr);
        QPointer<QWidget> popup;
        QTimer::singleShot(0, [&popup] {
            popup = QApplication::activePopupWidget();
            if (popup) popup->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(popup != nullptr);
        QCOMPARE(popup.data(), static_cast<QWidget*>(products->menu()));
    }

    // The supply, the ambient temperature and the technology come back from the axis as stored:
    // a user-defined 48 V DC supply reopens as DC 48 (not AC clamped to 90), 0 °C stays 0 °C, an
    // unset temperature and voltage become 25 °C and 230 V, and are stored.
    void firstActivationRestoresSupplyAmbientAndTechnology() {
        struct Case {
            const char* what;
            int16_t index, userDefined, dc;
            double volts, ambient;
            int16_t motor;
            QString voltageText, ambientText;
            int motorType;
            double storedVolts, storedAmbient;
        };
        const double unset = std::numeric_limits<double>::quiet_NaN();
        const Case cases[] = {
            {"48 V DC, 0 °C, servo", 6, 1, 1, 48, 0, 12, "48", "0", 2, 48, 0},
            {"nothing set, stepper", 0, 0, 0, 0, unset, 15, "230", "25", 1, 230, 25},
            {"AC 400 V, 40 °C, direct drive", 7, 1, 0, 400, 40, 200, "400", "40", 3, 400, 40},
            {"AC below its range is clamped", 0, 1, 0, 60, 20, -1, "90", "20", 0, 90, 20},
        };
        for (const Case& c : cases) {
            reopenProgram();
            setSupply(kRotaryAxis, c.index, c.userDefined, c.dc, c.volts, c.ambient);
            Axis(kRotaryAxis).MotorIdentifier = c.motor;
            open(true);
            QCOMPARE(w->cboPowerSupply()->currentIndex(), int(c.index));
            QCOMPARE(w->chkUserDefined()->isChecked(), c.userDefined != 0);
            QCOMPARE(w->optPower(1)->isChecked(), c.dc != 0);
            QCOMPARE(w->txtVoltage()->text(), c.voltageText);
            QCOMPARE(w->txtAmbTemp()->text(), c.ambientText);
            QCOMPARE(rotary()->cboMotorType()->currentIndex(), c.motorType);
            QCOMPARE(mnFctGetOptPowerIndex(kRotaryAxis), c.dc);
            QCOMPARE(mdFctGetDriveVoltage(kRotaryAxis), c.storedVolts);
            QCOMPARE(mvFctGetAmbientTemperature(kRotaryAxis), c.storedAmbient);
            // The technologies without supply input leave the supply controls disabled.
            const bool withSupply = c.motorType == 0 || c.motorType == 2;
            QCOMPARE(w->txtAmbTemp()->isEnabled(), withSupply);
            QCOMPARE(w->chkPriority(0)->isEnabled(), withSupply);
            QVERIFY2(w->Tag() == QString::number(kRotaryAxis), c.what);
        }
        // Back to the servo list: the states saved on the switch come back.
        int16_t servo = 2;
        rotary()->mSubSetMotorTechnology(servo);
        QVERIFY(w->txtAmbTemp()->isEnabled());
        QVERIFY(w->chkUserDefined()->isEnabled());
        // An axis without a motor starts with the catalog method.
        QVERIFY(w->optSelection(1)->isChecked());
        QVERIFY(!w->optSelection(0)->isEnabled());
        QVERIFY(w->ActiveBar1()->toolChecked(SelectWindow::kBottomBand, "vseAccessCatalog"));
    }

    // A voltage typed into the box is clamped to the option's range on Enter and on leaving the
    // box; an option click clamps it to the other range.
    void voltageIsClampedOnEveryCommit() {
        setSupply(kRotaryAxis, 0, 0, 0, 230, 25);
        open(true);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->chkUserDefined()->setChecked(true);
        typeAndEnter(w->txtVoltage(), "600");
        QCOMPARE(w->txtVoltage()->text(), QString("530"));
        QCOMPARE(mdFctGetDriveVoltage(kRotaryAxis), 530.0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rotary()->cboMotorType()));
        w->txtVoltage()->setFocus();
        w->txtVoltage()->setText("12");
        w->txtAmbTemp()->setFocus();  // the voltage box loses the focus
        QCOMPARE(w->txtVoltage()->text(), QString("90"));
        w->optPower(1)->setChecked(true);
        QCOMPARE(w->txtVoltage()->text(), QString("90"));  // within the DC range
        QCOMPARE(mnFctGetOptPowerIndex(kRotaryAxis), int16_t(1));
        QCOMPARE(mdFctGetDriveVoltage(kRotaryAxis), 90.0);
        w->optPower(0)->setChecked(true);
        w->txtVoltage()->setText("75");
        w->optPower(1)->setChecked(true);
        QCOMPARE(w->txtVoltage()->text(), QString("75"));
        QCOMPARE(mdFctGetDriveVoltage(kRotaryAxis), 75.0);
        w->hide();
    }

    // An ambient text that is no number is refused with a message; the axis keeps its value.
    void ambientTemperatureIsANumberOrRefused() {
        setSupply(kRotaryAxis, 0, 0, 0, 230, 30);
        open(true);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        messages.shown.clear();
        typeAndEnter(w->txtAmbTemp(), "warm");
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(mvFctGetAmbientTemperature(kRotaryAxis), 30.0);
        QCOMPARE(w->txtAmbTemp()->text(), QString("30"));
        typeAndEnter(w->txtAmbTemp(), "0");
        QCOMPARE(mvFctGetAmbientTemperature(kRotaryAxis), 0.0);
        typeAndEnter(w->txtAmbTemp(), "95");
        QCOMPARE(w->txtAmbTemp()->text(), QString("90"));
        QCOMPARE(mvFctGetAmbientTemperature(kRotaryAxis), 90.0);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        w->hide();
    }

    // Auto Select fills the list, paints the optimum green, stores it into the axis and has the
    // design window rewrite its motor table; the count label and the tools follow.
    void autoSelectStoresTheOptimumAndRefreshesTheDesignWindow() {
        open(true);
        tool("vseToolAutoSelect");
        const int16_t n = w->candidates().Count();
        QVERIFY(n > 0);
        const int16_t k = w->mnOptimumMotor();
        QVERIFY(k >= 0);
        QCOMPARE(w->mnSelectedMotor(), k);
        const int row = w->candidates().mnFctRowOf(k) + 1;
        QCOMPARE(cell(w->vsfMotorList(), row, 1), QString::fromStdString(msFctGetResText(kTextOkButton)));
        QCOMPARE(cellColor(w->vsfMotorList(), row, 2), SelectWindow::OptimumColor());
        QCOMPARE(w->mnFctCurrentRow(), row);
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), w->candidates().ProductKey(k));
        QCOMPARE(w->lblMotor()->text(), QString::fromStdString(w->candidates().ProductKey(k)));
        QCOMPARE(designRefreshes, QStringList{"mSubWriteMotorDataToTable"});
        QCOMPARE(w->lblMotorsFound()->text(),
                 QString("%1 %2   ").arg(n).arg(QString::fromStdString(msFctGetResText(kTextMotorsFound))));
        QCOMPARE(w->vsfMotorList()->rowCount(), std::max<int>(n, 23));
        // Row r shows its number and the candidate of that row under the torque order.
        for (int r = 1; r <= n; ++r) QCOMPARE(cell(w->vsfMotorList(), r, 0), QString::number(r));
        QVERIFY(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, "vseToolSelect"));
        QVERIFY(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, "vseSelectedMotor"));
        QVERIFY(w->optSelection(0)->isEnabled());
        QVERIFY(!progress.visible);
        QVERIFY(messages.shown.empty());
    }

    // Calculate searches again and leaves the axis's motor alone.
    void calculateLeavesTheMotorAlone() {
        open(true);
        tool("vseToolAutoSelect");
        const std::string stored = msFctGetMotorProductKey(kRotaryAxis);
        QVERIFY(!stored.empty());
        const int16_t k = w->mnOptimumMotor();
        // Another candidate is selected and stored, then Calculate runs.
        int other = 1;
        while (other <= w->candidates().Count() && w->mnFctCandidateAtRow(other) == k) ++other;
        w->vsfMotorList()->setCurrentCell(other - 1, 0);
        tool("vseToolSelect");
        const std::string chosen = msFctGetMotorProductKey(kRotaryAxis);
        const std::string chosenDrive = msFctGetDrive(kRotaryAxis);
        designRefreshes.clear();
        tool("vseToolCalculate");
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), chosen);
        QCOMPARE(msFctGetDrive(kRotaryAxis), chosenDrive);
        QVERIFY(w->candidates().Count() > 0);
        QVERIFY(designRefreshes.isEmpty());
    }

    // The four orders reorder the rows; indexes, the optimum and the axis's motor stay.
    void sortsReorderWithoutMovingIndexes() {
        open(true);
        tool("vseToolAutoSelect");
        const int16_t optimum = w->mnOptimumMotor();
        const std::string motor = msFctGetMotorProductKey(kRotaryAxis);
        const int16_t n = w->candidates().Count();
        const char* sorts[] = {"SortProductKey", "SortDriveAmp", "SortVoltage", "SortTorque"};
        const int columns[] = {2, 3, 4, -1};
        for (int s = 0; s < 4; ++s) {
            tool(sorts[s]);
            QCOMPARE(w->mnSortOrder(), int16_t((s + 1) % 4));
            QCOMPARE(w->mnOptimumMotor(), optimum);
            QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), motor);
            QVERIFY(w->ActiveBar1()->toolChecked(SelectWindow::kListBand, sorts[s]));
            std::set<int16_t> shown;
            for (int r = 1; r <= n; ++r) {
                const int16_t k = w->mnFctCandidateAtRow(r);
                shown.insert(k);
                QCOMPARE(cell(w->vsfMotorList(), r, 2), QString::fromStdString(w->candidates().ProductKey(k)));
                if (columns[s] > 0 && r > 1)
                    QVERIFY(cell(w->vsfMotorList(), r - 1, columns[s]) <= cell(w->vsfMotorList(), r, columns[s]));
            }
            QCOMPARE(int(shown.size()), int(n));
            QCOMPARE(cellColor(w->vsfMotorList(), w->candidates().mnFctRowOf(optimum) + 1, 0),
                     SelectWindow::OptimumColor());
        }
        // The locating tool makes the optimum's row current.
        w->vsfMotorList()->setCurrentCell(-1, -1);
        tool("OptimumMotor");
        QCOMPARE(w->mnFctCandidateAtRow(w->mnFctCurrentRow()), optimum);
    }

    // Select stores the current row's candidate, repaints the rows and warns of what it misses.
    void selectStoresTheCurrentRow() {
        open(true);
        tool("vseToolAutoSelect");
        const int16_t optimum = w->mnOptimumMotor();
        int row = 1;
        while (w->mnFctCandidateAtRow(row) == optimum) ++row;
        const int16_t k = w->mnFctCandidateAtRow(row);
        w->vsfMotorList()->setCurrentCell(row - 1, 0);
        designRefreshes.clear();
        tool("vseToolSelect");
        QCOMPARE(w->mnSelectedMotor(), k);
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), w->candidates().ProductKey(k));
        QCOMPARE(cellColor(w->vsfMotorList(), row, 1), SelectWindow::SelectedColor());
        QCOMPARE(cellColor(w->vsfMotorList(), w->candidates().mnFctRowOf(optimum) + 1, 1),
                 SelectWindow::OptimumColor());
        QCOMPARE(designRefreshes, QStringList{"mSubWriteMotorDataToTable"});
        // Another row: the earlier selected row loses its colour.
        int next = row + 1;
        while (w->mnFctCandidateAtRow(next) == optimum) ++next;
        if (next <= w->candidates().Count()) {
            w->vsfMotorList()->setCurrentCell(next - 1, 0);
            tool("vseToolSelect");
            QVERIFY(cellColor(w->vsfMotorList(), row, 1) != SelectWindow::SelectedColor());
        }
        // Nothing happens on an empty row.
        const int16_t selected = w->mnSelectedMotor();
        w->vsfMotorList()->setCurrentCell(w->vsfMotorList()->rowCount() - 1, 0);
        if (w->candidates().Count() < w->vsfMotorList()->rowCount()) {
            tool("vseToolSelect");
            QCOMPARE(w->mnSelectedMotor(), selected);
        }
    }

    // Without an optimum (no candidate within the inertia warning, some within the torque factors)
    // the axis's motor is cleared; Select then stores and shows the row's motor and offers the
    // selected-motor method.
    void selectAfterARunWithoutOptimumShowsTheStoredMotor() {
        gdMaxInertiaFactorWarning = 0;
        open(true);
        tool("vseToolAutoSelect");
        QCOMPARE(w->mnOptimumMotor(), int16_t(-1));
        QVERIFY(w->candidates().Count() > 0);
        QVERIFY(msFctGetMotorProductKey(kRotaryAxis).empty());
        QVERIFY(!w->optSelection(0)->isEnabled());
        QVERIFY(w->lblMotor()->text().isEmpty());
        w->vsfMotorList()->setCurrentCell(0, 0);
        tool("vseToolSelect");
        const std::string key = w->candidates().ProductKey(w->mnFctCandidateAtRow(1));
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), key);
        QCOMPARE(w->lblMotor()->text(), QString::fromStdString(key));
        QVERIFY(w->optSelection(0)->isEnabled());
        // A re-sort by torque does not change the axis's motor.
        tool("SortProductKey");
        tool("SortTorque");
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), key);
        gdMaxInertiaFactorWarning = 6;
    }

    // An axis that has a motor opens on "Use Selected Motor"; Auto Select there searches nothing
    // and leaves the axis's motor and the window as they were.
    void autoSelectOnTheSelectedMotorKeepsIt() {
        RotaryCandidateRecord motor;
        motor.ProductKey = "CSM-060-064-230";
        motor.MotorTypeID = 12;
        motor.MaxSpeed = 100;
        motor.Inertia = 1e-5;
        mSubSetMotorFromRotaryResult(kRotaryAxis, motor, false);
        open(true);
        QVERIFY(w->optSelection(0)->isChecked());
        const QString label = w->lblMotor()->text();
        tool("vseToolAutoSelect");
        QVERIFY(!w->lastRunReport().Searched);
        QCOMPARE(msFctGetMotorProductKey(kRotaryAxis), std::string("CSM-060-064-230"));
        QVERIFY(mnFctGetMotorIdentifier(kRotaryAxis) != kMotorNone);
        QVERIFY(w->optSelection(0)->isChecked());
        QVERIFY(w->optSelection(0)->isEnabled());
        QCOMPARE(w->lblMotor()->text(), label);
    }

    // Cancel keeps what was found: the entries after it are not searched, the progress is hidden
    // and the status text cleared.
    void cancelKeepsThePartialList() {
        open(true);
        tool("vseToolAutoSelect");
        const int16_t full = w->candidates().Count();
        progress = CancellingProgress{};
        progress.cancelAt = 3;
        QString status = "unset";
        gSelectionServices().StatusText = [&status](const QString& s) { status = s; };
        tool("vseToolAutoSelect");
        gSelectionServices().StatusText = nullptr;
        QVERIFY(w->lastRunReport().Cancelled);
        QVERIFY(w->candidates().Count() < full);
        QCOMPARE(int(w->lastRunReport().Found), int(w->candidates().Count()));
        QVERIFY(!progress.visible);
        QVERIFY(status.isEmpty());
        // The bottom tools are back.
        QVERIFY(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, "vseToolCalculate"));
        QVERIFY(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, "vseToolHelp"));
    }

    // The check boxes and the menu tools mirror each other and keep one status chosen.
    void statusToolsKeepAtLeastOneOn() {
        open(true);
        platform::qt::ToolBands* bands = w->ActiveBar1();
        auto ticks = [&] {
            return QString("%1%2%3")
                .arg(bands->toolChecked(SelectWindow::kStatusBand, "P_Featured"))
                .arg(bands->toolChecked(SelectWindow::kStatusBand, "P_Active"))
                .arg(bands->toolChecked(SelectWindow::kStatusBand, "P_Mature"));
        };
        QCOMPARE(ticks(), QString("100"));
        w->chkPriority(0)->setChecked(false);
        QCOMPARE(ticks(), QString("100"));
        QVERIFY(w->chkPriority(0)->isChecked());
        tool("P_Featured");  // the only one: stays
        QCOMPARE(ticks(), QString("100"));
        tool("P_Mature");
        w->chkPriority(0)->setChecked(false);
        QCOMPARE(ticks(), QString("001"));
        QVERIFY(!w->chkPriority(0)->isChecked() && !w->chkPriority(1)->isChecked());
        QCOMPARE(w->productStatus().Codes(), (StatusCodes{0, 0, 3}));
        tool("P_Active");
        QVERIFY(w->chkPriority(1)->isChecked());
        tool("Products");  // no action of its own
        QCOMPARE(ticks(), QString("011"));
    }

    // The stepper list searches the stepper catalog alone; a family excluded for servos of the
    // same name does not keep it out.
    void stepperSearchEndToEnd() {
        open(true);
        int16_t stepper = 1;
        rotary()->mSubSetMotorTechnology(stepper);
        w->exclusionLists().ServoFamilies = {1, {"CST", ""}};
        tool("vseToolAutoSelect");
        const int16_t n = w->candidates().Count();
        QVERIFY(n > 0);
        for (int r = 1; r <= n; ++r) {
            const std::string key = w->candidates().ProductKey(w->mnFctCandidateAtRow(r));
            QVERIFY2(key.rfind("CS", 0) == 0 && (key.rfind("CST", 0) == 0 || key.rfind("CSC", 0) == 0), key.c_str());
        }
        QVERIFY(w->mnOptimumMotor() >= 0);
        QCOMPARE(mnFctGetMotorIdentifier(kRotaryAxis), int16_t(15));
        // Excluded as a stepper family, the entry is not searched.
        w->exclusionLists().StepperFamilies = {2, {"CST", "CSC", ""}};
        tool("vseToolAutoSelect");
        QCOMPARE(w->candidates().Count(), int16_t(0));
        QCOMPARE(int(w->lastRunReport().EntriesSearched), 0);
    }

    // With "Show All Motors" and no pair within the torque factors the list offers its first row;
    // warning 2017 (what that row's motor lacks) comes only when that pair passed: a failed first
    // row says "Failed" in its row and is not taken. The stepper list over the sample axis: with a
    // 2000 kg load every pair fails; with 0.5 kg and a maximum torque factor of 1.01 every pair
    // passes but is oversized.
    void firstRowWarningOnlyForAPassingPair() {
        const struct {
            const char* what;
            double loadMass;
            double maxTorqueFactor;
            bool passed;
        } cases[] = {
            {"every pair fails", 2000, 20, false},
            {"every pair passes, oversized", 0.5, 1.01, true},
        };
        for (const auto& c : cases) {
            for (const char* command : {"vseToolCalculate", "vseToolAutoSelect"}) {
                reopenProgram();
                mSubSetLoadParameterValue(kRotaryAxis, 0, c.loadMass);
                gdMaxTorqueFactor = c.maxTorqueFactor;
                open(true);
                int16_t stepper = 1;
                rotary()->mSubSetMotorTechnology(stepper);
                w->optShowMode(0)->setChecked(true);
                tool(command);
                const QString what = QString("%1, %2").arg(c.what, command);
                QVERIFY2(w->candidates().Count() > 0, qPrintable(what));
                QVERIFY2(w->lastRunReport().Fallback, qPrintable(what));
                int warned = 0;
                for (const MessageLayout& m : messages.shown) warned += m.sCaption.find("2017") != std::string::npos;
                QVERIFY2(warned == (c.passed ? 1 : 0), qPrintable(what));
                if (!c.passed) {
                    QCOMPARE(cell(w->vsfMotorList(), 1, 1), QString::fromStdString(msFctGetResText(kTextMarkFailed)));
                    QCOMPARE(w->mnOptimumMotor(), int16_t(-1));
                    QVERIFY(!w->lastRunReport().MotorTaken);
                    QVERIFY(msFctGetMotorProductKey(kRotaryAxis).empty());
                }
            }
        }
    }

    // The linear window searches the linear catalog, stores its optimum and refreshes the linear
    // design window; "Show All Motors" lists failing pairs too, with their verdict.
    void linearSearchEndToEnd() {
        open(false);
        tool("vseToolAutoSelect");
        const int16_t matching = w->candidates().Count();
        QVERIFY(matching > 0);
        const int16_t k = w->mnOptimumMotor();
        QVERIFY(k >= 0);
        QCOMPARE(msFctGetMotorProductKey(kLinearAxis), w->candidates().ProductKey(k));
        QCOMPARE(mnFctGetMotorIdentifier(kLinearAxis), int16_t(201));
        QCOMPARE(designRefreshes, QStringList{"mSubWriteMotorDataToTable"});
        for (int r = 1; r <= matching; ++r)
            QCOMPARE(cell(w->vsfMotorList(), r, 1), QString::fromStdString(msFctGetResText(kTextOkButton)));
        w->optShowMode(0)->setChecked(true);
        tool("vseToolAutoSelect");
        const int16_t all = w->candidates().Count();
        QVERIFY(all > matching);
        int failed = 0;
        for (int r = 1; r <= all; ++r)
            failed += cell(w->vsfMotorList(), r, 1) == QString::fromStdString(msFctGetResText(kTextMarkFailed));
        QCOMPARE(failed, all - matching);
    }

    // The Database tool hands the pick over and runs the picked motor alone: every tested pair
    // of it is listed; without a pick nothing changes.
    void databasePickRunsThePickedMotor() {
        QString caller;
        gSelectionServices().PickDialog = [&caller](bool rotaryKind, QWidget* parent) -> std::optional<MotorPick> {
            [&] { QVERIFY(rotaryKind); }();
            if (auto* window = qobject_cast<AxisWindow*>(parent)) caller = window->Tag();
            return std::nullopt;
        };
        open(true);
        tool("vseToolAutoSelect");
        const int16_t before = w->candidates().Count();
        tool("Database");
        QCOMPARE(caller, QString::number(kRotaryAxis));
        QCOMPARE(w->candidates().Count(), before);  // no pick: unchanged
        gSelectionServices().PickDialog = [](bool, QWidget*) -> std::optional<MotorPick> {
            return MotorPick{"CorvaneServos.UDB", "Corvane", "CSM", "CSM-060-064-230", 0};
        };
        tool("Database");
        gSelectionServices().PickDialog = nullptr;
        const int16_t n = w->candidates().Count();
        QVERIFY(n > 0);
        for (int16_t k = 0; k < n; ++k) QCOMPARE(w->candidates().ProductKey(k), std::string("CSM-060-064-230"));
        QVERIFY(w->optSelection(1)->isChecked());
    }

    // The rotary pick dialog offers the catalogs of the motor-type choice of the selection window
    // of its axis: when that window opens it, and when the axis's design window does.
    void pickDialogOffersTheMotorTypeOfItsAxis() {
        mSubLinkWindows();
        open(true);
        int16_t stepper = 1;
        rotary()->mSubSetMotorTechnology(stepper);
        gfrmSelect.resize(2);
        gfrmSelect[1] = rotary();
        for (QWidget* opener : std::initializer_list<QWidget*>{w.get(), gfrmAxisDesign[1].data()}) {
            QStringList offered;
            QTimer::singleShot(0, [&offered] {
                if (auto* d = qobject_cast<PickMotorDialog*>(QApplication::activeModalWidget())) {
                    for (int i = 0; i < d->cboDatabase()->count(); ++i) offered << d->cboDatabase()->itemText(i);
                    d->reject();
                }
            });
            const std::optional<MotorPick> pick = gSelectionServices().PickDialog(true, opener);
            QVERIFY(!pick.has_value());  // cancelled
            QCOMPARE(offered, QStringList{"CorvaneSteppers.UDB"});
        }
        gfrmSelect[1] = nullptr;
        gSelectionServices().PickDialog = nullptr;
        gSelectionServices().FilterDialog = nullptr;
    }

    // The filter button hands the window's lists to the dialog and takes them back on Okay only;
    // F1 and the Help tool open the selection topic; Safety Factors names its window kind.
    void filterHelpAndSafetyFactors() {
        struct Help : HelpPresenter {
            std::vector<std::string> pages;
            void mSubShowHelpPage(const std::string& page) override { pages.push_back(page); }
        } help;
        mSubSetHelpPresenter(&help);
        int16_t openedFrom = 0;
        gSelectionServices().SafetyFactors = [&openedFrom](int16_t from) { openedFrom = from; };
        bool okay = false;
        gSelectionServices().FilterDialog = [&okay](bool rotaryKind, const selection::FilterRequest& request,
                                                    QWidget*) -> std::optional<selection::ExclusionSet> {
            [&] {
                QVERIFY(!rotaryKind);
                QCOMPARE(request.Lists.LinearFamilies.Count, int16_t(1));
            }();
            if (!okay) return std::nullopt;
            selection::ExclusionSet lists = request.Lists;
            lists.LinearFamilies = {2, {"CLF", "CLT", ""}};
            return lists;
        };
        open(false);
        w->exclusionLists().LinearFamilies = {1, {"CLU", ""}};
        w->cmdFilter()->click();
        QCOMPARE(w->exclusionLists().LinearFamilies.Count, int16_t(1));  // Cancel keeps them
        okay = true;
        w->cmdFilter()->click();
        QCOMPARE(w->exclusionLists().LinearFamilies.Names, (std::vector<std::string>{"CLF", "CLT", ""}));
        // The lists taken over are the ones the next dialog is handed.
        selection::ExclusionSet handed;
        w->mSubCopyFilterListsToDialog(handed);
        QCOMPARE(handed.LinearFamilies.Count, int16_t(2));
        QCOMPARE(handed.LinearFamilies.Names, (std::vector<std::string>{"CLF", "CLT", ""}));
        tool("vseToolSafetyFactors");
        QCOMPARE(openedFrom, int16_t(2));
        QTest::keyClick(w.get(), Qt::Key_F1);
        tool("vseToolHelp");
        QCOMPARE(help.pages.size(), std::size_t(2));
        for (const std::string& page : help.pages) QVERIFY(page.find("Motor_Selection.htm") != std::string::npos);
        gSelectionServices().FilterDialog = nullptr;
        gSelectionServices().SafetyFactors = nullptr;
        mSubSetHelpPresenter(nullptr);
    }

    // Taking a candidate into the axis (Auto Select, Select, a Database pick) tells that axis
    // alone, with the window as the source: the axis's design window then shows the motor now in
    // the axis, a design window of another axis (a copy of axis 1 as axis 3, the linear axis 2)
    // is neither told nor redrawn.
    void takingAMotorTellsItsAxisAlone() {
        struct Case {
            const char* what;
            bool rotaryWindow;
            std::function<void(TestSelectWindow&)> take;
        };
        const Case cases[] = {
            {"rotary Auto Select", true, [](TestSelectWindow& t) { t.tool("vseToolAutoSelect"); }},
            {"rotary Select of another row", true,
             [](TestSelectWindow& t) {
                 t.tool("vseToolAutoSelect");
                 int row = 1;
                 while (t.w->mnFctCandidateAtRow(row) == t.w->mnOptimumMotor()) ++row;
                 t.w->vsfMotorList()->setCurrentCell(row - 1, 0);
                 t.notices.clear();
                 t.designRefreshes.clear();
                 t.tool("vseToolSelect");
             }},
            {"rotary Database pick", true,
             [](TestSelectWindow& t) {
                 gSelectionServices().PickDialog = [](bool, QWidget*) -> std::optional<MotorPick> {
                     return MotorPick{"CorvaneServos.UDB", "Corvane", "CSM", "CSM-060-064-230", 0};
                 };
                 t.tool("Database");
                 gSelectionServices().PickDialog = nullptr;
             }},
            {"linear Auto Select", false, [](TestSelectWindow& t) { t.tool("vseToolAutoSelect"); }},
        };
        const QMetaObject::Connection listening = connect(&gAxisNotifier(), &AxisNotifier::axisChanged, this,
                                                          [this](int16_t n, AxisChange what, const QObject* source) {
                                                              notices.push_back({n, what, source});
                                                          });
        for (const Case& c : cases) {
            reopenProgram();
            const int16_t n = c.rotaryWindow ? kRotaryAxis : kLinearAxis;
            AxisRecord copy = Axis(kRotaryAxis);
            copy.Number = 3;
            gAxes.push_back(copy);
            frmAxisDesign other;
            other.setTag(QStringLiteral("3"));
            int otherRefreshes = 0;
            connect(&other, &AxisWindow::refreshed, this, [&otherRefreshes](const QString&) { ++otherRefreshes; });
            AxisDesignWindow* own = c.rotaryWindow ? static_cast<AxisDesignWindow*>(gfrmAxisDesign[1].data())
                                                   : gfrmLinearAxisDesign[1].data();
            AxisDesignWindow* otherKind = c.rotaryWindow
                                              ? static_cast<AxisDesignWindow*>(gfrmLinearAxisDesign[1].data())
                                              : gfrmAxisDesign[1].data();
            const QStringList otherBefore = motorTable(&other);
            const QStringList otherKindBefore = motorTable(otherKind);
            const std::string before = msFctGetMotorProductKey(n);
            open(c.rotaryWindow);
            notices.clear();
            c.take(*this);
            QVERIFY2(msFctGetMotorProductKey(n) != before, c.what);
            QVERIFY2(notices == (std::vector<Notice>{{n, AxisChange::Motor, w.get()}}), c.what);
            QVERIFY2(designRefreshes == QStringList{"mSubWriteMotorDataToTable"}, c.what);
            // What the axis's design window shows is what it writes from the axis now.
            const QStringList shown = motorTable(own);
            own->mSubTakeAxisChange(AxisChange::Motor);
            QVERIFY2(motorTable(own) == shown, c.what);
            QVERIFY2(otherRefreshes == 0 && motorTable(&other) == otherBefore, c.what);
            QVERIFY2(motorTable(otherKind) == otherKindBefore, c.what);
            w.reset();
        }
        disconnect(listening);
    }

    // A command that fails on the way (here the main window's status text, which the search
    // writes once its tools are off) puts the bottom tools back as they were, hides the progress,
    // clears the status text and tells the failure once as a critical message naming the axis;
    // the axis keeps its motor.
    void aFailingCommandRestoresTheWindowAndIsTold() {
        const QString accessing = QString::fromStdString(msFctGetResText(kTextAccessingDatabases));
        const char* tools[] = {"vseToolSelect",    "vseToolAutoSelect", "vseToolCalculate", "vseToolSafetyFactors",
                               "vseAccessCatalog", "vseSelectedMotor",  "vseToolHelp"};
        for (const char* command : {"vseToolAutoSelect", "vseToolCalculate"}) {
            reopenProgram();  // an axis with a motor opens on the selected-motor method
            open(true);
            tool("vseToolAutoSelect");
            const std::string key = msFctGetMotorProductKey(kRotaryAxis);
            QVERIFY(!key.empty());
            std::vector<bool> before;
            for (const char* t : tools) before.push_back(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, t));
            QString status = "unset";
            gSelectionServices().StatusText = [&](const QString& s) {
                if (s == accessing) throw std::runtime_error("the status bar is gone");
                status = s;
            };
            messages.shown.clear();
            tool(command);
            gSelectionServices().StatusText = nullptr;
            QVERIFY2(messages.shown.size() == 1, command);
            const MessageLayout& said = messages.shown.front();
            QVERIFY2(said.icon == MessageIcon::Critical, command);
            for (const std::string& part :
                 {msFctGetResText(kTextCommandFailed),
                  msFctGetResText(kTextAxisNumber) + std::to_string(kRotaryAxis) + ": the status bar is gone"})
                QVERIFY2(said.sMessage.find(part) != std::string::npos, said.sMessage.c_str());
            for (std::size_t i = 0; i < before.size(); ++i)
                QVERIFY2(w->ActiveBar1()->toolEnabled(SelectWindow::kBottomBand, tools[i]) == before[i], tools[i]);
            QVERIFY(!progress.visible);
            QVERIFY(status.isEmpty());
            QVERIFY2(msFctGetMotorProductKey(kRotaryAxis) == key, command);
        }
    }

    // Auto Select on an axis without a profile shows message 554 and starts nothing.
    void autoSelectNeedsAProfile() {
        AxisRecord& a = Axis(kRotaryAxis);
        for (auto& s : a.Segments) s = MotionSegmentRecord{};
        open(true);
        tool("vseToolAutoSelect");
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(w->candidates().Count(), int16_t(0));
        QCOMPARE(progress.shown, 0);
    }
};

QTEST_MAIN(TestSelectWindow)
#include "test_select_window.moc"
