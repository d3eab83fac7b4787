#pragma once
// What the ten axis windows have in common: a child window of the main window that belongs to
// one axis, named by the axis number in its tag text. Loading shows it in the main window's
// area; a user's close minimises it; unloading frees its slot in the window arrays and takes it
// out of the area while the instance stays for reuse; activating it marks its node in the tree.
#include <QMdiSubWindow>
#include <QString>

#include <cstdint>
#include <vector>

#include "windows/axis_notifier.h"
#include "windows/window_slots.h"

class QMdiArea;
class QWidget;

// The area the axis windows are loaded into (the main window sets its own); nullptr for none,
// in which case a window loads as a window of its own.
void mSubSetAxisWindowArea(QMdiArea* area);
QMdiArea* mFctAxisWindowArea();

class AxisWindow;

// The window of a kind and view in a slot of the window table (nullptr for none) and the
// highest slot.
AxisWindow* mFctAxisWindowAt(bool bRotary, AxisView view, int16_t slot);
int16_t mnFctAxisWindowUpperBound(bool bRotary, AxisView view);
// The slot of the window of that kind and view whose tag is tag; -1 for none.
int16_t mnFctFindCompanionWindow(bool bRotary, AxisView view, const QString& tag);
// The window of that kind and view whose tag is tag, or that belongs to the axis; nullptr for none.
AxisWindow* mFctFindAxisWindow(bool bRotary, AxisView view, const QString& tag);
AxisWindow* mFctFindAxisWindowOfAxis(bool bRotary, AxisView view, int16_t nAxis);
// The loaded windows of that kind and view.
std::vector<AxisWindow*> mFctLoadedAxisWindows(bool bRotary, AxisView view);

class AxisWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    AxisWindow(bool bRotary, AxisView view, const char* objectName);
    ~AxisWindow() override;

    bool mbRotary() const { return mbRotaryKind; }
    AxisView view() const { return mView; }

    // The tag text: the axis number as decimal digits. Setting it loads the window first.
    QString Tag() const { return msTag; }
    void setTag(const QString& tag);
    // The tag read back as a number; 0 when it holds none.
    int16_t mnAxisNumber() const;

    bool mbLoaded() const { return mbIsLoaded; }
    // Loads the window when it is not loaded: it joins the main window's area, shows, and its
    // Form_Load runs.
    void mSubLoad();
    // Unloads a loaded window: Form_Unload runs (it frees the window's slot), the window leaves
    // the area; the instance stays.
    void mSubUnload();

    // Also run on the window's activation: shows the window's axis, sets its caption and makes
    // its view node of the tree the active, marked one.
    virtual void Form_Activate();
    // The caption: the window's name text, " - " and the axis title, or the axis number when
    // the title is empty.
    virtual void mSubSetFormCaption() = 0;

    // The tree node of this window: (position of its axis among the used axes) x 6 + view.
    int16_t mnFctTreeNode() const;

    // A change of the window's axis record written elsewhere, as the notifier delivers it to a
    // loaded window of that axis: updateData runs, and a failure of it is shown (or kept by
    // the live CommandFailureCollector) instead of escaping.
    void mSubTakeAxisChange(AxisChange what);

signals:
    // Emitted by each refresh operation of a window after it ran, with the operation's name.
    void refreshed(const QString& operation);

protected:
    virtual void Form_Load() {}
    // Frees the window's own slot: the first taken record of its kind and view holding its axis.
    virtual void Form_Unload();
    // Makes the window show the axis named by its tag (the later windows fill their views).
    virtual void mSubShowAxis() {}
    // Shows the axis record anew after a change written elsewhere; nothing by default.
    virtual void updateData(AxisChange /*what*/) {}
    // The caption from the window's name text.
    void mSubSetCaptionFromText(int16_t textId);
    void noteRefresh(const char* operation) { emit refreshed(QString::fromLatin1(operation)); }

    // The window's client area.
    QWidget* picClient() const { return mpicClient; }

    void closeEvent(QCloseEvent* event) override;

private:
    bool mbRotaryKind;
    AxisView mView;
    QString msTag;
    bool mbIsLoaded = false;
    bool mbUnloading = false;
    QWidget* mpicClient = nullptr;
};
