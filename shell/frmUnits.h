#pragma once
// The units dialog: the unit system and the unit of every quantity, three rotary ones for both
// systems and eight for each system. Okay stores the choices, reloads the parameter catalogue
// and, when the system changed, converts every axis and refreshes its windows.
#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmUnits : public QDialog {
    Q_OBJECT
public:
    // onReloadFailed runs when the parameter catalogue cannot be reloaded after Okay (the main
    // window offers to save the application and ends the program).
    // logo: the picture in the lower corner (the main window's).
    explicit frmUnits(std::function<void()> onReloadFailed = {}, QWidget* parent = nullptr,
                      const QPixmap& logo = QPixmap());

    // 0 Okay, 1 Cancel, 2 Default.
    void cmdCommand_Click(int index);
    void cboUnit_Click();

    QComboBox* cboUnit() const { return mcboUnit; }
    QComboBox* cboGeneralUnits(int i) const { return mcboGeneral[static_cast<std::size_t>(i)]; }
    QComboBox* cboUSUnits(int i) const { return mcboUS[static_cast<std::size_t>(i)]; }
    QComboBox* cboMetricUnits(int i) const { return mcboMetric[static_cast<std::size_t>(i)]; }
    QTabWidget* tabMain() const { return mtabMain; }
    QPushButton* cmdCommand(int i) const { return mcmdCommand[static_cast<std::size_t>(i)]; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();
    bool Form_KeyDown(int key);
    void mSubFillUnitCombos();
    void mSubSetUnitsCaptions();
    void mSubSetDefaultUnits();
    void mSubStoreUnitChoices();
    void mSubSetColorScheme();
    // The 19 unit lists in the order general, English engineering, metric.
    QComboBox* unitList(int row) const;

    std::function<void()> mOnReloadFailed;
    bool mbFormLoading = true;
    QComboBox* mcboUnit = nullptr;
    std::array<QComboBox*, 3> mcboGeneral{};
    std::array<QComboBox*, 8> mcboUS{};
    std::array<QComboBox*, 8> mcboMetric{};
    QLabel* mlblSelectedUnit = nullptr;
    std::array<QLabel*, 3> mlblGeneral{};
    std::array<QLabel*, 8> mlblUS{};
    std::array<QLabel*, 8> mlblMetric{};
    QLabel* mlblHelp = nullptr;
    QLabel* mimgLogo = nullptr;
    QTabWidget* mtabMain = nullptr;
    std::array<QPushButton*, 3> mcmdCommand{};
};
