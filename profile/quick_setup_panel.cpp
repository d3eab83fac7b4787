/*
 * Shows an axis's quick setup as a shape list over a grid whose columns are name, input,
 * calculated value and unit, and turns edits into stored values and motion segments. The grid's
 * callbacks run edits through mbFctRunWindowCommand: a typed input goes to
 * mSubQuickSetupAfterEdit, a chosen unit to mbQuickSetupValidateUnit. Both store first and then
 * call mbFctCheckQuickSetup, which fills mValues, the source for building the segments. Grid row r
 * stands for stored parameter r - 1 throughout. Rows can be edited once mSubSetQuickSetupTable has
 * set mnQuickSetupRows, which starts at 0.
 */
#include "profile/quick_setup_panel.h"

#include <QComboBox>
#include <QLabel>

#include "calc/axis_data.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "platform/qt/panel_look.h"
#include "platform/qt/parameter_grid.h"
#include "profile/profile_window_common.h"
#include "windows/command_failure.h"

using namespace profile_window;
using profile::QuickSetupShape;
using ui::qs;
using ui::text;

namespace {

QPixmap statusPicture(bool complete) { return platform::qt::mFctStatusPicture(complete, 16); }

// Rows of inputs and of calculated values of a shape.
int inputRows(QuickSetupShape shape) { return shape == QuickSetupShape::Triangular ? 4 : 6; }
// The calculated rows are one fewer than the inputs (3 to 4, 5 to 6); mbFctCheckQuickSetup fills
// the last row's calculated cell from its own input instead.
int calculatedRows(QuickSetupShape shape) { return shape == QuickSetupShape::Triangular ? 3 : 5; }

}  // namespace

QuickSetupPanel::QuickSetupPanel(std::function<int16_t()> axis, QWidget* parent)
    : QFrame(parent), mAxis(std::move(axis)), mChecked(statusPicture(true)), mUnchecked(statusPicture(false)) {
    mSubStylePanel(this, "vseQuickSetup");
    mCaption = mFctBoldCaption(this);
    mProfileMode = new QComboBox(this);
    mProfileMode->setObjectName("cboProfileMode");
    mStatus = new QLabel(this);
    mStatus->setObjectName("imgQuickSetupStatus");
    mStatus->setPixmap(mUnchecked);
    mStatus->setAlignment(Qt::AlignCenter);
    mGrid = new platform::qt::ParameterGrid(this);
    mGrid->setObjectName("vsfQuickSetup");
    mGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // a text that does not fit scrolls, never cut
    mGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(mProfileMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Emptying a list reports index -1, which is no shape and must not reach the cast. The
        // cast takes the list position as the enum value, so the items' order in mSubSetCaptions
        // has to follow QuickSetupShape.
        if (ShapeChosen && index >= 0)
            mbFctRunWindowCommand(mAxis(), [this, index] { ShapeChosen(static_cast<QuickSetupShape>(index)); });
    });
    mSubWireGrid();
}

void QuickSetupPanel::mSubWireGrid() {
    platform::qt::ParameterGrid* q = mGrid;
    // Editing is limited to inputs (column 1) and units (column 3) within the rows in use; names
    // and calculated values stay read-only.
    q->BeforeEdit = [this](int row, int col) {
        if (row > mnQuickSetupRows || col == 0 || col == 2) return false;
        if (col == 3) {
            QStringList list;
            if (mnFctGetQuickSetupUnitList(row, list) < 2) return false;
            mGrid->setEditList(list);
        }
        return true;
    };
    q->MinusRuleOf = [](int, int col) { return profile::mFctQuickSetupMinusRule(col); };
    // taken starts false, so a command that ends before the assignment leaves the unit text
    // rejected. Texts outside the unit column pass here and are handled in AfterEdit.
    q->ValidateEdit = [this](int row, int col, const QString& t) {
        if (col != 3) return true;
        bool taken = false;
        mbFctRunWindowCommand(mAxis(), [&] { taken = mbQuickSetupValidateUnit(row, col, t); });
        return taken;
    };
    q->AfterEdit = [this](int row, int col) {
        mbFctRunWindowCommand(mAxis(), [this, row, col] { mSubQuickSetupAfterEdit(row, col); });
    };
    q->RowColChange = [this] {
        const profile::GridCell c = profile::mFctQuickSetupCursor(mGrid->Row(), mGrid->Col(), mnQuickSetupRows);
        mGrid->setCurrentCellByProgram(c.row, c.col);
    };
    q->CellClick = [this] {
        if (mGrid->Row() > mnQuickSetupRows) {
            mGrid->setCurrentCellByProgram(std::max(mnQuickSetupRows, 1), mGrid->Col());
            return;
        }
        if (mGrid->Col() == 1 || mGrid->Col() == 3) mGrid->mSubStartEdit();
    };
    q->FocusGained = [this] {
        // Focus must land on a cell that can be edited: names, calculated values and no column
        // (-1) lead to the input column, while the unit column is kept.
        const int col = mGrid->Col() == 0 || mGrid->Col() == 2 || mGrid->Col() < 0 ? 1 : mGrid->Col();
        mGrid->setCurrentCellByProgram(std::max(mGrid->Row(), 1), col);
    };
    q->FocusLost = [this] {
        if (mGrid->Col() == 3) mGrid->setCurrentCellByProgram(mGrid->Row(), 1);
    };
}

void QuickSetupPanel::mSubSetCaptions() {
    // clear and addItem change the current index, which would call ShapeChosen while the texts are
    // only being replaced; the blocker holds until the method returns.
    const QSignalBlocker guard(mProfileMode);
    mProfileMode->clear();
    mProfileMode->addItem(text(kTextTriangular));
    mProfileMode->addItem(text(kTextTrapezoidal));
    mProfileMode->setCurrentIndex(0);
}

void QuickSetupPanel::mSubSetColors(const QColor& panel, const QColor& list) {
    QPalette lp = mProfileMode->palette();
    lp.setColor(QPalette::Base, list);
    lp.setColor(QPalette::Button, list);
    mProfileMode->setPalette(lp);
    mSubFillBackground(this, panel);
    mGrid->setGridBackColor(panel);
}

void QuickSetupPanel::mSubLayout() {
    const int w = width();
    mCaption->setGeometry(4, 2, w - 8, 18);
    mProfileMode->setGeometry(4, 22, 160, 22);
    mStatus->setGeometry(170, 22, 22, 22);
    mGrid->setGeometry(4, 48, w - 8, height() - 52);
}

void QuickSetupPanel::mSubSizeColumns() { mGrid->mSubFitColumns({0.4, 0.2, 0.2, 0.2}); }

// An empty choice (-1) also comes out as Triangular, so callers that must tell it apart test
// currentIndex themselves.
QuickSetupShape QuickSetupPanel::mShape() const {
    return mProfileMode->currentIndex() == 1 ? QuickSetupShape::Trapezoidal : QuickSetupShape::Triangular;
}

void QuickSetupPanel::mSubShowShape(QuickSetupShape shape) { mProfileMode->setCurrentIndex(static_cast<int>(shape)); }

void QuickSetupPanel::mSubInitializeQuickSetupGrid() {
    mGrid->clearCells();
    mCaption->setText(text(kTextQuickSetup));
    mGrid->setRowHeightAll(kRowPixels);
    mGrid->setFormatString(text(kTextQuickSetupColumns));
    mSubSizeColumns();
    mGrid->setRows(7);
    mGrid->setCurrentCellByProgram(1, std::max(mGrid->Col(), 1));
}

void QuickSetupPanel::mSubShowRow(int row, const ParameterRecord& rec) {
    mGrid->setTextMatrix(row, 1, qs(msFctFormatNumber(rec.Data)));
    mGrid->setTextMatrix(row, 3, qs(rec.UnitText));
}

// Rebuilds the table from the stored parameters. The calculated column holds 0 as a placeholder
// until mbFctCheckQuickSetup fills it, and mnQuickSetupRows limits the callbacks to the rows just
// written.
void QuickSetupPanel::mSubSetQuickSetupTable() {
    mSubInitializeQuickSetupGrid();
    const int rows = mProfileMode->currentIndex() < 0 ? 0 : inputRows(mShape());
    for (int r = 1; r <= rows; ++r) {
        ParameterRecord rec;
        mSubGetQuickSetupParameter(mAxis(), static_cast<int16_t>(r - 1), rec);
        mGrid->setTextMatrix(r, 0, qs(msFctGetResText(rec.TextID)));
        mGrid->setTextMatrix(r, 2, "0");
        mSubShowRow(r, rec);
    }
    mnQuickSetupRows = rows;
    mGrid->mnLastRowInUse = rows;
    mSubSizeColumns();
}

// Runs the check on the stored inputs, not on the grid's texts, so an edit has to be stored before
// this call. The calculated cells are rewritten even when the check fails.
bool QuickSetupPanel::mbFctCheckQuickSetup() {
    const bool shown = mProfileMode->currentIndex() >= 0;
    const bool ok =
        mbFctCheckQuickSetupInput(mAxis(), static_cast<int16_t>(mProfileMode->currentIndex()), mValues, false);
    // The padding makes every index read below exist: up to 4 for the trapezoidal shape, whatever
    // number of values the check returned.
    if (mValues.size() < 6) mValues.resize(6, 0.0);
    const int calculated = shown ? calculatedRows(mShape()) : 0;
    for (int r = 1; r <= calculated; ++r)
        mGrid->setTextMatrix(r, 2, qs(msFctFormatNumber(mValues[static_cast<std::size_t>(r - 1)])));
    const int last = shown ? inputRows(mShape()) : 0;
    if (last > 0) mGrid->setTextMatrix(last, 2, mGrid->TextMatrix(last, 1));
    mSubSizeColumns();
    return ok;
}

void QuickSetupPanel::mSubSetStatus(bool complete) {
    mbStatusComplete = complete;
    mStatus->setPixmap(complete ? mChecked : mUnchecked);
    mGrid->setToolTip(text(complete ? kTextQuickSetupComplete : kTextQuickSetupIncomplete));
    mStatus->setToolTip(mGrid->toolTip());
}

bool QuickSetupPanel::mbFctTransfer() {
    if (!mbFctCheckQuickSetup()) return false;
    mSubBuildQuickSetupProfile(mAxis(), mValues);
    return true;
}

// Stores the typed input first, then a ramp partner's where there is one, because the check that
// follows reads the stored values; only a passed check builds the segments.
void QuickSetupPanel::mSubQuickSetupAfterEdit(int row, int col) {
    if (col != 1 || row < 1 || row > mnQuickSetupRows) return;
    const int16_t n = mAxis();
    const int k = row - 1;
    // A text left as shown keeps the stored value unrounded.
    ParameterRecord rec;
    mSubGetQuickSetupParameter(n, static_cast<int16_t>(k), rec);
    const std::string typed = mGrid->TextMatrix(row, 1).toStdString();
    const double value = typed == msFctFormatNumber(rec.Data) ? rec.Data : mdFctVal(typed);
    mSubSetQuickSetupValue(n, static_cast<int16_t>(k), value);
    mGrid->setTextMatrix(row, 1, qs(msFctFormatNumber(value)));
    if (mShape() == QuickSetupShape::Trapezoidal) {
        // Rows 4 and 5 are partners: k = 3 is row 4 and looks at row 5, k = 4 is row 5 and looks
        // at row 4. 0 means the row has no partner.
        const int otherRow = k == 3 ? 5 : k == 4 ? 4 : 0;
        if (otherRow > 0) {
            const int other =
                profile::mnFctSymmetricRampInput(true, k, mdFctVal(mGrid->TextMatrix(otherRow, 1).toStdString()));
            if (other >= 0) {
                mGrid->setTextMatrix(otherRow, 1, mGrid->TextMatrix(row, 1));
                mSubSetQuickSetupValue(n, static_cast<int16_t>(other), value);
            }
        }
    }
    const bool complete = mbFctCheckQuickSetup();
    if (complete) mSubBuildQuickSetupProfile(n, mValues);
    // While Written runs, mbComplete still gives the state before this edit; the handler gets the
    // new result as its argument.
    if (Written) Written(complete);
    mSubSetStatus(complete);
}

// Only the neutral speed and distance types depend on the motion mode; others, acceleration
// included, come back unchanged.
int16_t QuickSetupPanel::mnShownUnitType(int16_t unitType) const {
    const bool linear = mnFctGetMotionMode(mAxis()) == static_cast<int16_t>(profile::MotionMode::Linear);
    if (unitType == kUnitTypeSpeed) return linear ? kUnitTypeLinearSpeed : kUnitTypeRotarySpeed;
    if (unitType == kUnitTypeDistance) return linear ? kUnitTypeLinearLength : kUnitTypeRotaryLength;
    return unitType;
}

int QuickSetupPanel::mnFctGetQuickSetupUnitList(int row, QStringList& list) {
    ParameterRecord rec;
    mSubGetQuickSetupParameter(mAxis(), static_cast<int16_t>(row - 1), rec);
    list = ui::mFctUnitChoices(mnShownUnitType(rec.UnitType)).texts;
    return static_cast<int>(list.size());
}

int16_t QuickSetupPanel::mnFctFindQuickSetupUnit(int row, const QString& unitText) {
    QStringList units;
    mnFctGetQuickSetupUnitList(row, units);
    return static_cast<int16_t>(units.indexOf(unitText));
}

// Converts the row's stored value to the chosen unit. It returns false on every path because it
// writes the cell itself through mSubShowRow; a unit that isn't offered changes nothing.
bool QuickSetupPanel::mbQuickSetupValidateUnit(int row, int, const QString& chosen) {
    const int16_t n = mAxis();
    const int k = row - 1;
    ParameterRecord rec;
    mSubGetQuickSetupParameter(n, static_cast<int16_t>(k), rec);
    const int16_t position = mnFctFindQuickSetupUnit(row, chosen);
    if (position < 0) return false;
    const int16_t newUnit = ui::mFctUnitChoices(mnShownUnitType(rec.UnitType)).ids[static_cast<std::size_t>(position)];
    const int16_t oldUnit = rec.UnitID;
    const int16_t lastMechanism = mnFctGetLastMechanismID(n);
    const bool crossing = (mbFctIsLinearUnit(oldUnit) && mbFctIsRotaryUnit(newUnit)) ||
                          (mbFctIsRotaryUnit(oldUnit) && mbFctIsLinearUnit(newUnit));
    // A speed or acceleration that crosses between linear and rotary units on a linear mechanism
    // needs the axis's conversion factor; other changes take the plain conversion below.
    if (mbFctIsLinearMechanism(lastMechanism) &&
        (rec.UnitType == kUnitTypeSpeed || rec.UnitType == kUnitTypeAcceleration) && crossing) {
        double cv = 0;
        int16_t cu = 0;
        mbFctGetAxisLinearConversion(n, cv, cu, false);
        // The negated test refuses a NaN factor along with zero and negative ones. mSubShowRow
        // then puts the old unit back, and nothing has been stored.
        if (!(cv > 0)) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextConversionImpossible;
            gMessageSystem.nMessageNumber = 2002;
            if (lastMechanism == kMechConveyor) gMessageSystem.sExtraText = msFctGetResText(kTextEnterMotorPulleyFirst);
            if (lastMechanism == kMechLeadscrew || lastMechanism == kMechRackPinion ||
                lastMechanism == kMechCorvaneActuator)
                gMessageSystem.sExtraText = msFctGetResText(kTextEnterPitchFirst);
            gMessageSystem.nFctDisplay();
            mSubShowRow(row, rec);
            return false;
        }
        // The conversion works on a concrete linear or rotary type, so the neutral type is set
        // aside and restored before storing; mnShownUnitType recognises only the neutral one for
        // speed.
        const int16_t neutral = rec.UnitType;
        if (mbFctIsRotaryUnit(oldUnit)) {
            rec.UnitType = neutral == kUnitTypeSpeed ? kUnitTypeRotarySpeed : kUnitTypeRotaryAcceleration;
            mSubConvertProfileToLinear(rec, newUnit, cv, cu);
        } else {
            rec.UnitType = neutral == kUnitTypeSpeed ? kUnitTypeLinearSpeed : kUnitTypeLinearAcceleration;
            mSubConvertProfileToRotary(rec, newUnit, cv, cu);
        }
        rec.UnitType = neutral;
    } else {
        const int16_t neutral = rec.UnitType;
        rec.UnitType = mnShownUnitType(neutral);
        mSubConvertProfileValue(rec, newUnit);
        rec.UnitType = neutral;
    }
    mSubSetQuickSetupParameter(n, mnFctGetQuickSetupPosition(mnFctGetQuickSetupMode(n), static_cast<int16_t>(k)), rec);
    mSubShowRow(row, rec);
    mbFctCheckQuickSetup();
    return false;
}
