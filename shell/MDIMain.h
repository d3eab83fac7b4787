#pragma once
// The main window. For now this is the frame the full main window grows from: it carries out the
// start-up steps that belong to the main window's load and first activation, and writes the
// settings when it closes.
#include <QMainWindow>

class QMdiArea;
class QTimer;

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The main window's load: placement, first-run preparation, database engine, show.
    void mSubLoad();
    // Captions of the window in the current language; also takes the decimal separator.
    void mSubSetLanguageCaptions();

    QTimer* tmrSystem() const { return tmrSystem_; }
    bool firstActivationDone() const { return activated_; }
    // True when the start-up failed and the program ended.
    bool ended() const { return ended_; }
    // Set by the start-up when it shows the splash window.
    void setSplashShown(bool shown) { splashShown_ = shown; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void mSubActivate();
    void mSubFirstActivation();
    void mSubUnload();
    // Ends the program at once, without writing the settings.
    void mSubEnd(int exitCode);

    QMdiArea* mdiArea_ = nullptr;
    QTimer* tmrSystem_ = nullptr;
    bool activated_ = false;
    bool unloaded_ = false;
    bool splashShown_ = false;
    bool ended_ = false;
};

// The program's start-up: start-up state, settings file, splash, main window.
// Returns the main window (owned by the caller).
MDIMain* Main();
