#pragma once
// The start dialog: the recent application files, and Okay (open the chosen one), Browse and
// New. It only records the choice in the main window; the main window acts on it afterwards.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

class frmOpenFileList : public QDialog {
    Q_OBJECT
public:
    // setAppFile receives the choice: the stored path (action 0) or "" (1 browse, 2 new).
    explicit frmOpenFileList(std::function<void(const std::string&, int16_t)> setAppFile, QWidget* parent = nullptr);

    // 0 Okay, 1 Browse, 2 New: records the choice and closes the dialog.
    void cmdCommand_Click(int index);
    void lstFiles_DblClick() { cmdCommand_Click(0); }

    QListWidget* lstFiles() const { return mlstFiles; }
    QPushButton* cmdCommand(int index) const { return mcmdCommand[static_cast<std::size_t>(index)]; }
    QLabel* lblHelp() const { return mlblHelp; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override { cmdCommand_Click(1); }

private:
    void Form_Load();
    void Form_Activate();
    // Returns true when the key was handled (Escape, F1).
    bool Form_KeyDown(int key);
    void mSubFillFileList();
    void mSubSetColorScheme();
    void mSubSetOpenFileListCaptions();

    std::function<void(const std::string&, int16_t)> mSetAppFile;
    bool mbFirstActivate = true;
    bool mbChosen = false;
    QListWidget* mlstFiles = nullptr;
    std::array<QPushButton*, 3> mcmdCommand{};
    QLabel* mlblHelp = nullptr;
};
