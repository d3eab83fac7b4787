/*
 * Lets the user choose a unit system and 19 units in combo boxes, driven by one table that pairs
 * each caption, unit type and class with the engine variable for the choice. The constructor
 * builds the widgets; the lists are filled on the first show, while a loading flag keeps the
 * selection handler quiet. Later edits stay in the lists until Okay copies them to the engine
 * variables, reloads the parameter setup and refreshes the axes if the system changed. Rows are
 * found by number, so the table and unitList() must keep the same order.
 */
#include "shell/frmUnits.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

#include "core/help.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "platform/qt/window_sizing.h"
#include "shell/axis_refresh.h"
#include "shell/dialog_frame.h"

using ui::text;

namespace {

// label is a text id, type and unitClass tell the combo service which units to offer, and global
// points to the engine variable for the chosen list position.
struct UnitRow {
    int16_t label;
    int16_t type;
    const char* unitClass;
    int16_t* global;
};

// The rows in the order the dialog handles them.
const UnitRow kRows[19] = {
    {kTextQuantityRotaryLength, kUnitTypeRotaryLength, "NA", &gnRotaryLength},
    {kTextQuantityRotaryVelocity, kUnitTypeRotarySpeed, "NA", &gnRotaryVelocity},
    {kTextQuantityRotaryAcceleration, kUnitTypeRotaryAcceleration, "NA", &gnRotaryAcceleration},
    {kTextQuantityLinearLength, kUnitTypeLinearLength, "EE", &gnEELinearLength},
    {kTextQuantityLinearVelocity, kUnitTypeLinearSpeed, "EE", &gnEELinearVelocity},
    {kTextQuantityLinearAcceleration, kUnitTypeLinearAcceleration, "EE", &gnEELinearAcceleration},
    {kTextQuantityPitchLead, kUnitTypePitch, "EE", &gnEEPitchLead},
    {kTextWeight, kUnitTypeWeight, "EE", &gnEEWeight},
    {kTextQuantityTorque, kUnitTypeTorque, "EE", &gnEETorque},
    {kTextQuantityInertia, kUnitTypeInertia, "EE", &gnEEInertia},
    {kTextQuantityKt, kUnitTypeTorqueConstant, "EE", &gnEEKt},
    {kTextQuantityLinearLength, kUnitTypeLinearLength, "M", &gnMLinearLength},
    {kTextQuantityLinearVelocity, kUnitTypeLinearSpeed, "M", &gnMLinearVelocity},
    {kTextQuantityLinearAcceleration, kUnitTypeLinearAcceleration, "M", &gnMLinearAcceleration},
    {kTextQuantityPitchLead, kUnitTypePitch, "M", &gnMPitchLead},
    {kTextWeight, kUnitTypeWeight, "M", &gnMWeight},
    {kTextQuantityTorque, kUnitTypeTorque, "M", &gnMTorque},
    {kTextQuantityInertia, kUnitTypeInertia, "M", &gnMInertia},
    {kTextQuantityKt, kUnitTypeTorqueConstant, "M", &gnMKt},
};

// Fills a list through the engine's combo service; position is updated as it resolves.
void fillList(QComboBox* list, const UnitRow& row, int16_t& position) {
    UnitComboEntries entries;
    mbFctFillUnitCombo(entries, row.type, row.unitClass, position);
    list->clear();
    for (const std::string& t : entries.texts) list->addItem(ui::qs(t));
    // Set last, because clearing drops the selection and adding the first entry selects it.
    list->setCurrentIndex(entries.listIndex);
}

// The palette is a copy, so it has to be set back. A plain child widget does not paint its Window
// colour unless auto-fill is on.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    if (role == QPalette::Window) w->setAutoFillBackground(true);
}

}  // namespace

frmUnits::frmUnits(std::function<void()> onReloadFailed, QWidget* parent, const QPixmap& logo)
    : QDialog(parent), mOnReloadFailed(std::move(onReloadFailed)) {
    setObjectName("frmUnits");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        // The lists are filled on the first activation: they take the width of their entries then.
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // A focused list gets key presses before the dialog does, so this filter lets Form_KeyDown
        // see Escape and F1 first.
        c->installEventFilter(this);
        return c;
    };
    auto* top = new QFormLayout;
    mlblSelectedUnit = new QLabel(this);
    mcboUnit = combo("cboUnit");
    top->addRow(mlblSelectedUnit, mcboUnit);
    for (int i = 0; i < 3; ++i) {
        mlblGeneral[static_cast<std::size_t>(i)] = new QLabel(this);
        mcboGeneral[static_cast<std::size_t>(i)] = combo(QString("cboGeneralUnits%1").arg(i));
        top->addRow(mlblGeneral[static_cast<std::size_t>(i)], mcboGeneral[static_cast<std::size_t>(i)]);
    }
    connect(mcboUnit, &QComboBox::currentIndexChanged, this, [this] { cboUnit_Click(); });

    mtabMain = new QTabWidget(this);
    mtabMain->setObjectName("tabMain");
    for (int t = 0; t < 2; ++t) {
        auto* page = new QWidget;
        page->setObjectName("vseBack");
        auto* form = new QFormLayout(page);
        auto& labels = t == 0 ? mlblUS : mlblMetric;
        auto& lists = t == 0 ? mcboUS : mcboMetric;
        for (int i = 0; i < 8; ++i) {
            labels[static_cast<std::size_t>(i)] = new QLabel(page);
            lists[static_cast<std::size_t>(i)] = combo(QString(t == 0 ? "cboUSUnits%1" : "cboMetricUnits%1").arg(i));
            // combo() made the list a child of the dialog; its event filter stays installed when
            // it moves to the page.
            lists[static_cast<std::size_t>(i)]->setParent(page);
            form->addRow(labels[static_cast<std::size_t>(i)], lists[static_cast<std::size_t>(i)]);
        }
        mtabMain->addTab(page, QString());
    }

    const DialogFrame frame =
        mFctBuildDialogFrame(*this, {&logo, true}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    mimgLogo = frame.imgLogo;
    mlblHelp = frame.lblHelp;
    QHBoxLayout* bottom = mFctDialogFrameRow(frame, {mcmdCommand[0], mcmdCommand[1], mcmdCommand[2]});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mtabMain);
    layout->addLayout(bottom);
    // Holds the dialog at its layout's size hint, so it grows by itself when the first activation
    // fills the lists.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
    platform::qt::settleWindowSize(*this);
}

// Rows 0 to 2 are general, 3 to 10 English engineering, 11 to 18 metric: row 7 gives mcboUS[4] and
// row 15 mcboMetric[4], both weight. The row is not checked, so callers must stay within 0 to 18.
QComboBox* frmUnits::unitList(int row) const {
    if (row < 3) return mcboGeneral[static_cast<std::size_t>(row)];
    if (row < 11) return mcboUS[static_cast<std::size_t>(row - 3)];
    return mcboMetric[static_cast<std::size_t>(row - 11)];
}

void frmUnits::Form_Load() {
    mbFormLoading = true;
    mSubSetColorScheme();
    mSubSetUnitsCaptions();
    setWindowIcon(QApplication::windowIcon());
    // The tab is set directly, since cboUnit_Click does nothing during loading. Any value but 0
    // counts as metric.
    mtabMain->setCurrentIndex(gnUnits != 0 ? 1 : 0);
}

void frmUnits::mSubSetColorScheme() {
    // With 256 colours or fewer the standard palette stays.
    if (gnColorDepth < 257) return;
    const QColor window(225, 225, 225), button(205, 205, 205);
    setColour(this, QPalette::Window, window);
    setColour(mtabMain, QPalette::Window, window);
    // The tab control's third colour: its frame lines.
    setColour(mtabMain, QPalette::Mid, QColor(180, 180, 180));
    for (QPushButton* b : mcmdCommand) setColour(b, QPalette::Button, button);
    setColour(mtabMain, QPalette::Button, button);
    for (int i = 0; i < 2; ++i) setColour(mtabMain->widget(i), QPalette::Window, button);
}

void frmUnits::mSubSetUnitsCaptions() {
    setWindowTitle(text(kTextUnitsSetupTitle));
    mcmdCommand[0]->setText(text(kTextOkay));
    mcmdCommand[1]->setText(text(kTextCancel));
    mcmdCommand[2]->setText(text(kTextDefaultButton));
    mlblSelectedUnit->setText(text(kTextSelectedUnit));
    for (int i = 0; i < 3; ++i) mlblGeneral[static_cast<std::size_t>(i)]->setText(text(kRows[i].label));
    for (int i = 0; i < 8; ++i) {
        mlblUS[static_cast<std::size_t>(i)]->setText(text(kRows[3 + i].label));
        mlblMetric[static_cast<std::size_t>(i)]->setText(text(kRows[11 + i].label));
    }
    mlblHelp->setText(text(kTextPressF1));
    mtabMain->setTabText(0, QStringLiteral("&") + text(kTextEnglishEngineering));
    mtabMain->setTabText(1, QStringLiteral("&") + text(kTextMetric));
}

void frmUnits::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

// Runs at each show but fills the lists only at the first, so a dialog shown again keeps its
// selections. Events are processed first so that the window can paint before the filling, and the
// flag is cleared last so that cboUnit_Click ignores the changes made meanwhile.
void frmUnits::Form_Activate() {
    if (mbFormLoading) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        mSubFillUnitCombos();
        mbFormLoading = false;
        QApplication::restoreOverrideCursor();
    }
}

void frmUnits::mSubFillUnitCombos() {
    mcboUnit->clear();
    mcboUnit->addItem(text(kTextEnglishEngineering));
    mcboUnit->addItem(text(kTextMetric));
    mcboUnit->setCurrentIndex(gnUnits != 0 ? 1 : 0);
    // The engine variable itself is passed, so a position that the service changes is written to
    // it here, before Okay.
    for (int r = 0; r < 19; ++r) fillList(unitList(r), kRows[r], *kRows[r].global);
}

// Each row passes a local position of -1 instead of the stored one, so the service picks the entry
// and the engine variables stay as they are until Okay. The unit system and the tab are not
// changed.
void frmUnits::mSubSetDefaultUnits() {
    for (int r = 0; r < 19; ++r) {
        int16_t position = -1;
        fillList(unitList(r), kRows[r], position);
    }
}

// Writes the rows of both systems, not just those of the selected one.
void frmUnits::mSubStoreUnitChoices() {
    gnUnits = static_cast<int16_t>(mcboUnit->currentIndex());
    for (int r = 0; r < 19; ++r) *kRows[r].global = static_cast<int16_t>(unitList(r)->currentIndex());
}

void frmUnits::cboUnit_Click() {
    if (mbFormLoading) return;
    const int i = mcboUnit->currentIndex();
    if (i == 0 || i == 1) mtabMain->setCurrentIndex(i);
}

void frmUnits::cmdCommand_Click(int index) {
    if (index == 0) {
        // Compared before storing, which overwrites gnUnits: with 0 stored and Metric (1) chosen
        // this is true, but after storing it would be false.
        const bool systemChanged = gnUnits != mcboUnit->currentIndex();
        mSubStoreUnitChoices();
        if (!mbFctLoadParameterSetup()) {
            // The dialog closes before the callback runs. The new choices stay stored and the axes
            // are not refreshed.
            accept();
            if (mOnReloadFailed) mOnReloadFailed();
            return;
        }
        if (systemChanged) mSubRefreshAllAxes();
        accept();
    } else if (index == 1) {
        reject();
    } else if (index == 2) {
        // Only refills the lists; the dialog stays open and Okay is still needed to store them.
        mSubSetDefaultUnits();
    }
}

// Returns true when the key is used up. Escape takes the same path as the Cancel button.
bool frmUnits::Form_KeyDown(int key) {
    if (key == Qt::Key_Escape) {
        cmdCommand_Click(1);
        return true;
    }
    if (key == Qt::Key_F1) {
        mSubShowHelpTopic("UnitsSetup.htm");
        return true;
    }
    return false;
}

void frmUnits::keyPressEvent(QKeyEvent* e) {
    if (!Form_KeyDown(e->key())) QDialog::keyPressEvent(e);
}

bool frmUnits::eventFilter(QObject* watched, QEvent* e) {
    // The type is tested first, as only a key event may be cast. Returning true keeps the key from
    // the list.
    if (e->type() == QEvent::KeyPress && Form_KeyDown(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::eventFilter(watched, e);
}
