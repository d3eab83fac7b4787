/*
 * Runs the quick setup of a motion profile: a small grid of inputs from which the whole segment
 * profile is built. An edit or unit change is stored in the axis first, then mbFctCheckQuickSetup
 * solves the inputs into mQuickSetupValues and shows the results in column 2. Only a complete set
 * of inputs goes on to replace the segments, after which the segment table is rewritten and both
 * graphs are redrawn, in that order because the graphs read their units from the table. A unit
 * change stops at the check and leaves the segments alone.
 */
#include "profile/profile_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolBar>

#include <cmath>
#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/logic/profile_graphs.h"
#include "profile/profile_window_common.h"
#include "windows/axis_tree.h"
#include "windows/window_slots.h"

using namespace profile_window;

// ---- quick setup ----

void ProfileWindow::mSubInitializeQuickSetupGrid() {
    mQuickSetup->clearCells();
    mQuickSetupCaption->setText(text(kTextQuickSetup));
    mQuickSetup->setRowHeightAll(kRowPixels);
    mQuickSetup->setFormatString(text(kTextQuickSetupColumns));
    mSubSizeColumns();
    // Row 0 is the header, so seven rows hold the six inputs of the larger profile shape.
    mQuickSetup->setRows(7);
    mQuickSetup->setCurrentCellByProgram(1, std::max(mQuickSetup->Col(), 1));
}

void ProfileWindow::mSubSetQuickSetupTable() {
    mSubInitializeQuickSetupGrid();
    const int index = mProfileMode->currentIndex();
    // Triangular mode has four inputs and trapezoidal six; with no valid selection there are none,
    // and mSubQuickSetupAfterEdit then ignores every row.
    const int rows = index == 0 ? 4 : index == 1 ? 6 : 0;
    for (int r = 1; r <= rows; ++r) {
        ParameterRecord rec;
        mSubGetQuickSetupParameter(axis(), static_cast<int16_t>(r - 1), rec);
        mQuickSetup->setTextMatrix(r, 0, qs(msFctGetResText(rec.TextID)));
        mQuickSetup->setTextMatrix(r, 1, qs(msFctShownValue(rec, true)));
        // The result column shows 0 until mbFctCheckQuickSetup fills it, so callers run that check
        // after this method.
        mQuickSetup->setTextMatrix(r, 2, "0");
        mQuickSetup->setTextMatrix(r, 3, qs(mFctDisplayRecord(rec, true).UnitText));
    }
    mnQuickSetupRows = rows;
    mQuickSetup->mnLastRowInUse = rows;
    mSubSizeColumns();
}

bool ProfileWindow::mbFctCheckQuickSetup() {
    const int index = mProfileMode->currentIndex();
    const bool ok = mbFctCheckQuickSetupInput(axis(), static_cast<int16_t>(index), mQuickSetupValues, false);
    // The cells below and the profile build read this vector, so a short result is padded with
    // zeros to six entries.
    if (mQuickSetupValues.size() < 6) mQuickSetupValues.resize(6, 0.0);
    const int calculated = index == 0 ? 3 : index == 1 ? 5 : 0;
    // Results are shown even when the check fails, so the user sees what could be worked out so
    // far.
    for (int r = 1; r <= calculated; ++r)
        mQuickSetup->setTextMatrix(r, 2,
                                   qs(msFctFormatDisplayNumber(mQuickSetupValues[static_cast<std::size_t>(r - 1)])));
    const int last = index == 0 ? 4 : index == 1 ? 6 : 0;
    // The last row has no calculated value of its own; its result cell repeats the entry. In
    // trapezoidal mode rows 1 to 5 are calculated and row 6 is copied.
    if (last > 0) mQuickSetup->setTextMatrix(last, 2, mQuickSetup->TextMatrix(last, 1));
    mSubSizeColumns();
    return ok;
}

void ProfileWindow::mSubSetStatus(bool complete) {
    mbStatusComplete = complete;
    mStatus->setPixmap(complete ? mChecked : mUnchecked);
    mQuickSetup->setToolTip(text(complete ? kTextQuickSetupComplete : kTextQuickSetupIncomplete));
    mStatus->setToolTip(mQuickSetup->toolTip());
}

void ProfileWindow::mSubQuickSetupAfterEdit(int row, int col) {
    // Only the entry column of the rows in use is editable data; the header and the unused rows
    // below are ignored.
    if (col != 1 || row < 1 || row > mnQuickSetupRows) return;
    const int16_t n = axis();
    const int k = row - 1;
    // A text left as shown keeps the stored value unrounded.
    ParameterRecord rec;
    mSubGetQuickSetupParameter(n, static_cast<int16_t>(k), rec);
    const std::string typed = mQuickSetup->TextMatrix(row, 1).toStdString();
    const double value =
        typed == msFctShownValue(rec, true) ? rec.Data : mdFctDataFromDisplay(rec, mdFctVal(typed), true);
    mSubSetQuickSetupValue(n, static_cast<int16_t>(k), value);
    rec.Data = value;
    // Written back from the stored value, so the cell shows the program's number format rather
    // than the text as typed.
    mQuickSetup->setTextMatrix(row, 1, qs(msFctShownValue(rec, true)));
    if (mProfileMode->currentIndex() == 1) {
        // The two ramp times sit on rows 4 and 5, which are inputs 3 and 4. An entry of 3 on row 4
        // is copied to row 5 if that holds 0; if row 5 already holds 2, it stays.
        const int otherRow = k == 3 ? 5 : k == 4 ? 4 : 0;
        if (otherRow > 0) {
            const int other =
                profile::mnFctSymmetricRampInput(true, k, mdFctVal(mQuickSetup->TextMatrix(otherRow, 1).toStdString()));
            if (other >= 0) {
                mQuickSetup->setTextMatrix(otherRow, 1, mQuickSetup->TextMatrix(row, 1));
                mSubSetQuickSetupValue(n, static_cast<int16_t>(other), value);
            }
        }
    }
    // The check runs after the ramp copy so that it works with both ramp times.
    const bool complete = mbFctCheckQuickSetup();
    // Incomplete inputs change only the status; the segments, their table and the graphs keep the
    // previous profile.
    if (!complete) {
        mSubSetStatus(false);
        return;
    }
    mSubBuildQuickSetupProfile(n, mQuickSetupValues);
    mSubWriteSegmentTable(true);
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
    mSubSetStatus(true);
}

int ProfileWindow::mnFctGetQuickSetupUnitList(int row, QStringList& list) {
    list.clear();
    ParameterRecord rec;
    mSubGetQuickSetupParameter(axis(), static_cast<int16_t>(row - 1), rec);
    const bool linear = mnFctGetMotionMode(axis()) == 1;
    int16_t type = rec.UnitType;
    // Speed and distance are stored as neutral types, so the axis's motion mode decides whether
    // the list offers linear or rotary units.
    if (type == kUnitTypeSpeed) type = linear ? kUnitTypeLinearSpeed : kUnitTypeRotarySpeed;
    if (type == kUnitTypeDistance) type = linear ? kUnitTypeLinearLength : kUnitTypeRotaryLength;
    std::vector<int16_t> positions;
    mnFctGetUnitsOfType(type, positions);
    for (int16_t p : positions)
        if (p >= 0 && static_cast<std::size_t>(p) < gUnitList.size())
            list << qs(gUnitList[static_cast<std::size_t>(p)].Text);
    return static_cast<int>(list.size());
}

// Converts a quick-setup value to the unit picked in its row, stores it and rewrites the row's
// value and unit cells itself. It returns false on every path, also after a successful change, so
// the result does not tell whether the unit was accepted.
bool ProfileWindow::mbQuickSetupValidateUnit(int row, int, const QString& chosen) {
    const int16_t n = axis();
    const int k = row - 1;
    ParameterRecord rec;
    mSubGetQuickSetupParameter(n, static_cast<int16_t>(k), rec);
    const bool linearMode = mnFctGetMotionMode(n) == 1;
    int16_t type = rec.UnitType;
    if (type == kUnitTypeSpeed) type = linearMode ? kUnitTypeLinearSpeed : kUnitTypeRotarySpeed;
    if (type == kUnitTypeDistance) type = linearMode ? kUnitTypeLinearLength : kUnitTypeRotaryLength;
    std::vector<int16_t> positions;
    mnFctGetUnitsOfType(type, positions);
    // The grid hands over only the unit's text, so it is looked up among the units of the row's
    // type. A text that matches none leaves the value and the cells untouched.
    int16_t newUnit = -1;
    for (int16_t p : positions)
        if (p >= 0 && static_cast<std::size_t>(p) < gUnitList.size() &&
            qs(gUnitList[static_cast<std::size_t>(p)].Text) == chosen)
            newUnit = gUnitList[static_cast<std::size_t>(p)].ID;
    if (newUnit < 0) return false;
    const int16_t oldUnit = rec.UnitID;
    const int16_t lastMechanism = mnFctGetLastMechanismID(n);
    // Going between linear and rotary units cannot be done by unit factors alone; it needs the
    // travel ratio of the axis's mechanism.
    const bool crossing = (mbFctIsLinearUnit(oldUnit) && mbFctIsRotaryUnit(newUnit)) ||
                          (mbFctIsRotaryUnit(oldUnit) && mbFctIsLinearUnit(newUnit));
    if (mbFctIsLinearMechanism(lastMechanism) &&
        (rec.UnitType == kUnitTypeSpeed || rec.UnitType == kUnitTypeAcceleration) && crossing) {
        double cv = 0;
        int16_t cu = 0;
        mbFctGetAxisLinearConversion(n, cv, cu, false);
        // Written as a negation so that zero, a negative ratio and NaN all count as impossible.
        // The cells then go back to the stored value and unit, and nothing is saved.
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
            mQuickSetup->setTextMatrix(row, 1, qs(msFctShownValue(rec, true)));
            mQuickSetup->setTextMatrix(row, 3, qs(mFctDisplayRecord(rec, true).UnitText));
            return false;
        }
        // The conversion needs the type that matches the old unit, linear or rotary. The neutral
        // type is put back before storing, because later calls resolve it again from the motion
        // mode.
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
        if (neutral == kUnitTypeSpeed) rec.UnitType = linearMode ? kUnitTypeLinearSpeed : kUnitTypeRotarySpeed;
        if (neutral == kUnitTypeDistance) rec.UnitType = linearMode ? kUnitTypeLinearLength : kUnitTypeRotaryLength;
        mSubConvertProfileValue(rec, newUnit);
        rec.UnitType = neutral;
    }
    // The row index is not the storage position; the position depends on the profile shape as
    // well.
    mSubSetQuickSetupParameter(n, mnFctGetQuickSetupPosition(mnFctGetQuickSetupMode(n), static_cast<int16_t>(k)), rec);
    mQuickSetup->setTextMatrix(row, 1, qs(msFctShownValue(rec, true)));
    mQuickSetup->setTextMatrix(row, 3, qs(mFctDisplayRecord(rec, true).UnitText));
    mbFctCheckQuickSetup();
    return false;
}

void ProfileWindow::vseTransfer_Click() {
    // An incomplete quick setup leaves the existing segments untouched, since building the profile
    // overwrites them.
    if (!mbFctCheckQuickSetup()) return;
    mSubBuildQuickSetupProfile(axis(), mQuickSetupValues);
    mSubWriteSegmentTable(true);
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubInitializeProfile() {
    const int16_t n = axis();
    if (mnFctGetSegmentCount(n) == 0) mSubInitMotionSegments(n);
    // The results are written as 0 here and replaced by the calculation on the next line.
    mSubWriteSegmentTable(false);
    mSubCalculateAndDisplayProfile();
    if (!mbFctGetQuickSetupDefined(n)) {
        mSubInitQuickSetup(n, true);
        // A new quick setup comes in rotary units; an axis in linear motion takes it in its
        // linear units, as a switch of the motion mode would give them.
        if (mnFctGetMotionMode(n) == 1) {
            // The conversion runs while the axis is marked rotary, matching the units the new
            // values are in; the linear mode is restored straight after it.
            mSubSetMotionMode(n, 0);
            mSubConvertQuickSetupUnits(n);
            mSubSetMotionMode(n, 1);
        }
    }
    const int16_t mode = mnFctGetQuickSetupMode(n);
    // A stored mode outside the two shapes leaves the selection as it is. The table is built
    // afterwards because its row count follows the selection.
    if (mode == 0 || mode == 1) mProfileMode->setCurrentIndex(mode);
    mSubSetQuickSetupTable();
    mbFctCheckQuickSetup();
}
