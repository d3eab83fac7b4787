/*
 * Builds the splash window and keeps the one instance of it. The constructor lays out picture,
 * texts, button and bar, then starts a timer whose ticks widen the bar until it is full or Okay
 * was pressed. Okay also ends the start-up wait of startup_wait, which lets the waiting caller go
 * on. The bar is display only: when it is full, neither the wait nor the window ends.
 */
#include "core/ui/frmStartup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/frmMessageDisplay.h"
#include "core/ui/startup_wait.h"
#include "core/ui/ui_text.h"

namespace {

// Designed in twips; 15 twips are one pixel at 96 dpi.
constexpr int tw(int twips) { return twips / 15; }

constexpr int kClientWidth = tw(7635);
constexpr int kClientHeight = tw(6450);
constexpr int kBarDesignedWidth = 7515;
constexpr int kBarStartWidth = 90;
constexpr int kBarSteps = 23;
// 200 ms: the 23rd tick fills the bar after about 4.6 s and the 24th stops the timer.
constexpr int kTickInterval = 5000 / 25;

// Becomes null by itself when the window is deleted, so a later show creates a new window and a
// second unload does nothing.
QPointer<frmStartup> gStartupWindow;

}  // namespace

frmStartup::frmStartup(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmStartup");
    setFixedSize(kClientWidth, kClientHeight);
    mbOkay = false;

    mimgBackground = new QLabel(this);
    mimgBackground->setObjectName("imgBackground");
    mimgBackground->setGeometry(0, 0, kClientWidth, kClientHeight);
    const QPixmap picture(QString::fromStdString(gsImagesPath + "Splash.BMP"));
    if (!picture.isNull()) {
        mimgBackground->setPixmap(picture);
    } else {
        // Without a picture the label paints a plain colour; a QLabel shows its Window colour only
        // with autoFillBackground set.
        mimgBackground->setAutoFillBackground(true);
        QPalette palette = mimgBackground->palette();
        palette.setColor(QPalette::Window, QColor(236, 240, 245));
        mimgBackground->setPalette(palette);
    }

    mlblVersion = new QLabel(this);
    mlblVersion->setObjectName("lblVersion");
    mlblVersion->setTextFormat(Qt::PlainText);
    mlblVersion->setGeometry(tw(2340), tw(2190), tw(5205), 20);
    QFont versionFont = mlblVersion->font();
    versionFont.setBold(true);
    mlblVersion->setFont(versionFont);
    mlblVersion->setText(ui::text(kTextVersion));

    mlblCopyright = new QLabel(this);
    mlblCopyright->setObjectName("lblCopyright");
    mlblCopyright->setTextFormat(Qt::PlainText);
    mlblCopyright->setWordWrap(true);
    mlblCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mlblCopyright->setGeometry(tw(90), tw(2610), tw(7455), tw(1095));
    mlblCopyright->setText(frmMessageDisplay::msFctDisplayText(msFctGetResText(kTextFurtherInformation) + "\r\n\r\n" +
                                                               msFctGetResText(kTextCopyright)));

    mcmdOkay = new QPushButton(this);
    mcmdOkay->setObjectName("cmdOkay");
    mcmdOkay->setGeometry(tw(120), tw(4440), tw(1725), tw(405));
    mcmdOkay->setText(ui::text(kTextOkButton));
    QPalette buttonPalette = mcmdOkay->palette();
    buttonPalette.setColor(QPalette::Button, QColor(205, 205, 205));
    mcmdOkay->setPalette(buttonPalette);
    mcmdOkay->setDefault(true);
    connect(mcmdOkay, &QPushButton::clicked, this, [this] { cmdOkay_Click(); });

    mlblProgress = new QLabel(this);
    mlblProgress->setObjectName("lblProgress");
    mlblProgress->setAutoFillBackground(true);
    QPalette barPalette = mlblProgress->palette();
    barPalette.setColor(QPalette::Window, QColor(31, 78, 140));
    mlblProgress->setPalette(barPalette);
    mnFullWidth = static_cast<int16_t>(kBarDesignedWidth);
    setProgressWidth(static_cast<int16_t>(kBarStartWidth));
    mlblProgress->setVisible(true);

    mnStep = 0;
    mtmrSystem = new QTimer(this);
    mtmrSystem->setObjectName("tmrSystem");
    mtmrSystem->setTimerType(Qt::PreciseTimer);
    mtmrSystem->setInterval(kTickInterval);
    connect(mtmrSystem, &QTimer::timeout, this, [this] { tmrSystem_Timer(); });
    // The bar counts ticks, not elapsed time: while no event loop runs, it stands still.
    mtmrSystem->start();

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's own origin is added because the primary screen need not start at 0, 0.
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

// Keeps the width in twips and rounds only the drawn bar down to pixels: 327 twips are stored, 21
// pixels drawn.
void frmStartup::setProgressWidth(int16_t twips) {
    mnProgressWidth = twips;
    mlblProgress->setGeometry(tw(90), tw(4920), tw(twips), tw(180));
}

void frmStartup::tmrSystem_Timer() {
    ++mnStep;
    // The width is computed afresh from the step number, so rounding does not add up: step 1 gives
    // 327, step 23 exactly 7515, step 24 gives 7842 and goes to the branch that stops the timer.
    const auto w = static_cast<int>(std::lround(static_cast<double>(mnFullWidth) / kBarSteps * mnStep));
    if (w <= mnFullWidth && !mbOkay) {
        setProgressWidth(static_cast<int16_t>(w));
    } else {
        setProgressWidth(mnFullWidth);
        mtmrSystem->stop();
    }
}

// Does not hide the window. The flag makes the next tick, if the timer still runs, fill the bar
// and stop.
void frmStartup::cmdOkay_Click() {
    mbOkay = true;
    mSubEndStartupWait();
}

// QDialog sends both Escape and a close request through reject, so the window stays up until it is
// unloaded.
void frmStartup::reject() {}

void mSubShowStartupWindow() {
    if (!gStartupWindow) gStartupWindow = new frmStartup();
    gStartupWindow->show();
}

// Deletes at once, not through deleteLater, so it must not be called from one of the window's own
// handlers. The window has no parent that would delete it.
void mSubUnloadStartupWindow() {
    if (!gStartupWindow) return;
    gStartupWindow->hide();
    delete gStartupWindow.data();
}

frmStartup* mfrmFctStartupWindow() { return gStartupWindow.data(); }
