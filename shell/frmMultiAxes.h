#pragma once
// The stacking dialog: which axes stand on one another (base axis and up to four moving axes)
// and their weights. Okay checks the assignment, stores it in the stacking values and makes the
// load of every carrying axis the weight of the axes above it.
#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>

#include "calc/stacking.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Takes a deleted axis out of the stack: the axes above it move down one position and the
// carriers below it carry only what is still above them (a stack of fewer than two axes is
// removed). Nothing happens for an axis that is not in the stack.
void mSubRemoveAxisFromStack(int16_t number);

class frmMultiAxes : public QDialog {
    Q_OBJECT
public:
    // logo: the picture in the lower corner (the main window's).
    explicit frmMultiAxes(QWidget* parent = nullptr, const QPixmap& logo = QPixmap());
    ~frmMultiAxes() override;

    // 0 Okay, 1 Cancel.
    void cmdCommand_Click(int index);
    // 0 Default (own weights), 1 Reset (every row "Not Selected").
    void cmdReset_Click(int index);

    QComboBox* cboAxisTitle(int k) const { return mcboAxisTitle[static_cast<std::size_t>(k)]; }
    QLineEdit* txtWeight(int k) const { return mtxtWeight[static_cast<std::size_t>(k)]; }
    QLabel* lblAxisName(int k) const { return mlblAxisName[static_cast<std::size_t>(k)]; }
    QLabel* lblWeightUnit(int k) const { return mlblWeightUnit[static_cast<std::size_t>(k)]; }
    QPushButton* cmdCommand(int i) const { return mcmdCommand[static_cast<std::size_t>(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();
    void mSubApplyStacking();
    // The axis number that row k's list names; 0 for none.
    int16_t mnFctRowAxis(int k) const;
    void mSubNormalise(int k);

    int16_t mnUnit = -1;
    int16_t mnAxisCount = 0;
    int16_t mnSavedNumberOfAxes = 0;
    std::array<double, kStackingPositions> mdSavedAxisWeight{};
    std::array<int16_t, kStackingPositions> mnSavedCboIndex{};
    bool mbUnloaded = false;
    std::array<QComboBox*, kStackingPositions> mcboAxisTitle{};
    std::array<QLineEdit*, kStackingPositions> mtxtWeight{};
    std::array<QLabel*, kStackingPositions> mlblAxisName{};
    std::array<QLabel*, kStackingPositions> mlblWeightUnit{};
    std::array<QPushButton*, 2> mcmdCommand{};
    std::array<QPushButton*, 2> mcmdReset{};
    QLabel* mimgLogo = nullptr;
};
