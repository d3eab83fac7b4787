/*
 * Lets the user stack axes on one another, a base axis with moving axes above it, and gives the
 * lower ones the weight they carry as their load. Form_Load fills the rows from gnNumberOfAxes,
 * gnCboIndex and gdAxisWeight and keeps copies of them; Okay checks the rows, writes the three
 * back and calls mSubApplyStacking. Weights are held in kBasicWeightUnit and shown in the display
 * unit. Form_Unload compares the copies with the current values to tell whether the stacking
 * changed. mSubRemoveAxisFromStack keeps the same data in step when an axis is deleted elsewhere.
 */
#include "shell/frmMultiAxes.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <set>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/weights.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "platform/qt/window_sizing.h"
#include "shell/axis_refresh.h"
#include "shell/dialog_frame.h"
#include "windows/command_failure.h"

namespace {

constexpr int kRows = kStackingPositions;

// Chooses by gnUnits: 1 takes the weight unit of system "M", any other value that of "EE". The
// dialog and mSubRemoveAxisFromStack share it, so both hand loads over in the same unit.
int16_t displayWeightUnit() {
    int16_t position = -1;
    return mnFctGetUnitIDForSystem(kUnitTypeWeight, position, gnUnits == 1 ? "M" : "EE");
}

// The weight an axis adds to those below it, in kBasicWeightUnit: the load weight for a linear
// motor, the total weight otherwise. A row without an axis weighs 0.
double ownWeight(int16_t axis) {
    if (axis <= 0) return 0;
    return mnFctGetMotorIdentifier(axis) == kMotorLinear ? mdFctGetAxisLoadWeight(axis, false)
                                                         : mdFctGetAxisTotalWeight(axis, false);
}

// The carried weight (in unit u) becomes load parameter 0 of the axis, in that parameter's
// own unit for a linear axis.
void setCarriedLoad(int16_t axis, double carried, int16_t u) {
    // Rows without an axis and axes that no longer exist are passed over.
    if (axis <= 0 || !mbFctAxisExists(axis)) return;
    ParameterRecord record;
    if (mnFctGetMotorIdentifier(axis) == kMotorLinear) {
        // The load type is put right before parameter 0 is read, so that the record and its unit
        // belong to the linear mass.
        if (mnFctGetLoadIdentifier(axis) != kLoadLinearMass) mbFctSetLoadType(axis, kLoadLinearMass);
        mbFctGetLoadParameter(axis, 0, record);
        // Converts only when the parameter has a unit and it differs from u. With a factor of 0.5
        // from u to that unit, a carried 10 is stored as 5; otherwise the 10 goes in unchanged.
        record.Data =
            record.UnitID > 0 && record.UnitID != u ? carried * mdFctGetConversionFactor(u, record.UnitID) : carried;
        mSubSetLoadParameter(axis, 0, record);
    } else {
        // Here the record takes over unit u, with its text and factor, so the value needs no
        // conversion. The axis is then set to a rotary weight load with one parameter.
        mbFctGetLoadParameter(axis, 0, record);
        if (record.UnitType == 0) record.UnitType = kUnitTypeWeight;
        record.Data = carried;
        record.UnitID = u;
        record.UnitText = msFctGetUnitText(u);
        int16_t type = kUnitTypeWeight;
        record.Factor = mdFctGetBasicUnitFactor(type, u);
        mSubSetLoadIdentifier(axis, kLoadRotaryWeight);
        mSubSetLoadDataNumber(axis, 1);
        mSubSetLoadParameter(axis, 0, record);
    }
}

// A parameter that cannot be read counts as no load, just like a value of 0.
bool hasOwnLoad(int16_t axis) {
    ParameterRecord record;
    return mbFctGetLoadParameter(axis, 0, record) && record.Data != 0;
}

void warn(int16_t textId, int16_t number) {
    gMessageSystem.nStyle = kStyleWarning;
    gMessageSystem.nTextID = textId;
    gMessageSystem.sExtraText = msFctGetResText(kTextCheckSetup);
    gMessageSystem.nMessageNumber = number;
    gMessageSystem.bShowError = false;
    gMessageSystem.nFctDisplay();
}

}  // namespace

// Takes a deleted axis out of the stacking, closes the gap and works out the loads of the axes
// below it again. An axis that is not stacked changes nothing, not even gbStackingModified.
void mSubRemoveAxisFromStack(int16_t number) {
    const int n = gnNumberOfAxes;
    int at = -1;
    for (int k = 0; k < n && k < kRows; ++k)
        if (gnCboIndex[static_cast<std::size_t>(k)] == number) at = k;
    if (at < 0) return;
    std::vector<int16_t> axes;
    std::vector<double> weights;
    for (int k = 0; k < n; ++k) {
        if (k == at) continue;
        axes.push_back(gnCboIndex[static_cast<std::size_t>(k)]);
        weights.push_back(gdAxisWeight[static_cast<std::size_t>(k)]);
    }
    // A stacking needs two axes. If only one is left, the count becomes 0 and the lists are
    // emptied; when that axis stood below the deleted one, the loop further down gives it a load
    // of 0.
    const int left = axes.size() >= 2 ? static_cast<int>(axes.size()) : 0;
    gnNumberOfAxes = static_cast<int16_t>(left);
    gdAxisWeight.fill(0);
    gnCboIndex.fill(-1);
    for (int k = 0; k < left; ++k) {
        gnCboIndex[static_cast<std::size_t>(k)] = axes[static_cast<std::size_t>(k)];
        gdAxisWeight[static_cast<std::size_t>(k)] = weights[static_cast<std::size_t>(k)];
    }
    // The axes that stood below the deleted one carry only what is still above them.
    const int16_t u = displayWeightUnit();
    // The factor leads from the display unit to the basic one, so dividing by it goes the other
    // way: with 0.5, a basic weight of 10 shows as 20. The test for 0 avoids a division by zero.
    const double toDisplay = mdFctGetConversionFactor(u, kBasicWeightUnit);
    // Axes above the deleted one did not carry it and are left alone. With weights 40, 30, 20, 10
    // and the third axis deleted, the first now carries 30 + 10 = 40 and the second 10.
    for (int k = 0; k < at && k < static_cast<int>(axes.size()); ++k) {
        double carried = 0;
        for (int j = k + 1; j < left; ++j) carried += weights[static_cast<std::size_t>(j)];
        setCarriedLoad(axes[static_cast<std::size_t>(k)], toDisplay != 0 ? carried / toDisplay : carried, u);
    }
    gbStackingModified = true;
}

frmMultiAxes::frmMultiAxes(QWidget* parent, const QPixmap& logo) : QDialog(parent) {
    setObjectName("frmMultiAxes");
    setWindowTitle(QStringLiteral("Stacking Option"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    static constexpr const char* positions[] = {"Base Axis", "Moving Axis #1", "Moving Axis #2", "Moving Axis #3",
                                                "Moving Axis #4"};
    auto* selection = new QGroupBox(QStringLiteral(" Axis Selection "), this);
    selection->setObjectName("fraAxisSelection");
    auto* selGrid = new QGridLayout(selection);
    auto* weight = new QGroupBox(QStringLiteral(" Axis Weight "), this);
    weight->setObjectName("fraAxisWeight");
    auto* weightGrid = new QGridLayout(weight);
    for (int k = 0; k < kRows; ++k) {
        auto* l = new QLabel(QString::fromLatin1(positions[k]), selection);
        l->setObjectName(QString("lblAxis%1").arg(k));
        auto* c = new QComboBox(selection);
        c->setObjectName(QString("cboAxisTitle%1").arg(k));
        c->addItem(QStringLiteral("N/A"));
        // Only the base row starts enabled; Form_Load enables one row for each axis in use, up to
        // the number of positions.
        c->setEnabled(k == 0);
        selGrid->addWidget(l, k, 0);
        selGrid->addWidget(c, k, 1);
        auto* name = new QLabel(QStringLiteral(" N/A"), weight);
        name->setObjectName(QString("lblAxisName%1").arg(k));
        name->setEnabled(false);
        auto* t = new QLineEdit(weight);
        t->setObjectName(QString("txtWeight%1").arg(k));
        t->setAlignment(Qt::AlignRight);
        t->setEnabled(k == 0);
        t->installEventFilter(this);
        auto* unit = new QLabel(QStringLiteral("lbs."), weight);
        unit->setObjectName(QString("lblWeightUnit%1").arg(k));
        weightGrid->addWidget(name, k, 0);
        weightGrid->addWidget(t, k, 1);
        weightGrid->addWidget(unit, k, 2);
        mcboAxisTitle[static_cast<std::size_t>(k)] = c;
        mtxtWeight[static_cast<std::size_t>(k)] = t;
        mlblAxisName[static_cast<std::size_t>(k)] = name;
        mlblWeightUnit[static_cast<std::size_t>(k)] = unit;
    }
    const char* resetTexts[] = {"Default", "Reset"};
    for (int i = 0; i < 2; ++i) {
        auto* b =
            new QPushButton(QString::fromLatin1(resetTexts[i]), i == 0 ? static_cast<QWidget*>(weight) : selection);
        b->setObjectName(QString("cmdReset%1").arg(i));
        b->setAutoDefault(false);
        // Button 0, Default, stands under the weights and refills them; button 1, Reset, stands
        // under the axis boxes and clears the choices.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdReset_Click(i); });
        (i == 0 ? weightGrid : selGrid)->addWidget(b, kRows, 1);
        mcmdReset[static_cast<std::size_t>(i)] = b;
    }
    const DialogFrame frame =
        mFctBuildDialogFrame(*this, {&logo, false}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    mimgLogo = frame.imgLogo;
    const char* commandTexts[] = {"Okay", "Cancel"};
    for (int i = 0; i < 2; ++i) mcmdCommand[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(commandTexts[i]));
    QHBoxLayout* bottom = mFctDialogFrameRow(frame, {mcmdCommand[0], mcmdCommand[1]});
    auto* frames = new QHBoxLayout;
    frames->addWidget(selection);
    frames->addWidget(weight);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(bottom);
    // Covers Okay, Cancel and closing the window alike, as each of them emits finished.
    connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
    Form_Load();
    platform::qt::settleWindowSize(*this);
}

// Catches a dialog destroyed without having finished; after a normal end the call does nothing.
frmMultiAxes::~frmMultiAxes() { Form_Unload(); }

void frmMultiAxes::Form_Load() {
    mnUnit = displayWeightUnit();
    setWindowIcon(QApplication::windowIcon());
    const QString unitText = QString::fromStdString(msFctGetUnitText(mnUnit));
    for (QLabel* l : mlblWeightUnit) l->setText(unitText);
    const double toDisplay = mdFctGetConversionFactor(mnUnit, kBasicWeightUnit);

    // Entries name the axes in use by their own numbers.
    std::vector<int16_t> numbers;
    const int16_t used = mnFctGetUsedAxes(numbers);
    // With more axes in use than positions, the surplus gets no row of its own, but every box
    // still lists all the axes.
    mnAxisCount = static_cast<int16_t>(std::min<int>(used, kRows));
    for (int k = 0; k < mnAxisCount; ++k) {
        const int16_t own = numbers[static_cast<std::size_t>(k)];
        QLabel* name = mlblAxisName[static_cast<std::size_t>(k)];
        name->setEnabled(true);
        name->setText(QString::fromStdString(" " + std::to_string(own) + " - " + msFctGetAxisDescription(own)));
        QComboBox* c = mcboAxisTitle[static_cast<std::size_t>(k)];
        c->setEnabled(true);
        c->clear();
        c->addItem(ui::text(kTextNotSelected), 0);
        for (int16_t i = 0; i < used; ++i) {
            const int16_t n = numbers[static_cast<std::size_t>(i)];
            c->addItem(QString::fromStdString(" " + std::to_string(n) + " - " + msFctGetAxisDescription(n)), n);
        }
        // A position holding -1 matches no entry, so the box shows no choice, and mnFctRowAxis
        // reads that as 0.
        c->setCurrentIndex(c->findData(gnCboIndex[static_cast<std::size_t>(k)]));
        mtxtWeight[static_cast<std::size_t>(k)]->setEnabled(true);
        // A stored weight of 0 is replaced by the picked axis's own weight. The reference writes
        // it straight into gdAxisWeight, which happens before the copies below are taken, so
        // filling in a default does not count as a change.
        double& w = gdAxisWeight[static_cast<std::size_t>(k)];
        if (w == 0) w = ownWeight(mnFctRowAxis(k));
        mtxtWeight[static_cast<std::size_t>(k)]->setText(
            QString::fromStdString(msFctFormatNumber(toDisplay != 0 ? w / toDisplay : 0)));
    }
    // These copies serve twice: Form_Unload looks for changes against them, and mSubApplyStacking
    // learns from them which axes were carriers before.
    mnSavedNumberOfAxes = gnNumberOfAxes;
    mdSavedAxisWeight = gdAxisWeight;
    mnSavedCboIndex = gnCboIndex;
}

void frmMultiAxes::Form_Unload() {
    if (mbUnloaded) return;
    mbUnloaded = true;
    if (gnNumberOfAxes != mnSavedNumberOfAxes || gdAxisWeight != mdSavedAxisWeight || gnCboIndex != mnSavedCboIndex)
        gbStackingModified = true;
}

// Gives the axis number picked in row k, or 0 for none. Index 0 is the "not selected" or "N/A"
// entry and -1 an empty choice, so both fall under the test.
int16_t frmMultiAxes::mnFctRowAxis(int k) const {
    const QComboBox* c = mcboAxisTitle[static_cast<std::size_t>(k)];
    if (c->currentIndex() < 1) return 0;
    return static_cast<int16_t>(c->currentData().toInt());
}

// Reads the typed text as a number and writes it back in the format Form_Load uses.
void frmMultiAxes::mSubNormalise(int k) {
    QLineEdit* t = mtxtWeight[static_cast<std::size_t>(k)];
    t->setText(QString::fromStdString(msFctFormatNumber(mdFctVal(t->text().toStdString()))));
}

// Changes only what the rows show; the stored stacking stays as it is until Okay. Reset leaves the
// weights standing, and Default takes them from the axes picked at that moment.
void frmMultiAxes::cmdReset_Click(int index) {
    const double toDisplay = mdFctGetConversionFactor(mnUnit, kBasicWeightUnit);
    for (int k = 0; k < mnAxisCount; ++k) {
        if (index == 1) {
            mcboAxisTitle[static_cast<std::size_t>(k)]->setCurrentIndex(0);
        } else {
            const double w = ownWeight(mnFctRowAxis(k));
            mtxtWeight[static_cast<std::size_t>(k)]->setText(
                QString::fromStdString(msFctFormatNumber(toDisplay != 0 ? w / toDisplay : 0)));
        }
    }
}

// All checks come before the first write, so a refused entry leaves the stored stacking untouched
// and the dialog open. No axis picked at all is accepted and clears the stacking.
void frmMultiAxes::cmdCommand_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    if (index != 0) return;
    std::vector<bool> assigned(static_cast<std::size_t>(mnAxisCount));
    int n = 0;
    std::set<int16_t> seen;
    bool twice = false;
    for (int k = 0; k < mnAxisCount; ++k) {
        const int16_t a = mnFctRowAxis(k);
        assigned[static_cast<std::size_t>(k)] = a > 0;
        if (a <= 0) continue;
        ++n;
        if (!seen.insert(a).second) twice = true;
    }
    if (n > 0) {
        if (twice) return warn(kTextAxesAssignedTwice, 2021);
        if (!assigned[0]) return warn(kTextNoBaseAxis, 2022);
        if (n < 2) return warn(kTextStackingNeedsTwoAxes, 2023);
        // The n picked rows must be the first n. With rows 0, 1 and 3 picked, n is 3 and the empty
        // row 2 is reported. Once this holds, the row number equals the position in the stacking,
        // which the copying below relies on.
        for (int k = 0; k < n; ++k)
            if (!assigned[static_cast<std::size_t>(k)]) return warn(kTextAxesNotConsecutive, 2024);
    }
    gnNumberOfAxes = static_cast<int16_t>(n);
    gdAxisWeight.fill(0);
    gnCboIndex.fill(-1);
    // Multiplying undoes the division made in Form_Load, bringing the shown weights back to
    // kBasicWeightUnit.
    const double toBasic = mdFctGetConversionFactor(mnUnit, kBasicWeightUnit);
    for (int k = 0; k < n; ++k) {
        gdAxisWeight[static_cast<std::size_t>(k)] =
            mdFctVal(mtxtWeight[static_cast<std::size_t>(k)]->text().toStdString()) * toBasic;
        gnCboIndex[static_cast<std::size_t>(k)] = mnFctRowAxis(k);
    }
    // A stacking that fails is told; the weights taken stay and the dialog closes.
    mbFctRunWindowCommand(0, [this] { mSubApplyStacking(); });
    accept();
}

// Gives each axis but the topmost the sum of the weights above it: with 50, 30 and 20 the base
// carries 50 and the middle one 20. The sums come from the boxes and so are already in mnUnit, as
// setCarriedLoad is told. With no stacking only the final update runs.
void frmMultiAxes::mSubApplyStacking() {
    const int n = gnNumberOfAxes;
    for (int k = 0; k + 1 < n; ++k) {
        double carried = 0;
        for (int j = k + 1; j < n; ++j)
            carried += mdFctVal(mtxtWeight[static_cast<std::size_t>(j)]->text().toStdString());
        const int16_t a = gnCboIndex[static_cast<std::size_t>(k)];
        // An axis that was no carrier before keeps a load of its own unless the user agrees.
        bool wasCarrier = false;
        // The last axis of the old stacking carried nothing, so the search stops before it: of
        // three saved axes, positions 0 and 1 count. The load of a former carrier is replaced
        // without a question.
        for (int j = 0; j + 1 < mnSavedNumberOfAxes; ++j)
            if (mnSavedCboIndex[static_cast<std::size_t>(j)] == a) wasCarrier = true;
        if (!wasCarrier && hasOwnLoad(a)) {
            gMessageSystem.nButtons = 4;
            gMessageSystem.nStyle = kStyleQuery;
            gMessageSystem.sExtraText =
                msFctGetResText(kTextAxisNumber) + std::to_string(a) + " " + msFctGetResText(kTextReplaceOwnLoad);
            gMessageSystem.nMessageNumber = 2025;
            gMessageSystem.bShowError = false;
            // Any answer but yes keeps this axis's own load, and the loop goes on with the next
            // one.
            if (gMessageSystem.nFctDisplay() != kAnswerYes) continue;
        }
        setCarriedLoad(a, carried, mnUnit);
    }
    // Runs once, after all loads are set, so the update works with the complete stacking.
    mSubUpdateAllAxesData();
}

bool frmMultiAxes::eventFilter(QObject* watched, QEvent* e) {
    for (int k = 0; k < kRows; ++k) {
        QLineEdit* t = mtxtWeight[static_cast<std::size_t>(k)];
        if (watched != t) continue;
        // Also tests the range, so that k + 1 may be asked for in the last row.
        auto enabled = [this](int j) {
            return j >= 0 && j < kRows && mtxtWeight[static_cast<std::size_t>(j)]->isEnabled();
        };
        if (e->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving a box formats its number; the event still goes on to the box itself.
            mSubNormalise(k);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                mSubNormalise(k);
                // Return moves down one row and from the last enabled row back to the first: with
                // three axes, row 2 leads to row 0. The key is used up, so it does not also press
                // Okay.
                mtxtWeight[static_cast<std::size_t>(enabled(k + 1) ? k + 1 : 0)]->setFocus();
                return true;
            }
            // Up and Down are used up at the first and last enabled rows too, where the focus
            // stays put.
            if (key == Qt::Key_Up) {
                if (k >= 1) mtxtWeight[static_cast<std::size_t>(k - 1)]->setFocus();
                return true;
            }
            if (key == Qt::Key_Down) {
                if (enabled(k + 1)) mtxtWeight[static_cast<std::size_t>(k + 1)]->setFocus();
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(watched, e);
}
