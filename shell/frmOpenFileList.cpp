/*
 * Offers up to ten recent files and hands one choice to the callback given to the constructor. The
 * constructor builds the widgets and sets colours and captions; the list is filled later, when the
 * dialog is first shown. Buttons, double-click, keys and reject() all end in cmdCommand_Click,
 * which passes on the full path from gsLastApp or an empty path with an action number, then closes
 * the dialog. Row numbers double as gsLastApp indexes, so the two must stay in step.
 */
#include "shell/frmOpenFileList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "core/help.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "shell/dialog_frame.h"

namespace {
// Layout values are in twips, 15 to a pixel: 7140 by 3180 gives a dialog of 476 by 212 pixels.
constexpr int px(int twips) { return twips / 15; }
constexpr std::size_t kShownRecentFiles = 10;
}  // namespace

frmOpenFileList::frmOpenFileList(std::function<void(const std::string&, int16_t)> setAppFile, QWidget* parent)
    : QDialog(parent), mSetAppFile(std::move(setAppFile)) {
    setObjectName("frmOpenFileList");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(px(7140), px(3180));

    mlstFiles = new QListWidget(this);
    mlstFiles->setObjectName("lstFiles");
    mlstFiles->setGeometry(px(90), px(60), px(5535), px(3015));
    connect(mlstFiles, &QListWidget::itemDoubleClicked, this, [this] { lstFiles_DblClick(); });
    // The filter sees key presses before the list does, so Enter, Escape and F1 work while the
    // list has the focus.
    mlstFiles->installEventFilter(this);

    // This call fills mcmdCommand, so whatever dereferences the buttons, Form_Load included, has
    // to come after it.
    const DialogFrame frame =
        mFctBuildDialogFrame(*this, {nullptr, true, this}, mcmdCommand, [this](int i) { cmdCommand_Click(i); });
    const int tops[] = {1800, 2220, 2640};
    for (int i = 0; i < 3; ++i)
        mcmdCommand[static_cast<std::size_t>(i)]->setGeometry(px(5730), px(tops[i]), px(1305), px(390));
    mcmdCommand[0]->setEnabled(false);
    mcmdCommand[0]->setDefault(true);

    mlblHelp = frame.lblHelp;
    mlblHelp->setGeometry(px(5700), px(1530), px(1335), px(255));
    Form_Load();
}

void frmOpenFileList::Form_Load() {
    mbFirstActivate = true;
    setWindowIcon(QApplication::windowIcon());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Needs the fixed size set earlier: on a 1920 by 1080 screen the corner lands at (722,
        // 434).
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
    mSubSetColorScheme();
    mSubSetOpenFileListCaptions();
}

void frmOpenFileList::mSubSetColorScheme() {
    // Values up to 256 keep the platform's own palette.
    if (gnColorDepth < 257) return;
    setAutoFillBackground(true);
    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(window);
    QPalette button = mcmdCommand[0]->palette();
    button.setColor(QPalette::Button, QColor(205, 205, 205));
    for (QPushButton* b : mcmdCommand) b->setPalette(button);
    QPalette list = mlstFiles->palette();
    list.setColor(QPalette::Base, QColor(245, 245, 245));
    mlstFiles->setPalette(list);
}

void frmOpenFileList::mSubSetOpenFileListCaptions() {
    using ui::text;
    setWindowTitle(text(kTextOpenExistingFileTitle));
    mcmdCommand[0]->setText(text(kTextOkay));
    mcmdCommand[1]->setText(text(kTextBrowse));
    mcmdCommand[2]->setText(text(kTextNew));
    mlblHelp->setText(text(kTextPressF1));
    // The label's designed width is narrow for this platform's fonts: shrink the font to fit.
    QFont font = mlblHelp->font();
    // Goes down in half points until the text fits or the size is no longer above 6, so a long
    // text may still be too wide. A font sized in pixels reports -1 and is left alone.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(mlblHelp->text()) > mlblHelp->width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    mlblHelp->setFont(font);
}

void frmOpenFileList::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmOpenFileList::Form_Activate() {
    // Showing the dialog again must not fill the list again, as the rows would be appended twice.
    if (mbFirstActivate) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the window paint itself before the list is filled.
        QCoreApplication::processEvents();
        mSubFillFileList();
        QCoreApplication::processEvents();
        mbFirstActivate = false;
        QApplication::restoreOverrideCursor();
    }
    mcmdCommand[0]->setEnabled(mlstFiles->count() > 0);
}

void frmOpenFileList::mSubFillFileList() {
    // The list ends at the first empty entry, so that position k always shows entry k.
    for (std::size_t i = 0; i < kShownRecentFiles; ++i) {
        if (gsLastApp[i].empty()) break;
        std::string path = gsLastApp[i];
        int16_t length = 60;
        // Only the shown text is shortened; Okay looks up the full path by row number.
        mlstFiles->addItem(QString::fromStdString(msFctShortenPath(path, length)));
    }
    if (mlstFiles->count() > 0) {
        mlstFiles->setCurrentRow(0);
        mlstFiles->setFocus();
    } else {
        // With no recent file there is nothing to open, so Enter and the focus go to Browse.
        mcmdCommand[0]->setEnabled(false);
        mcmdCommand[0]->setDefault(false);
        mcmdCommand[1]->setDefault(true);
        mcmdCommand[1]->setFocus();
    }
}

void frmOpenFileList::cmdCommand_Click(int index) {
    // The callback runs at most once, however many clicks or keys arrive while the dialog closes.
    if (mbChosen) return;
    std::string path;
    int16_t action = 0;
    switch (index) {
        case 0: {
            const int row = mlstFiles->currentRow();
            // Without a valid row the dialog stays open and mbChosen stays false, so another
            // choice is still possible.
            if (row < 0 || row >= static_cast<int>(kShownRecentFiles)) return;
            path = gsLastApp[static_cast<std::size_t>(row)];
            action = 0;
            break;
        }
        case 1: action = 1; break;
        case 2: action = 2; break;
        default: return;
    }
    // Set before the callback, so that a click handled during it is ignored.
    mbChosen = true;
    if (mSetAppFile) mSetAppFile(path, action);
    // Browse and New accept as well; only the action number tells the choices apart.
    accept();
}

bool frmOpenFileList::Form_KeyDown(int key) {
    // Escape counts as Browse, just as reject() does, so closing the dialog still reports a
    // choice.
    if (key == Qt::Key_Escape) {
        cmdCommand_Click(1);
        return true;
    }
    if (key == Qt::Key_F1) {
        mSubShowHelpTopic("Welcome.htm");
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The focused button, else the default one.
        for (int i = 0; i < 3; ++i)
            if (mcmdCommand[static_cast<std::size_t>(i)]->hasFocus()) {
                // A focused but disabled button swallows the key instead of passing it to the
                // default button.
                if (mcmdCommand[static_cast<std::size_t>(i)]->isEnabled()) cmdCommand_Click(i);
                return true;
            }
        cmdCommand_Click(mcmdCommand[0]->isEnabled() ? 0 : 1);
        return true;
    }
    return false;
}

void frmOpenFileList::keyPressEvent(QKeyEvent* e) {
    if (!Form_KeyDown(e->key())) QDialog::keyPressEvent(e);
}

bool frmOpenFileList::eventFilter(QObject* watched, QEvent* e) {
    // Returning true keeps the key from the list; other keys go on to it, so the arrows still move
    // the row.
    if (e->type() == QEvent::KeyPress && Form_KeyDown(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::eventFilter(watched, e);
}
