#pragma once
// The supply and ambient settings of a selection window (fraServo): the product-status boxes,
// the power-supply list, the user-defined supply with its voltage and AC/DC options, and the
// ambient temperature. Each commit clamps what the boxes show and stores it into the axis the
// window serves.
#include <QGroupBox>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct SupplyChoice;

class SupplySettings : public QGroupBox {
    Q_OBJECT
public:
    explicit SupplySettings(QWidget* parent);

    // The axis the commits store into, and where Enter in a box moves the focus.
    void setAxis(std::function<int16_t()> axis) { mAxis = std::move(axis); }
    void setAfterEnterFocus(std::function<QWidget*()> next) { mAfterEnter = std::move(next); }

    QCheckBox* chkPriority(int i) const { return mPriority[static_cast<std::size_t>(i)]; }
    QLabel* lblPowerSupply() const { return mPowerSupplyLabel; }
    QComboBox* cboPowerSupply() const { return mPowerSupply; }
    QCheckBox* chkUserDefined() const { return mUserDefined; }
    QRadioButton* optPower(int i) const { return mPower[static_cast<std::size_t>(i)]; }
    QLineEdit* txtVoltage() const { return mVoltage; }
    QLabel* lblAmbTemp() const { return mAmbTempLabel; }
    QLineEdit* txtAmbTemp() const { return mAmbTemp; }

    void mSubSetCaptions();
    // The values of a window just loaded: no user-defined supply, 230 V AC, no temperature.
    void mSubReset();
    // The first activation: the axis's supply and temperature, the unset ones set to 230 V and
    // 25 degrees C and stored.
    void mSubRestoreFromAxis(int16_t n);
    // What the controls show, as the motor model binding reads it.
    void mSubReadSupply(SupplyChoice& supply, std::string& ambientText) const;
    double mdFctGetAmbTemp() const;
    // The enabled states of the supply and ambient controls, saved and restored.
    std::array<bool, 8> mFctSupplyControlStates() const;
    void mSubSetSupplyControlStates(const std::array<bool, 8>& states);
    void mSubSetSupplyControlsEnabled(bool enabled);

signals:
    // The ambient box held no number: the axis kept its temperature.
    void ambientRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cboPowerSupply_Click();
    void chkUserDefined_Click();
    void optPower_Click(int index);
    void mSubCommitVoltageBox(bool enter);
    void mSubCommitAmbientBox(bool enter);
    void mSubMoveFocusOn();
    int16_t axis() const { return mAxis ? mAxis() : int16_t{0}; }

    std::function<int16_t()> mAxis;
    std::function<QWidget*()> mAfterEnter;
    // The supply list's choice is stored once the axis's own choice is shown.
    bool mbStoresSupplyIndex = false;
    std::array<QCheckBox*, 2> mPriority{};
    QLabel* mPowerSupplyLabel = nullptr;
    QComboBox* mPowerSupply = nullptr;
    QCheckBox* mUserDefined = nullptr;
    QLineEdit* mVoltage = nullptr;
    std::array<QRadioButton*, 2> mPower{};
    QLabel* mAmbTempLabel = nullptr;
    QLineEdit* mAmbTemp = nullptr;
};
