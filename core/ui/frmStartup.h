#pragma once
// The splash window: product picture, version, notices, Okay and a bar that fills in about
// five seconds. Its Okay ends the main window's start-up wait.
#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

class frmStartup : public QDialog {
    Q_OBJECT
public:
    explicit frmStartup(QWidget* parent = nullptr);

    // Tick of the window's timer: the bar grows by one of 23 steps; full bar or Okay stops it.
    void tmrSystem_Timer();
    // Okay: ends the start-up wait and switches the main window's start-up timer off.
    void cmdOkay_Click();

    QLabel* lblVersion() const { return mlblVersion; }
    QLabel* lblCopyright() const { return mlblCopyright; }
    QLabel* lblProgress() const { return mlblProgress; }
    QPushButton* cmdOkay() const { return mcmdOkay; }
    QTimer* tmrSystem() const { return mtmrSystem; }
    // Width of the bar in twips.
    int16_t nProgressWidth() const { return mnProgressWidth; }

protected:
    void reject() override;  // Escape does not close the window

private:
    void setProgressWidth(int16_t twips);

    QLabel* mimgBackground = nullptr;
    QLabel* mlblVersion = nullptr;
    QLabel* mlblCopyright = nullptr;
    QLabel* mlblProgress = nullptr;
    QPushButton* mcmdOkay = nullptr;
    QTimer* mtmrSystem = nullptr;
    int16_t mnFullWidth = 0;
    int16_t mnStep = 0;
    bool mbOkay = false;
    int16_t mnProgressWidth = 0;
};

// The one splash window of a start: created and shown modeless, unloaded by the main window
// at the end of its load.
void mSubShowStartupWindow();
void mSubUnloadStartupWindow();
// The shown splash window, or nullptr.
frmStartup* mfrmFctStartupWindow();
