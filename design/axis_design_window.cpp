/*
 * Builds the body that the rotary and linear axis design windows share and keeps its motor grids
 * and pick lists up to date. The constructor lays out the parts, Form_Load colours them, and the
 * first activation with a known axis has the derived window fill them. Motor data goes from the
 * axis record through mSubWriteMotorPanel into two display-only grids; mnMotorRows then tells the
 * cursor handlers and the resize filter how many rows count. A pick list works in two steps:
 * mSubShowLookupGrid notes the grid and row it opens for, and mSubPickFromList later writes the
 * chosen number there.
 */
#include "design/axis_design_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/quick_setup.h"
#include "core/help.h"
#include "core/number_helpers.h"
#include "core/reference_tables.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "core/units.h"
#include "design/frmAnalysis.h"
#include "design/load_panel.h"
#include "design/pick_list_box.h"
#include "platform/qt/panel_look.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"

using platform::qt::ParameterGrid;
using platform::qt::ToolBands;

using design::kGridRowTwips;
using platform::qt::mSubFillBackground;
using ui::qs;
using ui::text;

namespace {

const QColor kWindowGrey(225, 225, 225);
const QColor kPanelGrey(205, 205, 205);
const QColor kListGrey(245, 245, 245);
// In pixels, unlike the twips used for most sizes here; mSubPlacePickList narrows it when the
// client area is smaller.
constexpr int kPickListWidth = 300;

}  // namespace

// The label's own handling comes first, then onClick. The test is needed because calling an empty
// std::function throws.
void ChainPictureLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (onClick) onClick();
}

// The name is appended to gsImagesPath as it stands, with no separator put between them. An empty
// name gives a null pixmap without a file access.
QPixmap mFctLoadPicture(const std::string& name) {
    QPixmap pixmap;
    if (!name.empty()) pixmap.load(qs(gsImagesPath + name));
    return pixmap;
}

// The order matters: mFctBuildPanelRow takes the Band1 tool bar from mBands and makes mPanelPlace,
// into which mSubBuildMotorPanel then puts the motor panel.
AxisDesignWindow::AxisDesignWindow(bool bRotary, const char* objectName)
    : AxisWindow(bRotary, AxisView::Design, objectName) {
    QWidget* client = picClient();
    mBands = new ToolBands(client);
    mBands->addToolBarBand(QStringLiteral("vseTopTools"));
    mBands->addToolBarBand(QStringLiteral("Band1"));
    mBands->setBandClickHandler(QStringLiteral("vseTopTools"),
                                [this](const QString&, const QString& tool) { mSubTopToolClick(tool); });

    auto* outer = new QVBoxLayout(client);
    outer->setContentsMargins(4, 2, 4, 4);
    outer->setSpacing(3);
    QToolBar* top = mBands->band(QStringLiteral("vseTopTools"));
    top->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    top->setIconSize(QSize(20, 20));
    outer->addWidget(top);
    mBody = new QVBoxLayout;
    mBody->setSpacing(3);
    outer->addLayout(mBody, 1);
    mSubBuildPictureArea();
    QHBoxLayout* lower = mFctBuildPanelRow();
    // The motor panel; the rotary window's mechanism panel shares its place.
    mSubBuildMotorPanel();
    mvseLoad = new LoadPanel(*this);
    lower->addWidget(mvseLoad, 1);
    // The pick lists of load and mechanism cells, hidden until a grid opens one.
    mvseListBox = new PickListBox(client);
    // The list box belongs to no layout; mSubPlacePickList gives it a rectangle in client
    // coordinates each time it is shown.
    mvseListBox->Picked = [this](int16_t kind, int r) { mSubPickFromList(kind, r); };

    mAddTopTool(QStringLiteral("vseToolAnalyze"), kTextAnalyze, "ToolAnalyze.png");
    mAddTopTool(QStringLiteral("ClearMotor"), kTextClearMotor, "ToolClearMotor.png");

    setMinimumSize(mnFctTwipsToPixels(3000), mnFctTwipsToPixels(5500));
}

void AxisDesignWindow::mSubBuildPictureArea() {
    mpicAxisDesign = new QWidget;
    mpicAxisDesign->setObjectName(QStringLiteral("picAxisDesign"));
    mpicAxisDesign->setFixedHeight(mnFctTwipsToPixels(1560));
    mimgMotor = new ChainPictureLabel(mpicAxisDesign);
    mimgMotor->setObjectName(QStringLiteral("imgMotor"));
    mPictureScroll = new QScrollArea;
    mPictureScroll->setWidget(mpicAxisDesign);
    // The strip keeps the width it is given instead of following the view, so a long chain can be
    // wider than the window and be scrolled sideways.
    mPictureScroll->setWidgetResizable(false);
    mPictureScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mPictureScroll->setFrameShape(QFrame::StyledPanel);
    // The 20 extra pixels leave room for the frame and the horizontal scroll bar, as the strip
    // cannot be scrolled vertically.
    mPictureScroll->setFixedHeight(mpicAxisDesign->height() + 20);
    mBody->addWidget(mPictureScroll);
}

// Returns the row with only its left half filled, so that the constructor can add the load panel
// as the right half. Both halves have stretch 1 and share the width.
QHBoxLayout* AxisDesignWindow::mFctBuildPanelRow() {
    auto* lower = new QHBoxLayout;
    lower->setSpacing(6);
    mBody->addLayout(lower, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* picActiveBar3 = new QWidget;
    picActiveBar3->setObjectName(QStringLiteral("picActiveBar3"));
    auto* barLayout = new QHBoxLayout(picActiveBar3);
    barLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* header = mBands->band(QStringLiteral("Band1"));
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setIconSize(QSize(20, 20));
    barLayout->addWidget(header);
    left->addWidget(picActiveBar3);
    mPanelPlace = new QGridLayout;
    mPanelPlace->setContentsMargins(0, 0, 0, 0);
    left->addLayout(mPanelPlace, 1);
    lower->addLayout(left, 1);
    return lower;
}

void AxisDesignWindow::mSubBuildMotorPanel() {
    mvseMotor = new QGroupBox;
    mvseMotor->setObjectName(QStringLiteral("vseMotor"));
    auto* motorLayout = new QVBoxLayout(mvseMotor);
    motorLayout->setContentsMargins(4, 4, 4, 4);
    mvsfMotorInfo = new ParameterGrid;
    mvsfMotorInfo->setObjectName(QStringLiteral("vsfMotorInfo"));
    mvsfMotorInfo->setFormatString(QStringLiteral("<|<"));
    mvsfMotorInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mvsfMotorInfo->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mvsfMotorInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mvsfMotorInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the header and the one data row, plus 6 pixels for the frame; with both scroll bars
    // off, anything taller would be cut.
    mvsfMotorInfo->setFixedHeight(mnFctTwipsToPixels(2 * kGridRowTwips) + 6);
    motorLayout->addWidget(mvsfMotorInfo);
    mvsfMotor = new ParameterGrid;
    mvsfMotor->setObjectName(QStringLiteral("vsfMotor"));
    mvsfMotor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // when no column may be cut
    motorLayout->addWidget(mvsfMotor, 1);
    // A panel passes the focus on to its grid.
    mvseMotor->setFocusPolicy(Qt::StrongFocus);
    // The info grid takes the focus first; Enter there leads on to the parameter grid.
    mvseMotor->setFocusProxy(mvsfMotorInfo);
    mPanelPlace->addWidget(mvseMotor, 0, 0);
    mSubMotorGridEvents();
    // Lets eventFilter see the grid's resize events and fit the rows again.
    mvsfMotor->installEventFilter(this);
}

AxisDesignWindow::~AxisDesignWindow() = default;

QAction* AxisDesignWindow::mAddTopTool(const QString& key, int16_t textId, const char* picture) {
    return mBands->addTool(QStringLiteral("vseTopTools"), key, text(textId), QIcon(mFctLoadPicture(picture)));
}

// A null picture gives a tool without an icon, and tipTextId 0 leaves the tool tip as addTool made
// it.
QAction* AxisDesignWindow::mAddHeaderTool(const QString& key, const QString& caption, int16_t tipTextId,
                                          const char* picture) {
    QAction* a = mBands->addTool(QStringLiteral("Band1"), key, caption,
                                 picture != nullptr ? QIcon(mFctLoadPicture(picture)) : QIcon());
    if (a != nullptr && tipTextId != 0) a->setToolTip(text(tipTextId));
    return a;
}

void AxisDesignWindow::Form_Load() {
    // Set again here so that a window loaded a second time is also filled anew by its next
    // activation with a known axis.
    mbInitialize = true;
    mbResizeActive = false;
    mbToolbarsBuilt = true;
    mSubSetColors();
    mBands->recalcLayout();
}

void AxisDesignWindow::mSubSetColors() {
    // With a gnColorDepth of 256 the window keeps its standard colours unless its kind insists on
    // grey; 257 and above get the greys.
    if (!mbAlwaysGreyColours() && gnColorDepth < 257) return;
    mSubFillBackground(picClient(), kWindowGrey);
    for (QWidget* w : {static_cast<QWidget*>(mBands->band(QStringLiteral("vseTopTools"))),
                       static_cast<QWidget*>(mBands->band(QStringLiteral("Band1"))), static_cast<QWidget*>(mvseMotor),
                       static_cast<QWidget*>(mvseLoad)})
        mSubFillBackground(w, kPanelGrey);
    for (ParameterGrid* g : {mvsfMotor, mvsfMotorInfo, vsfLoad()}) g->setGridBackColor(kPanelGrey);
    // Starts from a copy of the present palette so that the roles not set below keep their
    // colours.
    QPalette list = cboLoad()->palette();
    list.setColor(QPalette::Base, kListGrey);
    list.setColor(QPalette::Button, kListGrey);
    cboLoad()->setPalette(list);
    mSubSetOwnColors(kWindowGrey, kPanelGrey);
}

void AxisDesignWindow::mSubSetFormCaption() { mSubSetCaptionFromText(kTextAxisDesign); }

void AxisDesignWindow::Form_Activate() {
    gnActiveTreeNode = mnFctTreeNode();
    // Showing the window at its load activates it before its tag names the axis: the window
    // is filled by the first activation that knows its axis.
    if (mbInitialize && mnAxisNumber() != 0) {
        mSubSetFormCaption();
        mSubFirstActivation();
        // Cleared last, so mbInitializing() still answers true while the derived window fills its
        // panels.
        mbInitialize = false;
    }
    mSubMarkActiveTreeNode();
}

void AxisDesignWindow::mSubTopToolClick(const QString& key) {
    if (key == QLatin1String("vseToolAnalyze")) {
        // exec() returns when the dialog is closed. The dialog lives on the stack and is destroyed
        // at the end of this branch, which also takes it off this window's list of children.
        frmAnalysis analysis(mnAxisNumber(), mbRotary(), this);
        analysis.exec();
    } else if (key == QLatin1String("ClearMotor")) {
        mSubClearMotor();
    } else if (key == QLatin1String("vseToolHelp")) {
        mSubShowHelpTopic("AxisDesign.htm");
    } else {
        mSubTopToolOther(key);
    }
}

void AxisDesignWindow::mSubInitializeMotorDataGrid(int32_t n) {
    mvsfMotorInfo->clearCells();
    mvsfMotorInfo->setRows(2);
    mvsfMotorInfo->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
    mvsfMotorInfo->horizontalHeader()->setFixedHeight(mnFctTwipsToPixels(kGridRowTwips));
    // The floor of 100 keeps column 0 at least 30 pixels wide while the viewport has no useful
    // width yet. At 400 pixels the label column gets 120 and the last column the rest.
    const int infoWidth = std::max(mvsfMotorInfo->viewport()->width(), 100);
    mvsfMotorInfo->setColumnWidth(0, infoWidth * 30 / 100);
    mvsfMotorInfo->horizontalHeader()->setStretchLastSection(true);
    mvsfMotorInfo->setCurrentCellByProgram(1, 1);
    mvsfMotor->clearCells();
    mvseMotor->setTitle(text(kTextMotorParameters));
    mvsfMotor->setFormatString(text(kTextMotorParameterColumns));
    mvsfMotor->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
    // Half for the label, a quarter for the value, and the last column stretches over what is
    // left: 400 pixels give 200, 100 and about 100. The floor of 120 serves a viewport not laid
    // out yet.
    const int width = std::max(mvsfMotor->viewport()->width(), 120);
    mvsfMotor->setColumnWidth(0, width / 2);
    mvsfMotor->setColumnWidth(1, width / 4);
    mvsfMotor->horizontalHeader()->setStretchLastSection(true);
    mSubSizeMotorGridRows(n);
    mvsfMotor->setCurrentCellByProgram(1, 1);
    mvsfMotor->mnLastRowInUse = n;
    // Counts the rows laid out, not the parameters found; mSubWriteMotorPanel replaces it with the
    // record's own count afterwards.
    mnMotorRows = n;
}

// mFctSizeGridRows works out from the viewport height, the row height and n how many rows the grid
// gets and whether it may show a scroll bar. It runs at each layout and again at each resize.
void AxisDesignWindow::mSubSizeMotorGridRows(int32_t n) {
    const GridRowLayout layout =
        mFctSizeGridRows(mvsfMotor->viewport()->height(), mnFctTwipsToPixels(kGridRowTwips), n);
    mvsfMotor->setVerticalScrollBarPolicy(layout.nScrollBars != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    mvsfMotor->setRows(layout.nRows);
    // Set after the row count so that rows just added get this height too.
    mvsfMotor->setRowHeightAll(mnFctTwipsToPixels(kGridRowTwips));
}

bool AxisDesignWindow::eventFilter(QObject* watched, QEvent* event) {
    // While mnMotorRows is 0 there is nothing to fit, so resizes before the first fill are passed
    // over. The event still goes on to the base class.
    if (watched == mvsfMotor && event->type() == QEvent::Resize && mnMotorRows > 0) mSubSizeMotorGridRows(mnMotorRows);
    return AxisWindow::eventFilter(watched, event);
}

void AxisDesignWindow::mSubWriteMotorPanel(bool bBrake, bool bModified, bool bOnlyIfVisible) {
    // isVisibleTo asks whether the panel would show if the window did, so a window not yet on
    // screen still gets its motor data, while a panel hidden in favour of another does not.
    if (bOnlyIfVisible && !mvseMotor->isVisibleTo(this)) return;
    const int16_t axis = mnAxisNumber();
    if (axis == 0) return;
    MotorRecord record;
    int16_t n = mnFctGetMotorRecord(axis, record);
    if (n == 0) {
        mSubFillMotorRecord(record, mnDefaultMotorType());
        // Showing the default motor is no change: only the motor goes into the saved copy.
        mSubSetMotorRecord(axis, record, !bModified);
        // Read back after the store because n is still 0; the rows below need the default motor's
        // parameter count.
        n = mnFctGetMotorRecord(axis, record);
    }
    // The grid is laid out for nine rows whatever the record holds. This also sets mnMotorRows to
    // 9, so the real count has to be put back once the cells are filled.
    mSubInitializeMotorDataGrid(9);
    for (int r = 1; r < mvsfMotor->Rows(); ++r) {
        const int k = r - 1;
        if (k < n) {
            // Grid row 0 is the header, so row r shows parameter r - 1.
            const ParameterRecord& p = record.Parameters[static_cast<std::size_t>(k)];
            mvsfMotor->setTextMatrix(r, 0, text(p.TextID));
            // Parameter index 6, in grid row 7, is the one the brake affects. Without the brake
            // only the cell reads 0; the record keeps its value.
            mvsfMotor->setTextMatrix(
                r, 1, mbBrakeRowApplies() && !bBrake && k == 6 ? QStringLiteral("0") : qs(msFctFormatNumber(p.Data)));
            mvsfMotor->setTextMatrix(r, 2, qs(p.UnitText));
        } else {
            for (int c = 0; c < 3; ++c) mvsfMotor->setTextMatrix(r, c, QString());
        }
    }
    // From here on the cursor handlers keep to the n rows that hold parameters and stay off the
    // blank ones.
    mnMotorRows = n;
    mvsfMotor->mnLastRowInUse = n;
    mBands->setToolCaption(QStringLiteral("Band1"), msMotorNameTool(), text(record.TextID));
    mBands->recalcLayout();
    for (int k = 0; k < n; ++k) {
        const int32_t rgb = mnFctGetCellColor(record.Parameters[static_cast<std::size_t>(k)].Status);
        // Red sits in the lowest byte and blue in the third: 0x0000FF gives QColor(255, 0, 0) and
        // 0xFF0000 gives QColor(0, 0, 255).
        const QColor colour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
        mvsfMotor->setCellForeColor(k + 1, 1, colour);
        mvsfMotor->setCellForeColor(k + 1, 2, colour);
    }
    // Leaves no cell current after the fill. RowColChange returns at once for a row below 1, so it
    // does not move the cursor back into the grid.
    mvsfMotor->setCurrentCell(-1, -1);
    mvsfMotorInfo->setTextMatrix(0, 0, text(kTextManufacturer));
    mvsfMotorInfo->setTextMatrix(0, 1, qs(msFctGetMotorManufacturer(axis)));
    mvsfMotorInfo->setTextMatrix(1, 0, text(kTextProductKey));
    mvsfMotorInfo->setTextMatrix(1, 1, qs(msFctGetMotorProductKey(axis)));
}

void AxisDesignWindow::mSubClearMotor() {
    mSubInitializeMotorDataGrid(mnMotorRows);
    // Has to come before the panel is written: the default motor is put in only when the axis has
    // no motor record. Passing bModified true then stores that default as a change.
    mSubResetAxisMotor(mnAxisNumber());
    mSubWriteMotorPanel(true, true, false);
}

void AxisDesignWindow::mSubMotorGridEvents() {
    // The motor grids only show: no cell is edited; the cursor stays on rows in use, off the
    // label column.
    mvsfMotor->BeforeEdit = [](int, int) { return false; };
    mvsfMotorInfo->BeforeEdit = [](int, int) { return false; };
    // Moves the cursor to the nearest permitted cell. With six rows in use, row 8, column 0
    // becomes row 6, column 1; a row below 1 means no current cell and is left so.
    mvsfMotor->RowColChange = [this] {
        int r = mvsfMotor->Row(), c = mvsfMotor->Col();
        if (r < 1) return;
        if (c == 0) c = 1;
        if (mnMotorRows >= 1 && r > mnMotorRows) r = mnMotorRows;
        mvsfMotor->setCurrentCellByProgram(r, c);
    };
    // Takes a copy of the handler, so RowColChange must be assigned before this line, and a later
    // change to it would not reach clicks.
    mvsfMotor->CellClick = mvsfMotor->RowColChange;
    // Enter steps down one row and wraps: with six rows in use, row 2 leads to 3 and row 6 back to
    // 1. The column is kept, except that the label column gives way to column 1.
    mvsfMotor->EnterPressed = [this](bool) {
        const int r = mvsfMotor->Row() >= mnMotorRows ? 1 : mvsfMotor->Row() + 1;
        mvsfMotor->setCurrentCellByProgram(r, std::max(mvsfMotor->Col(), 1));
        return true;
    };
    // Row -1 takes the cursor mark off the grid when the focus leaves; a cursor in the unit column
    // is handed over as column 1.
    mvsfMotor->FocusLost = [this] {
        const int c = mvsfMotor->Col() == 2 ? 1 : mvsfMotor->Col();
        mvsfMotor->setCurrentCell(-1, c);
    };
    // Keeps the cursor off the label column, as in the parameter grid.
    mvsfMotorInfo->RowColChange = [this] {
        if (mvsfMotorInfo->Col() == 0) mvsfMotorInfo->setCurrentCellByProgram(mvsfMotorInfo->Row(), 1);
    };
    mvsfMotorInfo->EnterPressed = [this](bool) {
        // The info grid's one data row is the product key: Enter moves into the parameters.
        mvsfMotor->setFocus();
        mvsfMotor->setCurrentCellByProgram(1, 1);
        return true;
    };
}

void AxisDesignWindow::keyPressEvent(QKeyEvent* event) { AxisWindow::keyPressEvent(event); }

// ---- Load panel ----

QComboBox* AxisDesignWindow::cboLoad() const { return mvseLoad->cboLoad(); }
// This and the other forwards use mvseLoad without a test, so they may be called only once the
// constructor has made the load panel.
ParameterGrid* AxisDesignWindow::vsfLoad() const { return mvseLoad->vsfLoad(); }
int32_t AxisDesignWindow::mnLoadRowsInUse() const { return mvseLoad->mnLoadRowsInUse(); }
void AxisDesignWindow::mSubInitializeLoadDataGrid(int32_t n) { mvseLoad->mSubInitializeLoadDataGrid(n); }
void AxisDesignWindow::mSubFillLoadGrid() { mvseLoad->mSubFillLoadGrid(); }
void AxisDesignWindow::mSubShowLoadType(bool guarded) { mvseLoad->mSubShowLoadType(guarded); }
void AxisDesignWindow::mSubLoadTypeChanged(int position) { mvseLoad->mSubLoadTypeChanged(position); }

void AxisDesignWindow::mSubWriteLoadDataToTable() {
    noteRefresh("mSubWriteLoadDataToTable");
    mvseLoad->mSubFillLoadGrid();
}

// ---- Pick lists ----

ParameterGrid* AxisDesignWindow::pickList(int16_t kind) const { return mvseListBox->list(kind); }

void AxisDesignWindow::mSubHidePickLists() { mvseListBox->mSubHide(); }

// Works in twips at 15 to a pixel: a grid 120 pixels below the client's top edge is passed on as
// 1800. A window without a mechanism grid gets an empty place for grid -1.
design::PickListPlace AxisDesignWindow::mSubGetPickListPosition(int16_t grid, int32_t row) const {
    const QWidget* client = picClient();
    ParameterGrid* owner = grid == -1 ? mechanismGrid() : vsfLoad();
    if (owner == nullptr) return {};
    const QPoint at = owner->mapTo(client, QPoint(0, 0));
    return design::mFctPickListPlace(grid == -1, at.y() * 15, owner->horizontalHeader()->height() * 15, row,
                                     owner->TopRow(), gbLargeScreen, client->height() * 15);
}

void AxisDesignWindow::mSubPlacePickList(int16_t kind, int16_t grid, int32_t row) {
    QWidget* client = picClient();
    ParameterGrid* owner = grid == -1 ? mechanismGrid() : vsfLoad();
    if (owner == nullptr) return;
    const QPoint at = owner->mapTo(client, QPoint(0, 0));
    const design::PickListPlace place = mSubGetPickListPosition(grid, row);
    const int width = std::min(kPickListWidth, client->width());
    // Beside the grid: right of the mechanism grid, left of the load grid, inside the window.
    int x = grid == -1 ? at.x() + owner->width() : mvseLoad->mapTo(client, QPoint(0, 0)).x() - width;
    // A list 300 pixels wide in a client of 700 may start anywhere from 0 to 400, so a grid edge
    // at 424 is pulled back to 400. The inner max keeps the upper bound at 0 or more, as
    // std::clamp needs ordered bounds.
    x = std::clamp(x, 0, std::max(client->width() - width, 0));
    const int listHeight = std::max(mnFctTwipsToPixels(design::mnFctPickListHeight(kind, place.height)), 40);
    // The close button's row above the list; the panel stays inside the window.
    const int height = std::min(std::max(mnFctTwipsToPixels(place.height) + 30, 80), client->height());
    // Uses the height already limited to the client, so the bottom edge stays inside: a panel 230
    // pixels high in a client of 500 starts at 270 at the lowest.
    const int top = std::clamp(mnFctTwipsToPixels(place.top), 0, std::max(client->height() - height, 0));
    mvseListBox->mSubShowList(kind, QRect(x, top, width, height), listHeight);
}

int16_t AxisDesignWindow::mSubShowLookupGrid(int16_t grid, int32_t row, bool show) {
    if (show) mSubHidePickLists();
    // The list box reports only the kind and the list row of a pick, so mSubPickFromList depends
    // on these two for its target cell.
    mnPickOwner = grid;
    mnPickRow = row;
    // For the load grid the kind depends on the window's kind and the chosen load type as well as
    // the row, so the same row can have a list under one load type and none under another.
    const int16_t kind = grid == -1 ? mnFctMechanismPickKind(row)
                                    : design::mnFctLoadPickKind(mbRotary(), cboLoad()->currentIndex(), row);
    if (kind == design::kPickNone || !mbOffersPickList(kind)) {
        mvseListBox->hide();
        return design::kPickNone;
    }
    if (!show) return kind;
    // The list is loaded before it is placed; if that fails the caller is told there is none, and
    // nothing is shown.
    if (!mvseListBox->mbFctLoad(kind)) return design::kPickNone;
    mSubPlacePickList(kind, grid, row);
    return kind;
}

void AxisDesignWindow::mSubPickFromList(int16_t kind, int r) {
    // The returns inside leave only this command, so the list is hidden below even when no record
    // or no value was found.
    mbFctRunWindowCommand(mnAxisNumber(), [&] {
        const ReferenceTableRow* record = mvseListBox->mFctRecord(kind, r);
        if (record == nullptr) return;
        // A density goes into the row's own unit from the unit of the table's column.
        double factor = 1;
        if (kind == design::kPickDensity) {
            ParameterRecord p;
            bool found = false;
            // The mechanism hook takes the grid row itself, while load parameters count from 0, so
            // grid row 1 asks for load parameter 0.
            if (mnPickOwner == -1)
                found = mbFctMechanismParameterOfRow(mnPickRow, p);
            else
                found = mbFctGetLoadParameter(mnAxisNumber(), static_cast<int16_t>(mnPickRow - 1), p);
            // Without a parameter to give the target unit the factor stays 1 and the table's
            // number is used as it is.
            if (found) factor = mdFctGetConversionFactor(design::mFctPickSource(kind, gnUnits).unitID, p.UnitID);
        }
        const std::optional<double> value = design::mFctPickValue(kind, *record, gnUnits, factor);
        if (!value) return;
        const QString cell = qs(msFctFormatNumber(*value));
        if (mnPickOwner == -1)
            mSubPickIntoMechanism(mnPickRow, cell);
        else
            mvseLoad->mSubPickIntoRow(mnPickRow, cell);
    });
    mSubHidePickLists();
}
