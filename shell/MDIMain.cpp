/*
 * Runs the main window from start to end. Main creates it and MDIForm_Load places and shows it;
 * the first activation then opens the databases and runs the start command. Commands from the
 * tools, the tree and the numbered menu entries run inside guarded, which restores the axis data
 * when one throws. The constructor registers the window's objects in program-wide hooks and the
 * destructor withdraws them. On closing, MDIForm_QueryUnload saves or asks and MDIForm_Unload then
 * releases the databases, while mSubEnd is the direct way out after a failure.
 */
#include "shell/MDIMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <iterator>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_lookups.h"
#include "core/catalog_lists.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/progress.h"
#include "core/recent_files.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/frmMessageDisplay.h"
#include "core/ui/frmProgress.h"
#include "core/ui/frmStartup.h"
#include "core/ui/startup_wait.h"
#include "core/ui/ui_text.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "report/report_axes.h"
#include "report/report_window.h"
#include "selection/select_services.h"
#include "shell/axis_refresh.h"
#include "shell/frmAbout.h"
#include "shell/frmAxisControl.h"
#include "shell/frmMotorTechnologySelection.h"
#include "shell/frmMultiAxes.h"
#include "shell/frmOpenFileList.h"
#include "shell/frmOptions.h"
#include "shell/frmUnits.h"
#include "shell/main_menu_entries.h"
#include "shell/mdi_arrange.h"
#include "shell/window_arrays.h"
#include "shell/window_sets.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"
#include "windows/command_failure.h"

// The entries are empty until mSubInstallMainWindowDialogs fills them, so the commands test an
// entry before calling it.
MainWindowDialogs gMainWindowDialogs;

namespace {
// Set by the constructor and cleared by the destructor; it is null before and after the window's
// life, and users of mFctMainWindow have to allow for that.
MDIMain* gpMainWindow = nullptr;
}  // namespace

MDIMain* mFctMainWindow() { return gpMainWindow; }

namespace {
// The picture the dialogs show in a corner: the main window's logo, when there is a main window.
QPixmap dialogLogo(const MDIMain* main) { return main != nullptr ? main->imgLogo() : QPixmap(); }
}  // namespace

void mSubShowOptionsDialog(int16_t openedFrom, int firstTab) {
    // Stored before the dialog is built, so that its constructor can already read where it was
    // opened from.
    gnOptionsOpenedFrom = openedFrom;
    MDIMain* main = mFctMainWindow();
    frmOptions dialog(
        [main] {
            if (main != nullptr) main->mSubShowBars();
        },
        main, dialogLogo(main));
    QCoreApplication::processEvents();
    // The menu's entry passes 0 and the Safety Factors entry 1; the report windows pass their own
    // tab through gpfnShowReportOptions.
    dialog.tabMain()->setCurrentIndex(firstTab);
    dialog.exec();
}

// The entries look up the main window when they are called, not when they are installed. They can
// therefore be installed before the window exists, and they keep no pointer to one that has been
// destroyed.
void mSubInstallMainWindowDialogs() {
    // The report windows open the options on their own tab.
    gpfnShowReportOptions = &mSubShowOptionsDialog;
    // The dialog only hands its choice to mSubSetAppFile; MDIForm_Activate reads it after the
    // dialog has closed. Without a main window there is nobody to receive the choice, so nothing
    // is shown.
    gMainWindowDialogs.showStartDialog = [] {
        MDIMain* main = mFctMainWindow();
        if (main == nullptr) return;
        frmOpenFileList dialog([main](const std::string& path, int16_t action) { main->mSubSetAppFile(path, action); },
                               main);
        dialog.exec();
    };
    gMainWindowDialogs.showOptionsDialog = [] { mSubShowOptionsDialog(gnOptionsOpenedFrom, 0); };
    // The selection windows: the status text while a search reads the catalogs, and Safety Factors.
    gSelectionServices().StatusText = [](const QString& text) {
        if (MDIMain* main = mFctMainWindow(); main != nullptr && main->lblMessage() != nullptr)
            main->lblMessage()->setText(text);
    };
    gSelectionServices().SafetyFactors = [](int16_t openedFrom) { mSubShowOptionsDialog(openedFrom, 1); };
    gMainWindowDialogs.showUnitsDialog = [] {
        MDIMain* main = mFctMainWindow();
        frmUnits dialog(
            [main] {
                if (main != nullptr) main->mSubEndAfterCatalogueFailure();
            },
            main, dialogLogo(main));
        dialog.exec();
    };
    gMainWindowDialogs.showAxisControl = [](const std::string& caption, const std::string& tag) {
        MDIMain* main = mFctMainWindow();
        frmAxisControl dialog(main, dialogLogo(main));
        dialog.setWindowTitle(QString::fromStdString(caption));
        dialog.setTag(QString::fromStdString(tag));
        dialog.exec();
    };
    gMainWindowDialogs.showStackingDialog = [] {
        MDIMain* main = mFctMainWindow();
        frmMultiAxes dialog(main, dialogLogo(main));
        dialog.exec();
    };
    gMainWindowDialogs.showAboutBox = [] {
        frmAbout dialog(mFctMainWindow());
        dialog.exec();
    };
}

namespace {

// Twips at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
// The division drops the remainder: 2385 twips give 159 pixels, and 5000 give 333.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

constexpr const char* kTopBand = "vseTopToolbar";
// The tree pane: its designed width and the narrowest the splitter leaves it (twips).
constexpr int kTreeWidth = 2385;
constexpr int kMinTreeWidth = 600;
constexpr int16_t kMaxAxes = 5;

// Limits the result to the 16-bit range: 2184 pixels give 32760, while 2185 or more give 32767
// instead of wrapping to a negative number.
int16_t toTwips(int pixels) { return static_cast<int16_t>(std::clamp(pixels * kTwipsPerPixel, -32768, 32767)); }

// Qt takes a single ampersand in a menu text as the mark of the access key, so "R&D" has to be
// passed as "R&&D" to be shown as written.
QString menuText(const std::string& text) { return QString::fromStdString(text).replace('&', QStringLiteral("&&")); }

// Switches the program's own state flag on for a block and off again however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : mFlag(flag) { mFlag = true; }
    // The flag goes to false and not back to its former value, so two scopes on the same flag must
    // not be nested: the inner one would end the outer one's protection.
    ~FlagScope() { mFlag = false; }
    // A copy would switch the flag off a first time too early, when the copy is destroyed.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& mFlag;
};

}  // namespace

// The main window's side of the engine's recent-file menu and help topics.
class MDIMain::Bindings : public RecentFileMenu, public HelpPresenter {
public:
    explicit Bindings(MDIMain* window) : w_(window) {}

    void mSubSetMenuItemVisible(int16_t nIndex, bool bVisible) override {
        // An index outside the File menu gives null and is ignored.
        if (QAction* item = w_->mnuFileFunction(nIndex)) item->setVisible(bVisible);
    }
    void mSubSetMenuItemCaption(int16_t nIndex, const std::string& sCaption) override {
        // Separators are numbered along with the other entries but take no caption.
        if (QAction* item = w_->mnuFileFunction(nIndex); item != nullptr && !item->isSeparator())
            item->setText(menuText(sCaption));
    }
    void mSubSetToolVisible(const std::string& sBand, const std::string& sTool, bool bVisible) override {
        w_->activeBar_->setToolVisible(QString::fromStdString(sBand), QString::fromStdString(sTool), bVisible);
    }
    void mSubSetToolEnabled(const std::string& sBand, const std::string& sTool, bool bEnabled) override {
        w_->activeBar_->setToolEnabled(QString::fromStdString(sBand), QString::fromStdString(sTool), bEnabled);
    }
    void mSubSetToolCaption(const std::string& sBand, const std::string& sTool, const std::string& sCaption) override {
        const QString band = QString::fromStdString(sBand), tool = QString::fromStdString(sTool);
        w_->activeBar_->setToolCaption(band, tool, menuText(sCaption));
        // A tool button shows the caption without the "..." of a shortened path unless told.
        if (QAction* action = w_->activeBar_->tool(band, tool)) action->setIconText(menuText(sCaption));
        // The tooltip gets the caption with its ampersands undoubled, since it has no access keys.
        w_->activeBar_->setToolTipText(band, tool, QString::fromStdString(sCaption));
    }
    void mSubRecalcLayout() override { w_->mSubRecalcToolBands(); }

    void mSubShowHelpPage(const std::string& sPage) override { w_->mSubShowHelpPage(sPage); }

private:
    MDIMain* w_;
};

// Runs a command so that it either completes or leaves gAxes as it was: the whole vector is copied
// beforehand and put back on a std::exception. Other exception types pass through. Calls may nest,
// as in the first activation; the inner call then deals with the failure itself, and the outer
// command goes on without seeing it.
template <class F>
void MDIMain::guarded(F&& command) {
    const std::vector<AxisRecord> axesBefore = gAxes;
    try {
        command();
    } catch (const std::exception& e) {
        // A failing command leaves the axis data as they were and the menus usable again, and
        // says what failed on which axis (by default the active window's).
        mbFctRestoreAxes(axesBefore);
        mSubUpdateToolbarState(true);
        // qobject_cast gives null when no window is active or the active one is no axis window;
        // the default axis number is then 0.
        const auto* active =
            qobject_cast<const AxisWindow*>(mdiArea_ != nullptr ? mdiArea_->activeSubWindow() : nullptr);
        mSubShowCommandFailure(mnFctFailedAxis(e, active != nullptr ? active->mnAxisNumber() : int16_t(0)), e.what());
    }
}

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIMain");
    // From here on mFctMainWindow returns this window although its controls do not exist yet. Code
    // that may run this early has to test a control for null, as the StatusText hook does.
    gpMainWindow = this;
    resize(1024, 720);

    tmrSystem_ = new QTimer(this);
    tmrSystem_->setObjectName("tmrSystem");
    tmrSystem_->setTimerType(Qt::PreciseTimer);
    connect(tmrSystem_, &QTimer::timeout, this, [this] { tmrSystem_Timer(); });
    // The timer is handed over, not started here; its timeout ends the start-up wait by way of
    // tmrSystem_Timer.
    mSubSetStartupTimer(tmrSystem_);

    gfnMainWindowPlacement = [this] {
        WindowPlacement w;
        // 0 is normal, 1 minimised and 2 maximised; mSubApplyWindowPlacement reads the same codes
        // back.
        w.status = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
        // The normal placement, frame included, also while maximised or minimised.
        QRect r = frameGeometry();
        if (w.status != 0) {
            const QRect inner = geometry();
            // normalGeometry leaves the frame out, so the present frame's margins are added to it.
            // With margins of 8 on the left and 31 at the top, a normal position of 100, 100 is
            // saved as 92, 69.
            const QRect normal = normalGeometry();
            r = normal.adjusted(r.left() - inner.left(), r.top() - inner.top(), r.right() - inner.right(),
                                r.bottom() - inner.bottom());
        }
        w.left = toTwips(r.left());
        w.top = toTwips(r.top());
        w.width = toTwips(r.width());
        w.height = toTwips(r.height());
        // While the tree pane is hidden, the width known from before is kept instead of a width
        // nobody chose.
        w.treeWidth = picControlBar_->isVisibleTo(this) ? toTwips(picControlBar_->width()) : gnTreeWidth;
        return w;
    };

    mSubCreateControls();
    mSubCreateMenus();
    mSubCreateToolBands();
    mSubLoadPictures();

    // Registered after the menus and tool bands have been made, because the bindings reach
    // directly into activeBar_ and the File entries.
    bindings_ = std::make_unique<Bindings>(this);
    mSubSetRecentFileMenu(bindings_.get());
    mSubSetHelpPresenter(bindings_.get());
    progress_ = std::make_unique<QtProgressReporter>(this);
    mSubSetProgressReporter(progress_.get());

    mSubSetAxisWindowArea(mdiArea_);
    mSubSetAxisTree(outTree_);

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // When the session ends, reason 2 saves without a question and closes the axes.
        // mbSessionEnding then makes a later closeEvent pass reason 1, so the user is not asked
        // after the data have been dealt with.
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            bool cancel = false;
            guarded([&] { MDIForm_QueryUnload(cancel, 2); });
            mbSessionEnding = true;
        });
    }
}

// Takes back what the constructor registered, because the hooks hold pointers to this window or
// its children and would outlive them. The window pointer, tree and window area are cleared only
// if they are still this window's own; the others are cleared in any case.
MDIMain::~MDIMain() {
    if (gpMainWindow == this) gpMainWindow = nullptr;
    mSubResetWindowArrays();
    if (mFctAxisTree() == outTree_) mSubSetAxisTree(nullptr);
    if (mFctAxisWindowArea() == mdiArea_) mSubSetAxisWindowArea(nullptr);
    gfnMainWindowPlacement = nullptr;
    mSubSetStartupTimer(nullptr);
    mSubSetRecentFileMenu(nullptr);
    mSubSetHelpPresenter(nullptr);
    mSubSetProgressReporter(nullptr);
    // Destroyed only after its registration has been withdrawn, so that nobody can report progress
    // to a deleted object.
    progress_.reset();
}

void MDIMain::mSubCreateControls() {
    auto* central = new QWidget(this);
    central->setObjectName("picClient");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The control bar on the left, with the axis tree, and the windows' area share a splitter
    // that lets the user widen the tree pane.
    splControlBar_ = new QSplitter(Qt::Horizontal, central);
    splControlBar_->setObjectName("splControlBar");
    // The pane cannot be dragged shut; its minimum width of 600 twips, 40 pixels, is as far as the
    // splitter goes.
    splControlBar_->setChildrenCollapsible(false);

    picControlBar_ = new QWidget(central);
    picControlBar_->setObjectName("picControlBar");
    picControlBar_->setMinimumWidth(px(kMinTreeWidth));
    for (std::size_t i = 0; i < vseControlBar_.size(); ++i) {
        // The first panel lies in the control bar and the later ones lie inside the first, so it
        // has to be made first. They are in no layout: MDIForm_Resize gives them their places.
        auto* panel = new QFrame(i == 0 ? picControlBar_ : vseControlBar_[0]);
        panel->setObjectName(QString("vseControlBar%1").arg(i));
        vseControlBar_[i] = panel;
    }
    static_cast<QFrame*>(vseControlBar_[0])->setFrameShape(QFrame::StyledPanel);
    // Makes the panel paint its own background, which the grey that mSubSetMainWindowColors puts
    // into its palette needs in order to show.
    vseControlBar_[1]->setAutoFillBackground(true);
    outTree_ = new OutlineTree(vseControlBar_[1]);
    connect(outTree_, &OutlineTree::Click, this, [this] { guarded([this] { outTree_Click(); }); });
    connect(outTree_, &OutlineTree::Collapse, this, [this](int index) { outTree_Collapse(index); });
    // The splitter can change the bar's width while the main window keeps its size, so the bar's
    // own resize events have to lead to MDIForm_Resize as well.
    picControlBar_->installEventFilter(this);
    picControlBar_->hide();

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName("mdiArea");
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Activating a window leaves its state as it is (the commands that bring a window up decide
    // it), and minimising a window behind a maximised one leaves the maximised one as it is.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // The caption follows the active child window: its activation, state and caption.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { mSubUpdateCaption(); });
    // Qt makes the child windows children of the viewport. Watching it lets eventFilter attach
    // itself to new ones and follow their state and title.
    mdiArea_->viewport()->installEventFilter(this);
    splControlBar_->addWidget(picControlBar_);
    splControlBar_->addWidget(mdiArea_);
    // Extra width goes to the window area, and the tree pane keeps its width when the main window
    // grows.
    splControlBar_->setStretchFactor(0, 0);
    splControlBar_->setStretchFactor(1, 1);
    column->addWidget(splControlBar_, 1);

    // The status bar along the bottom edge.
    picStatusBar_ = new QFrame(central);
    picStatusBar_->setObjectName("picStatusBar");
    static_cast<QFrame*>(picStatusBar_)->setFrameShape(QFrame::StyledPanel);
    picStatusBar_->setFixedHeight(px(315));
    lblMessage_ = new QLabel(picStatusBar_);
    lblMessage_->setObjectName("lblMessage");
    // Plain text keeps Qt from reading a message that contains markup characters as rich text. The
    // file name label is set the same way.
    lblMessage_->setTextFormat(Qt::PlainText);
    lblMessage_->setGeometry(px(60), 0, px(5000), px(315));
    lblFilename_ = new QLabel(picStatusBar_);
    lblFilename_->setObjectName("lblFilename");
    lblFilename_->setTextFormat(Qt::PlainText);
    lblFilename_->setGeometry(px(5160), 0, px(4000), px(315));
    picStatusBar_->installEventFilter(this);
    column->addWidget(picStatusBar_);

    setCentralWidget(central);
}

void MDIMain::mSubCreateMenus() {
    // Makes one numbered entry, named after its control and index, such as mnuAxisSub3. Separators
    // are named too, so that positions and numbers stay in step, but they get no click. The
    // handler is copied into the connection, so the local lambdas passed in may go out of scope.
    auto addEntry = [this](QMenu* menu, const char* control, int index, const QString& caption, bool separator,
                           auto onClick) {
        QAction* item = separator ? menu->addSeparator() : menu->addAction(caption);
        item->setObjectName(QString("%1%2").arg(QLatin1String(control)).arg(index));
        if (!separator)
            connect(item, &QAction::triggered, this, [this, onClick, index] { guarded([&] { onClick(index); }); });
        return item;
    };

    // File: entries 0 to 24.
    mnuFile_ = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile_->setObjectName("mnuFile");
    struct FileEntry {
        const char* caption;
        bool separator;
        bool hidden;
        bool off;
    };
    // A row's position is the number that mnuFileFunction_Click receives and the caption table
    // uses. An entry that is not offered is therefore hidden; taking its row out would shift the
    // numbers of those after it.
    const FileEntry fileEntries[] = {
        {"&New", false, false, false},
        {"&Open...", false, false, false},
        {"&Save", false, false, true},
        {"Save &As...", false, false, true},
        {"", true, false, false},
        {"&Print...", false, true, true},
        {"Print Set&up...", false, true, true},
        {"", true, true, false},
        {"Add/Remove &Databases...", false, true, false},
        {"Op&tions...", false, false, false},
        {"En&vironment...", false, true, true},
        {"&Language", false, true, false},
        {"", true, true, false},
    };
    auto fileClick = [this](int i) { mnuFileFunction_Click(static_cast<int16_t>(i)); };
    for (int i = 0; i <= kExitItem; ++i) {
        QAction* item = nullptr;
        if (i < static_cast<int>(std::size(fileEntries))) {
            const FileEntry& e = fileEntries[i];
            // The language entry is the action of a submenu. It takes its number like the others
            // but gets no click handler, because it only opens the submenu.
            if (i == kFileLanguage) {
                mnuLanguage_ = new QMenu(QString::fromLatin1(e.caption), mnuFile_);
                mnuLanguage_->setObjectName("mnuLanguage");
                item = mnuLanguage_->menuAction();
                item->setObjectName(QString("mnuFileFunction%1").arg(i));
                mnuFile_->addAction(item);
            } else {
                item = addEntry(mnuFile_, "mnuFileFunction", i, QString::fromUtf8(e.caption), e.separator, fileClick);
            }
            item->setVisible(!e.hidden);
            item->setEnabled(!e.off);
        } else if (i == kExitItem - 1) {
            item = addEntry(mnuFile_, "mnuFileFunction", i, QString(), true, fileClick);
        } else {
            // The recent files and Exit; the recent-file list shows entries 12 to 22.
            item = addEntry(mnuFile_, "mnuFileFunction", i, i == kExitItem ? QStringLiteral("E&xit") : QString(), false,
                            fileClick);
            // Of these, only Exit shows at first. The recent-file entries stay hidden until the
            // recent-file menu fills them through the bindings.
            item->setVisible(i == kExitItem);
        }
        mnuFileFunction_[static_cast<std::size_t>(i)] = item;
    }
    // New, Open and Save take the platform's standard keys.
    mnuFileFunction_[0]->setShortcut(QKeySequence::New);
    mnuFileFunction_[1]->setShortcut(QKeySequence::Open);
    mnuFileFunction_[2]->setShortcut(QKeySequence::Save);
    // The accented letters are spelled as UTF-8 bytes. The French name is split into two literals
    // because the "a" after the escape is a hexadecimal digit and would be read as part of it.
    const char* languages[] = {"&English", "&Deutsch", "E&spa\xc3\xb1ol",
                               "&Fran\xc3\xa7"
                               "ais",
                               "&Italiano"};
    for (int i = 0; i < 5; ++i) {
        QAction* item = mnuLanguage_->addAction(QString::fromUtf8(languages[i]));
        item->setObjectName(QString("mnuLanguage%1").arg(i));
        item->setEnabled(i == 0);
        mnuLanguage_Items[static_cast<std::size_t>(i)] = item;
    }

    // Axis: entries 0 to 7.
    mnuAxis_ = menuBar()->addMenu(QStringLiteral("&Axis"));
    mnuAxis_->setObjectName("mnuAxis");
    const char* axisEntries[] = {
        "&New Axis", "&Open Axis...",   "&Close Axis...", "&Delete Axis...", "", "&Set/Modify Title...",
        "",          "Stacking &Option"};
    auto axisClick = [this](int i) { mnuAxisSub_Click(static_cast<int16_t>(i)); };
    for (int i = 0; i < 8; ++i) {
        QAction* item =
            addEntry(mnuAxis_, "mnuAxisSub", i, QString::fromLatin1(axisEntries[i]), i == 4 || i == 6, axisClick);
        // Without an axis, New Axis is the only usable command; mSubNewAxis enables the entries in
        // kAxisEntriesWithAxes once there is one.
        item->setEnabled(i == 0 || i == 4 || i == 6);
        mnuAxisSub_[static_cast<std::size_t>(i)] = item;
    }

    // Units: entries 0 to 3; opening the menu offers the other system only.
    mnuUnits_ = menuBar()->addMenu(QStringLiteral("&Units"));
    mnuUnits_->setObjectName("mnuUnits");
    const char* unitEntries[] = {"&US Standard", "&Metric", "", "&Setup..."};
    auto unitsClick = [this](int i) { mnuUnitsFunction_Click(static_cast<int16_t>(i)); };
    for (int i = 0; i < 4; ++i)
        mnuUnitsFunction_[static_cast<std::size_t>(i)] =
            addEntry(mnuUnits_, "mnuUnitsFunction", i, QString::fromLatin1(unitEntries[i]), i == 2, unitsClick);
    connect(mnuUnits_, &QMenu::aboutToShow, this, [this] { mnuUnits_Click(); });

    // Window: entries 0 to 3, then the list of the child windows.
    mnuWindowList_ = menuBar()->addMenu(QStringLiteral("&Window"));
    mnuWindowList_->setObjectName("mnuWindowList");
    const char* windowEntries[] = {"&Cascade", "Tile &Horizontally", "Tile &Vertically", "&Arrange Icons"};
    auto windowsClick = [this](int i) { mnuWindowsFunction_Click(static_cast<int16_t>(i)); };
    for (int i = 0; i < 4; ++i) {
        QAction* item = addEntry(mnuWindowList_, "mnuWindowsFunction", i, QString::fromLatin1(windowEntries[i]), false,
                                 windowsClick);
        item->setEnabled(false);
        mnuWindowsFunction_[static_cast<std::size_t>(i)] = item;
    }
    // Marks the end of the fixed entries. mSubRebuildWindowList deletes whatever comes after it,
    // so a permanent entry has to be added before this line.
    windowListSeparator_ = mnuWindowList_->addSeparator();
    windowListSeparator_->setVisible(false);
    connect(mnuWindowList_, &QMenu::aboutToShow, this, [this] { mSubRebuildWindowList(); });

    // Help: entries 0 and 1.
    mnuHelp_ = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp_->setObjectName("mnuHelp");
    const char* helpEntries[] = {"&Contents...", "&About App Name..."};
    auto helpClick = [this](int i) { mnuHelpFunction_Click(static_cast<int16_t>(i)); };
    for (int i = 0; i < 2; ++i)
        mnuHelpFunction_[static_cast<std::size_t>(i)] =
            addEntry(mnuHelp_, "mnuHelpFunction", i, QString::fromLatin1(helpEntries[i]), false, helpClick);
}

void MDIMain::mSubCreateToolBands() {
    activeBar_ = new platform::qt::ToolBands(this);
    activeBar_->setObjectName("ActiveBar1");
    QToolBar* top = activeBar_->addToolBarBand(QString::fromLatin1(kTopBand));
    top->setMovable(false);
    top->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    top->setIconSize(QSize(20, 20));
    // The first text is the name ActiveBar1_ToolClick compares. The second is a starting caption
    // that mSubSetLanguageCaptions replaces.
    const char* tools[][2] = {
        {"vseToolNew", "New"}, {"vseToolOpen", "Open"}, {"vseToolSave", "Save"}, {"vseToolHelp", "Help"}};
    for (const auto& t : tools)
        activeBar_->addTool(QString::fromLatin1(kTopBand), QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
    activeBar_->setToolEnabled(QString::fromLatin1(kTopBand), "vseToolSave", false);

    const QString recent = QString::fromLatin1(kRecentFileBand);
    QToolBar* apps = activeBar_->addToolBarBand(recent);
    apps->setMovable(false);
    apps->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The recent-file tools count from 1. They are hidden and disabled until the recent-file menu
    // shows them through the bindings.
    for (int n = 1; n <= kRecentFiles; ++n) {
        QAction* app = activeBar_->addTool(recent, QString::fromStdString(msFctRecentFileTool(n)), QString());
        app->setVisible(false);
        app->setEnabled(false);
    }
    // The handler ignores the band, so a tool's name has to be unique across both bands.
    activeBar_->setClickHandler(
        [this](const QString&, const QString& tool) { guarded([&] { ActiveBar1_ToolClick(tool); }); });
    mSubRecalcToolBands();
}

// Runs in the constructor and again in MDIForm_Load, so whatever is added here must replace the
// earlier picture and not add to it. The tool bands have to exist already.
void MDIMain::mSubLoadPictures() {
    imgLogo_ = QPixmap(QString::fromStdString(gsImagesPath + "Logo.BMP"));
    const QIcon icon(QString::fromStdString(gsImagesPath + "Icon.png"));
    if (!icon.isNull()) {
        setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }
    frmMessageDisplay::setMainWindowLook(windowIcon(), imgLogo_);
    const char* pictures[][2] = {{"vseToolNew", "ToolNew.png"},
                                 {"vseToolOpen", "ToolOpen.png"},
                                 {"vseToolSave", "ToolSave.png"},
                                 {"vseToolHelp", "ToolHelp.png"}};
    for (const auto& p : pictures)
        activeBar_->setToolPicture(QString::fromLatin1(kTopBand), QString::fromLatin1(p[0]),
                                   QIcon(QString::fromStdString(gsImagesPath + p[1])));
}

// Gives null for an index out of range, on which the bindings rely. The accessors that follow for
// the other menus and the control bar panels keep the same rule.
QAction* MDIMain::mnuFileFunction(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuFileFunction_.size())) return nullptr;
    return mnuFileFunction_[static_cast<std::size_t>(index)];
}
QAction* MDIMain::mnuLanguage(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuLanguage_Items.size())) return nullptr;
    return mnuLanguage_Items[static_cast<std::size_t>(index)];
}
QAction* MDIMain::mnuAxisSub(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuAxisSub_.size())) return nullptr;
    return mnuAxisSub_[static_cast<std::size_t>(index)];
}
QAction* MDIMain::mnuUnitsFunction(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuUnitsFunction_.size())) return nullptr;
    return mnuUnitsFunction_[static_cast<std::size_t>(index)];
}
QAction* MDIMain::mnuWindowsFunction(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuWindowsFunction_.size())) return nullptr;
    return mnuWindowsFunction_[static_cast<std::size_t>(index)];
}
QAction* MDIMain::mnuHelpFunction(int index) const {
    if (index < 0 || index >= static_cast<int>(mnuHelpFunction_.size())) return nullptr;
    return mnuHelpFunction_[static_cast<std::size_t>(index)];
}
QWidget* MDIMain::vseControlBar(int index) const {
    if (index < 0 || index >= static_cast<int>(vseControlBar_.size())) return nullptr;
    return vseControlBar_[static_cast<std::size_t>(index)];
}

QToolBar* MDIMain::band(const QString& name) const { return activeBar_->band(name); }

QAction* MDIMain::tool(const QString& bandName, const QString& name) const { return activeBar_->tool(bandName, name); }

void MDIMain::mSubRecalcToolBands() { activeBar_->recalcLayout(); }

void MDIMain::mSubShowHelpPage(const std::string& page) {
    // Created on first use and then kept; as a child of the main window it is destroyed with it.
    if (!helpViewer_) helpViewer_ = new platform::qt::HelpViewer(this);
    // Home is the help's start page, the one the Help menu opens.
    helpViewer_->setHomePage(QString::fromStdString(msFctFindHelpPage("Welcome.htm")));
    helpViewer_->showPage(QString::fromStdString(page));
}

// ---------------------------------------------------------------------------------------------
// Load, activation, close

void MDIMain::MDIForm_Load() {
    // Arms MDIForm_Activate. This has to come before show, since the window can become active as
    // soon as it is shown.
    mbFirstActivation = true;
    if (splashShown_) mSubWaitForStartup(5000);

    mSubLoadPictures();
    mSubApplyWindowPlacement();

    // The colours of the display, measured on the splash window (an unshown one without it).
    if (const frmStartup* splash = mfrmFctStartupWindow()) {
        gnColorDepth = mnFctGetColorDepth(splash);
    } else {
        const frmStartup probe;
        gnColorDepth = mnFctGetColorDepth(&probe);
    }

    if (gsLastUsedPath.empty()) gsLastUsedPath = gsDataPath;
    if (!gbSettingsFileFound) {
        // The sample application becomes the first recent file; the others stay as read. The
        // first-run settings are written once the databases have opened (first activation), so
        // that a start that fails there is a first run again.
        gsLastApp[0] = gsAppPath + "Demo.Dat";
        mSubScanUserDatabases();
    }
    // The databases are SQLite files: there is no workgroup file or workspace to set up.
    gsAppFile.clear();
    picControlBar_->setVisible(!gbSmallScreen);
    mSubApplyTreeWidth();
    mSubSetMainWindowColors();
    mSubSetLanguageCaptions();
    // The tool bar with the recent-file band, and the status bar.
    mSubShowBars();
    // -1 means no node; outTree_Click restores the selection only when a marked node exists.
    gnMarkedTreeNode = -1;
    gnActiveTreeNode = -1;

    show();
    // The splash window goes last: its display has been measured for the colour depth by now, and
    // the main window is already up.
    mSubUnloadStartupWindow();
}

// Restores the saved state and position. A saved status of 1, minimised, matches neither branch,
// and neither does a normal one without a size; the window then opens with the size the
// constructor gave it.
void MDIMain::mSubApplyWindowPlacement() {
    mbPlacementPending = false;
    if (gnWindowStatus == 2) {
        setWindowState(Qt::WindowMaximized);
    } else if (gnWindowStatus == 0 && gnWindowWidth > 0 && gnWindowHeight > 0) {
        // Left, top, width and height are those of the frame; the frame is known once shown.
        setWindowState(Qt::WindowNoState);
        // The saved size includes the frame and resize does not. For a saved 15000 twips, 1000
        // pixels, and a frame 16 pixels wider than the inside, the inside gets 984. Before the
        // first show the difference can still be zero, and showEvent then repeats the sum.
        const QRect frame = frameGeometry(), inner = geometry();
        move(px(gnWindowLeft), px(gnWindowTop));
        resize(std::max(1, px(gnWindowWidth) - (frame.width() - inner.width())),
               std::max(1, px(gnWindowHeight) - (frame.height() - inner.height())));
        mbPlacementPending = !isVisible();
    }
}

// Starts from 159 pixels and widens to the longest of the five view captions plus 4 pixels: a
// caption that needs 180 makes the pane 184 wide.
int MDIMain::mnFctDefaultTreeWidth() const {
    // Wide enough for the view nodes, marked, whatever the font.
    int width = px(kTreeWidth);
    for (int16_t id :
         {kTextAxisDesign, kTextVelocityProfile, kTextMotorSelection, kTextReportGenerator, kTextPerformanceCurves})
        width = std::max(width, outTree_->mnFctWidthFor(ui::text(id), 2) + 4);
    return width;
}

void MDIMain::mSubApplyTreeWidth() {
    // A stored width of zero or less means none was saved, and the default is used. A stored 450
    // twips is 30 pixels and is raised to the minimum of 40.
    const int width = std::max(px(kMinTreeWidth), gnTreeWidth > 0 ? px(gnTreeWidth) : mnFctDefaultTreeWidth());
    // The window area gets the remainder, and at least 1 pixel while the splitter is still
    // narrower than the tree.
    splControlBar_->setSizes({width, std::max(1, splControlBar_->width() - width)});
}

void MDIMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (mbPlacementPending) {
        // Cleared at once, so that showing the window again later does not undo a size or position
        // the user has chosen since.
        mbPlacementPending = false;
        const QRect frame = frameGeometry(), inner = geometry();
        // Equal sizes mean that no frame is known, and the size set before the show already
        // stands.
        if (frame.size() != inner.size()) {
            resize(std::max(1, px(gnWindowWidth) - (frame.width() - inner.width())),
                   std::max(1, px(gnWindowHeight) - (frame.height() - inner.height())));
            move(px(gnWindowLeft), px(gnWindowTop));
        }
    }
}

bool MDIMain::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::WindowTitleChange) {
        // The frame puts the caption of a maximised child window into the caption on its own,
        // after the caption it found then: the caption is rebuilt whoever changed it.
        mSubUpdateCaption();
    } else if (e->type() == QEvent::WindowActivate) {
        guarded([this] { MDIForm_Activate(); });
    } else if (e->type() == QEvent::Show && !mbFirstActivationRan) {
        // Without a window manager the window may never become active: the first activation
        // then follows the first show.
        QTimer::singleShot(0, this, [this] { guarded([this] { MDIForm_Activate(); }); });
    }
    return handled;
}

// Completes the start in a fixed order: settings database and unit tables, catalogs, first-run
// settings, recent files, and last the start command, which can rely on all of these. A failure in
// the first two steps ends the program with exit code 1 before any command has run.
void MDIMain::MDIForm_Activate() {
    // The start-up steps run once: events that run inside them (a modal dialog closing, the
    // pending-event passes) may activate the window again.
    if (!mbFirstActivation || mbActivationRunning) return;
    FlagScope running(mbActivationRunning);

    QCoreApplication::processEvents();
    mSubSetMousePointer(11);
    mSubCreateWindowArrays();
    lblMessage_->setText(ui::text(kTextLoadingDatabases));
    QCoreApplication::processEvents();

    // Each loader shows its own critical message; the program then ends at once.
    if (!mbFctOpenSettingsDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
        !mbFctLoadParameterSetup() || !mbFctReadFunctionalitySettings()) {
        mSubEnd(1);
        return;
    }
    if (!mbFctOpenCatalogDatabases(true)) {
        mSubEnd(1);
        return;
    }
    if (!gbSettingsFileFound) {
        mSubBuildManufacturerList();
        mSubSetDefaultRegistrations();
        mSubWriteIniFile(gsSettingsFile);
    }
    mSubUpdateRecentFileMenu(kFirstRecentItem);
    mSubClearMechanismBuffer();
    lblMessage_->clear();
    // The start choice is asked with the normal pointer.
    mSubSetMousePointer(0);

    // A failing start command leaves an empty application; the start-up is done all the same.
    guarded([this] {
        // With this setting the start dialog is skipped and a new axis is begun directly.
        if (gbLoadDefaultAxis) {
            mnuAxisSub_Click(0);
            return;
        }
        mbFirstActivation = false;
        // These values stand if the dialog reports nothing or is not installed: action 0 then runs
        // with an empty path.
        mnStartAction = 0;
        msStartFile.clear();
        if (gMainWindowDialogs.showStartDialog) gMainWindowDialogs.showStartDialog();
        // 0 opens the file chosen in the dialog, 1 asks for one through File Open and 2 begins a
        // new axis. Other values leave the application empty.
        switch (mnStartAction) {
            case 0: mSubOpenAppFile(msStartFile); break;
            case 1: mnuFileFunction_Click(1); break;
            case 2: mnuAxisSub_Click(0); break;
            default: break;
        }
    });
    QCoreApplication::processEvents();
    mSubSetMousePointer(0);
    mbFirstActivation = false;
    // Keeps later show events from scheduling the activation again.
    mbFirstActivationRan = true;
}

// Ends the program without questions and without writing the settings. unloaded_ is set first, so
// that closeEvent and MDIForm_Unload have nothing left to do, and the activation flags keep a late
// activation from starting the load sequence again.
void MDIMain::mSubEnd(int exitCode) {
    unloaded_ = true;
    ended_ = true;
    mbFirstActivation = false;
    mbFirstActivationRan = true;
    mSubSetMousePointer(0);
    mSubCloseSettingsDatabase();
    mSubCloseDatabases();
    hide();
    // Only tells the event loop to finish. Control comes back to the caller, which has to return
    // by itself, as MDIForm_Activate does.
    QCoreApplication::exit(exitCode);
}

void MDIMain::closeEvent(QCloseEvent* e) {
    // After mSubEnd or a finished unload, everything is already released and a further close
    // request is simply accepted.
    if (unloaded_) {
        e->accept();
        return;
    }
    bool cancel = false;
    // Reason 0 is a close by the user, who may still cancel it; 1 is a close by the program or at
    // session end and asks nothing.
    guarded([&] { MDIForm_QueryUnload(cancel, (mbUnloadedByProgram || mbSessionEnding) ? 1 : 0); });
    if (cancel) {
        e->ignore();
        return;
    }
    guarded([this] { MDIForm_Unload(); });
    e->accept();
}

// Decides by the reason what happens to the data before closing. 0 asks and can set cancel, 2
// saves without asking, and other reasons do neither. The axes are closed only after the data have
// been dealt with.
void MDIMain::MDIForm_QueryUnload(bool& cancel, int16_t closeReason) {
    switch (closeReason) {
        case 2:
            mnFctUpdateDataToFile(false);
            mSubCloseAllAxes();
            break;
        case 0:
            // A minimised window is brought back first, so that the question does not appear over
            // a window the user cannot see.
            if (isMinimized()) showNormal();
            // The event passes while axis windows are being opened can deliver a close request.
            // Accepting it would remove the windows in the middle of their creation.
            if (mbCreatingAxisWindows) {
                cancel = true;
                return;
            }
            if (mnFctUpdateDataToFile(true) == kAnswerCancel) {
                cancel = true;
                return;
            }
            mSubCloseAllAxes();
            break;
        default: break;
    }
}

// Releases things once, whichever way the close came. The settings are written while the child
// windows still exist, and the databases close last, because closing windows may still need them.
void MDIMain::MDIForm_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    mSubWriteIniFile(gsSettingsFile);
    if (mbFctIsAnyWindowSlotFree()) {
        mSubCloseAllAxisWindows();
        QCoreApplication::processEvents();
    }
    progress_->mSubUnload();
    mSubCloseSettingsDatabase();
    mSubCloseDatabases();
}

void MDIMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

bool MDIMain::eventFilter(QObject* watched, QEvent* e) {
    if (mdiArea_ != nullptr && watched == mdiArea_->viewport() &&
        (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)) {
        // At ChildAdded the new child may not be fully constructed, and the cast then finds no
        // sub-window; ChildPolished comes later and catches it. Installing the same filter a
        // second time does not make Qt call it twice.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
            sub->installEventFilter(this);
    } else if (qobject_cast<QMdiSubWindow*>(watched) != nullptr) {
        switch (e->type()) {
            case QEvent::WindowStateChange:
            case QEvent::WindowTitleChange:
            case QEvent::Hide:
            case QEvent::Show: mSubUpdateCaption(); break;
            default: break;
        }
    }
    if (e->type() == QEvent::Resize && (watched == picControlBar_ || watched == picStatusBar_)) MDIForm_Resize();
    return QMainWindow::eventFilter(watched, e);
}

void MDIMain::MDIForm_Resize() {
    // Nothing is laid out when minimised or when a side is at most 2000 twips: 133 pixels make
    // 1995 and are skipped, 134 make 2010 and are not.
    if (isMinimized() || height() * kTwipsPerPixel <= 2000 || width() * kTwipsPerPixel <= 2000) return;
    // The tree pane fills the control bar down to the status bar; the file name reaches to the
    // right end of the status bar.
    vseControlBar_[0]->setGeometry(picControlBar_->rect());
    QWidget* pane = vseControlBar_[1];
    // Leaves 2 pixels on each side for the outer panel's frame. The lower bound of 0 avoids a
    // negative size when the pane is very small.
    pane->setGeometry(2, 2, std::max(0, vseControlBar_[0]->width() - 4), std::max(0, vseControlBar_[0]->height() - 4));
    outTree_->setGeometry(0, 0, pane->width(), std::max(0, pane->height() - px(30)));
    // In a status bar 1000 pixels wide, the label starts at 344 and ends 12 pixels before the
    // edge, which leaves it 644.
    lblFilename_->resize(std::max(0, picStatusBar_->width() - lblFilename_->x() - px(180)), lblFilename_->height());
}

// Only notes the start dialog's answer. MDIForm_Activate acts on it once the dialog is closed, so
// the file is not opened under a modal dialog.
void MDIMain::mSubSetAppFile(const std::string& path, int16_t action) {
    mnStartAction = action;
    msStartFile = path;
}

void MDIMain::mSubUpdateToolbarState(bool enable) {
    // Whole menus are switched by their titles, so the entries inside keep their own enabled
    // states for when the menu comes back.
    for (QMenu* menu : {mnuFile_, mnuAxis_, mnuUnits_, mnuWindowList_, mnuHelp_})
        menu->menuAction()->setEnabled(enable);
    for (const char* name : {"vseToolNew", "vseToolOpen", "vseToolSave", "vseToolHelp"})
        activeBar_->setToolEnabled(QString::fromLatin1(kTopBand), QString::fromLatin1(name), enable);
}

// The data are written, without a question, before the axes are closed, and mSubEnd closes the
// databases after that. The exit code is 1, as for a failed start.
void MDIMain::mSubEndAfterCatalogueFailure() {
    mnFctUpdateDataToFile(false);
    mSubCloseAllAxes();
    mSubEnd(1);
}

// Runs at load and again as the callback of the options dialog, so a changed setting shows without
// a restart. The layout is redone because the status bar may have come or gone.
void MDIMain::mSubShowBars() {
    activeBar_->setBandDisplayed(QString::fromLatin1(kTopBand), gbShowTaskbar);
    activeBar_->setBandDisplayed(QString::fromLatin1(kRecentFileBand), gbShowTaskbar);
    picStatusBar_->setVisible(gbShowMessageBar);
    MDIForm_Resize();
}

void MDIMain::mSubEnableSaveCommands() {
    mnuFileFunction_[kFileSave]->setEnabled(true);
    mnuFileFunction_[kFileSaveAs]->setEnabled(true);
    activeBar_->setToolEnabled(QString::fromLatin1(kTopBand), "vseToolSave", true);
}

void MDIMain::mSubSetMainWindowColors() {
    // With 256 colours or fewer, the palettes stay as they are.
    if (gnColorDepth < 257) return;
    const QColor grey(225, 225, 225);
    mdiArea_->setBackground(grey);
    QPalette tree = outTree_->palette();
    tree.setColor(QPalette::Base, grey);
    outTree_->setPalette(tree);
    QPalette pane = vseControlBar_[1]->palette();
    pane.setColor(QPalette::Window, grey);
    vseControlBar_[1]->setPalette(pane);
}

void MDIMain::tmrSystem_Timer() { mSubEndStartupWait(); }

// Builds the caption anew from msCaption and never from the present title, so that child titles
// cannot pile up. With "App" and a maximised child titled "Axis 1" it gives "App - [Axis 1]"; a
// child that is not maximised, or has no title, adds nothing.
void MDIMain::mSubUpdateCaption() {
    // Before the captions step the window has no caption of its own yet.
    if (mdiArea_ == nullptr || msCaption.isEmpty()) return;
    QString caption = msCaption;
    const QMdiSubWindow* active = mdiArea_->activeSubWindow();
    if (active != nullptr && active->isVisible() && active->isMaximized() && !active->windowTitle().isEmpty())
        caption += QStringLiteral(" - [%1]").arg(active->windowTitle());
    // Setting the title raises WindowTitleChange, which calls this method again from event; the
    // comparison ends the loop.
    if (windowTitle() != caption) setWindowTitle(caption);
}

void MDIMain::mSubSetLanguageCaptions() {
    msCaption = ui::text(kTextMainWindowCaption);
    mSubUpdateCaption();
    // The root is added only to an empty tree, so repeated calls make no second one. outTree_Click
    // depends on it being item 0.
    if (outTree_->ListCount() == 0) outTree_->AddItem(ui::text(kTextProgramName), 0);
    const QString top = QString::fromLatin1(kTopBand);
    activeBar_->setToolCaption(top, "vseToolNew", ui::text(kTextNew));
    activeBar_->setToolCaption(top, "vseToolOpen", ui::text(kTextOpen));
    activeBar_->setToolCaption(top, "vseToolSave", ui::text(kTextSave));
    activeBar_->setToolCaption(top, "vseToolHelp", ui::text(kTextHelp));
    // Read once and handed on to the parameter grids, so that they use the same separator as the
    // rest of the program.
    gsDecimalSeparator = msFctGetDecimalSeparator();
    platform::qt::ParameterGrid::mSubSetDefaultDecimalSeparator(gsDecimalSeparator);

    mnuFile_->setTitle(ui::text(kTextMenuFile));
    // Pairs of entry number and text. Entries without a pair, the separators among them, keep what
    // mSubCreateMenus gave them.
    const std::pair<int, int16_t> file[] = {{kFileNew, kTextMenuNew},         {kFileOpen, kTextMenuOpen},
                                            {kFileSave, kTextMenuSave},       {kFileSaveAs, kTextMenuSaveAs},
                                            {kFileOptions, kTextMenuOptions}, {kExitItem, kTextMenuExit}};
    for (const auto& [i, id] : file) mnuFileFunction_[static_cast<std::size_t>(i)]->setText(ui::text(id));
    mnuAxis_->setTitle(ui::text(kTextMenuAxis));
    const std::pair<int, int16_t> axis[] = {{0, kTextMenuNewAxis},    {1, kTextMenuOpenAxis},  {2, kTextMenuCloseAxis},
                                            {3, kTextMenuDeleteAxis}, {5, kTextMenuAxisTitle}, {7, kTextMenuStacking}};
    for (const auto& [i, id] : axis) mnuAxisSub_[static_cast<std::size_t>(i)]->setText(ui::text(id));
    mnuUnits_->setTitle(ui::text(kTextMenuUnits));
    const std::pair<int, int16_t> units[] = {
        {0, kTextMenuEnglishEngineering}, {1, kTextMenuMetric}, {3, kTextMenuUnitsSetup}};
    for (const auto& [i, id] : units) mnuUnitsFunction_[static_cast<std::size_t>(i)]->setText(ui::text(id));
    mnuWindowList_->setTitle(ui::text(kTextMenuWindow));
    // The four text numbers have to follow one another in the order of the menu: Cascade + 0, + 1,
    // + 2 and + 3.
    for (int i = 0; i < 4; ++i)
        mnuWindowsFunction_[static_cast<std::size_t>(i)]->setText(ui::text(static_cast<int16_t>(kTextMenuCascade + i)));
    mnuHelp_->setTitle(ui::text(kTextMenuHelp));
    mnuHelpFunction_[0]->setText(ui::text(kTextMenuContents));
    mnuHelpFunction_[1]->setText(ui::text(kTextMenuAbout));
}

// ---------------------------------------------------------------------------------------------
// Commands

void MDIMain::ActiveBar1_ToolClick(const QString& tool) {
    // The tools have no commands of their own: each name leads to the menu handler that does the
    // same work.
    if (tool == QLatin1String("vseToolNew")) {
        mnuFileFunction_Click(0);
    } else if (tool == QLatin1String("vseToolOpen")) {
        mnuFileFunction_Click(1);
    } else if (tool == QLatin1String("vseToolSave")) {
        mnuFileFunction_Click(kFileSave);
    } else if (tool == QLatin1String("vseToolHelp")) {
        mnuHelpFunction_Click(0);
    } else if (tool.left(3) == QLatin1String("App")) {
        bool ok = false;
        const int n = tool.mid(3).toInt(&ok);
        // "App3" runs the File entry kFirstRecentItem + 3. Names such as "App0" or "Apple" fail
        // the test and do nothing.
        if (ok && n >= 1 && n <= kRecentFiles) mnuFileFunction_Click(static_cast<int16_t>(kFirstRecentItem + n));
    }
}

void MDIMain::mnuAxisSub_Click(int16_t index) {
    struct Manager {
        int16_t entry;
        int16_t text;
        const char* tag;
    };
    // These four entries share one dialog, which learns from the tag which of them it was opened
    // for.
    static constexpr Manager managers[] = {{1, kTextOpenAxisTitle, "1"},
                                           {2, kTextCloseAxisTitle, "2"},
                                           {3, kTextDeleteAxisTitle, "3"},
                                           {5, kTextSetModifyTitle, "5"}};
    if (index == 0) {
        mSubNewAxis();
        return;
    }
    for (const Manager& m : managers) {
        if (m.entry != index) continue;
        if (gMainWindowDialogs.showAxisControl) gMainWindowDialogs.showAxisControl(msFctGetResText(m.text), m.tag);
        return;
    }
    if (index == 7) {
        // Stacking needs at least two axes; with fewer, a warning takes the place of the dialog.
        if (mnFctGetAxisCount() < 2) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nTextID = kTextStackingNeedsAxes;
            gMessageSystem.sExtraText = msFctGetResText(kTextSetUpMoreAxes);
            gMessageSystem.nMessageNumber = 2020;
            gMessageSystem.bShowError = false;
            gMessageSystem.nFctDisplay();
        } else if (gMainWindowDialogs.showStackingDialog) {
            gMainWindowDialogs.showStackingDialog();
        }
    }
}

// Adds an axis in steps that build on each other: the limit is tested, the technology chosen, the
// axis created, its windows opened, the tree rebuilt and the design window brought up. A failure
// on the way is undone by guarded, which the menu and tools call this through.
void MDIMain::mSubNewAxis() {
    if (mnFctGetAxisCount() == kMaxAxes) {
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nTextID = kTextMaxAxesReached;
        gMessageSystem.nMessageNumber = 2001;
        gMessageSystem.bShowError = false;
        gMessageSystem.nFctDisplay();
        return;
    }
    // The dialog answers through this global. Clearing it first lets a dialog closed without a
    // choice be recognised, since only 1 and 2 go on to create an axis.
    gnMotorTechnology = 0;
    {
        frmMotorTechnologySelection dialog(this);
        dialog.exec();
    }
    mSubUpdateToolbarState(false);
    // Enables the commands again on every way out, the early return and an exception included.
    struct Restore {
        MDIMain* w;
        ~Restore() { w->mSubUpdateToolbarState(true); }
    } restore{this};
    if (gnMotorTechnology != 1 && gnMotorTechnology != 2) return;

    const bool rotary = gnMotorTechnology == 1;
    // The free number is taken before the axis is added, and everything after uses it to name the
    // same axis.
    const int16_t n = mnFctGetFreeNumber();
    mSubAddAxis(n, rotary ? kRotaryAxisKind : static_cast<int16_t>(0));
    int16_t slot = -1;
    mSubActivateNewAxis(rotary, n, slot);
    mSubBuildAxisTree();
    // The slot was set while the windows were opened. If no design window is found there, the axis
    // exists all the same and only the activation is left out.
    if (AxisWindow* design = mFctAxisWindow(rotary, AxisView::Design, slot)) {
        mSubActivateAxisWindow(design);
        design->showMaximized();
    }
    mSubEnableSaveCommands();
    for (int i : kAxisEntriesWithAxes) mnuAxisSub_[static_cast<std::size_t>(i)]->setEnabled(true);
}

void MDIMain::mSubActivateNewAxis(bool bRotary, int16_t nAxis, int16_t& slot) {
    // The event passes in this block can deliver a close request; while the flag is on,
    // MDIForm_QueryUnload refuses it.
    FlagScope creating(mbCreatingAxisWindows);
    slot = mnFctOpenAxisWindows(bRotary, nAxis);
    QCoreApplication::processEvents();
    if (mnFctGetAxisCount() == 1) mSubSnapshotAxes();
    for (QAction* entry : mnuWindowsFunction_) entry->setEnabled(true);
    QCoreApplication::processEvents();
}

void MDIMain::mnuUnits_Click() {
    // gnUnits is 0 for the US system and 1 for metric. The entry of the system in use is disabled,
    // which also saves a needless refresh of all axes.
    mnuUnitsFunction_[0]->setEnabled(gnUnits != 0);
    mnuUnitsFunction_[1]->setEnabled(gnUnits == 0);
}

void MDIMain::mnuUnitsFunction_Click(int16_t index) {
    switch (index) {
        case 0:
            // The system is switched before the refresh, so that the windows are redrawn in the
            // new units.
            gnUnits = 0;
            mSubRefreshAllAxes();
            break;
        case 1:
            gnUnits = 1;
            mSubRefreshAllAxes();
            break;
        case 3:
            if (gMainWindowDialogs.showUnitsDialog) gMainWindowDialogs.showUnitsDialog();
            break;
        default: break;
    }
}

void MDIMain::mnuWindowsFunction_Click(int16_t index) {
    switch (index) {
        case 0: mSubCascadeSubWindows(*mdiArea_); break;
        case 1: mSubTileSubWindowsHorizontally(*mdiArea_); break;
        case 2: mSubTileSubWindowsVertically(*mdiArea_); break;
        case 3: mSubArrangeIcons(*mdiArea_); break;
        default: break;
    }
}

void MDIMain::mSubRebuildWindowList() {
    // A copy of the list, so removing actions from the menu in the loop does not disturb the
    // indices.
    const QList<QAction*> actions = mnuWindowList_->actions();
    const auto from = actions.indexOf(windowListSeparator_);
    for (auto i = from + 1; i < actions.size(); ++i) {
        mnuWindowList_->removeAction(actions[i]);
        delete actions[i];
    }
    int number = 0;
    for (QMdiSubWindow* w : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden windows are left out and use up no number, so the visible ones count from 1
        // without gaps.
        if (!w->isVisible()) continue;
        ++number;
        // The digits 1 to 9 become access keys; from the tenth window on, the number is plain
        // text.
        const QString key = number <= 9 ? QString("&%1").arg(number) : QString::number(number);
        QAction* entry =
            mnuWindowList_->addAction(key + ' ' + QString(w->windowTitle()).replace('&', QStringLiteral("&&")));
        entry->setCheckable(true);
        entry->setChecked(w == mdiArea_->activeSubWindow());
        // The window may be destroyed between opening the menu and the click; the guarded pointer
        // is then null and the click does nothing.
        QPointer<QMdiSubWindow> target(w);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (!target) return;
            // Read before the activation, because afterwards the target itself is the front window
            // and its own state would be reported.
            const bool maximised = mbFctFrontMaximised();
            mdiArea_->setActiveSubWindow(target);
            mSubFollowFrontState(target, maximised);
        });
    }
    windowListSeparator_->setVisible(number > 0);
}

bool MDIMain::mbFctFrontMaximised() const {
    const QMdiSubWindow* front = mdiArea_->activeSubWindow();
    return front != nullptr && front->isVisible() && front->isMaximized();
}

// Gives a window brought up from the list or tree the state of the one it replaces: maximised if
// that one was, otherwise merely restored when minimised. Qt does not do this here, since the
// window area has DontMaximizeSubWindowOnActivation set.
void MDIMain::mSubFollowFrontState(QMdiSubWindow* window, bool bFrontMaximised) {
    if (bFrontMaximised) {
        if (!window->isMaximized()) window->showMaximized();
    } else if (window->isMinimized()) {
        window->showNormal();
    }
}

void MDIMain::mnuHelpFunction_Click(int16_t index) {
    if (index == 0) {
        mSubShowHelpTopic("Welcome.htm");
    } else if (index == 1) {
        if (gMainWindowDialogs.showAboutBox) gMainWindowDialogs.showAboutBox();
    }
}

void MDIMain::outTree_Click() {
    // A node that brings no window up leaves the selection on the marked node.
    struct KeepSelection {
        OutlineTree* tree;
        bool bBroughtUp = false;
        ~KeepSelection() {
            // Works from the destructor, so that each early return below puts the selection back
            // without further code.
            if (!bBroughtUp && gnMarkedTreeNode != -1) tree->SetListIndex(gnMarkedTreeNode);
        }
    } keep{outTree_};
    const int i = outTree_->ListIndex();
    // No selection or the application's root: nothing to bring up.
    if (i <= 0) return;
    // After the root, each axis takes six nodes: its own and five views. Index 9 gives 8, so p is
    // 1 and v is 2, the Profile view of the second axis in use.
    const int16_t p = mnFctIntDivide(i - 1, 6);
    const int16_t v = mnFctWrapIndex(i - 1, 6);
    std::vector<int16_t> used;
    const int16_t count = mnFctGetUsedAxes(used);
    // v is 0 on an axis's own node, which has no window; the second test keeps p inside the list
    // of axes in use.
    if (v == 0 || p >= count) return;
    const int16_t n = used[static_cast<std::size_t>(p)];
    const bool rotary = mnFctGetMotorIdentifier(n) != kMotorLinear;
    const int16_t slot = mvFctFindAxisSlot(n, rotary);
    // Slots count from 1, so a smaller result means that the axis has no windows.
    if (slot < 1) return;
    static constexpr AxisView views[] = {AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report,
                                         AxisView::Graphs};
    // views starts at 0 while v starts at 1 for the first view, hence the shift by one. The order
    // of views has to match the order of the nodes in the tree.
    AxisWindow* window = mFctAxisWindow(rotary, views[v - 1], slot);
    if (window == nullptr) return;
    // Set before the activation, so that the destructor does not move the selection back to the
    // old node.
    keep.bBroughtUp = true;
    const bool maximised = mbFctFrontMaximised();
    mSubActivateAxisWindow(window);
    mSubFollowFrontState(window, maximised);
}

void MDIMain::outTree_Collapse(int index) {
    // The tree always shows all its items.
    outTree_->SetExpanded(index, true);
}

// Prepares the start, shows the splash window unless it is switched off, and returns the loaded
// main window. The window has no parent and is not deleted here, so that is left to the caller.
MDIMain* Main() {
    mSubPrepareStartup();
    if (!gbNoSplashScreen) mSubShowStartupWindow();
    auto* main = new MDIMain();
    // Has to come before MDIForm_Load, which waits for the start-up only if a splash window was
    // shown.
    main->setSplashShown(!gbNoSplashScreen);
    main->MDIForm_Load();
    return main;
}
