#pragma once
// The about box: program version, disclaimer, legal notice, the versions of the three rotary
// catalogs and of the motor model library.
#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion() const { return mlblVersion; }
    QLabel* lblDisclaimer() const { return mlblDisclaimer; }
    QLabel* lblStatement() const { return mlblStatement; }
    QLabel* lblDBVersion(int index) const { return mlblDBVersion[static_cast<std::size_t>(index)]; }
    QPushButton* cmdOkay() const { return mcmdOkay; }

private:
    void Form_Load();

    QLabel* mlblVersion = nullptr;
    QLabel* mlblDisclaimer = nullptr;
    QLabel* mlblStatement = nullptr;
    std::array<QLabel*, 4> mlblDBVersion{};
    QPushButton* mcmdOkay = nullptr;
};
