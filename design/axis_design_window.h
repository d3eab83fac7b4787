#pragma once
// What the rotary and linear axis design windows share: the top tool bar (Analyze, Clear Motor,
// Help and what a window adds), the header band over the panels, the picture area, the motor
// panel, the load panel, the pick-list panel, colours, the minimum size and the first
// activation. The two windows differ through the hooks below.
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/reference_tables.h"
#include "core/settings_database.h"
#include "design/logic/panel_rules.h"
#include "windows/axis_window.h"

class QComboBox;

class QFrame;
class QGroupBox;
class QGridLayout;
class QPixmap;
class QPushButton;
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

// Twips of the window's design on the screen: 15 to the pixel.
inline int mnFctTwipsToPixels(int twips) { return twips / 15; }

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

    // The load editor. The grid laid out empty for n data rows (more when the load holds more).
    void mSubInitializeLoadDataGrid(int32_t n);
    // One row per load parameter of the axis: label, value and unit; the linear window first
    // gives an axis without load parameters an empty "Mass & Friction Force" load.
    void mSubWriteLoadDataToTable();
    // The load-type list entry for the axis's stored load type, chosen without its change
    // handling (guarded) or with it.
    void mSubShowLoadType(bool guarded);
    int32_t mnLoadRowsInUse() const { return mnLoadRows; }
    // The grid from the axis record, for the window's own callers.
    void mSubFillLoadGrid();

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
    platform::qt::ParameterGrid* vsfLoad() const { return mvsfLoad; }
    QComboBox* cboLoad() const { return mcboLoad; }
    QGroupBox* vseMotor() const { return mvseMotor; }
    QGroupBox* vseLoad() const { return mvseLoad; }
    QFrame* vseListBox() const { return mvseListBox; }
    QWidget* picAxisDesign() const { return mpicAxisDesign; }
    ChainPictureLabel* imgMotor() const { return mimgMotor; }
    int32_t mnMotorRows() const { return mnMotorRowCount; }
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
    // The position of a unit text in the unit list of a row (kind 0 mechanism, 1 load); -1
    // when it is not there.
    int mnFctFindUnitInList(int16_t kind, int32_t row, int16_t position, const QString& unitText) const;
    virtual void mSubGetMechanismUnitList(int32_t, int16_t, QStringList& list, std::vector<int16_t>& ids) const {
        list.clear();
        ids.clear();
    }
    void mSubGetLoadUnitList(int32_t row, QStringList& list, std::vector<int16_t>& ids) const;
    // The load type chosen in the load-type list.
    void mSubLoadTypeChanged(int position);

    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;
    // A resized motor grid takes a scroll bar when its rows no longer fit (and loses it again).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builds the common bars; the windows add their tools before Form_Load lays them out.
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
    int32_t mnMotorRowCount = 0;
    int32_t mnLoadRows = 0;

    bool mbLoadListGuard = false;
    // Column widths in percent of a grid's width, kept when the grid is resized (the last
    // column takes the rest).
    void mSubSetColumnShares(platform::qt::ParameterGrid* grid, const std::vector<int>& percents);
    // Focus loss, Enter and the cursor rules of the load grid (grid 0) and the mechanism grid
    // (grid -1) over their rows in use.
    void mSubPanelGridMoves(platform::qt::ParameterGrid* g, int16_t grid, const int32_t* rowsInUse);
    // A load or mechanism grid cleared and laid out for n data rows: header by a format text,
    // column shares, rows sized with a scroll bar when they do not fit, cursor on row 1.
    void mSubLayOutPanelGrid(platform::qt::ParameterGrid* g, int16_t formatText, const std::vector<int>& shares,
                             int32_t n);

private:
    void mSubMotorGridEvents();
    void mSubSizeMotorGridRows(int32_t n);
    void mSubLoadGridEvents();
    void mSubLoadAfterEdit(int row, int col);
    bool mbLoadValidateUnit(int row, const QString& chosen);
    // The value and unit of a load row as shown.
    void mSubWriteLoadRow(int row, const ParameterRecord& p);
    bool mbFctIsCarrierAxis() const;
    void mSubInitializePickListGrids();
    bool mbFctLoadPickList(int16_t kind);
    // Top and height of the pick-list panel for a row of the load (0) or mechanism grid (-1), in
    // twips of the window.
    design::PickListPlace mSubGetPickListPosition(int16_t grid, int32_t row) const;
    void mSubPlacePickList(int16_t kind, int16_t grid, int32_t row);
    bool mbLoadFirstKey = false;
    // The pick lists: load state per kind (0 not loaded, 1 loaded, 2 unavailable), the rows
    // read, the owner grid and the pick row.
    int16_t mnPickState[4] = {0, 0, 0, 0};
    std::vector<ReferenceTableRow> mPickRows[4];
    int16_t mnPickOwner = 0;
    int32_t mnPickRow = 0;
    platform::qt::ParameterGrid* mvsfPickList[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<std::pair<platform::qt::ParameterGrid*, std::vector<int>>> mColumnShares;
    void mSubApplyColumnShares(platform::qt::ParameterGrid* grid);

    platform::qt::ToolBands* mBands = nullptr;
    QVBoxLayout* mBody = nullptr;
    QGridLayout* mPanelPlace = nullptr;
    QScrollArea* mPictureScroll = nullptr;
    QWidget* mpicAxisDesign = nullptr;
    ChainPictureLabel* mimgMotor = nullptr;
    QGroupBox* mvseMotor = nullptr;
    platform::qt::ParameterGrid* mvsfMotor = nullptr;
    platform::qt::ParameterGrid* mvsfMotorInfo = nullptr;
    QGroupBox* mvseLoad = nullptr;
    QComboBox* mcboLoad = nullptr;
    platform::qt::ParameterGrid* mvsfLoad = nullptr;
    QFrame* mvseListBox = nullptr;
    QPushButton* mvseClose = nullptr;
};

// The picture of a file of the pictures folder; a null pixmap when it cannot be read.
QPixmap mFctLoadPicture(const std::string& name);
