#pragma once
// The axis analysis: whether the axis it is handed is completely described and how its motor
// meets the demand (the rotary or the linear checks), as plain text.
#include <QDialog>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

class frmAnalysis : public QDialog {
    Q_OBJECT
public:
    frmAnalysis(int16_t nAxis, bool bRotary, QWidget* parent = nullptr);

    int16_t mnAnalysisAxis() const { return mnAxis; }
    bool mbAnalysisRotary() const { return mbRotary; }

    QPlainTextEdit* txtAnalysis() const { return mtxtAnalysis; }
    QPushButton* cmdClose() const { return mcmdClose; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int16_t mnAxis;
    bool mbRotary;
    QPlainTextEdit* mtxtAnalysis;
    QPushButton* mcmdClose;
};
