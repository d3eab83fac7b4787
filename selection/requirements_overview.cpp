/*
 * Builds and fills a small table that sets what an axis demands of its motor against what a motor
 * offers. The caller runs mSubShowRequirements first and then one of three views: a list
 * candidate, the axis's selected motor, or an empty view. The order matters, because the first two
 * views overwrite some required cells with figures of their own. Cells are addressed by number,
 * column by column: 0 to 2 required, 3 to 5 available, 6 to 8 margins, 9 to 11 rotary inertia, 12
 * and 13 the frames around the check pictures. The calculations leave their results in records
 * shared by the program, so each view recalculates before it reads, and the last re-test of the
 * selected motor is cached here.
 */
#include "selection/requirements_overview.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "calc/axis_checks.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/motion_segments.h"
#include "calc/motor_check.h"
#include "calc/report_values.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_rating.h"
#include "catalog/motor_model_binding.h"
#include "catalog/selected_motor_check.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "platform/qt/panel_look.h"
#include "windows/command_failure.h"

// Compared for equality with the number stored in the re-test cache, so one step of this counter
// makes the cached result of each overview stale.
int32_t gnSelectionRetestGeneration = 0;

namespace {

using ui::qs;

// Must equal the size of mCells, because lblData checks its index against this number before it
// reads the array.
constexpr int kCells = 14;
constexpr int16_t kTypeRotarySpeed = 5;
constexpr int16_t kTypeLinearSpeed = 6;
constexpr int16_t kTypeTorque = 12;
constexpr int16_t kTypeInertia = 13;
constexpr int16_t kTypeForce = 23;
// The candidate's linear top speed is printed in this unit as it stands, whatever unit the axis's
// own speed requirement comes in.
constexpr int16_t kUnitLinearSpeedResult = 22;

// A green tick or a red cross, about 20 by 20 pixels.
QPixmap checkPicture(bool checked) { return platform::qt::mFctStatusPicture(checked, 20); }

// The formatting call also fills unitText, so it runs as its own statement before number and unit
// are joined.
std::string valueText(double value, int16_t type, int16_t unit, const std::string& unitClass) {
    std::string unitText;
    const std::string number = msFctFormatValueWithUnit(value, type, unit, unitText, unitClass);
    return number + " " + unitText;
}

// The unit class of the figures: Metric or English Engineering.
std::string unitClass() { return gnUnits == 1 ? "M" : "EE"; }

}  // namespace

// mbRotary is set in the initializer list because mSubBuild already reads it to choose the
// captions and cells.
RequirementsOverview::RequirementsOverview(bool rotary, QWidget* parent) : QFrame(parent), mbRotary(rotary) {
    setObjectName("fraOverview");
    setFrameShape(QFrame::StyledPanel);
    mSubBuild();
}

// The result is null for a number out of range and also for a cell that was not built. A linear
// overview builds 0 to 8, 12 and 13, so 9, 10 and 11 give null there.
QLabel* RequirementsOverview::lblData(int k) const {
    if (k < 0 || k >= kCells) return nullptr;
    return mCells[static_cast<std::size_t>(k)];
}

void RequirementsOverview::mSubUpdateMotorLabel(const std::string& productKey) { mMotorLabel->setText(qs(productKey)); }

// Runs once, from the constructor. Grid row 0 holds the motor label and the column headings, rows
// 1 to 3 the speed, rated and peak figures, and the rows below them the check marks and, for a
// rotary axis, the inertias.
void RequirementsOverview::mSubBuild() {
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(2, 2, 2, 2);
    mMotorLabel = new QLabel(this);
    mMotorLabel->setObjectName("lblMotor");
    grid->addWidget(mMotorLabel, 0, 0);
    auto caption = [&](int16_t id, int row, int column, bool blank, int span = 1) {
        // The texts double an ampersand for the menus; a label shows it once.
        auto* label = new QLabel(qs((blank ? " " : "") + msFctFixAmpersands(msFctGetResText(id))), this);
        label->setObjectName(QStringLiteral("vseLabel"));
        grid->addWidget(label, row, column, 1, span);
    };
    // Makes one value cell and stores it under k, which is how the other methods find it again.
    // The background must be filled automatically, or the label would not paint its white Window
    // colour.
    auto cell = [&](int k, int row, int column) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblData_%1").arg(k));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
        label->setFrameShape(QFrame::Panel);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, row, column);
        mCells[static_cast<std::size_t>(k)] = label;
        return label;
    };
    const bool rotary = mbRotary;
    caption(kTextRequiredFromMotor, 0, 1, false);
    caption(kTextAvailableFromMotor, 0, 2, false);
    caption(kTextMeetsRequirements, 0, 3, false);
    caption(kTextMotorSpeed, 1, 0, true);
    caption(rotary ? kTextMotorRatedTorque : kTextMotorRatedForce, 2, 0, true);
    caption(rotary ? kTextTotalAccelTorque : kTextTotalAccelForce, 3, 0, true);
    // The numbers run down the columns: r = 1 and c = 2 give cell 7, the rated margin, placed in
    // grid row 2, column 3.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) cell(r + 3 * c, 1 + r, 1 + c);
    // Makes a text with a check picture beside it. The frame takes cell number 12 or 13, its
    // picture index 0 or 1.
    auto markRow = [&](int16_t id, int k, int column, bool blank) {
        auto* box = new QHBoxLayout;
        // The texts double an ampersand for the menus; a label shows it once.
        auto* label = new QLabel(qs((blank ? " " : "") + msFctFixAmpersands(msFctGetResText(id))), this);
        box->addWidget(label);
        QLabel* frame = cell(k, 0, 0);
        // cell() has already put the frame into the grid. It is taken out so that only the box
        // layout places it; the label itself stays a child of this widget.
        grid->removeWidget(frame);
        frame->setFixedSize(24, 24);
        auto* image = new QLabel(frame);
        image->setObjectName(QStringLiteral("imgResult_%1").arg(k - 12));
        // A picture of 20 pixels at offset 2 leaves a border of 2 pixels in the 24 pixel frame,
        // where the frame's background colour shows.
        image->setGeometry(2, 2, 20, 20);
        mImages[static_cast<std::size_t>(k - 12)] = image;
        box->addWidget(frame);
        box->addStretch();
        // Rotary marks stand below each other in rows 4 and 5. Linear marks share row 4, in the
        // columns their callers give.
        grid->addLayout(box, 4 + (rotary ? k - 12 : 0), column);
    };
    if (rotary) {
        markRow(kTextTorqueSpeed, 12, 0, true);
        markRow(kTextPretestThermal, 13, 0, true);
        caption(kTextReflectedInertia, 4, 1, false);
        caption(kTextRotorInertia, 4, 2, false);
        caption(kTextInertiaRatio, 4, 3, false);
        // The numbers do not run from left to right here: load inertia is 10, rotor inertia 9 and
        // their ratio 11.
        cell(10, 5, 1);
        cell(9, 5, 2);
        cell(11, 5, 3);
    } else {
        markRow(kTextForceSpeed, 12, 0, false);
        markRow(kTextPretestThermal, 13, 2, false);
    }
}

// A cell that was not built is passed over, so code shared by both kinds may write the inertia
// cells without asking for the kind.
void RequirementsOverview::mSubSetCell(int k, const std::string& text) {
    if (QLabel* label = lblData(k)) label->setText(qs(text));
}

void RequirementsOverview::mSubSetCellMargin(int k, std::optional<selection::Margin> margin) {
    QLabel* label = lblData(k);
    if (label == nullptr || !margin) return;
    const selection::Rgb c = selection::MarginColor(*margin);
    QPalette palette = label->palette();
    // WindowText is the colour a label writes in, so the margin tints the figure while the cell
    // keeps its background.
    palette.setColor(QPalette::WindowText, QColor(c.R, c.G, c.B));
    label->setPalette(palette);
}

void RequirementsOverview::mSubSetImage(int i, selection::CheckImage image) {
    QLabel* label = imgResult(i);
    if (image == selection::CheckImage::None)
        label->setPixmap(QPixmap());
    else
        label->setPixmap(checkPicture(image == selection::CheckImage::Checked));
    // The state is also kept as a number on the label, where it can be read without looking at the
    // picture.
    label->setProperty("check", static_cast<int>(image));
}

// For cells 12 and 13, which both kinds have; the label is used without a null test. When not
// white, the frame takes this panel's own colour and blends in. The local palette hides the member
// function, hence the explicit this.
void RequirementsOverview::mSubSetFrameBackground(int k, bool white) {
    QLabel* label = lblData(k);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, white ? QColor(Qt::white) : this->palette().color(QPalette::Window));
    label->setPalette(palette);
}

// Writes the required column and, for a rotary axis, the load inertia. The variable unit is set
// anew by each requirement call, so every value is formatted before the next one is fetched.
void RequirementsOverview::mSubShowRequirements(int16_t n) {
    const std::string units = unitClass();
    const double f = gdMinTorqueFactor;
    int16_t unit = -1;
    if (mbRotary) {
        // A profile without motion leaves the calculation nothing to write: its demand is none.
        AxisRecord* axis = mFctFindAxis(n);
        if (axis != nullptr && mbFctIsProfileEmpty(n)) mSubResetRotaryResults(*axis);
        // The second argument is the one mFctCompareSelectedMotor passes as withRotor: here the
        // demand is worked out without a motor's rotor.
        mSubCalcRotaryRMSTorque(n, false);
        double v = mdFctGetRotaryRequirement(n, 0, unit);
        mSubSetCell(0, valueText(v, kTypeRotarySpeed, unit, "NA"));
        v = mdFctGetRotaryRequirement(n, 3, unit);
        // Rated and peak demand carry the safety factor, the speed does not: a demand of 10 with a
        // factor of 1.2 is shown as 12.
        mSubSetCell(1, valueText(v * f, kTypeTorque, unit, units));
        v = mdFctGetRotaryRequirement(n, 4, unit);
        mSubSetCell(2, valueText(v * f, kTypeTorque, unit, units));
        // An axis the check finds incomplete (a gear without its ratio) is not walked.
        if (mbFctIsRotaryAxisComplete(n)) mSubCalcMechanismChain(n);
        v = mdFctGetRotaryRequirement(n, 1, unit);
        mSubSetCell(10, valueText(v, kTypeInertia, unit, units));
    } else {
        mSubCalcLinearAxis(n);
        double v = mvFctGetLinearRequirement(n, 0, unit);
        mSubSetCell(0, valueText(v, kTypeLinearSpeed, unit, units));
        // The requirement numbers differ between the kinds: rated and peak are 2 and 3 here, but 3
        // and 4 for a rotary axis.
        v = mvFctGetLinearRequirement(n, 2, unit);
        mSubSetCell(1, valueText(v * f, kTypeForce, unit, units));
        v = mvFctGetLinearRequirement(n, 3, unit);
        mSubSetCell(2, valueText(v * f, kTypeForce, unit, units));
    }
}

// Two systems of units meet here. The candidate's demand, ratings and inertia are in basic units,
// while the requirement functions answer in the unit to be shown, so values are divided by the
// unit factor for display and multiplied by it for comparison.
void RequirementsOverview::mSubShowCandidateView(int16_t n, const selection::OverviewCandidate& found) {
    // The search's demand is that of the profile it ran for; a profile without motion demands
    // nothing of any motor.
    selection::OverviewCandidate c = found;
    // Only the local copy is changed, so the caller's candidate keeps the demand its search found.
    if (mbFctIsProfileEmpty(n)) c.RmsDemand = c.PeakDemand = 0;
    const std::string units = unitClass();
    const bool rotary = mbRotary;
    const selection::OverviewLimits limits = selection::CurrentOverviewLimits();
    int16_t speedUnit = -1, demandUnit = -1, inertiaUnit = -1;
    double speedRequired = 0, loadInertia = 0;
    const int16_t forceType = rotary ? kTypeTorque : kTypeForce;
    if (rotary) {
        speedRequired = mdFctGetRotaryRequirement(n, 0, speedUnit);
        // Called for the unit alone. The demand shown comes from the candidate, but in the unit
        // the axis's requirement uses.
        mdFctGetRotaryRequirement(n, 3, demandUnit);
        loadInertia = mdFctGetRotaryRequirement(n, 1, inertiaUnit);
        mSubSetCell(3, valueText(c.MaxSpeed, kTypeRotarySpeed, speedUnit, "NA"));
    } else {
        speedRequired = mvFctGetLinearRequirement(n, 0, speedUnit);
        mvFctGetLinearRequirement(n, 2, demandUnit);
        // Brought to the basic unit because CandidateFigures sets it against the candidate's top
        // speed.
        speedRequired *= mdFctGetBasicUnitFactor(kTypeLinearSpeed, speedUnit);
        mSubSetCell(3, valueText(c.MaxSpeed, kTypeLinearSpeed, kUnitLinearSpeedResult, units));
    }
    const double torqueFactor = mdFctGetBasicUnitFactor(forceType, demandUnit);
    // With a unit factor of 2, a basic value of 10 is written as 5.
    auto demandText = [&](double basic) { return valueText(basic / torqueFactor, forceType, demandUnit, units); };
    mSubSetCell(1, demandText(c.RmsDemand * limits.MinTorqueFactor));
    mSubSetCell(2, demandText(c.PeakDemand * limits.MinTorqueFactor));
    mSubSetCell(4, demandText(c.Rated));
    mSubSetCell(5, demandText(c.Peak));
    if (rotary) {
        mSubSetCell(9, valueText(c.Inertia / mdFctGetBasicUnitFactor(kTypeInertia, inertiaUnit), kTypeInertia,
                                 inertiaUnit, units));
        // From here on loadInertia is in basic units, like the candidate's inertia; both the gear
        // calculation and CandidateFigures take it in this form.
        loadInertia *= mdFctGetBasicUnitFactor(kTypeInertia, inertiaUnit);
    }
    if (rotary && c.GearRatio > 0) {
        // A gear motor is judged at its motor shaft: its required speed and the inertia it sees there.
        mSubSetCell(0, valueText(speedRequired * mdFctGearSpeedFactor(c.GearRatio), kTypeRotarySpeed, speedUnit, "NA"));
        mSubSetCell(10, valueText(mdFctGetLoadInertiaAtMotor(loadInertia, c.GearRatio, c.GearInertia) /
                                      mdFctGetBasicUnitFactor(kTypeInertia, inertiaUnit),
                                  kTypeInertia, inertiaUnit, units));
    }
    // The gear changed only the texts of cells 0 and 10. Speed and load go in here without it,
    // together with c, which carries the gear ratio and gear inertia.
    const selection::OverviewFigures fig = selection::CandidateFigures(c, rotary, speedRequired, loadInertia, limits);
    mSubSetCell(6, selection::PercentText(fig.Speed));
    mSubSetCellMargin(6, fig.SpeedMargin);
    mSubSetCell(7, selection::PercentText(fig.Rated));
    mSubSetCellMargin(7, fig.RatedMargin);
    mSubSetCell(8, selection::PercentText(fig.Peak));
    mSubSetCellMargin(8, fig.PeakMargin);
    if (rotary) {
        mSubSetCell(11, selection::RatioText(fig.Ratio));
        mSubSetCellMargin(11, fig.RatioMargin);
    }
    if (fig.Curve != selection::CheckImage::None) mSubSetFrameBackground(12, true);
    mSubSetImage(0, fig.Curve);
    mSubSetImage(1, fig.Pretest);
}

std::optional<RequirementsOverview::ComparisonRow> RequirementsOverview::mFctShowSelectedView(
    int16_t n, MotorModelBinding& binding, bool compare) {
    const std::string units = unitClass();
    const bool rotary = mbRotary;
    const double f = gdMinTorqueFactor;
    int16_t unit = -1;
    const int16_t forceType = rotary ? kTypeTorque : kTypeForce;
    // Replaces the results mSubShowRequirements left behind. The rotary demand now includes the
    // rotor, so cells 1 and 2 are written again from it.
    if (rotary)
        mSubCalcRotaryRMSTorque(n, true);
    else
        mSubCalcLinearRMSForce(n);
    double v = rotary ? mdFctGetRotaryResult(n, 0, unit) : mvFctGetLinearResult(n, 0, unit);
    mSubSetCell(1, valueText(v * f, forceType, unit, units));
    v = rotary ? mdFctGetRotaryResult(n, 1, unit) : mvFctGetLinearResult(n, 1, unit);
    mSubSetCell(2, valueText(v * f, forceType, unit, units));
    ParameterRecord p;
    // A motor value is shown in the unit stored with it, not in that of the requirement, and only
    // if the motor has the parameter.
    if (mbFctGetMotorParameter(n, 0, p))
        mSubSetCell(3, valueText(p.Data, rotary ? kTypeRotarySpeed : kTypeLinearSpeed, p.UnitID,
                                 rotary ? std::string("NA") : units));
    if (mbFctGetMotorParameter(n, 1, p)) mSubSetCell(4, valueText(p.Data, forceType, p.UnitID, units));
    if (mbFctGetMotorParameter(n, 2, p)) mSubSetCell(5, valueText(p.Data, forceType, p.UnitID, units));
    ParameterRecord rotor;
    const bool haveRotor = rotary && mbFctGetMotorParameter(n, 3, rotor);
    if (haveRotor) mSubSetCell(9, valueText(rotor.Data, kTypeInertia, rotor.UnitID, units));
    std::optional<ComparisonRow> row;
    // Done before the linear return below, so both kinds hand back a row for the list.
    if (compare) row = mFctCompareSelectedMotor(n, binding, true);
    if (!rotary) return row;
    // The ratio the search uses: a gear motor's at its motor shaft.
    int16_t inertiaUnit = -1;
    const double loadInUnit = mdFctGetRotaryRequirement(n, 1, inertiaUnit);
    const double inertiaFactor = mdFctGetBasicUnitFactor(kTypeInertia, inertiaUnit);
    const double load = loadInUnit * inertiaFactor;
    MotorRecord motor;
    mnFctGetMotorRecord(n, motor);
    double reflected = 0;
    // Called for reflected, the load inertia as the motor sees it, in basic units; the returned
    // ratio is not used.
    mdFctGetMotorInertiaRatio(motor, load, reflected);
    if (haveRotor) {
        // The brake counts with the rotor: a rotor of 2 and a brake of 1 make 3 as the motor's own
        // inertia.
        const auto ratio = selection::Ratio(reflected, mdFctGetMotorRecordValue(motor, kMotorParamInertia) +
                                                           mdFctGetMotorRecordValue(motor, kMotorParamBrakeInertia));
        mSubSetCell(11, selection::RatioText(ratio));
        mSubSetCellMargin(11, selection::InertiaMargin(ratio, selection::CurrentOverviewLimits()));
    }
    if (mdFctGetMotorRecordValue(motor, kMotorParamGearRatio) > 0) {
        // A gear motor is judged at its motor shaft: its required speed and the inertia it sees there.
        int16_t speedUnit = -1;
        // A required speed of 100 behind a gear of ratio 10 asks 1000 of the motor shaft.
        const double speed = mdFctGetRotaryRequirement(n, 0, speedUnit) * mFctGetMotorRecordGear(motor).Ratio;
        mSubSetCell(0, valueText(speed, kTypeRotarySpeed, speedUnit, "NA"));
        mSubSetCell(10, valueText(reflected / inertiaFactor, kTypeInertia, inertiaUnit, units));
    }
    return row;
}

// Clears only what describes a motor. The required figures in cells 0 to 2 and 10 stay, and cells
// 9 and 11 are passed over in a linear overview.
void RequirementsOverview::mSubShowEmptyView() {
    for (int k : {3, 4, 5, 9}) mSubSetCell(k, "-");
    for (int k : {6, 7, 8, 11}) mSubSetCell(k, "");
    mSubSetImage(0, selection::CheckImage::None);
    mSubSetImage(1, selection::CheckImage::None);
    mSubSetFrameBackground(12, false);
    mSubSetFrameBackground(13, false);
}

bool RequirementsOverview::mbFctRetestSelectedMotorOnce(int16_t n, MotorModelBinding& binding) {
    const AxisRecord* axis = mFctFindAxis(n);
    // The cached result counts only for the same axis, an unchanged axis record and the same
    // generation of settings. One difference leads to a full re-test.
    if (axis != nullptr && mRetest.Valid && mRetest.Generation == gnSelectionRetestGeneration &&
        mRetest.Axis.Number == n && mbFctIsAxisRecordUnchanged(*axis, mRetest.Axis)) {
        // The check records are shared by all windows and the report: this axis's result is put back.
        if (mbRotary)
            gSelectedMotorCheck = mRetest.Rotary;
        else
            gLinearSelectedMotorCheck = mRetest.Linear;
        return mRetest.Found;
    }
    auto status = [this](const QString& s) {
        if (mStatus) mStatus(s);
    };
    status(ui::text(kTextAccessingDatabases));
    // Lets the status text be painted before the re-test occupies the thread.
    QApplication::processEvents();
    // A re-test that fails is told; the record is emptied and the motor counts as not found.
    bool found = false;
    // If the re-test throws, the assignment is never reached and found stays false.
    mbFctRunWindowCommand(
        n, [&] { found = mbFctRetestSelectedMotor(mbRotary, n, binding); }, [&] { status(QString()); });
    status(QString());
    mRetest.Valid = axis != nullptr;
    // Copied after the re-test, so the record later compared is the one it left behind. A motor
    // not found is cached too and is not searched again until something changes.
    if (axis != nullptr) mRetest.Axis = *axis;
    mRetest.Generation = gnSelectionRetestGeneration;
    mRetest.Found = found;
    mRetest.Rotary = gSelectedMotorCheck;
    mRetest.Linear = gLinearSelectedMotorCheck;
    return found;
}

// Needs the re-test before all else, since marks and voltage come from the check record it fills.
// The margins are then calculated from the motor stored in the axis, so they can appear even when
// the catalog search did not find it.
std::optional<RequirementsOverview::ComparisonRow> RequirementsOverview::mFctCompareSelectedMotor(
    int16_t n, MotorModelBinding& binding, bool markMargins) {
    const bool rotary = mbRotary;
    MotorRecord motor;
    mnFctGetMotorRecord(n, motor);
    const bool found = mbFctRetestSelectedMotorOnce(n, binding);
    mSubSetFrameBackground(12, false);
    mSubSetFrameBackground(13, false);
    selection::OverviewCandidate record;
    std::string voltage = "N/A";
    if (found) {
        if (rotary) {
            // front() relies on a successful re-test leaving at least one record in the vector.
            record = selection::OverviewValuesOf(gSelectedMotorCheck.front());
            voltage = selection::ComparisonVoltageText(gSelectedMotorCheck.front());
        } else {
            record = selection::OverviewValuesOf(gLinearSelectedMotorCheck.front());
            voltage = selection::ComparisonVoltageText(gLinearSelectedMotorCheck.front());
        }
        const selection::CheckImage curve =
            selection::CurveImage(record.PeakCurveFound, record.ContCurveFound, record.PeakCurveOk, record.ContCurveOk);
        if (curve != selection::CheckImage::None) mSubSetFrameBackground(12, true);
        mSubSetImage(0, curve);
        // A motor the model never tests has no pretest and thermal mark, as in the candidate view.
        mSubSetImage(1, selection::PretestImage(rotary, record.MotorType, record.PretestOk, record.ThermalOk));
    }
    selection::CompareInputs in;
    in.Rotary = rotary;
    in.Found = found;
    in.MaxTorqueFactor = gdMaxTorqueFactor;
    in.PeakCurveFound = record.PeakCurveFound;
    in.ContCurveFound = record.ContCurveFound;
    in.OverallPass = record.Passed;
    if (rotary && !mbFctIsRotaryAxisComplete(n)) {
        // An incomplete axis (a gear without its ratio) has no margins to show.
    } else if (rotary) {
        // A rotor value of 0 counts as unknown; demand, margins and status are then all taken
        // without a rotor, so that they agree.
        const bool withRotor = motor.Parameters[3].Data != 0;
        mSubCalcRotaryRMSTorque(n, withRotor);
        in.Speed = mdFctGetRotaryMotorMargins(n, motor, 2, withRotor);
        in.Rated = mdFctGetRotaryMotorMargins(n, motor, 3, withRotor);
        in.Peak = mdFctGetRotaryMotorMargins(n, motor, 4, withRotor);
        in.TorqueStatus = mnFctGetRotaryMotorStatus(n, motor, 3, withRotor);
        in.InertiaStatus = mnFctGetRotaryMotorStatus(n, motor, 5, withRotor);
    } else {
        mSubCalcLinearRMSForce(n);
        // A margin over no demand (a profile without motion) is none, as in the candidate view.
        const auto margin = [&](int16_t kind, int16_t requirement) -> std::optional<double> {
            const double percent = mdFctGetLinearMotorMargins(n, motor, kind, false);
            int16_t unit = -1;
            // The requirement is tested against exactly 0, and the empty margin then goes through
            // the same text and rating functions as any other.
            if (mvFctGetLinearRequirement(n, requirement, unit) == 0) return std::nullopt;
            return percent;
        };
        in.Speed = margin(1, 0);
        in.Rated = margin(2, 2);
        in.Peak = margin(3, 3);
        in.TorqueStatus = mnFctGetLinearMotorStatus(n, motor, 2);
    }
    const selection::CompareOutcome out = selection::EvaluateComparison(in);
    mSubSetCell(6, selection::PercentText(in.Speed));
    mSubSetCell(7, selection::PercentText(in.Rated));
    mSubSetCell(8, selection::PercentText(in.Peak));
    // Without markMargins the percentages and check pictures are already updated, but colours and
    // the list row are left alone.
    if (!markMargins) return std::nullopt;
    mSubSetCellMargin(6, out.Speed);
    mSubSetCellMargin(7, out.Rated);
    mSubSetCellMargin(8, out.Peak);
    std::string mark;
    switch (out.Mark) {
        case selection::CompareMark::Ok: mark = msFctGetResText(kTextOkButton); break;
        case selection::CompareMark::Failed: mark = msFctGetResText(kTextMarkFailed); break;
        case selection::CompareMark::TorqueQuery: mark = msFctGetResText(kTextMarkTorqueQuery); break;
        case selection::CompareMark::GearboxQuery: mark = msFctGetResText(kTextGearbox) + " ?"; break;
        case selection::CompareMark::ForceQuery: mark = msFctGetResText(kTextMarkForceQuery); break;
        case selection::CompareMark::NotFound: mark = msFctGetResText(kTextMarkNotFound); break;
    }
    return ComparisonRow{mark, motor.MotorProductKey, motor.Drive, voltage};
}
