#pragma once
// The technology choice of a new axis: rotary or linear motor, or Cancel. The answer is left in
// gnMotorTechnology.
#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

// 1 rotary, 2 linear, 0 cancelled; the New Axis command sets 0 before it shows the dialog.
extern int16_t gnMotorTechnology;

class frmMotorTechnologySelection : public QDialog {
    Q_OBJECT
public:
    explicit frmMotorTechnologySelection(QWidget* parent = nullptr);

    // Button 0 Rotary, 1 Linear, 2 Cancel: records the answer and closes the dialog.
    void cmdCommand_Click(int index);

    QPushButton* cmdCommand(int index) const { return mcmdCommand[static_cast<std::size_t>(index)]; }
    QLabel* lblMessage() const { return mlblMessage; }

private:
    void Form_Load();

    QLabel* mlblMessage = nullptr;
    std::array<QPushButton*, 3> mcmdCommand{};
};
