/*
 * Builds the supply and ambient controls and moves their values between the boxes and the axis
 * data. The axis number is asked from the mAxis callback at each commit. Edits reach the axis
 * through the click handlers and through eventFilter, which commits a text box on Enter or when it
 * loses the focus. The list's choice is stored only after mSubRestoreFromAxis has run, because
 * mbStoresSupplyIndex is false until then, and mSubReset makes it false again.
 */
#include "selection/supply_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "calc/axis_data.h"
#include "catalog/motor_model_binding.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "selection/logic/selection_rules.h"

namespace {
using ui::qs;
using ui::text;
std::string ss(const QString& s) { return s.toStdString(); }
}  // namespace

SupplySettings::SupplySettings(QWidget* parent) : QGroupBox(parent) {
    setObjectName("fraServo");
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        mPriority[static_cast<std::size_t>(i)] = new QCheckBox(this);
        mPriority[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("chkPriority%1").arg(i));
        layout->addWidget(mPriority[static_cast<std::size_t>(i)]);
    }
    mPowerSupplyLabel = new QLabel(this);
    mPowerSupplyLabel->setObjectName("lblPowerSupply");
    layout->addWidget(mPowerSupplyLabel);
    mPowerSupply = new QComboBox(this);
    mPowerSupply->setObjectName("cboPowerSupply");
    layout->addWidget(mPowerSupply);
    mUserDefined = new QCheckBox(this);
    mUserDefined->setObjectName("chkUserDefined");
    layout->addWidget(mUserDefined);
    auto* voltageRow = new QHBoxLayout;
    mVoltage = new QLineEdit(this);
    mVoltage->setObjectName("txtVoltage");
    mVoltage->setMaximumWidth(70);
    voltageRow->addWidget(mVoltage);
    // The group keeps AC and DC exclusive. Id 0 is AC and id 1 is DC, the same numbers
    // optPower_Click stores in the axis.
    auto* powerGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        mPower[static_cast<std::size_t>(i)] = new QRadioButton(this);
        mPower[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optPower%1").arg(i));
        powerGroup->addButton(mPower[static_cast<std::size_t>(i)], i);
        voltageRow->addWidget(mPower[static_cast<std::size_t>(i)]);
    }
    voltageRow->addStretch();
    layout->addLayout(voltageRow);
    mAmbTempLabel = new QLabel(this);
    mAmbTempLabel->setObjectName("lblAmbTemp");
    layout->addWidget(mAmbTempLabel);
    mAmbTemp = new QLineEdit(this);
    mAmbTemp->setObjectName("txtAmbTemp");
    mAmbTemp->setMaximumWidth(70);
    layout->addWidget(mAmbTemp);

    // The list is filled before its signal is connected, because the first item added becomes the
    // current one and would call the handler.
    for (const char* s : kPowerSupplyList) mPowerSupply->addItem(QString::fromLatin1(s));
    connect(mPowerSupply, &QComboBox::currentIndexChanged, this, [this](int) { cboPowerSupply_Click(); });
    connect(mUserDefined, &QCheckBox::toggled, this, [this](bool) { chkUserDefined_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(mPower[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the option toggles both buttons; handling just the one switched on stores
            // the change once.
            if (on) optPower_Click(i);
        });
    mVoltage->installEventFilter(this);
    mAmbTemp->installEventFilter(this);
}

void SupplySettings::mSubSetCaptions() {
    setTitle(text(kTextServoSettings));
    mPriority[0]->setText(text(kTextFeaturedProducts));
    mPriority[1]->setText(text(kTextActiveProducts));
    mPower[0]->setText(text(kTextVac));
    mPower[1]->setText(text(kTextVdc));
    mUserDefined->setText(text(kTextUserDefined));
    mPowerSupplyLabel->setText(text(kTextPowerSource));
    mAmbTempLabel->setText(text(kTextMotorAmbientTemperature));
}

void SupplySettings::mSubReset() {
    mbStoresSupplyIndex = false;
    {
        // With signals blocked, the reset values do not reach the axis through the click handlers.
        // The enabled states that chkUserDefined_Click would set are therefore set by hand after
        // this block.
        const QSignalBlocker b0(mUserDefined), b1(mPower[0]), b2(mPower[1]), b3(mPriority[0]), b4(mPriority[1]);
        mUserDefined->setChecked(false);
        // Checking AC also unchecks DC through the button group.
        mPower[0]->setChecked(true);
        mVoltage->setText(QStringLiteral("230"));
        mAmbTemp->clear();
        mPriority[0]->setChecked(true);
        mPriority[1]->setChecked(false);
    }
    mVoltage->setEnabled(false);
    mPower[0]->setEnabled(false);
    mPower[1]->setEnabled(false);
    mPowerSupply->setEnabled(true);
    mPowerSupplyLabel->setEnabled(true);
}

void SupplySettings::mSubRestoreFromAxis(int16_t n) {
    {
        // Clearing and refilling moves the current index to -1 and then 0. On a second restore the
        // handler already stores, and unblocked it would write those over the axis's own choice.
        const QSignalBlocker block(mPowerSupply);
        mPowerSupply->clear();
        for (const char* s : kPowerSupplyList) mPowerSupply->addItem(QString::fromLatin1(s));
    }
    const int16_t index = mnFctGetVoltageIndex(n);
    // A stored index outside the list, such as -1, falls back to the first entry.
    mPowerSupply->setCurrentIndex(index >= 0 && index < mPowerSupply->count() ? index : 0);
    // An ambient temperature is a number, 0 °C included; an unset one is no number.
    const double ambient = mvFctGetAmbientTemperature(n);
    if (!std::isfinite(ambient)) {
        mAmbTemp->setText(QStringLiteral("25"));
        mSubSetAmbientTemperature(n, selection::kDefaultAmbientTemperature);
    } else {
        mAmbTemp->setText(qs(msFctFormatNumber(ambient)));
    }
    if (mnFctGetOptPowerIndex(n) != 0)
        mPower[1]->setChecked(true);
    else
        mPower[0]->setChecked(true);
    const double voltage = mdFctGetDriveVoltage(n);
    // Zero stands for a voltage never set, so the default is both shown and stored.
    if (voltage == 0) {
        mVoltage->setText(QStringLiteral("230"));
        mSubSetDriveVoltage(n, selection::kDefaultDriveVoltage);
    } else {
        mVoltage->setText(qs(msFctFormatNumber(voltage)));
    }
    // chkUserDefined_Click has to run whichever way this goes, because it decides which controls
    // are enabled. setChecked reaches it only when the value changes.
    const bool userDefined = mnFctGetChkUserDefinedValue(n) != 0;
    if (mUserDefined->isChecked() == userDefined)
        chkUserDefined_Click();  // the box keeps its value: its handling runs all the same
    else
        mUserDefined->setChecked(userDefined);
    mbStoresSupplyIndex = true;
}

void SupplySettings::mSubReadSupply(SupplyChoice& s, std::string& ambientText) const {
    s.PowerSupplyIndex = static_cast<int16_t>(mPowerSupply->currentIndex());
    s.UserDefined = mUserDefined->isChecked();
    // Only the AC option is read; DC is the case where it is off.
    s.Alternating = mPower[0]->isChecked();
    s.VoltageText = ss(mVoltage->text());
    ambientText = ss(mAmbTemp->text());
}

// Parses the text as it stands, so an edit that is not committed yet counts here although the axis
// still has the old value.
double SupplySettings::mdFctGetAmbTemp() const { return mdFctVal(ss(mAmbTemp->text())); }

void SupplySettings::cboPowerSupply_Click() {
    if (!mbStoresSupplyIndex) return;
    mSubSetVoltageIndex(axis(), static_cast<int16_t>(mPowerSupply->currentIndex()));
}

void SupplySettings::chkUserDefined_Click() {
    const bool checked = mUserDefined->isChecked();
    mVoltage->setEnabled(checked);
    mPower[0]->setEnabled(checked);
    mPower[1]->setEnabled(checked);
    mPowerSupply->setEnabled(!checked);
    mPowerSupplyLabel->setEnabled(!checked);
    // The option that is set is the kind stored (a DC supply reopens as DC).
    if (checked) optPower_Click(mPower[1]->isChecked() ? 1 : 0);
    // Switching the box off changes just this flag; the axis keeps the voltage and the AC/DC
    // option stored before.
    mSubSetChkUserDefinedValue(axis(), checked ? 1 : 0);
}

void SupplySettings::optPower_Click(int index) {
    // Without a user-defined supply the option is display only, and neither the voltage nor the
    // option is stored.
    if (!mUserDefined->isChecked()) return;
    // The clamped text goes into the box first and is then read back for storing, so that box and
    // axis agree.
    mVoltage->setText(qs(selection::msFctClampSupplyVoltage(ss(mVoltage->text()), mPower[0]->isChecked())));
    mSubSetOptPowerIndex(axis(), static_cast<int16_t>(index));
    mSubSetDriveVoltage(axis(), mdFctVal(ss(mVoltage->text())));
}

void SupplySettings::mSubCommitVoltageBox(bool enter) {
    // Every commit clamps the box to the range of the option set.
    mVoltage->setText(qs(selection::msFctClampSupplyVoltage(ss(mVoltage->text()), mPower[0]->isChecked())));
    mSubSetDriveVoltage(axis(), mdFctVal(ss(mVoltage->text())));
    // Only Enter moves the focus on; when the box loses the focus, the next control has already
    // been chosen.
    if (enter) mSubMoveFocusOn();
}

void SupplySettings::mSubCommitAmbientBox(bool enter) {
    double value = 0;
    if (!selection::mbFctReadAmbientTemperature(ss(mAmbTemp->text()), value)) {
        // No number: the axis keeps its temperature and the box shows it again.
        mAmbTemp->setText(qs(msFctFormatNumber(mvFctGetAmbientTemperature(axis()))));
        // Emitted after the box shows the kept temperature again. The return skips the focus move,
        // so Enter leaves the user in the box for another try.
        emit ambientRefused();
        return;
    }
    mAmbTemp->setText(qs(msFctFormatNumber(value)));
    mSubSetAmbientTemperature(axis(), value);
    if (enter) mSubMoveFocusOn();
}

void SupplySettings::mSubMoveFocusOn() {
    // Without a callback, or when it names no widget, the focus stays where it is.
    if (QWidget* next = mAfterEnter ? mAfterEnter() : nullptr) next->setFocus();
}

// The order of the eight values is shared with mSubSetSupplyControlStates: a control added or
// moved here has to change in the same place there.
std::array<bool, 8> SupplySettings::mFctSupplyControlStates() const {
    return {mPowerSupply->isEnabled(), mPowerSupplyLabel->isEnabled(), mAmbTempLabel->isEnabled(),
            mAmbTemp->isEnabled(),     mUserDefined->isEnabled(),      mVoltage->isEnabled(),
            mPower[0]->isEnabled(),    mPower[1]->isEnabled()};
}

void SupplySettings::mSubSetSupplyControlStates(const std::array<bool, 8>& s) {
    QWidget* controls[] = {mPowerSupply, mPowerSupplyLabel, mAmbTempLabel, mAmbTemp,
                           mUserDefined, mVoltage,          mPower[0],     mPower[1]};
    for (std::size_t i = 0; i < s.size(); ++i) controls[i]->setEnabled(s[i]);
}

void SupplySettings::mSubSetSupplyControlsEnabled(bool enabled) {
    // The empty braces give eight false values, so all supply and ambient controls go off.
    // Enabling does not touch them, because which of them may be on depends on the user-defined
    // box; states saved with mFctSupplyControlStates can be put back instead.
    if (!enabled) mSubSetSupplyControlStates({});
    mPriority[0]->setEnabled(enabled);
    mPriority[1]->setEnabled(enabled);
}

bool SupplySettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mVoltage && watched != mAmbTemp) return QGroupBox::eventFilter(watched, event);
    auto commit = [&](bool enter) {
        if (watched == mVoltage)
            mSubCommitVoltageBox(enter);
        else
            mSubCommitAmbientBox(enter);
    };
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commit(true);
            // The key press ends here and does not travel on to the line edit or its window. If
            // the commit moved the focus, the FocusOut that follows commits the already settled
            // text once more.
            return true;
        }
    } else if (type == QEvent::FocusOut) {
        commit(false);
    } else if (type == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        // Queued, because the mouse press that gives the focus is handled afterwards and would
        // clear a selection made now. With the box as context, the call is dropped if the box is
        // gone by then.
        QMetaObject::invokeMethod(
            box, [box] { box->selectAll(); }, Qt::QueuedConnection);
    }
    return QGroupBox::eventFilter(watched, event);
}
