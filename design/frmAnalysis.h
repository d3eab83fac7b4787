#pragma once
// The axis analysis: whether the axis named by gnAnalysisAxis is completely described and how
// its motor meets the demand (rotary or linear checks by gbAnalysisRotary), as plain text.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmAnalysis : public QDialog {
    Q_OBJECT
public:
    explicit frmAnalysis(QWidget* parent = nullptr);

    QPlainTextEdit* txtAnalysis() const { return mtxtAnalysis; }
    QPushButton* cmdClose() const { return mcmdClose; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* mtxtAnalysis;
    QPushButton* mcmdClose;
};
