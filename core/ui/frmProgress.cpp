#include "core/ui/frmProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <string>

#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"

namespace {

// Designed in twips; 15 twips are one pixel at 96 dpi.
constexpr int tw(int twips) { return twips / 15; }

constexpr int kClientWidth = 8910;
constexpr int kClientHeight = 915;
constexpr int kPanelLeft = 120;
constexpr int kPanelTop = 90;
constexpr int kPanelWidth = 8670;
constexpr int kPanelHeight = 330;
constexpr int kBarInset = 30;
constexpr int kBarStartWidth = 15;

}  // namespace

frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmProgress");
    setFixedSize(tw(kClientWidth), tw(kClientHeight));

    mvseProgressBar = new QFrame(this);
    mvseProgressBar->setObjectName("vseProgressBar");
    mvseProgressBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mvseProgressBar->setGeometry(tw(kPanelLeft), tw(kPanelTop), tw(kPanelWidth), tw(kPanelHeight));

    mlblProgressBar = new QLabel(mvseProgressBar);
    mlblProgressBar->setObjectName("lblProgressBar");
    mlblProgressBar->setAutoFillBackground(true);
    QPalette barPalette = mlblProgressBar->palette();
    barPalette.setColor(QPalette::Window, QColor(31, 78, 140));
    mlblProgressBar->setPalette(barPalette);
    setBarWidth(kBarStartWidth);

    mlblMotors = new QLabel(this);
    mlblMotors->setObjectName("lblMotors");
    mlblMotors->setTextFormat(Qt::PlainText);
    mlblMotors->setGeometry(tw(120), tw(510), tw(3400), tw(300));
    mlblMotors->setText(QStringLiteral("-"));

    mlblPairs = new QLabel(this);
    mlblPairs->setObjectName("lblPairs");
    mlblPairs->setTextFormat(Qt::PlainText);
    mlblPairs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mlblPairs->setGeometry(tw(5190), tw(510), tw(3600), tw(300));

    mcmdCancel = new QPushButton(this);
    mcmdCancel->setObjectName("cmdCancel");
    mcmdCancel->setGeometry(tw((kClientWidth - 1215) / 2), tw(480), tw(1215), tw(345));
    mcmdCancel->setText(ui::text(kTextCancel));
    connect(mcmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    mbCancel = false;
    mnLastCount = -1;
}

void frmProgress::setBarWidth(int twips) {
    mnBarWidth = twips;
    mlblProgressBar->setGeometry(tw(kBarInset), tw(kBarInset), tw(twips), tw(kPanelHeight - 2 * kBarInset));
}

void frmProgress::mSubInitializeProgressBar(int16_t nSteps) {
    const int usable = kPanelWidth - 60;
    // Halves go to the even neighbour.
    mnStepWidth = nSteps > 0 ? static_cast<int16_t>(std::nearbyint(static_cast<double>(usable) / nSteps)) : int16_t{0};
    setBarWidth(kBarStartWidth);
    mbCancel = false;
    mEventClock.invalidate();
    mPollClock.invalidate();
    mnLastPairs = mnLastPairsTotal = -1;
    mlblPairs->clear();
}

bool frmProgress::mbFctProgressBarTick(bool bAdvance, int16_t nMotorsFound) {
    if (bAdvance) {
        setBarWidth(mnBarWidth + mnStepWidth);
        if (nMotorsFound != mnLastCount) {
            mlblMotors->setText(
                QString::fromStdString(" " + std::to_string(nMotorsFound) + " " + msFctGetResText(kTextMotorsFound)));
            mnLastCount = nMotorsFound;
        }
        if (!mEventClock.isValid() || mEventClock.elapsed() >= kEventInterval) {
            QCoreApplication::processEvents();
            mEventClock.start();
        }
    }
    return mbCancel;
}

void frmProgress::mSubShowPairs(long long nDone, long long nTotal) {
    if (nDone == mnLastPairs && nTotal == mnLastPairsTotal) return;
    mnLastPairs = nDone;
    mnLastPairsTotal = nTotal;
    mlblPairs->setText(QString::fromStdString(" " + std::to_string(nDone) + " / " + std::to_string(nTotal) + " " +
                                              msFctGetResText(kTextPairsTested)));
}

bool frmProgress::mbFctProgressPoll() {
    if (!mPollClock.isValid() || mPollClock.elapsed() >= kPollInterval) {
        QCoreApplication::processEvents();
        mPollClock.start();
    }
    return mbCancel;
}

void frmProgress::cmdCancel_Click() { mbCancel = true; }

void frmProgress::mSubNoteReturnWindow() {
    if (isVisible()) return;
    QWidget* active = QApplication::activeWindow();
    mReturnWindow = active != this ? active : nullptr;
}

bool frmProgress::event(QEvent* event) {
    // A window hidden before the window system mapped it is still activated when it is mapped;
    // the keyboard would stay with it and the program's shortcuts would go dead.
    if (event->type() == QEvent::WindowActivate && !isVisible()) mSubQueueReturnActivation();
    return QDialog::event(event);
}

void frmProgress::mSubHide() {
    const bool active = QApplication::activeWindow() == this;
    hide();
    // At once: the window of the search then draws its results active, and no activation after
    // them repaints the whole window once more.
    if (active) mSubReturnActivation();
}

// After the window system has done its part of the activation.
void frmProgress::mSubQueueReturnActivation() {
    QMetaObject::invokeMethod(
        this, [this] { mSubReturnActivation(); }, Qt::QueuedConnection);
}

void frmProgress::mSubReturnActivation() {
    QWidget* target = mReturnWindow.data();
    if (isVisible() || target == nullptr || !target->isVisible()) return;
    // Only the activation that this window held is handed on, never one the user moved.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this) return;
    target->activateWindow();
    // The window system may already have given the keyboard back (it mapped and unmapped this
    // window while the search kept events waiting) and tells nothing more: the program's own
    // record of the active window is put right at once.
    QApplication::setActiveWindow(target);
}

void frmProgress::reject() {}

void frmProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

QtProgressReporter::~QtProgressReporter() { mSubUnload(); }

frmProgress* QtProgressReporter::window() {
    if (!mWindow) mWindow = new frmProgress(mOwner.data());
    return mWindow.data();
}

void QtProgressReporter::mSubUnload() { delete mWindow.data(); }

void QtProgressReporter::mSubShowProgress(const std::string& sCaption) {
    frmProgress* w = window();
    w->mSubNoteReturnWindow();
    w->setWindowTitle(QString::fromStdString(sCaption));
    w->setWindowModality(Qt::ApplicationModal);
    // Centred on the owner, or on the screen without one.
    QRect area;
    if (const QWidget* owner = w->parentWidget(); owner != nullptr && owner->isVisible()) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    if (area.isValid()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    w->show();
    w->raise();
    QCoreApplication::processEvents();
}

void QtProgressReporter::mSubHideProgress() {
    if (mWindow) mWindow->mSubHide();
}

void QtProgressReporter::mSubInitializeProgressBar(int16_t nSteps) { window()->mSubInitializeProgressBar(nSteps); }

bool QtProgressReporter::mbFctProgressBarTick(bool bAdvance, int16_t nMotorsFound) {
    return window()->mbFctProgressBarTick(bAdvance, nMotorsFound);
}

bool QtProgressReporter::mbFctCancelled() const { return mWindow && mWindow->mbFctCancelled(); }

void QtProgressReporter::mSubShowPairs(long long nDone, long long nTotal) { window()->mSubShowPairs(nDone, nTotal); }

bool QtProgressReporter::mbFctProgressPoll() { return window()->mbFctProgressPoll(); }
