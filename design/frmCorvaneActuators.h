#pragma once
// The linear actuator picker: one tab per family of the actuator list, up to six selectors
// narrowing the family's parts, three inputs and the inertia display. Okay hands the part to
// the chain editor as a type-67 element in the mechanism clipboard, answers with the load it
// brings (answer()) and saves the choices in the axis; opened to edit the actuator, it shows
// the saved choices again.
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "design/picker_answers.h"
#include "design/pickers/actuator_catalog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;
class QToolBar;

class frmCorvaneActuators : public QDialog {
    Q_OBJECT
public:
    explicit frmCorvaneActuators(QWidget* parent = nullptr);

    QString Tag() const { return msTag; }
    void setTag(const QString& tag) { msTag = tag; }
    // Before the window shows: it shows the choices saved in the axis (the Edit tool).
    void setRestoreChoices(bool bRestore) { mbRestoreChoices = bRestore; }
    // Okay's answer; empty until Okay took a part.
    const std::optional<ActuatorPick>& answer() const { return mAnswer; }
    // False when the actuator list could not be read: the window closes at once.
    bool loaded() const { return mbLoaded; }

    QTabBar* tabMain = nullptr;
    std::array<QLabel*, kMaxActuatorSelectors> lblSel{};
    std::array<QComboBox*, kMaxActuatorSelectors> cboSel{};
    QTableWidget* vsfTable = nullptr;
    QLineEdit* txtLoadInput = nullptr;
    QLineEdit* txtThrustForce = nullptr;
    QLineEdit* txtAngle = nullptr;
    QLineEdit* txtInertia = nullptr;
    QToolBar* ActiveBar1 = nullptr;
    QAction* tool(const QString& key) const;
    const std::vector<ActuatorFileRecord>& families() const { return gActuatorFiles; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mSubReadActuatorFamilies();
    void mSubReadParameterFields(int16_t tab);
    void mSubFillActuatorTable(int16_t tab);
    // False when the part was refused for a damaged catalog value (the message has said which).
    bool mSubReadActuatorData(const std::string& partNumber, MechanismRecord& element);
    void mSubStoreActuatorElement(const MechanismRecord& element);
    void mSubRefreshInertia();
    void mSubCleanInput(QLineEdit* input);
    void mSubOkay();
    void mSubReport(const PickerFailure& failure);
    std::string msCurrentPart() const;
    int16_t mnAxisNumber() const;

    QString msTag;
    bool mbRestoreChoices = false;
    std::optional<ActuatorPick> mAnswer;
    bool mbLoaded = false;
    bool mbActivated = false;
    bool mbSwitching = false;
    std::vector<ActuatorFileRecord> gActuatorFiles;
    std::vector<ActuatorFieldRecord> gActuatorFields;
    std::vector<ActuatorGridFieldRecord> gActuatorGridFields;
    std::vector<std::vector<std::string>> mRows;
};
