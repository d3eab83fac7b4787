#pragma once
// What the rotary and linear axis design windows share: the top tool bar (Analyze, Clear Motor,
// Help and what a window adds), the header band over the panels, the picture area, the motor
// panel, the load panel (LoadPanel), the pick lists (PickListBox), colours, the minimum size and
// the first activation. The two windows differ through the hooks below.
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/settings_database.h"
#include "design/logic/panel_rules.h"
#include "design/panel_grid.h"
#include "windows/axis_window.h"

class LoadPanel;
class PickListBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QPixmap;
class QScrollArea;
class QToolBar;
class QVBoxLayout;

namespace platform::qt {
class ParameterGrid;
class ToolBands;
}  // namespace platform::qt

// A picture of the chain row or the motor picture: a click runs onClick.
class ChainPictureLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class AxisDesignWindow : public AxisWindow {
    Q_OBJECT
public:
    AxisDesignWindow(bool bRotary, const char* objectName);
    ~AxisDesignWindow() override;

    // Text 35 "Axis Design", " - " and the axis title (or its number).
    void mSubSetFormCaption() override;
    // Every activation marks the design node of the axis; the first one fills the window.
    void Form_Activate() override;

    // The motor panel from the axis's motor record. An axis without motor data first gets the
    // default motor of the window's kind, stored as a change with bModified, otherwise also into
    // the saved copy's motor. bBrake False shows "0" in the brake-inertia row (rotary);
    // bOnlyIfVisible leaves a hidden panel alone.
    void mSubWriteMotorPanel(bool bBrake, bool bModified, bool bOnlyIfVisible);
    // Both motor grids laid out for n data rows.
    void mSubInitializeMotorDataGrid(int32_t n);
    // The Clear Motor tool: the axis gets no motor, then the default motor is shown as a change.
    void mSubClearMotor();

    // The load panel (see LoadPanel): the grid laid out empty for n data rows; the grid from
    // the axis record (as a refresh, and for the window's own callers); the stored load type.
    void mSubInitializeLoadDataGrid(int32_t n);
    void mSubWriteLoadDataToTable();
    void mSubFillLoadGrid();
    void mSubShowLoadType(bool guarded);
    int32_t mnLoadRowsInUse() const;

    // The pick lists. grid -1 the mechanism grid, else the load grid; the result is the list's
    // kind (0 none). With show False it only tells whether the row has a list.
    int16_t mSubShowLookupGrid(int16_t grid, int32_t row, bool show);
    // A double-click on row r of the shown list: its number into the pick row's Data cell.
    void mSubPickFromList(int16_t kind, int r);
    void mSubHidePickLists();
    platform::qt::ParameterGrid* pickList(int16_t kind) const;

    // Controls, for the windows' own parts and for tests.
    platform::qt::ToolBands* bands() const { return mBands; }
    platform::qt::ParameterGrid* vsfMotor() const { return mvsfMotor; }
    platform::qt::ParameterGrid* vsfMotorInfo() const { return mvsfMotorInfo; }
    platform::qt::ParameterGrid* vsfLoad() const;
    QComboBox* cboLoad() const;
    QGroupBox* vseMotor() const { return mvseMotor; }
    LoadPanel* vseLoad() const { return mvseLoad; }
    PickListBox* vseListBox() const { return mvseListBox; }
    QWidget* picAxisDesign() const { return mpicAxisDesign; }
    ChainPictureLabel* imgMotor() const { return mimgMotor; }
    int32_t mnMotorRowsInUse() const { return mnMotorRows; }
    bool mbInitializing() const { return mbInitialize; }

    // Runs a tool of the top bar as its click would.
    void mSubTopToolClick(const QString& key);

protected:
    // Hooks of the two kinds.
    virtual int16_t mnDefaultMotorType() const = 0;
    // The header band's tool that names the motor.
    virtual QString msMotorNameTool() const = 0;
    // The first activation's steps after the caption.
    virtual void mSubFirstActivation() = 0;
    // Top bar tools beyond Analyze, Clear Motor and Help.
    virtual void mSubTopToolOther(const QString&) {}
    // The grey colours whatever the screen (linear) or only above 256 colours (rotary).
    virtual bool mbAlwaysGreyColours() const = 0;
    // Whether the brake row shows "0" with bBrake False (rotary).
    virtual bool mbBrakeRowApplies() const = 0;
    // Extra colouring of the kind's own controls.
    virtual void mSubSetOwnColors(const QColor&, const QColor&) {}
    // The mechanism grid's part in the pick lists (rotary): the list of a grid row, the grid,
    // and a pick into a row.
    virtual int16_t mnFctMechanismPickKind(int32_t) const { return 0; }
    virtual platform::qt::ParameterGrid* mechanismGrid() const { return nullptr; }
    virtual void mSubPickIntoMechanism(int32_t, const QString&) {}
    virtual bool mbFctMechanismParameterOfRow(int32_t, ParameterRecord&) const { return false; }
    // The lists a window opens (the linear window: densities only).
    virtual bool mbOffersPickList(int16_t) const { return true; }
    // The load type chosen in the load-type list.
    void mSubLoadTypeChanged(int position);

    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;
    // A resized motor grid takes a scroll bar when its rows no longer fit (and loses it again).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Adds a tool to the top or header bar; the windows add theirs before Form_Load lays them out.
    QAction* mAddTopTool(const QString& key, int16_t textId, const char* picture);
    QAction* mAddHeaderTool(const QString& key, const QString& caption, int16_t tipTextId, const char* picture);
    // The window's body: picture area (with the palette above it for the rotary window), then
    // the motor / mechanism place on the left and the load panel on the right.
    QVBoxLayout* bodyLayout() const { return mBody; }
    QGridLayout* panelPlace() const { return mPanelPlace; }
    QScrollArea* pictureScroll() const { return mPictureScroll; }
    void mSubSetColors();

    bool mbInitialize = true;
    bool mbResizeActive = false;
    // The windows' tools are made by the first load only: a window loaded again keeps them.
    bool mbToolbarsBuilt = false;
    int32_t mnMotorRows = 0;

private:
    // The constructor's parts: the picture area, the header band with the panels' place, the
    // motor panel.
    void mSubBuildPictureArea();
    QHBoxLayout* mFctBuildPanelRow();
    void mSubBuildMotorPanel();
    void mSubMotorGridEvents();
    void mSubSizeMotorGridRows(int32_t n);
    // Top and height of the pick-list panel for a row of the load (0) or mechanism grid (-1), in
    // twips of the window.
    design::PickListPlace mSubGetPickListPosition(int16_t grid, int32_t row) const;
    void mSubPlacePickList(int16_t kind, int16_t grid, int32_t row);
    // The owner grid (0 load, -1 mechanism) and the row of the list shown last.
    int16_t mnPickOwner = 0;
    int32_t mnPickRow = 0;

    platform::qt::ToolBands* mBands = nullptr;
    QVBoxLayout* mBody = nullptr;
    QGridLayout* mPanelPlace = nullptr;
    QScrollArea* mPictureScroll = nullptr;
    QWidget* mpicAxisDesign = nullptr;
    ChainPictureLabel* mimgMotor = nullptr;
    QGroupBox* mvseMotor = nullptr;
    platform::qt::ParameterGrid* mvsfMotor = nullptr;
    platform::qt::ParameterGrid* mvsfMotorInfo = nullptr;
    LoadPanel* mvseLoad = nullptr;
    PickListBox* mvseListBox = nullptr;
};

// The picture of a file of the pictures folder; a null pixmap when it cannot be read.
QPixmap mFctLoadPicture(const std::string& name);
