/*
 * Edits the mechanism chain of a rotary axis through a row of clickable pictures, beside its motor
 * and load panels. A palette click sets mnPalette; a top tool then runs an edit, which checks the
 * rules, changes the picture row, changes the stored axis, redraws and announces the change. That
 * order matters, because drawing reads the chain from the axis store. The methods share the
 * selection as mnSelected, a chain position, and mnSelectedPicture, a picture index that stays
 * with its picture while positions shift; -1 means none in both. mbMotorIsSelected decides whether
 * the motor or the mechanism panel is shown.
 */
#include "design/frmAxisDesign.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <optional>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/report_values.h"
#include "calc/stacking.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_records.h"
#include "core/catalog_lists.h"
#include "core/help.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "design/design_links.h"
#include "design/load_panel.h"
#include "design/logic/chain_pictures.h"
#include "design/logic/chain_rules.h"
#include "design/logic/panel_rules.h"
#include "design/mechanism_panel.h"
#include "platform/qt/panel_look.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "windows/command_failure.h"

using platform::qt::ParameterGrid;

namespace {

using ui::qs;
using ui::text;

const QString kTools = QStringLiteral("Tools");
const QString kTop = QStringLiteral("vseTopTools");
const QString kHeader = QStringLiteral("Band1");
// The top tools that act on a selected mechanism, switched together by mSubSetChainToolsEnabled.
// Append and Database work without a selection and so are not listed.
const QStringList kChainTools = {QStringLiteral("vseToolInsert"), QStringLiteral("vseToolCut"),
                                 QStringLiteral("vseToolReplace"), QStringLiteral("vseToolCopy")};

// The file name follows from the tool's key: CorvaneGear gives ToolCorvaneGear.png. A new palette
// key therefore needs a picture of that name.
std::string toolPictureName(const char* key) { return std::string("Tool") + key + ".png"; }

}  // namespace

// The base class is built before mChain, so the picture area, the motor picture and the scroll
// area exist when the row takes them.
frmAxisDesign::frmAxisDesign()
    : AxisDesignWindow(true, "frmAxisDesign"), mChain(picAxisDesign(), imgMotor(), pictureScroll()) {
    // The row reports a picture index, not a chain position; the click handler translates it.
    mChain.PictureClicked = [this](int16_t controlIndex) { mSubChainPictureClick(controlIndex); };
    // The palette above the picture area.
    mpicActiveBar2 = new QWidget;
    mpicActiveBar2->setObjectName(QStringLiteral("picActiveBar2"));
    auto* paletteLayout = new QVBoxLayout(mpicActiveBar2);
    paletteLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* palette = bands()->addToolBarBand(kTools);
    palette->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    palette->setIconSize(QSize(40, 28));
    paletteLayout->addWidget(palette);
    bodyLayout()->insertWidget(0, mpicActiveBar2);
    bands()->setBandClickHandler(kTools, [this](const QString&, const QString& tool) { mSubPaletteClick(tool); });
    bands()->setBandClickHandler(kHeader, [this](const QString&, const QString& tool) { mSubHeaderToolClick(tool); });

    // The mechanism panel, under the motor panel at the same place.
    mvseMechanism = new MechanismPanel(*this);
    // Both panels share one grid cell, so one covers the other. mSubMotorPictureClick shows the
    // one and hides the other.
    panelPlace()->addWidget(mvseMechanism, 0, 0);
    vseMotor()->raise();

    // The refusal signal over the pictures.
    mimgCancel = new QLabel(picAxisDesign());
    mimgCancel->setObjectName(QStringLiteral("imgCancel"));
    mimgCancel->setPixmap(mFctLoadPicture("Refusal.png"));
    mimgCancel->setGeometry(picAxisDesign()->height() / 2 - 16, picAxisDesign()->height() / 2 - 16, 32, 32);
    mimgCancel->hide();
    mtmrSystem = new QTimer(this);
    mtmrSystem->setObjectName(QStringLiteral("tmrSystem"));
    mtmrSystem->setInterval(200);
    connect(mtmrSystem, &QTimer::timeout, this, [this] { mSubRefusalTick(); });

    imgMotor()->onClick = [this] { mSubMotorPictureClick(); };
}

frmAxisDesign::~frmAxisDesign() = default;

int16_t frmAxisDesign::mnDefaultMotorType() const { return kMotorGeneric; }

// A plain widget paints its Window colour only with the background fill switched on, so the panel
// needs both the palette and the fill. The two grids are given the same colour separately.
void frmAxisDesign::mSubSetOwnColors(const QColor& window, const QColor& panel) {
    for (QWidget* w : {mpicActiveBar2, static_cast<QWidget*>(bands()->band(kTools))})
        platform::qt::mSubFillBackground(w, window);
    QPalette p = mvseMechanism->palette();
    p.setColor(QPalette::Window, panel);
    mvseMechanism->setPalette(p);
    mvseMechanism->setAutoFillBackground(true);
    vsfMechanism()->setGridBackColor(panel);
    vsfMechInfo()->setGridBackColor(panel);
}

// The row, the selection and the motor flag are reset before the base class loads. The flag must
// be false because the motor click in mSubFirstActivation is a toggle: from true it would deselect
// the motor instead of selecting it.
void frmAxisDesign::Form_Load() {
    mSubInitializeChainPictures();
    mSubBuildToolbars();
    mbMotorIsSelected = false;
    AxisDesignWindow::Form_Load();
}

void frmAxisDesign::mSubBuildToolbars() {
    // The order of the entries counts: mSubCorvaneActuatorTool chooses the weight-only load by its
    // index 1, with the empty entry at 0.
    vseLoad()->mSubFillTypeList({kTextLoadNoneEntry, kTextLoadWeightOnly, kTextLoadSolidCylinder,
                                 kTextLoadHollowCylinder, kTextLoadSolidRectangular, kTextLoadEnterInertia});
    // The tools are made by the first load; a window loaded again sets their states anew.
    if (!mbToolbarsBuilt) {
        mAddTopTool(QStringLiteral("Database"), kTextDatabase, "ToolDatabase.png");
        bands()->addSeparator(kTop);
        mAddTopTool(QStringLiteral("vseToolAppend"), kTextAppend, "ToolAppend.png");
        mAddTopTool(QStringLiteral("vseToolInsert"), kTextInsert, "ToolInsert.png");
        mAddTopTool(QStringLiteral("vseToolReplace"), kTextReplace, "ToolReplace.png");
        mAddTopTool(QStringLiteral("vseToolCut"), kTextCut, "ToolCut.png");
        mAddTopTool(QStringLiteral("vseToolCopy"), kTextCopy, "ToolCopy.png");
        bands()->addSeparator(kTop);
        mAddTopTool(QStringLiteral("vseToolHelp"), kTextHelp, "ToolHelp.png");
        for (const PaletteTool& t : mFctPaletteTools()) {
            // Without the carriage return a caption keeps its line feed and can still break into
            // two lines under the icon. The tool tip goes through simplified(), which joins the
            // lines with a blank.
            QAction* a =
                bands()->addTool(kTools, QString::fromLatin1(t.key), text(t.captionText).remove(QLatin1Char('\r')),
                                 QIcon(mFctLoadPicture(toolPictureName(t.key))));
            if (a == nullptr) continue;
            // Only the tools that stay pressed to mark a chosen kind are checkable; the picker
            // tools act at once and hold no state.
            a->setCheckable(mbFctIsPressedPaletteTool(t.key));
            a->setToolTip(text(t.captionText).simplified());
        }
        mAddHeaderTool(QStringLiteral("Mechanism"), QString(), 0, nullptr);
        mAddHeaderTool(QStringLiteral("Inertia"), QString(), kTextMechanismInertiaTip, "ToolInertia.png");
        mAddHeaderTool(QStringLiteral("True"), QString(), kTextDataEntryComplete, "ToolTick.png");
        mAddHeaderTool(QStringLiteral("False"), QString(), kTextDataEntryIncomplete, "ToolCross.png");
        mAddHeaderTool(QStringLiteral("Help"), QString(), kTextMechanismHelpTip, "ToolHelp.png");
        mAddHeaderTool(QStringLiteral("Edit"), QStringLiteral("Edit Data"), 0, "ToolEdit.png");
    }
    // A tool whose dialog link is empty is disabled here, and its handler tests the link again
    // before calling it, since calling an empty std::function throws.
    bands()->setToolEnabled(kTop, QStringLiteral("Database"), static_cast<bool>(gDesignWindowLinks().showPickMotor));
    mSubSetChainToolsEnabled(false);
    bands()->setToolEnabled(kTools, QStringLiteral("CorvaneGear"),
                            static_cast<bool>(gDesignWindowLinks().showGearPicker));
    bands()->setToolEnabled(kTools, QStringLiteral("CorvaneActuator"),
                            static_cast<bool>(gDesignWindowLinks().showActuatorPicker));
    for (const char* key : {"Inertia", "True", "False", "Help", "Edit"})
        bands()->setToolVisible(kHeader, QString::fromLatin1(key), false);
}

void frmAxisDesign::Form_Unload() {
    // The window's own design slot, found by the axis number.
    const int16_t slot = mvFctFindWindowSlot(mnAxisNumber());
    if (slot > 0) gAxisDesignSlots[static_cast<std::size_t>(slot)].SlotState = kSlotFree;
}

// The search starts at slot 1, so a found slot is above 0 and -1 means none; Form_Unload relies on
// this. A slot that still carries the axis number but is not taken does not count.
int16_t frmAxisDesign::mvFctFindWindowSlot(int16_t axis) {
    for (std::size_t i = 1; i < gAxisDesignSlots.size(); ++i)
        if (gAxisDesignSlots[i].SlotAxis == axis && gAxisDesignSlots[i].SlotState == kSlotTaken)
            return static_cast<int16_t>(i);
    return -1;
}

// The motor picture gets its size first because the chain pictures are laid out after it. The
// stored chain is drawn next, and the motor click then leaves the motor selected with its panel in
// front. The last call only sets the Buffer tool's look; should the clipboard's kind be -1, it
// finds no selected mechanism and returns.
void frmAxisDesign::mSubFirstActivation() {
    mChain.mSubSizeMotorPicture(true);
    mSubInitializeMotorDataGrid(9);
    mSubResetMechanismPanel();
    mSubInitializeLoadDataGrid(5);
    mSubRebuildChainAndLoad();
    mSubMotorPictureClick();
    mSubAssignBufferIcon(mnFctGetBufferMechanismID());
}

void frmAxisDesign::mSubRebuildChainAndLoad() {
    // The pictures of the stored chain, then the load.
    const int16_t axis = mnAxisNumber();
    // Without a stored axis neither pictures nor load are shown.
    if (!mbFctAxisExists(axis)) return;
    const int16_t n = mnFctGetNumberOfMechanisms(axis);
    for (int16_t i = 0; i < n; ++i) {
        mChain.mSubAddChainPicture(mnFctGetMechanismID(axis, i));
        // Each picture is laid out from its own position, so the ones already placed stay put
        // unless the chain's direction turns, which lays out the whole row.
        mSubDrawMechanismChain(i, false);
    }
    mSubUpdateLoad();
}

void frmAxisDesign::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic("AxisDesign.htm");
        return;
    }
    AxisDesignWindow::keyPressEvent(event);
}

void frmAxisDesign::mSubUpdateLoad() {
    noteRefresh("mSubUpdateLoad");
    mSubShowLoadType(true);
    mSubFillLoadGrid();
}

void frmAxisDesign::mSubChooseLoadType(int index) {
    // The program's choice runs the load-type change as the user's does, also for the entry
    // already shown.
    if (cboLoad()->currentIndex() == index)
        mSubLoadTypeChanged(index);
    else
        cboLoad()->setCurrentIndex(index);
}

void frmAxisDesign::mSubWriteMotorDataToTable(bool bBrake, bool bModified, bool bOnlyIfVisible) {
    mSubWriteMotorPanel(bBrake, bModified, bOnlyIfVisible);
    noteRefresh("mSubWriteMotorDataToTable");
}

void frmAxisDesign::mSubResetMechanismPanel() { mSubInitializeMechanismDataGrid(13); }

void frmAxisDesign::mSubShowSelectedMechanism() {
    // The variable is needed because the overload that takes a position takes it by reference; -1
    // asks it to use the selection.
    int16_t k = -1;
    mSubWriteMechanismDataToTable(k);
}

// ---- Mechanism panel ----

ParameterGrid* frmAxisDesign::vsfMechanism() const { return mvseMechanism->vsfMechanism(); }
ParameterGrid* frmAxisDesign::vsfMechInfo() const { return mvseMechanism->vsfMechInfo(); }
ParameterGrid* frmAxisDesign::mechanismGrid() const { return mvseMechanism->vsfMechanism(); }
int32_t frmAxisDesign::mnMechanismRowsInUse() const { return mvseMechanism->mnMechanismRowsInUse(); }

// Gives -1 with no selection, and also for a position beyond the end of the row, so callers need
// no range check of their own.
int16_t frmAxisDesign::mnFctSelectedKind() const {
    if (mnSelected < 0 || static_cast<std::size_t>(mnSelected) >= mChain.kinds().size()) return -1;
    return mChain.kinds()[static_cast<std::size_t>(mnSelected)];
}

void frmAxisDesign::mSubInitializeMechanismDataGrid(int32_t n) { mvseMechanism->mSubInitializeMechanismDataGrid(n); }

// The flag is ignored; the call always refreshes the panel for the selected mechanism.
void frmAxisDesign::mSubWriteMechanismDataToTable(bool) {
    int16_t k = -1;
    mSubWriteMechanismDataToTable(k);
}

// k is a chain position and is also an output: a caller passing -1 gets the selected position back
// in it. With nothing selected, k stays -1 and the panel is left as it is.
void frmAxisDesign::mSubWriteMechanismDataToTable(int16_t& k) {
    noteRefresh("mSubWriteMechanismDataToTable");
    if (k == -1) {
        if (mnSelected == -1 || mnSelectedPicture == -1) return;
        k = mnSelected;
    }
    mvseMechanism->mSubWriteMechanism(k);
}

void frmAxisDesign::mSubShowMechanismInertia(int16_t axis, int16_t k) {
    mvseMechanism->mSubShowMechanismInertia(axis, k);
}

void frmAxisDesign::mSubShowMechanismHelp() {
    if (mnSelected == -1 || mnSelectedPicture == -1) return;
    mSubShowHelpTopic(design::msFctMechanismHelpPage(mnFctGetMechanismID(mnAxisNumber(), mnSelected)));
}

int16_t frmAxisDesign::mnFctMechanismPickKind(int32_t row) const {
    // Grid rows count from 1 here and the rule's rows from 0, so row 1 asks for the rule's row 0.
    return design::mnFctMechanismPickKind(mnFctSelectedKind(), static_cast<int16_t>(row - 1));
}

bool frmAxisDesign::mbFctMechanismParameterOfRow(int32_t row, ParameterRecord& p) const {
    return mvseMechanism->mbFctParameterOfRow(row, p);
}

void frmAxisDesign::mSubPickIntoMechanism(int32_t row, const QString& value) {
    mvseMechanism->mSubPickIntoRow(row, value);
}

// ---- Pictures ----

ChainPictureLabel* frmAxisDesign::chainPicture(int16_t position) const { return mChain.picture(position); }

int16_t frmAxisDesign::mnFctGetChainPosition(int16_t controlIndex) const { return mChain.mnFctPosition(controlIndex); }

// The selection must go with the pictures. Indexes start from 1 again after the clear, so an old
// mnSelectedPicture could match a new picture that was never clicked.
void frmAxisDesign::mSubInitializeChainPictures() {
    mChain.mSubClear();
    mnSelected = -1;
    mnPalette = kPaletteNone;
    mnSelectedPicture = -1;
}

// Lays out the row from start on and then brings the selection into line with it. The axis store
// must already hold the edit, because the chain's direction and length are read from there and not
// from the row.
void frmAxisDesign::mSubDrawMechanismChain(int16_t start, bool clearSelection) {
    const int16_t axis = mnAxisNumber();
    mChain.mSubDraw(start, mnFctGetLastMechanismID(axis), mnFctGetNumberOfMechanisms(axis));
    if (clearSelection) {
        mnSelectedPicture = -1;
        // The border comes off while mnSelected still names the picture; after the reset its
        // position would be lost.
        if (!mChain.pictureSlots().empty() && mnSelected != -1) mChain.mSubSetBorder(mnSelected, false);
        mnSelected = -1;
    } else if (mnSelected != -1 && !mChain.pictureSlots().empty()) {
        mChain.mSubSetBorder(mnSelected, true);
        if (ChainPictureLabel* p = chainPicture(mnSelected)) p->raise();
        // A replacement creates a new picture with a new index, so the index is read again from
        // the position. Without this the next click on the picture would not be seen as a click on
        // the selected one.
        if (mChain.mnFctControlIndex(mnSelected) != -1) mnSelectedPicture = mChain.mnFctControlIndex(mnSelected);
    }
    // The pictures raised above would cover the refusal signal, so it goes back on top last.
    mimgCancel->raise();
}

// For select = true the caller sets mnSelected first; this method then marks the picture there and
// takes over its index. With false both values become -1. The data panel is not touched either
// way.
void frmAxisDesign::mSubSetChainSelection(bool select) {
    if (!select) {
        mnSelectedPicture = -1;
        if (!mChain.pictureSlots().empty() && mnSelected != -1) mChain.mSubSetBorder(mnSelected, false);
        mnSelected = -1;
        return;
    }
    if (mnSelected != -1 && !mChain.pictureSlots().empty()) {
        if (ChainPictureLabel* p = chainPicture(mnSelected)) {
            mChain.mSubSetBorder(mnSelected, true);
            p->raise();
            mnSelectedPicture = mChain.mnFctControlIndex(mnSelected);
        }
    }
}

// Toggles the selection: a click on the selected picture deselects it, a click on another moves
// the selection there. c is a picture index. Other methods call this with mnSelectedPicture to
// deselect in the same way a user would, including the tools and the panel.
void frmAxisDesign::mSubChainPictureClick(int16_t c) {
    vsfLoad()->setCurrentCell(-1, -1);
    // The motor and a chain picture are not selected together. As the motor is selected here, this
    // call takes the deselecting branch, which does not call back.
    if (mbMotorIsSelected) mSubMotorPictureClick();
    const int16_t clickedPosition = mnFctGetChainPosition(c);
    if (mnSelectedPicture != -1 && mnSelectedPicture == c) {
        mChain.mSubSetBorder(clickedPosition, false);
        mnSelectedPicture = -1;
        mnSelected = -1;
    } else {
        // The earlier picture's position is looked up from its index now, because edits may have
        // moved it since it was clicked.
        if (mnSelectedPicture != -1) mChain.mSubSetBorder(mnFctGetChainPosition(mnSelectedPicture), false);
        mnSelectedPicture = c;
        if (ChainPictureLabel* p = chainPicture(clickedPosition)) p->raise();
        mChain.mSubSetBorder(clickedPosition, true);
    }
    mSubSetChainToolsEnabled(mnSelectedPicture != -1);
    if (mnSelectedPicture != -1) {
        // mnSelected has to be set before the panel is written, because the panel takes its
        // position from there.
        mnSelected = clickedPosition;
        mSubShowSelectedMechanism();
    } else {
        mSubResetMechanismPanel();
    }
}

// Toggles the motor's selection and with it the visible panel: motor selected shows the motor
// panel, motor deselected the mechanism panel.
void frmAxisDesign::mSubMotorPictureClick() {
    vsfLoad()->setCurrentCell(-1, -1);
    if (!mbMotorIsSelected) {
        // Clicking the selected chain picture again deselects it. mbMotorIsSelected is still false
        // at this point, so the two click methods do not call each other in a circle.
        if (mnSelectedPicture != -1) mSubChainPictureClick(mnSelectedPicture);
        if (!mbMotorIsSelected) {
            mbMotorIsSelected = true;
            imgMotor()->raise();
            imgMotor()->setFrameStyle(QFrame::Box | QFrame::Plain);
            vseMotor()->show();
            vseMotor()->raise();
            mvseMechanism->hide();
            mSubWriteMotorDataToTable(true, false, false);
        }
    } else {
        mbMotorIsSelected = false;
        imgMotor()->setFrameStyle(QFrame::NoFrame);
        vseMotor()->hide();
        mvseMechanism->show();
        vsfLoad()->setFocus();
        mSubInitializeMotorDataGrid(9);
    }
}

// ---- Editor ----

void frmAxisDesign::mSubSetChainToolsEnabled(bool enabled) {
    for (const QString& key : kChainTools) bands()->setToolEnabled(kTop, key, enabled);
}

// Pressed palette tools exclude one another by hand: the palette click first clears them all and
// then checks the clicked one.
void frmAxisDesign::mSubUncheckPaletteTools() {
    for (const PaletteTool& t : mFctPaletteTools())
        if (mbFctIsPressedPaletteTool(t.key)) bands()->setToolChecked(kTools, QString::fromLatin1(t.key), false);
}

// Pressed tools only record the kind for a later edit. The picker tools open their dialog and
// leave mnPalette alone until something is picked, so a cancelled picker keeps the earlier choice.
// Another key clears the choice.
void frmAxisDesign::mSubPaletteClick(const QString& key) {
    const std::string k = key.toStdString();
    if (mbFctIsPressedPaletteTool(k)) {
        mSubUncheckPaletteTools();
        // Qt turns a checked action off when it is clicked again; checking it here keeps it
        // pressed and in step with mnPalette.
        bands()->setToolChecked(kTools, key, true);
        mnPalette = mFctPaletteToolByKey(k)->kind;
    } else if (key == QLatin1String("CorvaneGear")) {
        mSubCorvaneGearTool();
    } else if (key == QLatin1String("CorvaneActuator")) {
        mSubCorvaneActuatorTool(false);
    } else {
        mnPalette = kPaletteNone;
    }
}

void frmAxisDesign::mSubHeaderToolClick(const QString& key) {
    if (key == QLatin1String("Edit")) {
        // Editing opens the same picker as the palette tool, but with the flag that restores the
        // earlier choices.
        mSubCorvaneActuatorTool(true);
    } else if (key == QLatin1String("Help")) {
        mSubShowMechanismHelp();
    }
}

void frmAxisDesign::mSubTopToolOther(const QString& key) {
    if (key == QLatin1String("Database"))
        mSubDatabaseTool();
    else if (key == QLatin1String("vseToolAppend") || key == QLatin1String("vseToolReplace") ||
             key == QLatin1String("vseToolInsert"))
        mSubExecuteMechanismEdit(key);
    else if (key == QLatin1String("vseToolCut"))
        mSubCut();
    else if (key == QLatin1String("vseToolCopy"))
        mSubCopy();
}

// Collects what an edit works with: the selected position, which may be -1, and the kind. With the
// Buffer tool chosen the kind comes from the clipboard record, and callers later store that whole
// record. Otherwise the record is blank and must not be stored, which fromBuffer = false tells
// them.
void frmAxisDesign::mSubGetEditSelection(int16_t& kind, bool& fromBuffer, int16_t& position,
                                         MechanismRecord& record) const {
    position = mnSelected;
    if (mnPalette != kPaletteBuffer) {
        kind = mnPalette;
        fromBuffer = false;
        record = MechanismRecord{};
        return;
    }
    mSubGetMechanismBuffer(record);
    kind = record.Identifier;
    fromBuffer = true;
}

bool frmAxisDesign::mbFctMayPlaceMechanism(int16_t kind, int16_t p, bool insert, bool bShow) {
    // The :: reaches the free function that holds the rules, which this method's name would
    // otherwise hide.
    const bool ok = ::mbFctMayPlaceMechanism(mChain.kinds(), kind, p, insert);
    if (!ok && bShow) mSubStartRefusal();
    return ok;
}

void frmAxisDesign::mSubStartRefusal() {
    mimgCancel->raise();
    mimgCancel->show();
    mtmrSystem->start();
}

// Blinks the signal. It is shown at the start, then ticks 1 to 5 hide, show, hide, show and hide
// it, and tick 6 stops the timer. At 200 ms a tick the whole signal takes 1.2 seconds.
void frmAxisDesign::mSubRefusalTick() {
    ++mnBlinkTicks;
    if (mnBlinkTicks != 6) {
        mimgCancel->setVisible(!mimgCancel->isVisible());
        return;
    }
    mnBlinkTicks = 0;
    mtmrSystem->stop();
    mimgCancel->hide();
}

// Changes only the picture row; the caller stores the mechanism after a true result. On false
// nothing has changed and the refusal signal is running, so the caller simply returns.
bool frmAxisDesign::mbFctAppendChainPicture(int16_t kind) {
    const auto n = static_cast<int16_t>(mChain.kinds().size());
    if (kind == -1 || n >= kMaxChainMechanisms) {
        mSubStartRefusal();
        return false;
    }
    if (!mbFctMayPlaceMechanism(kind, n, false, true)) return false;
    mChain.mSubAddChainPicture(kind);
    return true;
}

// p may equal the number of pictures, which puts the new one at the end; with an empty row only p
// = 0 passes. A full chain is refused before the rules are asked.
bool frmAxisDesign::mbFctInsertChainPicture(int16_t p, int16_t kind) {
    const auto n = static_cast<int16_t>(mChain.kinds().size());
    if (p < 0 || p > n || kind == -1 || n >= kMaxChainMechanisms) {
        mSubStartRefusal();
        return false;
    }
    if (!mbFctMayPlaceMechanism(kind, p, true, true)) return false;
    mChain.mSubInsert(p, kind);
    return true;
}

// A replacement keeps the chain's length, so unlike append and insert it is not held to the
// maximum.
bool frmAxisDesign::mbFctReplaceChainPicture(int16_t p, int16_t kind) {
    if (kind == -1 || p < 0 || static_cast<std::size_t>(p) >= mChain.kinds().size()) {
        mSubStartRefusal();
        return false;
    }
    if (!mbFctMayPlaceMechanism(kind, p, false, true)) return false;
    mChain.mSubReplace(p, kind);
    return true;
}

bool frmAxisDesign::mbFctRemoveChainPicture(int16_t p) {
    if (p < 0 || mChain.kinds().empty() || static_cast<std::size_t>(p) >= mChain.kinds().size()) {
        mSubStartRefusal();
        return false;
    }
    // The mechanism goes to the clipboard while it is still in the row, since its kind is read
    // from there. What is copied is the selected mechanism rather than p; mSubCut passes the
    // selected position, so both are the same.
    mSubAssignBufferIcon(-1);
    mChain.mSubRemove(p);
    return true;
}

bool frmAxisDesign::mbFctAppend() {
    const int16_t axis = mnAxisNumber();
    int16_t kind = -1, position = -1;
    bool fromBuffer = false;
    MechanismRecord record;
    mSubGetEditSelection(kind, fromBuffer, position, record);
    if (!mbFctAppendChainPicture(kind)) return false;
    // The store must grow before the drawing, which takes the last mechanism and the chain length
    // from it.
    mSubAppendMechanism(axis, kind);
    const auto last = static_cast<int16_t>(mChain.kinds().size() - 1);
    mSubDrawMechanismChain(last, true);
    // The new entry has been made from its kind alone; the clipboard record now replaces it with
    // the copied data. It is the last entry, so with 3 mechanisms it is number 2.
    if (fromBuffer) mSubSetMechanism(axis, static_cast<int16_t>(mnFctGetNumberOfMechanisms(axis) - 1), record);
    // The drawing cleared the selection, so the new picture is selected afterwards.
    mnSelected = last;
    mSubSetChainSelection(true);
    // With the motor selected its panel would hide the new mechanism, so the motor is deselected
    // before the panel is written.
    if (mbMotorIsSelected) mSubMotorPictureClick();
    mSubShowSelectedMechanism();
    mSubSetChainToolsEnabled(true);
    mSubNotifyChainChanged();
    return true;
}

// Puts the new mechanism before the selected one and selects it. With nothing selected p is -1 and
// the insertion is refused.
bool frmAxisDesign::mbFctInsert() {
    const int16_t axis = mnAxisNumber();
    int16_t kind = -1, p = -1;
    bool fromBuffer = false;
    MechanismRecord record;
    mSubGetEditSelection(kind, fromBuffer, p, record);
    if (!mbFctInsertChainPicture(p, kind)) return false;
    mSubInsertMechanism(axis, kind, p);
    mSubDrawMechanismChain(p, true);
    if (fromBuffer) mSubSetMechanism(axis, p, record);
    // The picture selected before has moved up by one and still has its border, because the
    // drawing cleared the one at p, where the new picture stands. With position 2 selected, the
    // new picture is at 2 and the old border at 3.
    mChain.mSubSetBorder(static_cast<int16_t>(p + 1), false);
    mnSelected = p;
    mSubSetChainSelection(true);
    mSubShowSelectedMechanism();
    mSubNotifyChainChanged();
    return true;
}

// Replaces the selected mechanism and returns true only when the new one is in place. With ask
// set, the user may first have to agree to a unit change of the profile.
bool frmAxisDesign::mbFctReplace(bool ask) {
    const int16_t axis = mnAxisNumber();
    int16_t kind = -1, p = -1;
    bool fromBuffer = false;
    MechanismRecord record;
    mSubGetEditSelection(kind, fromBuffer, p, record);
    bool placed = false;
    // The rules first: a refused replacement asks nothing and converts nothing.
    const bool allowed = kind != -1 && p >= 0 && static_cast<std::size_t>(p) < mChain.kinds().size() &&
                         ::mbFctMayPlaceMechanism(mChain.kinds(), kind, p, false);
    if (!allowed) {
        mbFctReplaceChainPicture(p, kind);  // gives the refusal signal
    } else {
        // A declined question leaves here, before the row or the store has changed.
        if (ask && !mbFctConfirmLinearDeviceRemoval(p)) return false;
        if (mbFctReplaceChainPicture(p, kind)) {
            mSubSetMechanismType(axis, kind, p);
            // The selection is kept: the drawing gives the new picture at p the border and takes
            // over its index.
            mSubDrawMechanismChain(p, false);
            if (fromBuffer) mSubSetMechanism(axis, p, record);
            mSubShowSelectedMechanism();
            placed = true;
        }
    }
    mSubNotifyChainChanged();
    return placed;
}

void frmAxisDesign::mSubExecuteMechanismEdit(const QString& key) {
    if (key == QLatin1String("vseToolAppend"))
        mbFctAppend();
    else if (key == QLatin1String("vseToolInsert"))
        mbFctInsert();
    else if (key == QLatin1String("vseToolReplace"))
        mbFctReplace(true);
}

// Runs an edit from the clipboard and reports whether it was placed. Replace is called without the
// question, so the profile's units are not converted on this path. Insert is not offered and gives
// false.
bool frmAxisDesign::mSubExecuteBufferOperation(const QString& key) {
    if (key == QLatin1String("vseToolAppend")) return mbFctAppend();
    if (key == QLatin1String("vseToolReplace")) return mbFctReplace(false);
    return false;
}

// Cuts the selected mechanism to the clipboard and selects a neighbour. The picture goes first and
// the stored entry second, so the selection rule below works with the shortened chain.
void frmAxisDesign::mSubCut() {
    const int16_t axis = mnAxisNumber();
    const int16_t p = mnSelected;
    // The refusals first: nothing is asked for a cut that cannot run.
    if (p < 0 || mChain.kinds().empty() || static_cast<std::size_t>(p) >= mChain.kinds().size()) {
        mSubStartRefusal();
        return;
    }
    if (!mbFctConfirmLinearDeviceRemoval(p)) return;
    if (!mbFctRemoveChainPicture(p)) return;
    mSubCutMechanismToBuffer(axis, p);
    const int16_t n = mnFctGetNumberOfMechanisms(axis);
    if (n > 0) {
        mnSelected = mnFctSelectionAfterCut(p, n);
        mSubShowSelectedMechanism();
    } else {
        // After the last mechanism is gone the drawing finds no selection to mark, and the tools
        // that need one are disabled.
        mnSelected = -1;
        mnSelectedPicture = -1;
        mSubSetChainToolsEnabled(false);
        mSubResetMechanismPanel();
    }
    // The whole row is laid out again from 0. This also gives the newly selected picture its
    // border and replaces the index of the removed one in mnSelectedPicture.
    mSubDrawMechanismChain(0, false);
    mSubNotifyChainChanged();
}

void frmAxisDesign::mSubCopy() { mSubAssignBufferIcon(-1); }

void frmAxisDesign::mSubSetBufferTool(int16_t kind, const QString& pictureTool) {
    int16_t bufferText = 0, nameText = 0;
    // A kind without texts leaves the Buffer tool as it was.
    if (!mbFctBufferToolTexts(kind, bufferText, nameText)) return;
    if (QAction* from = bands()->tool(kTools, pictureTool))
        bands()->setToolPicture(kTools, QStringLiteral("Buffer"), from->icon());
    if (QAction* buffer = bands()->tool(kTools, QStringLiteral("Buffer")))
        buffer->setToolTip(text(bufferText) + QStringLiteral(": ") + text(nameText).simplified());
}

// Works in two ways. With -1 it copies the selected mechanism to the clipboard, shows it on the
// Buffer tool and passes its kind to the other windows; without a selection it does nothing. With
// a kind it only updates this window's tool. The other windows are called with the kind, so they
// do not pass it on again.
void frmAxisDesign::mSubAssignBufferIcon(int16_t n) {
    int16_t kind = n;
    if (n == -1) {
        if (mnSelected < 0 || static_cast<std::size_t>(mnSelected) >= mChain.kinds().size()) return;
        kind = mChain.kinds()[static_cast<std::size_t>(mnSelected)];
    }
    if (const PaletteTool* t = mFctPaletteToolByKind(kind)) mSubSetBufferTool(kind, QString::fromLatin1(t->key));
    if (n == -1) {
        mSubCopyMechanismToBuffer(mnAxisNumber(), mnSelected);
        mSubRefreshBufferIcons(mnAxisNumber(), kind);
    }
    bands()->setToolEnabled(kTools, QStringLiteral("Buffer"), true);
}

// Shows the clipboard's new kind in the other open rotary design windows. Free slots are skipped,
// as are slots whose window is of another class, for which the cast gives null.
void frmAxisDesign::mSubRefreshBufferIcons(int16_t axis, int16_t kind) {
    for (int16_t i = 1; i <= mnFctAxisWindowUpperBound(true, AxisView::Design); ++i) {
        if (static_cast<std::size_t>(i) >= gAxisDesignSlots.size() ||
            gAxisDesignSlots[static_cast<std::size_t>(i)].SlotState != kSlotTaken)
            continue;
        auto* w = qobject_cast<frmAxisDesign*>(mFctAxisWindowAt(true, AxisView::Design, i));
        // The window of the same axis is skipped by its axis number, not by its slot.
        if (w == nullptr || w == this || w->mnAxisNumber() == axis) continue;
        // A window that fails to show the clipboard does not stop the others.
        mbFctRunWindowCommand(w->mnAxisNumber(), [w, kind] { w->mSubAssignBufferIcon(kind); });
    }
}

// Both clicks are toggles, so each runs only when its selection is on. Deselecting a picture also
// sets mnSelected to -1, which is why callers set their target position after this call and not
// before.
void frmAxisDesign::mSubTakeSelectionOffChain() {
    if (mbMotorIsSelected) mSubMotorPictureClick();
    if (mnSelectedPicture != -1) mSubChainPictureClick(mnSelectedPicture);
}

void frmAxisDesign::mSubCorvaneGearTool() {
    const auto n = static_cast<int16_t>(mChain.kinds().size());
    // The picker is told which placements the chain allows. Insert and replace also need a
    // selection, append and insert also need room: in a full chain only replace can be offered.
    GearOffer offer;
    offer.bAppend = ::mbFctMayPlaceMechanism(mChain.kinds(), kKindCorvaneGear, n, false) && n < kMaxChainMechanisms;
    offer.bInsert = ::mbFctMayPlaceMechanism(mChain.kinds(), kKindCorvaneGear, mnSelected, true) && mnSelected != -1 &&
                    n < kMaxChainMechanisms;
    offer.bReplace = ::mbFctMayPlaceMechanism(mChain.kinds(), kKindCorvaneGear, mnSelected, false) && mnSelected != -1;
    if (!gDesignWindowLinks().showGearPicker) return;
    const GearAction action = gDesignWindowLinks().showGearPicker(this, Tag().toStdString(), offer);
    if (action == GearAction::Cancel) return;
    // The picker has left its gear in the clipboard, so the edits below must take their kind and
    // data from there instead of from the pressed tool.
    mnPalette = kPaletteBuffer;
    if (mnFctGetBufferMechanismID() == kKindCorvaneGear)
        mSubSetBufferTool(kKindCorvaneGear, QStringLiteral("CorvaneGear"));
    mSubRefreshBufferIcons(mnAxisNumber(), mnFctGetBufferMechanismID());
    bands()->setToolEnabled(kTools, QStringLiteral("Buffer"), true);
    switch (action) {
        case GearAction::Okay:
            if (mnFctGetNumberOfMechanisms(mnAxisNumber()) >= kMaxChainMechanisms) {
                mnFctMsgBox(msFctGetResText(kTextReducerNotAttached) + "\r\n" +
                                msFctGetResText(kTextTooManyMechanisms) + "\r\n\r\n" +
                                msFctGetResText(kTextReducerInClipboard),
                            kMbOKOnly, QCoreApplication::applicationName().toStdString());
            } else {
                // Okay puts the gear directly after the motor: position 0 is made the target, and
                // an empty chain gets an append, as it has nothing to insert before.
                mSubTakeSelectionOffChain();
                mnSelected = 0;
                if (!mChain.kinds().empty())
                    mbFctInsert();
                else
                    mbFctAppend();
            }
            break;
        case GearAction::Insert: mSubExecuteMechanismEdit(QStringLiteral("vseToolInsert")); break;
        case GearAction::Append: mSubExecuteMechanismEdit(QStringLiteral("vseToolAppend")); break;
        case GearAction::Replace: mSubExecuteMechanismEdit(QStringLiteral("vseToolReplace")); break;
        // Cancel has already returned above; the case only completes the switch.
        case GearAction::Cancel: break;
    }
    mSubSetChainToolsEnabled(true);
}

// Picks a linear actuator and places it without asking where. bEdit makes the picker start from
// the earlier choices. The actuator stays in the clipboard even when it cannot be placed.
void frmAxisDesign::mSubCorvaneActuatorTool(bool bEdit) {
    const int16_t axis = mnAxisNumber();
    if (!gDesignWindowLinks().showActuatorPicker) return;
    std::optional<ActuatorPick> pick;
    // pick is filled inside the guarded call, so a picker that fails and one that is cancelled
    // both end here, with the chain and the palette choice unchanged.
    if (!mbFctRunWindowCommand(
            axis, [&] { pick = gDesignWindowLinks().showActuatorPicker(this, Tag().toStdString(), bEdit); }) ||
        !pick)
        return;
    mnPalette = kPaletteBuffer;
    mSubSetBufferTool(kKindCorvaneActuator, QStringLiteral("CorvaneActuator"));
    mSubRefreshBufferIcons(axis, kKindCorvaneActuator);
    bands()->setToolEnabled(kTools, QStringLiteral("Buffer"), true);
    // The length before the edit decides the placement: an empty chain gets an append, a motor
    // that needs linear output has its last mechanism replaced, and otherwise the actuator is
    // appended while there is room.
    const int16_t m = mnFctGetNumberOfMechanisms(axis);
    bool placed = false;
    mbFctRunWindowCommand(axis, [&] {
        if (m == 0) {
            if (mbMotorIsSelected) mSubMotorPictureClick();
            mnSelected = 0;
            placed = mSubExecuteBufferOperation(QStringLiteral("vseToolAppend"));
        } else if (mbFctMotorNeedsLinearOutput(axis)) {
            mSubTakeSelectionOffChain();
            // The last mechanism becomes the target, number 2 in a chain of 3. It is set by hand
            // because the deselection above has cleared it.
            mnSelected = static_cast<int16_t>(m - 1);
            placed = mSubExecuteBufferOperation(QStringLiteral("vseToolReplace"));
        } else if (m != kMaxChainMechanisms) {
            placed = mSubExecuteBufferOperation(QStringLiteral("vseToolAppend"));
        } else {
            mnFctMsgBox(
                msFctGetResText(kTextTooManyMechanisms) + "\r\n\r\n" + msFctGetResText(kTextActuatorInClipboard),
                kMbOKOnly, QCoreApplication::applicationName().toStdString());
        }
    });
    mSubSetChainToolsEnabled(true);
    // The load follows only an actuator that was placed.
    if (placed && mbFctIsTopOfAxisStack(axis)) {
        mbFctRunWindowCommand(axis, [&] {
            // The load type has to change first, as parameter 0 is then read for that type. Only
            // its Data is overwritten with the picked load; the rest of the record is stored back
            // as read.
            mSubChooseLoadType(1);
            ParameterRecord load;
            mbFctGetLoadParameter(axis, 0, load);
            load.Data = pick->dLoad;
            mSubSetLoadParameter(axis, 0, load);
            mSubWriteLoadDataToTable();
            mSubNotifyAxisChanged(axis, AxisChange::Load, this);
        });
    }
}

// Returns true when the removal may go on. The question comes only for the last mechanism, when it
// is linear and the motion mode is 1; in a chain of 3 that can only be position 2. A yes has
// already converted and stored the profile, so callers check their other refusals first. It must
// run before the chain changes, because the device is read from the store.
bool frmAxisDesign::mbFctConfirmLinearDeviceRemoval(int16_t p) {
    const int16_t axis = mnAxisNumber();
    if (p < 0 || p != mnFctGetNumberOfMechanisms(axis) - 1 || !mbFctIsLinearMechanism(mnFctGetMechanismID(axis, p)) ||
        mnFctGetMotionMode(axis) != 1)
        return true;
    gMessageSystem.nStyle = kStyleQuery;
    gMessageSystem.nButtons = 4;
    gMessageSystem.nTextID = kTextProfileUsesLinearUnits;
    gMessageSystem.nMessageNumber = 4003;
    if (gMessageSystem.nFctDisplay() != kAnswerYes) return false;
    // The profile goes into rotary units before its linear device leaves.
    mSubConvertQuickSetupUnits(axis);
    mSubConvertMotionSegmentUnits(axis);
    // The mode changes together with the units, so a later removal does not ask or convert again.
    mSubSetMotionMode(axis, 0);
    mSubNotifyAxisChanged(axis, AxisChange::Profile, this);
    return true;
}

void frmAxisDesign::mSubNotifyChainChanged() { mSubNotifyAxisChanged(mnAxisNumber(), AxisChange::Mechanism, this); }

void frmAxisDesign::mSubDatabaseTool() {
    const int16_t axis = mnAxisNumber();
    // A motor is picked only once the axis has a motion profile; the user is told so and the
    // dialog does not open.
    if (mbFctIsProfileEmpty(axis)) {
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nButtons = 1;
        gMessageSystem.nTextID = kTextDefineProfileFirst;
        gMessageSystem.nFctDisplay();
        return;
    }
    if (!gDesignWindowLinks().showPickMotor) return;
    const std::optional<MotorPick> pick = gDesignWindowLinks().showPickMotor(this);
    if (!pick || pick->sProductKey.empty()) return;
    CatalogMotorRecord motor;
    // A motor that cannot be read stores nothing.
    if (!mbFctGetGearMotorData(pick->sDatabase, gsUserDatabases, goUserDatabases, pick->sManufacturer,
                               pick->sProductFamily, pick->sProductKey, motor))
        return;
    RotaryCandidateRecord candidate = mFctCandidateFromCatalogMotor(motor, pick->sManufacturer, pick->sProductFamily,
                                                                    pick->sProductKey, pick->nMotorType);
    // The supply stays the axis's own (or the defaults 230 V and 25 degrees C).
    if (const AxisRecord* a = mFctFindAxis(axis)) {
        // The candidate's own supply values are overwritten before it is stored. A stored voltage
        // of 0 gives 230, a stored 400 stays 400.
        candidate.sVoltage = a->sVoltage;
        candidate.dVoltage = a->dVoltage > 0 ? a->dVoltage : 230;
        candidate.AmbTemp = a->AmbTemp > 0 ? a->AmbTemp : 25;
    }
    mSubSetMotorFromRotaryResult(axis, candidate, false);
    // With a chain picture selected the mechanism panel is in front, so the motor is selected by a
    // click, which also writes its panel. In the other cases the panel is written directly.
    if (mbMotorIsSelected || mnSelectedPicture == -1)
        mSubWriteMotorDataToTable(false, false, false);
    else
        mSubMotorPictureClick();
    mSubNotifyAxisChanged(axis, AxisChange::Motor, this);
}

// Refreshes only the panels a change affects. Motor values are written only if their panel is
// visible, since selecting the motor writes them anyway. Mechanism and profile changes redraw
// nothing here.
void frmAxisDesign::updateData(AxisChange what) {
    switch (what) {
        case AxisChange::Units:
            mSubWriteLoadDataToTable();
            mSubWriteMechanismDataToTable(true);
            mSubWriteMotorDataToTable(true, false, true);
            break;
        case AxisChange::Load: mSubUpdateLoad(); break;
        case AxisChange::Motor: mSubWriteMotorDataToTable(false, false, true); break;
        case AxisChange::MotorAndBrake: mSubWriteMotorDataToTable(true, false, true); break;
        case AxisChange::Mechanism:
        case AxisChange::Profile: break;
    }
}
