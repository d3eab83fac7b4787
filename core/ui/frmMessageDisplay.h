#pragma once
// The message window: shows one message of the message system and returns the answer code
// of the button that closed it.
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>

#include "core/message_system.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

class frmMessageDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmMessageDisplay(const MessageLayout& layout, QWidget* parent = nullptr);

    // The main window's icon and logo picture, shown by every message window.
    static void setMainWindowLook(const QIcon& icon, const QPixmap& logo);

    // Answer code of the button that closed the window; the Cancel code when the window
    // closed otherwise and Cancel is shown, else 0.
    int16_t mnAnswer() const { return mnAnswerCode; }

    QPushButton* cmdCommand(int index) const { return mcmdCommand[static_cast<std::size_t>(index)]; }
    QLabel* lblMessage() const { return mlblMessage; }
    QLabel* lblTitle() const { return mlblTitle; }

    // CR LF, LF CR and single CR or LF become "\n".
    static QString msFctDisplayText(const std::string& text);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Escape and the window's close: the Cancel button only

private:
    void setDefaultButton();
    void pressButton(int index);

    MessageLayout mLayout;
    int16_t mnAnswerCode = 0;
    bool mbAnswered = false;
    QFrame* mvseTitle = nullptr;
    QLabel* mlblTitle = nullptr;
    QLabel* mimgLogo = nullptr;
    QLabel* mimgMessage = nullptr;
    QFrame* mlblMsgContainer = nullptr;
    QLabel* mlblMessage = nullptr;
    std::array<QPushButton*, 3> mcmdCommand{};
};

// Shows frmMessageDisplay modally for the message system.
class QtMessagePresenter : public MessagePresenter {
public:
    int16_t mnFctShowModal(const MessageLayout& layout) override;
};

// Makes the message system show its messages in frmMessageDisplay; main calls it once the
// application object exists.
void mSubInstallMessageWindowPresenter();
