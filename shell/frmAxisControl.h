#pragma once
// The axis manager: lists the axes and opens (restores), closes (minimises), deletes or
// retitles the one picked. The mode is the window's tag: "1" open, "2" close, "3" delete,
// "5" titles.
#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmAxisControl : public QDialog {
    Q_OBJECT
public:
    // logo: the picture in the upper corner (the main window's).
    explicit frmAxisControl(QWidget* parent = nullptr, const QPixmap& logo = QPixmap());

    void setTag(const QString& tag) { msTag = tag; }
    QString Tag() const { return msTag; }

    // 0 the mode's action, 1 Cancel, 2 Done.
    void cmdCommand_Click(int index);
    void lstAxes_Click();
    void lstAxes_DblClick() { cmdCommand_Click(0); }

    QListWidget* lstAxes() const { return mlstAxes; }
    QLineEdit* txtTitle() const { return mtxtTitle; }
    QPushButton* cmdCommand(int i) const { return mcmdCommand[static_cast<std::size_t>(i)]; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int mode() const { return msTag.toInt(); }
    void Form_Load();
    void Form_Activate();
    bool Form_KeyDown(int key);
    void mSubLoadAxisTitles();
    void mSubFillAxisList();
    void mSubSetColorScheme();
    // The Cancel button's and the help line's texts.
    void mSubSetAxisControlCaptions();
    void mSubCommitTitle();
    void mSubEndTitleEdit();
    // The work of cmdCommand_Click.
    void mSubRunCommand(int index);

    QString msTag;
    bool mbFirstActivate = true;
    int mnEditIndex = -1;
    std::vector<int16_t> mnAxisNumbers;
    std::vector<std::string> msAxisTitles;
    QListWidget* mlstAxes = nullptr;
    QLineEdit* mtxtTitle = nullptr;
    std::array<QPushButton*, 3> mcmdCommand{};
    QLabel* mlblHelp = nullptr;
    QLabel* mimgLogo = nullptr;
};
