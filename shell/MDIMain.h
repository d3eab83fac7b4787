#pragma once
// The main window. For now this is the frame the full main window grows from: it carries out the
// start-up steps that belong to the main window's load and first activation, offers the
// recent files in its File menu and tool band, hosts the progress and help windows, and
// writes the settings when it closes.
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/qt/help_viewer.h"

class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QtProgressReporter;

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The main window's load: placement, first-run preparation, database engine, show.
    void mSubLoad();
    // Captions of the window in the current language; also takes the decimal separator.
    void mSubSetLanguageCaptions();
    // Opens an application file. Opening files belongs to the file commands, which this
    // frame does not have yet: it does nothing.
    void mSubOpenAppFile(const std::string& sFile);

    QTimer* tmrSystem() const { return tmrSystem_; }
    bool firstActivationDone() const { return activated_; }
    // True when the start-up failed and the program ended.
    bool ended() const { return ended_; }
    // Set by the start-up when it shows the splash window.
    void setSplashShown(bool shown) { splashShown_ = shown; }

    // Item `index` of the File menu item array; nullptr for an item the frame does not have.
    QAction* mnuFileFunction(int index) const;
    QMenu* mnuFile() const { return mnuFile_; }
    // A tool by band and name; nullptr when there is none.
    QAction* tool(const QString& band, const QString& name) const;
    QToolBar* band(const QString& name) const;
    // The logo picture that dialogs copy.
    const QPixmap& imgLogo() const { return imgLogo_; }
    QtProgressReporter* progressReporter() const { return progress_.get(); }
    // The help window, or nullptr before the first topic was shown.
    platform::qt::HelpViewer* helpViewer() const { return helpViewer_.data(); }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Bindings;

    void mSubActivate();
    void mSubFirstActivation();
    void mSubUnload();
    // Ends the program at once, without writing the settings.
    void mSubEnd(int exitCode);
    void mSubCreateMenus();
    void mSubLoadPictures();
    void mSubOpenRecentFile(int position);
    void mSubShowHelpPage(const std::string& page);
    void mSubRecalcToolBands();

    QMdiArea* mdiArea_ = nullptr;
    QTimer* tmrSystem_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    std::array<QAction*, 25> mnuFileFunction_{};
    QAction* mnuHelpContents_ = nullptr;
    QToolBar* mnuBand1_ = nullptr;
    QPixmap imgLogo_;
    std::unique_ptr<QtProgressReporter> progress_;
    QPointer<platform::qt::HelpViewer> helpViewer_;
    std::unique_ptr<Bindings> bindings_;
    bool activated_ = false;
    bool unloaded_ = false;
    bool splashShown_ = false;
    bool ended_ = false;
};

// The program's start-up: start-up state, settings file, splash, main window.
// Returns the main window (owned by the caller).
MDIMain* Main();
