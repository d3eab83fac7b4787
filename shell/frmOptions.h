#pragma once
// The options dialog: display and behaviour switches, safety factors and warning thresholds,
// and the report's colours and font size, edited in memory. Okay checks the safety factors,
// copies every value into its option global and pushes the bars and the rotary selection
// windows' requirements overviews; Cancel keeps every global.
#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Who opens the dialog: 0 the main window's File menu, 1 a rotary axis window, 2 a linear one.
extern int16_t gnOptionsOpenedFrom;
// The colour choice: starts from colour (RGB as r + 256 g + 65536 b) and leaves the chosen one
// there; false when cancelled. Empty: Qt's colour dialog.
extern std::function<bool(int32_t& colour)> gfnChooseColor;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // onApplied runs after Okay has copied the values (the main window's bars and layout); logo is
    // the picture in the lower corner.
    explicit frmOptions(std::function<void()> onApplied = {}, QWidget* parent = nullptr,
                        const QPixmap& logo = QPixmap());

    // The rotary and linear selection windows of every taken slot rebuild their requirements
    // overviews.
    static void mSubUpdateAllReqOverviewTables();

    // 0 Okay, 1 Cancel, 2 the safety factors' defaults.
    void cmdCommand_Click(int index);
    // 0 back colour, 1 text colour, 2 the report's defaults.
    void cmdReport_Click(int index);

    QTabWidget* tabMain() const { return mtabMain; }
    QCheckBox* chkOptions(int i) const { return mchkOptions[static_cast<std::size_t>(i)]; }
    QLineEdit* txtData(int i) const { return mtxtData[static_cast<std::size_t>(i)]; }
    QLabel* lblData(int i) const { return mlblData[static_cast<std::size_t>(i)]; }
    QPushButton* cmdCommand(int i) const { return mcmdCommand[static_cast<std::size_t>(i)]; }
    QPushButton* cmdReport(int i) const { return mcmdReport[static_cast<std::size_t>(i)]; }
    QComboBox* cboFontSize() const { return mcboFontSize; }
    QPlainTextEdit* txtSample() const { return mtxtSample; }
    int32_t sampleBackColor() const { return mnBackColor; }
    int32_t sampleTextColor() const { return mnTextColor; }
    double sampleFontSize() const { return mdFontSize; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    bool Form_KeyDown(int key);
    void mSubSetColorScheme();
    void mSubSetOptionsCaptions();
    bool mbFctValidateSafetyFactors();
    void cboFontSize_Click();
    void txtData_LostFocus(int index);
    // Moves the focus to box target unless it is disabled, then validates.
    void mSubMoveFocus(int target);
    void mSubSetSample(int32_t back, int32_t text, double size);

    std::function<void()> mOnApplied;
    QTabWidget* mtabMain = nullptr;
    std::array<QCheckBox*, 5> mchkOptions{};
    std::array<QLineEdit*, 7> mtxtData{};
    std::array<QLabel*, 7> mlblData{};
    std::array<QPushButton*, 3> mcmdCommand{};
    std::array<QPushButton*, 3> mcmdReport{};
    QLabel* mlblFontSize = nullptr;
    QLabel* mlblHelp = nullptr;
    QLabel* mimgLogo = nullptr;
    QComboBox* mcboFontSize = nullptr;
    QPlainTextEdit* mtxtSample = nullptr;
    int32_t mnBackColor = 16777215;
    int32_t mnTextColor = 0;
    double mdFontSize = 10;
};
