/*
 * Builds and runs the modal window for one message. The installed presenter receives a
 * MessageLayout, creates a window from it, runs it and hands back the answer code of the pressed
 * button. The constructor lays everything out at a fixed size and presets the answer to that of
 * the escape button, so a window that ends without a press still has a result. Icon and logo are
 * shared by the windows and read during construction, so they have to be set before a window is
 * created.
 */
#include "core/ui/frmMessageDisplay.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <optional>

#include "core/startup.h"

namespace {

// Designed in twips; 15 twips are one pixel at 96 dpi.
constexpr int tw(int twips) { return twips / 15; }

// The client area comes to 364 x 240 pixels.
constexpr int kClientWidth = tw(5460);
constexpr int kClientHeight = tw(3600);
constexpr int kTitleHeight = tw(1260);
constexpr int kMargin = tw(120);
constexpr int kIconSize = 32;
constexpr int kLogoMaxWidth = tw(2100);
// The title panel is 84 pixels high; 4 pixels kept free above and below leave 76 for the logo.
constexpr int kLogoMaxHeight = kTitleHeight - 2 * tw(60);
constexpr int kButtonLeft[3] = {tw(1050), tw(2490), tw(3930)};
constexpr int kButtonTop = tw(3090);
constexpr int kButtonWidth = tw(1395);
constexpr int kButtonHeight = tw(390);

const QColor kGreyWindow(225, 225, 225);
const QColor kGreyButton(205, 205, 205);
const QColor kGreyText(245, 245, 245);

struct MainWindowLook {
    QIcon icon;
    QPixmap logo;
};

// Created on first use, once the application object exists.
MainWindowLook& mainWindowLook() {
    static MainWindowLook look;
    return look;
}

void fillBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    // Without this a child widget would not paint its own background from the palette.
    widget->setAutoFillBackground(true);
}

QIcon iconOf(MessageIcon icon, const QStyle* style) {
    switch (icon) {
        case MessageIcon::Critical: return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case MessageIcon::Warning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case MessageIcon::Query: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        case MessageIcon::Information:
        case MessageIcon::Designed: break;  // the window is designed with the information icon
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

}  // namespace

void frmMessageDisplay::setMainWindowLook(const QIcon& icon, const QPixmap& logo) {
    mainWindowLook().icon = icon;
    mainWindowLook().logo = logo;
}

// Two different break characters in a row count as one line break, two equal ones as two. So
// "a\r\n\r\nb" gives two breaks, and "\n\n" keeps its empty line.
QString frmMessageDisplay::msFctDisplayText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    }
    return QString::fromStdString(out);
}

// The custom window hints ask for a title bar without the usual close button. The three buttons
// are created even when hidden, so a button's index matches its entry in the layout.
frmMessageDisplay::frmMessageDisplay(const MessageLayout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      mLayout(layout) {
    setObjectName("frmMessageDisplay");
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowTitle(QString::fromStdString(layout.sCaption));
    if (!mainWindowLook().icon.isNull()) setWindowIcon(mainWindowLook().icon);

    // Title panel with the icon at the left and the logo at the right.
    mvseTitle = new QFrame(this);
    mvseTitle->setObjectName("vseTitle");
    mvseTitle->setGeometry(0, 0, kClientWidth, kTitleHeight);

    mimgMessage = new QLabel(mvseTitle);
    mimgMessage->setObjectName("imgMessage");
    mimgMessage->setGeometry(kMargin, (kTitleHeight - kIconSize) / 2, kIconSize, kIconSize);
    mimgMessage->setPixmap(iconOf(layout.icon, style()).pixmap(kIconSize, kIconSize));

    mimgLogo = new QLabel(mvseTitle);
    mimgLogo->setObjectName("imgLogo");
    int logoWidth = 0;
    const QPixmap& logo = mainWindowLook().logo;
    if (!logo.isNull()) {
        // A logo is only ever reduced, keeping its proportions: 280 x 76 becomes 140 x 38, while a
        // small one keeps its size.
        const QPixmap scaled =
            (logo.width() > kLogoMaxWidth || logo.height() > kLogoMaxHeight)
                ? logo.scaled(kLogoMaxWidth, kLogoMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : logo;
        logoWidth = scaled.width();
        mimgLogo->setPixmap(scaled);
        mimgLogo->setGeometry(kClientWidth - kMargin - scaled.width(), (kTitleHeight - scaled.height()) / 2,
                              scaled.width(), scaled.height());
    } else {
        mimgLogo->hide();
    }

    mlblTitle = new QLabel(mvseTitle);
    mlblTitle->setObjectName("lblTitle");
    // Plain text keeps Qt from interpreting markup characters in a message.
    mlblTitle->setTextFormat(Qt::PlainText);
    mlblTitle->setText(QString::fromStdString(layout.sTitle));
    QFont titleFont = mlblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    mlblTitle->setFont(titleFont);
    const int titleLeft = kMargin + kIconSize + kMargin;
    // The title ends before the logo, if there is one. It starts at 48, so it is 308 pixels wide
    // without a logo and 160 beside one of 140.
    const int titleRight = kClientWidth - kMargin - (logoWidth > 0 ? logoWidth + kMargin : 0);
    mlblTitle->setGeometry(titleLeft, 0, std::max(0, titleRight - titleLeft), kTitleHeight);
    mlblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Framed text area; a text that does not fit is wrapped and clipped.
    mlblMsgContainer = new QFrame(this);
    mlblMsgContainer->setObjectName("lblMsgContainer");
    mlblMsgContainer->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mlblMsgContainer->setGeometry(tw(120), tw(1380), tw(5235), tw(1605));

    mlblMessage = new QLabel(mlblMsgContainer);
    mlblMessage->setObjectName("lblMessage");
    mlblMessage->setTextFormat(Qt::PlainText);
    mlblMessage->setWordWrap(true);
    mlblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Positions are relative to the parent frame, so the frame's own origin is subtracted, which
    // leaves 6 pixels on both axes.
    mlblMessage->setGeometry(tw(210 - 120), tw(1470 - 1380), tw(5085), tw(1455));
    mlblMessage->setText(msFctDisplayText(layout.sMessage));

    for (int i = 0; i < 3; ++i) {
        const MessageButton& shown = layout.buttons[static_cast<std::size_t>(i)];
        auto* button = new QPushButton(this);
        button->setObjectName(QString("cmdCommand%1").arg(i));
        button->setGeometry(kButtonLeft[i], kButtonTop, kButtonWidth, kButtonHeight);
        button->setText(QString::fromStdString(shown.sCaption));
        button->setVisible(shown.bVisible);
        // The index is captured by value, as the loop variable is gone when the click arrives.
        connect(button, &QPushButton::clicked, this, [this, i] { pressButton(i); });
        mcmdCommand[static_cast<std::size_t>(i)] = button;
    }

    // The depth is 0 until the main window sets it, so earlier messages take the plain branch with
    // only the title panel coloured.
    if (gnColorDepth > 256) {
        fillBackground(this, QPalette::Window, kGreyWindow);
        fillBackground(mvseTitle, QPalette::Window, kGreyWindow);
        fillBackground(mlblMsgContainer, QPalette::Window, kGreyText);
        for (QPushButton* button : mcmdCommand) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, kGreyButton);
            button->setPalette(palette);
        }
    } else {
        fillBackground(mvseTitle, QPalette::Window, palette().color(QPalette::Base));
    }

    // Preset for a window that closes without a button press; pressButton overwrites it.
    if (layout.nEscapeButton >= 0)
        mnAnswerCode = layout.buttons[static_cast<std::size_t>(layout.nEscapeButton)].nAnswerCode;

    // Centred on the screen.
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // The screen's origin is added for screens beside the first: on a 1920 x 1080 screen starting
    // at x = 1920, y = 0, the window goes to 2698, 420.
    if (screen != nullptr) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// A negative index leaves no button as default and the focus where it is. Runs on showing and on
// each activation, so returning to the window puts the focus back on the default button.
void frmMessageDisplay::setDefaultButton() {
    for (int i = 0; i < 3; ++i) mcmdCommand[static_cast<std::size_t>(i)]->setDefault(i == mLayout.nDefaultButton);
    if (mLayout.nDefaultButton >= 0) mcmdCommand[static_cast<std::size_t>(mLayout.nDefaultButton)]->setFocus();
}

void frmMessageDisplay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setDefaultButton();
}

void frmMessageDisplay::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setDefaultButton();
}

// QDialog sends Escape and close requests here. The base method is not called, so without a
// visible escape button the window stays open and the user has to choose a button.
void frmMessageDisplay::reject() {
    const int index = mLayout.nEscapeButton;
    if (index >= 0 && mcmdCommand[static_cast<std::size_t>(index)]->isVisible()) pressButton(index);
}

// The first press counts; later ones, such as a click still queued, cannot change the answer. The
// code is stored before accept ends the modal loop.
void frmMessageDisplay::pressButton(int index) {
    if (mbAnswered) return;
    mbAnswered = true;
    mnAnswerCode = mLayout.buttons[static_cast<std::size_t>(index)].nAnswerCode;
    accept();
}

int16_t QtMessagePresenter::mnFctShowModal(const MessageLayout& layout) {
    const int16_t fallback = layout.nEscapeButton >= 0
                                 ? layout.buttons[static_cast<std::size_t>(layout.nEscapeButton)].nAnswerCode
                                 : int16_t{0};
    // Widgets cannot exist without a QApplication, so the message is answered with the default
    // button's code, or the fallback when there is none.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return layout.nDefaultButton >= 0 ? layout.buttons[static_cast<std::size_t>(layout.nDefaultButton)].nAnswerCode
                                          : fallback;
    }
    // Override cursors are stacked, so they are removed until none is left; a single restore would
    // uncover the next one, perhaps an hourglass. They are not put back afterwards.
    auto restoreArrow = [] {
        while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    };
    restoreArrow();
    // The window may go with its parent while the modal loop runs.
    QPointer<frmMessageDisplay> window = new frmMessageDisplay(layout, QApplication::activeWindow());
    // Handlers run here may set a wait cursor again or destroy the parent, hence the second
    // restore and the check of the window before it is used.
    QCoreApplication::processEvents();
    restoreArrow();
    int16_t answer = fallback;
    if (window) {
        window->exec();
        // Checked again, because the parent may have deleted the window during exec; the fallback
        // then stands.
        if (window) answer = window->mnAnswer();
    }
    // The pointer is null if the window is already gone, and deleting null does nothing.
    delete window.data();
    QCoreApplication::processEvents();
    return answer;
}

void mSubInstallMessageWindowPresenter() {
    // Static, so the address handed to the message system stays valid after this function returns.
    static QtMessagePresenter presenter;
    mSubSetMessagePresenter(&presenter);
}
