#pragma once
// The main window: the multiple-document frame whose child windows are the five windows of
// every open axis. It continues the start-up (settings and catalog databases, the start
// choice), carries the File, Axis, Units, Window and Help menus, the tool bands, the axis tree
// and the status bar, and ends the program when it is closed. The file commands are in
// MDIMain_file_commands.cpp.
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/help_viewer.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSplitter;
class QMenu;
class QTimer;
class QToolBar;
class QtProgressReporter;
class OutlineTree;
namespace platform::qt {
class ToolBands;
}

// The dialogs of the main window that are built elsewhere; each shows its dialog modally. An
// empty entry shows nothing.
struct MainWindowDialogs {
    // The start dialog; records the user's choice through MDIMain::mSubSetAppFile.
    std::function<void()> showStartDialog;
    // The axis manager with its caption and mode tag ("1" open, "2" close, "3" delete, "5" title).
    std::function<void(const std::string& caption, const std::string& tag)> showAxisControl;
    std::function<void()> showStackingDialog;
    std::function<void()> showOptionsDialog;
    std::function<void()> showUnitsDialog;
    std::function<void()> showAboutBox;
};
extern MainWindowDialogs gMainWindowDialogs;
// Fills gMainWindowDialogs with the program's own dialogs; the program calls it before Main().
void mSubInstallMainWindowDialogs();
// Opens the options dialog modally the way every opener does: who opens it (gnOptionsOpenedFrom),
// and the first page (0 misc., 1 safety factors, 2 report).
void mSubShowOptionsDialog(int16_t openedFrom, int firstTab);

// What the open and save dialogs of the file commands are shown with.
struct FileDialogRequest {
    bool bSave = false;
    std::string sTitle;
    std::string sFolder;         // initial folder
    std::string sFilter;         // Qt's form: "Name (*.dat);;All (*.*)"
    std::string sDefaultSuffix;  // "Dat"
};
// The file name the user chose, or "*.Dat" when the dialog was cancelled. Empty: Qt's dialogs.
extern std::function<std::string(const FileDialogRequest&)> gfnShowFileDialog;
// The name the dialogs give back when they are cancelled.
inline constexpr char kCancelledFileName[] = "*.Dat";

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // Load: start-up wait, placement, colour depth, first-run preparation, bars, show.
    void MDIForm_Load();
    // Runs the start-up steps on the first activation only, and only once.
    void MDIForm_Activate();
    // closeReason: 0 the user closes the window, 1 the program unloads it, 2 the session ends.
    void MDIForm_QueryUnload(bool& cancel, int16_t closeReason);
    void MDIForm_Unload();
    // Lays out the tree pane and the file-name label.
    void MDIForm_Resize();
    // The start dialog's choice: 0 open msStartFile, 1 the open dialog, 2 a new axis.
    void mSubSetAppFile(const std::string& path, int16_t action);
    // Top-level menus and the four tools of the top band on or off.
    void mSubUpdateToolbarState(bool enable);
    // The tool bar with the band of the recent files, and the message bar, as gbShowTaskbar and
    // gbShowMessageBar say, then the layout.
    void mSubShowBars();
    // The parameter catalogue could not be reloaded: offers to save the application, then ends
    // the program without writing the settings.
    void mSubEndAfterCatalogueFailure();
    // File Save and Save As and the Save tool on.
    void mSubEnableSaveCommands();
    void mSubSetMainWindowColors();
    void tmrSystem_Timer();
    // Texts of the window, menus, tools and tree root in the current language; also takes the
    // decimal separator.
    void mSubSetLanguageCaptions();
    // The caption: text 31, followed by the caption of the active axis window in brackets
    // while that window is maximised. Built anew on every change, never appended to.
    void mSubUpdateCaption();

    // Commands by menu entry index and tool name.
    void mnuFileFunction_Click(int16_t index);
    void ActiveBar1_ToolClick(const QString& tool);
    void mnuAxisSub_Click(int16_t index);
    void mnuUnits_Click();
    void mnuUnitsFunction_Click(int16_t index);
    void mnuWindowsFunction_Click(int16_t index);
    void mnuHelpFunction_Click(int16_t index);
    void outTree_Click();
    void outTree_Collapse(int index);

    // Creates the five windows of a new axis; the slot of the window set comes back in slot.
    void mSubActivateNewAxis(bool bRotary, int16_t nAxis, int16_t& slot);
    // Opens an application file and shows its axes; a refused or failed read leaves an empty
    // application without a file name.
    void mSubOpenAppFile(const std::string& sFile);
    // Creates the window set of every axis of a just-read application, by its axis numbers.
    void mSubOpenAllAxisWindows();
    // The question whether to save a changed application: 6 saved, 7 no or nothing to save,
    // 2 cancel, the Save As dialog cancelled, or the save failed.
    int16_t mnFctUpdateDataToFile(bool bWithCancel);
    // Drops the current application: no file, no axes, no axis windows.
    void mSubCloseAllAxes();

    // Controls.
    QAction* mnuFileFunction(int index) const;
    QAction* mnuLanguage(int index) const;
    QAction* mnuAxisSub(int index) const;
    QAction* mnuUnitsFunction(int index) const;
    QAction* mnuWindowsFunction(int index) const;
    QAction* mnuHelpFunction(int index) const;
    QMenu* mnuFile() const { return mnuFile_; }
    QMenu* mnuAxis() const { return mnuAxis_; }
    QMenu* mnuUnits() const { return mnuUnits_; }
    QMenu* mnuWindowList() const { return mnuWindowList_; }
    QMenu* mnuHelp() const { return mnuHelp_; }
    platform::qt::ToolBands* ActiveBar1() const { return activeBar_; }
    // A tool by band and name; nullptr when there is none.
    QAction* tool(const QString& band, const QString& name) const;
    QToolBar* band(const QString& name) const;
    QMdiArea* mdiArea() const { return mdiArea_; }
    OutlineTree* outTree() const { return outTree_; }
    QWidget* picStatusBar() const { return picStatusBar_; }
    QWidget* picControlBar() const { return picControlBar_; }
    QSplitter* splControlBar() const { return splControlBar_; }
    QWidget* vseControlBar(int index) const;
    QLabel* lblMessage() const { return lblMessage_; }
    QLabel* lblFilename() const { return lblFilename_; }
    QTimer* tmrSystem() const { return tmrSystem_; }
    // The logo picture that dialogs copy.
    const QPixmap& imgLogo() const { return imgLogo_; }
    QtProgressReporter* progressReporter() const { return progress_.get(); }
    // The help window, or nullptr before the first topic was shown.
    platform::qt::HelpViewer* helpViewer() const { return helpViewer_.data(); }

    // State.
    bool firstActivationDone() const { return mbFirstActivationRan; }
    // True when the start-up failed and the program ended.
    bool ended() const { return ended_; }
    bool mbCreatingAxisWindowsNow() const { return mbCreatingAxisWindows; }
    int16_t mnFctStartAction() const { return mnStartAction; }
    const std::string& msFctStartFile() const { return msStartFile; }
    // Set by the start-up when it shows the splash window.
    void setSplashShown(bool shown) { splashShown_ = shown; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class Bindings;

    void mSubCreateMenus();
    void mSubCreateToolBands();
    void mSubCreateControls();
    void mSubLoadPictures();
    void mSubApplyWindowPlacement();
    // The tree pane at its stored width, or at its own when none is stored.
    void mSubApplyTreeWidth();
    int mnFctDefaultTreeWidth() const;
    void mSubRebuildWindowList();
    // True while the active child window is shown maximised.
    bool mbFctFrontMaximised() const;
    // A child window just brought up takes the state of the one that was in front: maximised
    // when that one was, else a minimised one comes back in the normal state.
    void mSubFollowFrontState(QMdiSubWindow* window, bool bFrontMaximised);
    void mSubShowHelpPage(const std::string& page);
    void mSubRecalcToolBands();
    void mSubNewAxis();
    // Save and Save As; false when the dialog was cancelled or the write failed.
    bool mbFctSave();
    bool mbFctSaveAs();
    // The open or save dialog prepared as the file commands show it.
    std::string msFctShowFileDialog(bool bSave);
    // Ends the program at once, without writing the settings.
    void mSubEnd(int exitCode);
    // Runs a command; nothing it throws reaches the event loop.
    template <class F>
    void guarded(F&& command);

    // Members of the window.
    bool mbFirstActivation = true;
    bool mbCreatingAxisWindows = false;
    int16_t mnStartAction = 0;
    std::string msStartFile;

    QMdiArea* mdiArea_ = nullptr;
    QTimer* tmrSystem_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuLanguage_ = nullptr;
    QMenu* mnuAxis_ = nullptr;
    QMenu* mnuUnits_ = nullptr;
    QMenu* mnuWindowList_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    std::array<QAction*, 25> mnuFileFunction_{};
    std::array<QAction*, 5> mnuLanguage_Items{};
    std::array<QAction*, 8> mnuAxisSub_{};
    std::array<QAction*, 4> mnuUnitsFunction_{};
    std::array<QAction*, 4> mnuWindowsFunction_{};
    std::array<QAction*, 2> mnuHelpFunction_{};
    QAction* windowListSeparator_ = nullptr;
    platform::qt::ToolBands* activeBar_ = nullptr;
    QWidget* picStatusBar_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QLabel* lblFilename_ = nullptr;
    QWidget* picControlBar_ = nullptr;
    QSplitter* splControlBar_ = nullptr;
    std::array<QWidget*, 2> vseControlBar_{};
    OutlineTree* outTree_ = nullptr;
    QPixmap imgLogo_;
    std::unique_ptr<QtProgressReporter> progress_;
    QPointer<platform::qt::HelpViewer> helpViewer_;
    std::unique_ptr<Bindings> bindings_;

    bool mbActivationRunning = false;
    bool mbFirstActivationRan = false;
    bool mbUnloadedByProgram = false;
    bool mbSessionEnding = false;
    bool unloaded_ = false;
    bool splashShown_ = false;
    bool ended_ = false;
    bool mbPlacementPending = false;
    QString msCaption;
};

// The program's start-up: start-up state, settings file, splash, main window.
// Returns the main window (owned by the caller).
MDIMain* Main();
// The main window while one exists, else nullptr.
MDIMain* mFctMainWindow();
