#pragma once
// The pick motor dialogs: catalog, manufacturer, product family and product key chosen from top
// to bottom; Okay (or a double-click on a key) makes the choice the dialog's pick, Cancel and
// the close box pick nothing. frmPickMotor offers the rotary
// catalogs of the serving axis's motor-type choice, frmPickLinearMotor the linear catalog.
#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

#include "selection/logic/pick_cascade.h"
#include "windows/motor_pick.h"

class QComboBox;
class QLabel;
class QPixmap;
class QListWidget;
class QPushButton;

class PickMotorDialog : public QDialog {
    Q_OBJECT
public:
    PickMotorDialog(bool rotary, int16_t motorTypeIndex, QWidget* parent, selection::PickSource source);

    QComboBox* cboDatabase() const { return mDatabase; }
    QComboBox* cboManufacturer() const { return mManufacturer; }
    QComboBox* cboProductFamily() const { return mFamily; }
    QListWidget* lstMotors() const { return mMotors; }
    QPushButton* cmdCommand(int i) const { return mCommand[static_cast<std::size_t>(i)]; }
    void cmdCommand_Click(int index);
    // The main window's logo, shown beside the buttons.
    void mSubSetLogo(const QPixmap& logo);
    // The motor picked by Okay; nothing before Okay or when no product key was chosen.
    const std::optional<MotorPick>& mFctPick() const { return mPick; }

private:
    // The four lists from the cascade's choices, top to bottom, their change events ignored.
    void mSubFillLists();
    // One list each; the three functions tell whether their list has entries.
    void mSubFillDatabases();
    bool mbFctFillManufacturers();
    bool mbFctFillProductFamilies();
    bool mbFctFillProductKeys();

    selection::PickCascade mCascade;
    std::optional<MotorPick> mPick;
    bool mbFilling = false;
    QComboBox* mDatabase = nullptr;
    QComboBox* mManufacturer = nullptr;
    QComboBox* mFamily = nullptr;
    QListWidget* mMotors = nullptr;
    std::array<QPushButton*, 2> mCommand{};
    QLabel* mLogo = nullptr;
};

class frmPickMotor : public PickMotorDialog {
    Q_OBJECT
public:
    // motorTypeIndex: the serving selection window's motor-type list index.
    frmPickMotor(int16_t motorTypeIndex, QWidget* parent = nullptr,
                 selection::PickSource source = selection::CatalogPickSource())
        : PickMotorDialog(true, motorTypeIndex, parent, std::move(source)) {}
};

class frmPickLinearMotor : public PickMotorDialog {
    Q_OBJECT
public:
    explicit frmPickLinearMotor(QWidget* parent = nullptr,
                                selection::PickSource source = selection::CatalogPickSource())
        : PickMotorDialog(false, 0, parent, std::move(source)) {}
};
