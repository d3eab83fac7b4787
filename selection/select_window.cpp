/*
 * Runs the window in which a motor is searched in the catalogs, compared with the axis's needs and
 * stored in the axis. The controls are built once, Form_Load resets them, and the first
 * Form_Activate with a known axis fills them. Two option buttons set the method: button 0 shows
 * the axis's own motor, button 1 the candidate list. A search fills mCandidates and mReport,
 * mSubAfterSearch shows them in the grid, and mSubUpdateReqOverviewTable redraws the overview for
 * the current row, counted from 1. The binding to the motor model is shared by these steps and
 * must be fetched through binding(), which brings it up to date.
 */
#include "selection/select_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

#include "calc/axis_data.h"
#include "calc/motion_segments.h"
#include "catalog/catalog_lookups.h"
#include "catalog/motor_model_binding.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "platform/qt/panel_look.h"
#include "platform/qt/tool_bands.h"
#include "selection/motor_list_grid.h"
#include "selection/select_services.h"
#include "selection/supply_settings.h"
#include "windows/axis_notifier.h"
#include "windows/axis_tree.h"
#include "windows/command_failure.h"

namespace {

constexpr int16_t kMessageSelectWarning = 2017;
constexpr const char* kHelpTopic = "Motor_Selection.htm";

using ui::qs;
using ui::text;

// The bottom tools saved and restored by a run, in their order.
constexpr std::array<const char*, 7> kRunTools = {"vseToolSelect",        "vseToolAutoSelect", "vseToolCalculate",
                                                  "vseToolSafetyFactors", "vseAccessCatalog",  "vseSelectedMotor",
                                                  "vseToolHelp"};
// The position is the sort order handed to the candidate list: SortTorque is 0, SortVoltage 3.
// Moving an entry changes what its tool sorts by.
constexpr std::array<const char*, 4> kSortTools = {"SortTorque", "SortProductKey", "SortDriveAmp", "SortVoltage"};

// A tool caption: a line feed and carriage return break it into two lines.
QString toolCaption(QString s) {
    // Only the carriage return goes; the line feed stays and makes the break.
    s.remove(QChar('\r'));
    return s;
}

}  // namespace

// The binding starts with axis 0 because the window does not know its axis yet; binding() sets the
// real number at each use. The candidate list must exist before the controls are built, since the
// grid is given a pointer to it.
SelectWindow::SelectWindow(bool bRotary, const char* objectName)
    : AxisWindow(bRotary, AxisView::Selection, objectName),
      mBinding(std::make_unique<MotorModelBinding>(bRotary, int16_t{0})),
      mCandidates(selection::mFctCreateCandidateList(bRotary)),
      mExport(bRotary, this) {
    mSubBuildControls();
    // The window is never smaller than what its controls need.
    picClient()->setMinimumSize(picClient()->layout()->minimumSize());
    resize(840, 600);
}

SelectWindow::~SelectWindow() {
    // The list outlives the candidates it shows: the window's children go after its members.
    mGrid->setCandidates(nullptr);
}

// The way to reach the model binding: axis number and supply settings are copied in first, so a
// calculation cannot run on those of an earlier call.
MotorModelBinding& SelectWindow::binding() {
    mBinding->mSubSetAxisNumber(axis());
    mSubSyncBindingSupply();
    return *mBinding;
}

int16_t SelectWindow::mnOptimumMotor() const { return mCandidates->Optimum(); }
int16_t SelectWindow::mnSelectedMotor() const { return mCandidates->Selected(); }
int16_t SelectWindow::mnSortOrder() const { return mCandidates->SortOrder(); }

// ---------------------------------------------------------------- controls

void SelectWindow::mSubBuildControls() {
    // The builders create the widgets from top to bottom, and the signals are connected last, when
    // filter button, supply panel and grid all exist.
    QWidget* client = picClient();
    auto* outer = new QVBoxLayout(client);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(mFctBuildOptionRow(client));

    mTabMain = new QFrame(client);
    mTabMain->setObjectName("vseTabMain");
    auto* tabLayout = new QVBoxLayout(mTabMain);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    mOverview = new RequirementsOverview(mbRotary(), mTabMain);
    mOverview->setStatusText([this](const QString& s) { mSubShowStatusText(s); });
    tabLayout->addWidget(mOverview);

    mTable = new QFrame(mTabMain);
    mTable->setObjectName("vseTable");
    auto* tableLayout = new QHBoxLayout(mTable);
    tableLayout->setContentsMargins(2, 2, 2, 2);
    tableLayout->addWidget(mFctBuildSearchParameters(mTable));
    tableLayout->addWidget(mFctBuildMotorList(mTable), 1);
    tabLayout->addWidget(mTable, 1);
    outer->addWidget(mTabMain, 1);
    outer->addWidget(mFctBuildToolBands(client));

    mSubConnectControls();
}

QLayout* SelectWindow::mFctBuildOptionRow(QWidget* client) {
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        mSelection[static_cast<std::size_t>(i)] = new QRadioButton(client);
        mSelection[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optSelection%1").arg(i));
        top->addWidget(mSelection[static_cast<std::size_t>(i)]);
    }
    top->addStretch();
    for (int i = 0; i < 2; ++i) {
        mShowMode[static_cast<std::size_t>(i)] = new QRadioButton(client);
        mShowMode[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optShowMode%1").arg(i));
        top->addWidget(mShowMode[static_cast<std::size_t>(i)]);
    }
    // The two option pairs are exclusive each among themselves.
    for (auto* pair : {&mSelection, &mShowMode}) {
        // All four buttons have the same parent, and Qt would then allow only one of the four to
        // be on. A group for each pair lets method and show mode be chosen independently.
        auto* group = new QButtonGroup(client);
        group->addButton((*pair)[0], 0);
        group->addButton((*pair)[1], 1);
    }
    return top;
}

QGroupBox* SelectWindow::mFctBuildSearchParameters(QWidget* parent) {
    mSearch = new QGroupBox(parent);
    mSearch->setObjectName("fraSearch");
    auto* searchLayout = new QVBoxLayout(mSearch);
    mFilter = new QPushButton(mSearch);
    mFilter->setObjectName("cmdFilter");
    searchLayout->addWidget(mFilter);

    mServo = new SupplySettings(mSearch);
    // The panel gets a function instead of a number, so it asks for the axis when it needs it; at
    // this point the window has none.
    mServo->setAxis([this] { return axis(); });
    mServo->setAfterEnterFocus([this] { return mFctAfterEnterFocus(); });
    connect(mServo, &SupplySettings::ambientRefused, this, [this] { mSubShowWarning(kTextAmbientNotANumber, "", 0); });
    searchLayout->addWidget(mServo);
    mSearchLayout = searchLayout;
    mMotorsFound = new QLabel(mSearch);
    mMotorsFound->setObjectName("lblMotorsFound");
    searchLayout->addWidget(mMotorsFound);
    searchLayout->addStretch();
    return mSearch;
}

MotorListGrid* SelectWindow::mFctBuildMotorList(QWidget* parent) {
    mGrid = new MotorListGrid(parent);
    // The grid keeps a plain pointer while this window owns the list. Whoever replaces mCandidates
    // must hand the new pointer over, as Form_Load does.
    mGrid->setCandidates(mCandidates.get());
    connect(mGrid, &MotorListGrid::menuRequested, this, [this](const QPoint& at) { mSubShowListMenu(at); });
    return mGrid;
}

QToolBar* SelectWindow::mFctBuildToolBands(QWidget* client) {
    mBands = new platform::qt::ToolBands(client);
    mToolBar = mBands->addToolBarBand(kBottomBand);
    mToolBar->setParent(client);
    mToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate", "vseToolSafetyFactors",
                             "vseAccessCatalog", "vseSelectedMotor", "Database", "Products", "vseToolHelp"})
        mBands->addTool(kBottomBand, QString::fromLatin1(name), QString());
    mBands->addPopupBand(kListBand);
    for (const char* name :
         {"OptimumMotor", "SelectedMotor", "SortTorque", "SortProductKey", "SortDriveAmp", "SortVoltage"})
        mBands->addTool(kListBand, QString::fromLatin1(name), QString());
    mBands->addPopupBand(kStatusBand);
    for (const char* name : {"P_Featured", "P_Active", "P_Mature"})
        mBands->addTool(kStatusBand, QString::fromLatin1(name), QString());
    mBands->setToolSubBand(kBottomBand, "Products", kStatusBand);
    // The band's name is dropped, so a tool name must be unique across all three bands for
    // ActiveBar1_ToolClick to tell the tools apart.
    mBands->setClickHandler([this](const QString&, const QString& tool) { ActiveBar1_ToolClick(tool); });
    return mToolBar;
}

void SelectWindow::mSubConnectControls() {
    for (int i = 0; i < 2; ++i) {
        // A change of method toggles both buttons of the pair. Only the one that goes on acts, so
        // the handler runs once.
        connect(mSelection[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optSelection_Click(i);
        });
        connect(mServo->chkPriority(i), &QCheckBox::toggled, this, [this, i](bool) { chkPriority_Click(i); });
    }
    connect(mFilter, &QPushButton::clicked, this, [this] { cmdFilter_Click(); });
    connect(mGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { mSubRunSelectionCommand(SelectionCommand::Select); });
    connect(mGrid, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        // While the grid is being filled or the window is still starting, the current cell moves
        // without the user; recalculating the overview at each move would work on half-built data.
        // The highlight follows in any case.
        if (!mbFirstActive && !mGrid->mbFctFilling()) mSubUpdateReqOverviewTable();
        mGrid->mSubSetHighlight();
    });
}

// Puts the window back to its starting state without touching the axis, which may not be known
// yet. What depends on the axis waits for Form_Activate.
void SelectWindow::Form_Load() {
    mMotorsFound->clear();
    mSubSetToolEnabled(SelectionTool::AutoSelectOff);
    mbFirstActive = true;
    // A window loaded again for another axis starts as a new one.
    mCandidates = selection::mFctCreateCandidateList(mbRotary());
    // The old list was destroyed by the assignment above, so the grid must get the new pointer
    // before anything makes it draw or read candidates.
    mGrid->setCandidates(mCandidates.get());
    mReport = SelectionRunReport{};
    mStatus = selection::ProductStatus{};
    mExclusions = selection::ExclusionSet{};
    mPick = MotorPick{};
    mServo->mSubReset();
    mShowMode[1]->setChecked(true);  // only the motors that meet the requirements
    // The tool ticks do not follow mStatus by themselves and are therefore set along with it.
    mBands->setToolChecked(kStatusBand, "P_Featured", true);
    mBands->setToolChecked(kStatusBand, "P_Active", false);
    mBands->setToolChecked(kStatusBand, "P_Mature", false);
    mBands->setToolChecked(kBottomBand, "vseAccessCatalog", true);
    mBands->setToolChecked(kBottomBand, "vseSelectedMotor", false);
    for (const char* tool : kSortTools) mBands->setToolChecked(kListBand, tool, false);
    mBands->setToolChecked(kListBand, "SortTorque", true);
    mBands->setToolEnabled(kBottomBand, "vseToolSelect", false);
    const bool canPick = static_cast<bool>(gSelectionServices().PickDialog);
    // Without a pick dialog there is nothing the Database tool could open, so it is switched off;
    // the filter button follows the same rule.
    mBands->setToolEnabled(kBottomBand, "Database", canPick);
    mFilter->setEnabled(static_cast<bool>(gSelectionServices().FilterDialog));
    mSubSetColorScheme();
    mSubSetCaptions();
    setWindowIcon(QApplication::windowIcon());
    mSubSetToolEnabled(SelectionTool::AutoSelectOff);
}

void SelectWindow::mSubSetColorScheme() {
    // With 256 colours or fewer the widgets keep the colours of the system.
    if (gnColorDepth <= 256) return;
    const auto paint = &platform::qt::mSubFillBackground;
    const QColor window(225, 225, 225);
    const QColor panel(205, 205, 205);
    paint(picClient(), window);
    paint(mTabMain, window);
    for (QWidget* w : std::initializer_list<QWidget*>{
             mShowMode[0], mShowMode[1], mTable, mSearch, mServo, mServo->chkUserDefined(), mServo->optPower(0),
             mServo->optPower(1), mFilter, mServo->chkPriority(0), mServo->chkPriority(1)})
        paint(w, panel);
    // A table paints its cells in the Base colour and not as a plain background, so the grid gets
    // its panel colour through the palette.
    QPalette p = mGrid->palette();
    p.setColor(QPalette::Base, panel);
    mGrid->setPalette(p);
}

void SelectWindow::mSubSetCaptions() {
    mShowMode[0]->setText(text(kTextShowAllMotors));
    mShowMode[1]->setText(text(kTextShowMatchingMotors));
    mSelection[0]->setText(text(kTextUseSelectedMotor));
    mSelection[1]->setText(text(kTextAccessCatalog));
    mFilter->setText(text(kTextFilterMotorList));
    mSearch->setTitle(text(kTextSearchParameters));
    mServo->mSubSetCaptions();
    mSubSetTechnologyCaptions();
    struct Caption {
        const char* band;
        const char* tool;
        int16_t id;
    };
    const Caption captions[] = {
        {kBottomBand, "vseToolSelect", kTextSelectTool},
        {kBottomBand, "vseToolAutoSelect", kTextAutoSelectTool},
        {kBottomBand, "vseToolCalculate", kTextCalculateTool},
        {kBottomBand, "vseToolSafetyFactors", kTextSafetyFactorsTab},
        {kBottomBand, "vseAccessCatalog", kTextAccessDatabasesTool},
        {kBottomBand, "vseSelectedMotor", kTextUseSelectedMotorTool},
        {kBottomBand, "Database", kTextSelectFromDatabase},
        {kBottomBand, "vseToolHelp", kTextHelp},
        {kBottomBand, "Products", kTextProducts},
        {kListBand, "OptimumMotor", kTextSwitchToOptimum},
        {kListBand, "SelectedMotor", kTextSwitchToSelected},
        {kListBand, "SortTorque", mbRotary() ? kTextSortByTorque : kTextSortByForce},
        {kListBand, "SortProductKey", kTextSortByProductKey},
        {kListBand, "SortDriveAmp", kTextSortByDrive},
        {kListBand, "SortVoltage", kTextSortByVoltage},
        {kStatusBand, "P_Featured", kTextFeatured},
        {kStatusBand, "P_Active", kTextActive},
        {kStatusBand, "P_Mature", kTextMature},
    };
    // One table serves both kinds of window; only the SortTorque entry chooses its text by kind,
    // since a linear motor is sorted by force.
    for (const Caption& c : captions) mBands->setToolCaption(c.band, c.tool, toolCaption(text(c.id)));
}

void SelectWindow::mSubSetFormCaption() { mSubSetCaptionFromText(kTextMotorSelection); }

void SelectWindow::mSubUpdateMotorLabel(const std::string& productKey) { mOverview->mSubUpdateMotorLabel(productKey); }

// ---------------------------------------------------------------- activation

void SelectWindow::Form_Activate() {
    // Loading shows the window before it knows its axis: the first activation waits for the tag.
    if (Tag().isEmpty()) return;
    // The first activation fills the controls from the axis, later ones only refresh overview and
    // label, because the axis may have changed in another window meanwhile.
    const int16_t n = axis();
    gnActiveTreeNode = mnFctTreeNode();
    if (mbFirstActive) {
        mSubSetMousePointer(11);
        mSubSetFormCaption();
        mSubBuildManufacturerList();
        mServo->mSubRestoreFromAxis(n);
        mSubRestoreTechnology();
        mGrid->mSubInitializeMotorListGrid();
        const std::string key = msFctGetMotorProductKey(n);
        // An axis without a motor has nothing for button 0 to show, so that button is disabled and
        // the catalog method is set.
        if (key.empty()) {
            mSelection[0]->setEnabled(false);
            mSelection[1]->setEnabled(true);
            mSelection[1]->setChecked(true);
            mSubSetSelectionMethodTools(SelectionMethod::Catalog);
        } else {
            mSelection[0]->setEnabled(true);
            mSelection[1]->setEnabled(true);
            // A button that is already on sends no signal when it is checked again, so the handler
            // is then called directly.
            if (mSelection[0]->isChecked())
                optSelection_Click(0);
            else
                mSelection[0]->setChecked(true);
            mSubSetSelectionMethodTools(SelectionMethod::SelectedMotor);
            mSubUpdateMotorLabel(key);
            mGrid->mSubSetCurrentRow(1);
            // mbFirstActive is still true here, so the overview shows the motor's figures without
            // the re-test, and the grid's own signal does not refresh it. This call does.
            mSubUpdateReqOverviewTable();
        }
        mSubSetMousePointer(0);
        // Cleared last. From now on row changes refresh the overview, and the selected motor is
        // compared as well as shown.
        mbFirstActive = false;
    } else {
        mSubUpdateReqOverviewTable();
        mSubUpdateMotorLabel(msFctGetMotorProductKey(n));
    }
    mSubMarkActiveTreeNode();
}

// ---------------------------------------------------------------- supply and ambient

void SelectWindow::mSubSyncBindingSupply() {
    // Uses mBinding directly, because binding() calls this method and would otherwise call itself
    // without end.
    mServo->mSubReadSupply(mBinding->Supply, mBinding->AmbientTemperatureText);
}

double SelectWindow::mdFctDetermineAmpVoltage(double defaultVoltage, int16_t& kind) {
    // This and the three voltage methods after it go through binding(), so each answer rests on
    // the supply settings as they stand in the panel now.
    return binding().mdFctDetermineAmpVoltage(defaultVoltage, kind);
}
double SelectWindow::mdFctDetermineAmpDCVoltage(double defaultDCVoltage) {
    return binding().mdFctDetermineAmpDCVoltage(defaultDCVoltage);
}
std::string SelectWindow::msFctGetAmpVoltage(const std::string& defaultText) {
    return binding().msFctGetAmpVoltage(defaultText);
}
bool SelectWindow::mbFctCheckAmpVoltage(int16_t& driveIndex) { return binding().mbFctCheckAmpVoltage(driveIndex); }
double SelectWindow::mdFctGetAmbTemp() const { return mServo->mdFctGetAmbTemp(); }

int16_t SelectWindow::mnFctProvideDatabaseList(std::vector<std::string>& asDatabases) {
    SearchEntries entries;
    // The leading colons choose the free function of the same name. Its entries are not needed
    // here, only the list of names.
    return ::mnFctProvideDatabaseList(mbRotary(), entries, asDatabases);
}

QWidget* SelectWindow::mFctAfterEnterFocus() const { return mFilter; }

std::array<bool, 8> SelectWindow::mFctSupplyControlStates() const { return mServo->mFctSupplyControlStates(); }

void SelectWindow::mSubSetSupplyControlStates(const std::array<bool, 8>& s) { mServo->mSubSetSupplyControlStates(s); }

void SelectWindow::mSubSetSupplyControlsEnabled(bool enabled) { mServo->mSubSetSupplyControlsEnabled(enabled); }

// ---------------------------------------------------------------- product status and filters

void SelectWindow::chkPriority_Click(int index) {
    // A tag that is not empty means mSubMirrorStatusToBoxes is changing the boxes; answering that
    // would feed the program's own change back into mStatus.
    if (!mPriorityTags[static_cast<std::size_t>(index)].isEmpty()) return;
    mStatus.mSubFromBoxes(mServo->chkPriority(0)->isChecked(), mServo->chkPriority(1)->isChecked());
    mBands->setToolChecked(kStatusBand, "P_Featured", mStatus.Featured);
    mBands->setToolChecked(kStatusBand, "P_Active", mStatus.Active);
    mBands->setToolChecked(kStatusBand, "P_Mature", mStatus.Mature);
    // The status may keep Featured on although its box was just unticked. The boxes are then set
    // again to show what really holds.
    if (mStatus.Featured && !mServo->chkPriority(0)->isChecked()) mSubMirrorStatusToBoxes();
}

// The status object decides what a toggle leads to, so all three ticks and the boxes are written
// again from it, not just the tool clicked.
void SelectWindow::mSubStatusToolClick(const QString& tool) {
    if (tool == "P_Featured") mStatus.mSubToggle(1);
    if (tool == "P_Active") mStatus.mSubToggle(2);
    if (tool == "P_Mature") mStatus.mSubToggle(3);
    mBands->setToolChecked(kStatusBand, "P_Featured", mStatus.Featured);
    mBands->setToolChecked(kStatusBand, "P_Active", mStatus.Active);
    mBands->setToolChecked(kStatusBand, "P_Mature", mStatus.Mature);
    mSubMirrorStatusToBoxes();
}

void SelectWindow::mSubMirrorStatusToBoxes() {
    // setChecked sends its signal before it returns, so the tags must stand before the first box
    // changes and be emptied only after the second. Mature has a tool but no box.
    mPriorityTags = {QStringLiteral("x"), QStringLiteral("x")};
    mServo->chkPriority(0)->setChecked(mStatus.Featured);
    mServo->chkPriority(1)->setChecked(mStatus.Active);
    mPriorityTags = {QString(), QString()};
}

void SelectWindow::cmdFilter_Click() {
    const auto& dialog = gSelectionServices().FilterDialog;
    if (!dialog) return;
    selection::FilterRequest request;
    // The dialog works on a copy. mExclusions changes only when lists come back, so a cancelled
    // dialog leaves the filters as they were.
    mSubCopyFilterListsToDialog(request.Lists);
    request.MotorType = mnFctFilterMotorType();
    const std::optional<selection::ExclusionSet> lists = dialog(mbRotary(), request, this);
    // Lets waiting events run once the dialog has closed, such as repainting the area it covered.
    QApplication::processEvents();
    // Okay hands the window's kind of lists back; Cancel keeps them.
    if (lists) mSubTakeFilterListsFromDialog(*lists);
}

void SelectWindow::mSubCopyFilterListsToDialog(selection::ExclusionSet& exchange) const {
    // Source first, target second. The flag limits the copy to the lists of this window's kind;
    // the way back swaps the first two arguments.
    selection::mSubCopyExclusionSet(mExclusions, exchange, mbRotary());
}

void SelectWindow::mSubTakeFilterListsFromDialog(const selection::ExclusionSet& lists) {
    selection::mSubCopyExclusionSet(lists, mExclusions, mbRotary());
}

void SelectWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic(kHelpTopic);
        return;
    }
    AxisWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- the candidate list

int16_t SelectWindow::mnFctCandidateAtRow(int row) const { return mGrid->mnFctCandidateAtRow(row); }

int SelectWindow::mnFctCurrentRow() const { return mGrid->mnFctCurrentRow(); }

int16_t SelectWindow::mnFctFillMotorList(int16_t mode) {
    (void)mode;  // the list's first-row fallback belongs to the runs; a re-sort stores nothing
    // Each fill also renews the count of motors found, so label and list cannot drift apart.
    mMotorsFound->setText(qs(selection::msFctMotorsFoundText(mCandidates->Count())));
    return mGrid->mnFctFillMotorList();
}

void SelectWindow::mSubSortMotorList(int16_t order) {
    // Sorting needs a selected candidate and an order from 0 to 3; otherwise list and stored order
    // stay untouched.
    if (mCandidates->Selected() < 0 || order < 0 || order > 3) return;
    mSubSetMousePointer(11);
    QApplication::processEvents();
    mCandidates->mSubSort(order);
    // Stored beside the sort, since the popup menu takes its tick from this number.
    mCandidates->setSortOrder(order);
    const int16_t r = mnFctFillMotorList(-1);
    if (r != -1) {
        mGrid->scrollToTop();
        // Sorting moves the candidates to other rows, so the view starts again at the top instead
        // of staying on a row that now holds another motor. A return of -1 from the fill skips
        // this.
        mGrid->mSubSetCurrentRow(1);
    }
    mGrid->mSubFormatMotorList();
    QApplication::processEvents();
    mSubSetMousePointer(0);
}

void SelectWindow::mSubShowListMenu(const QPoint& globalPosition) {
    // All ticks go first, then the one of the current order is set; an order outside 0 to 3 leaves
    // the menu without a tick.
    for (const char* tool : kSortTools) mBands->setToolChecked(kListBand, tool, false);
    const int16_t order = mCandidates->SortOrder();
    if (order >= 0 && order < 4) mBands->setToolChecked(kListBand, kSortTools[static_cast<std::size_t>(order)], true);
    mBands->popupMenu(kListBand, globalPosition);
}

// ---------------------------------------------------------------- tools

void SelectWindow::mSubSetToolEnabled(SelectionTool code) {
    switch (code) {
        case SelectionTool::SelectOn: mBands->setToolEnabled(kBottomBand, "vseToolSelect", true); break;
        case SelectionTool::AutoSelectOn: mBands->setToolEnabled(kBottomBand, "vseToolAutoSelect", true); break;
        case SelectionTool::SelectOff: mBands->setToolEnabled(kBottomBand, "vseToolSelect", false); break;
        case SelectionTool::AutoSelectOff: mBands->setToolEnabled(kBottomBand, "vseToolAutoSelect", false); break;
        case SelectionTool::SelectedMotorOff: mBands->setToolEnabled(kBottomBand, "vseSelectedMotor", false); break;
        case SelectionTool::SelectedMotorOn: mBands->setToolEnabled(kBottomBand, "vseSelectedMotor", true); break;
    }
}

// Changes only the ticks of the two tools. Which method holds is decided by the option buttons, so
// callers set both.
void SelectWindow::mSubSetSelectionMethodTools(SelectionMethod code) {
    mBands->setToolChecked(kBottomBand, "vseAccessCatalog", code == SelectionMethod::Catalog);
    mBands->setToolChecked(kBottomBand, "vseSelectedMotor", code == SelectionMethod::SelectedMotor);
}

// Remembers which tools were enabled before it switches them off for a run. The run must restore
// them before this is called again, or the disabled states would be saved as the ones to return
// to.
void SelectWindow::mSubDisableBottomTools() {
    for (std::size_t i = 0; i < kRunTools.size(); ++i) {
        mnToolStates[i] = mBands->toolEnabled(kBottomBand, kRunTools[i]);
        mBands->setToolEnabled(kBottomBand, kRunTools[i], false);
    }
    QApplication::processEvents();
}

void SelectWindow::mSubRestoreBottomTools() {
    for (std::size_t i = 0; i < kRunTools.size(); ++i)
        mBands->setToolEnabled(kBottomBand, kRunTools[i], mnToolStates[i]);
}

// Shows a text by its number, a ready-made text in extraText with textId 0, or both. The call
// returns nothing, so no caller can depend on the button pressed.
void SelectWindow::mSubShowWarning(int16_t textId, const std::string& extraText, int16_t number, int16_t buttons) {
    gMessageSystem.nStyle = kStyleWarning;
    gMessageSystem.nButtons = buttons;
    gMessageSystem.nTextID = textId;
    gMessageSystem.sExtraText = extraText;
    gMessageSystem.nMessageNumber = number;
    gMessageSystem.nFctDisplay();
    // The message object is shared by the program, so the text number is cleared and cannot carry
    // over into the next message.
    gMessageSystem.nTextID = 0;
}

bool SelectWindow::mbFctProfileDefined() {
    // An axis without motion gives a search no demand to match. The user is told here, and the
    // caller only has to stop.
    if (!mbFctIsProfileEmpty(axis())) return true;
    mSubShowWarning(kTextDefineProfileFirst, "", 0, 1);
    return false;
}

void SelectWindow::ActiveBar1_ToolClick(const QString& tool) {
    if (tool == "vseToolSelect") {
        mSubRunSelectionCommand(SelectionCommand::Select);
    } else if (tool == "vseToolAutoSelect") {
        if (mbFctProfileDefined()) mSubRunSelectionCommand(SelectionCommand::AutoSelect);
    } else if (tool == "vseToolCalculate") {
        mSubRunSelectionCommand(SelectionCommand::Calculate);
    } else if (tool == "vseToolSafetyFactors") {
        mSubRunSelectionCommand(SelectionCommand::SafetyFactors);
    } else if (tool == "vseAccessCatalog") {
        mSelection[0]->setChecked(false);
        // Switches the exclusive pair: button 0 goes off with it, and optSelection_Click runs if
        // this button was off before.
        mSelection[1]->setChecked(true);
        mSubSetSelectionMethodTools(SelectionMethod::Catalog);
        mCandidates->mSubClear();
    } else if (tool == "vseSelectedMotor") {
        mSubUpdateSelectedMotor();
    } else if (tool == "Database") {
        mSubDatabaseTool();
    } else if (tool == "vseToolHelp") {
        mSubShowHelpTopic(kHelpTopic);
    } else if (tool == "OptimumMotor") {
        // Both locating tools only move within the list; neither changes the motor stored in the
        // axis.
        mGrid->mSubLocateMotor(mCandidates->Optimum());
    } else if (tool == "SelectedMotor") {
        mGrid->mSubLocateMotor(mCandidates->Selected());
    } else if (tool.startsWith("Sort")) {
        for (std::size_t i = 0; i < kSortTools.size(); ++i)
            if (tool == kSortTools[i]) mSubSortMotorList(static_cast<int16_t>(i));
        // Read back from the list and not taken from the clicked tool, because a refused sort
        // keeps the old order and must keep its tick.
        const int16_t order = mCandidates->SortOrder();
        for (std::size_t i = 0; i < kSortTools.size(); ++i)
            mBands->setToolChecked(kListBand, kSortTools[i], static_cast<int16_t>(i) == order);
    } else if (tool.startsWith("P_")) {
        // The Products tool does not begin with P_, so opening its menu changes no status.
        mSubStatusToolClick(tool);
    }
    // A click toggles a ticked tool by itself: the ticks follow the method that is set.
    if (tool == "vseAccessCatalog" || tool == "vseSelectedMotor" || tool == "Database")
        mSubSetSelectionMethodTools(mSelection[0]->isChecked() ? SelectionMethod::SelectedMotor
                                                               : SelectionMethod::Catalog);
    QApplication::processEvents();
}

void SelectWindow::mSubDatabaseTool() {
    const auto& dialog = gSelectionServices().PickDialog;
    // The profile is checked before the dialog opens, so nobody chooses a motor for an axis that
    // cannot be calculated.
    if (!mbFctProfileDefined() || !dialog) return;
    const std::optional<MotorPick> pick = dialog(mbRotary(), this);
    // A cancelled dialog gives no pick, and one without a product key gives nothing to search for.
    // Both leave the window as it was.
    if (!pick || pick->sProductKey.empty()) return;
    // Kept in the member because mFctRunSettings reads it from there; it must be stored before the
    // run below starts.
    mPick = *pick;
    mSelection[0]->setChecked(false);
    mSelection[1]->setChecked(true);
    mSubSetSelectionMethodTools(SelectionMethod::Catalog);
    mCandidates->mSubClear();
    // The first argument marks the run as one for a picked motor.
    mSubAutoSelectMotor(true, false);
}

// ---------------------------------------------------------------- selection method and commands

void SelectWindow::optSelection_Click(int index) {
    if (index == 0) {
        mSelection[1]->setChecked(false);
        // The axis already holds the motor shown, so neither Select nor the automatic selection
        // applies to this method.
        mSubSetToolEnabled(SelectionTool::SelectOff);
        mSubSetToolEnabled(SelectionTool::AutoSelectOff);
        mGrid->mSubInitializeMotorListGrid();
        mGrid->setRowCount(selection::mnFctMotorListRowCount(0) - 1);
        mGrid->scrollToTop();
        mGrid->mSubSetCurrentRow(1);
        // Called by hand because the grid sends no signal when row 1 was current already, and its
        // signal is ignored during the first activation.
        mSubUpdateReqOverviewTable();
    } else {
        mSelection[0]->setChecked(false);
        mSubSetToolEnabled(SelectionTool::AutoSelectOn);
        // Select needs a candidate to take, so it stays off until a search has found at least one.
        mSubSetToolEnabled(mCandidates->Count() > 0 ? SelectionTool::SelectOn : SelectionTool::SelectOff);
    }
}

void SelectWindow::mSubUpdateSelectedMotor() {
    mSelection[1]->setChecked(false);
    // Checking a button that is on already would send no signal, so the handler is called directly
    // to refresh the view.
    if (mSelection[0]->isChecked())
        optSelection_Click(0);
    else
        mSelection[0]->setChecked(true);
    mSubSetSelectionMethodTools(SelectionMethod::SelectedMotor);
    // The count belongs to a catalog search and says nothing about the one motor now shown.
    mMotorsFound->clear();
}

void SelectWindow::mSubRunSelectionCommand(SelectionCommand mode) {
    // Nothing may escape into the event loop: a failure puts the tools, the progress and the
    // status text back and is told.
    auto command = [this, mode] {
        switch (mode) {
            case SelectionCommand::Select: mSubSelectCommand(); break;
            case SelectionCommand::AutoSelect: mSubAutoSelectMotor(false, false); break;
            case SelectionCommand::Calculate:
                mSubDisableBottomTools();
                // Under button 0 there is nothing to search: Calculate only evaluates the axis's
                // own motor again. Under button 1 it searches the catalogs and fills the list.
                if (mSelection[0]->isChecked()) {
                    mGrid->mSubInitializeMotorListGrid();
                    mGrid->setRowCount(selection::mnFctMotorListRowCount(0) - 1);
                    mGrid->mSubSetCurrentRow(1);
                    mSubUpdateReqOverviewTable();
                } else {
                    mSubSearchMotorsByPriority();
                    mSubAfterSearch();
                }
                mSubRestoreBottomTools();
                break;
            case SelectionCommand::SafetyFactors:
                // The number names the kind of window to the options dialog. If the service is not
                // set, the tool does nothing.
                if (const auto& open = gSelectionServices().SafetyFactors) open(mbRotary() ? 1 : 2);
                break;
        }
    };
    // The last argument runs when the command fails. Calculate and the automatic selection switch
    // tools off first, and an exception would skip their own restoring.
    mbFctRunWindowCommand(axis(), command, [this] {
        mSubRestoreBottomTools();
        gProgress().mSubHideProgress();
        mSubShowStatusText(QString());
    });
}

void SelectWindow::mSubNotifyMotorTaken(bool withBrake, bool afterRun) {
    // Both flags must be true for MotorAndBrake. Select passes two times false and so reports
    // Motor; a run that left the brake out reports Motor as well.
    mSubNotifyAxisChanged(axis(), withBrake && afterRun ? AxisChange::MotorAndBrake : AxisChange::Motor, this);
}

// Stores the candidate of the current row in the axis. The motor is stored first and checked
// afterwards, so a warning informs the user but does not hold the choice back.
void SelectWindow::mSubSelectCommand() {
    const int16_t n = axis();
    if (mSelection[0]->isChecked()) return;
    const int16_t count = mCandidates->Count();
    const int r = mnFctCurrentRow();
    // Only rows that hold a candidate pass: with 3 candidates these are rows 1 to 3.
    if (count <= 0 || r < 1 || r > count) return;
    const int16_t k = mnFctCandidateAtRow(r);
    if (k < 0) return;
    const int16_t previous = mCandidates->Selected();
    // The row chosen earlier loses its colour, unless it is the optimum, whose mark must stay.
    // mnFctRowOf counts from 0 and the grid's rows from 1, so the first row is 0 + 1.
    if (previous != -1 && previous != mCandidates->Optimum())
        mGrid->mSubPaintRow(mCandidates->mnFctRowOf(previous) + 1, QColor());
    mCandidates->setSelected(k);
    mCandidates->mSubTakeIntoAxis(n, k, false);
    // The stored motor shows and its method is offered, with or without an optimum.
    mSubUpdateMotorLabel(mCandidates->ProductKey(k));
    mSelection[0]->setEnabled(true);
    // Told only after the motor is in the axis, so whoever reacts reads the new one.
    mSubNotifyMotorTaken(false, false);
    std::string findings;
    const int16_t found = mCandidates->mnFctCheckAxisMotor(n, findings);
    const std::string warning =
        selection::msFctSelectWarning(findings, found, mCandidates->Flags(k), gdMinTorqueFactor);
    // An empty text means there is nothing to report. The text is complete already, so it goes in
    // as extra text with text number 0.
    if (!warning.empty()) mSubShowWarning(0, warning, kMessageSelectWarning);
    mSubUpdateReqOverviewTable();
    mGrid->mSubFormatMotorList();
    mGrid->setFocus();
    mSubSetToolEnabled(SelectionTool::SelectedMotorOn);
}

// Collects the state of the controls into one record when a run starts, so the candidate list
// never has to read a widget.
SelectionRunSettings SelectWindow::mFctRunSettings() const {
    SelectionRunSettings s;
    s.MotorTypeIndex = mnFctSearchMotorType();
    s.Status = mStatus.Codes();
    s.UseSelectedMotor = mSelection[0]->isChecked();
    s.ShowAllMotors = mShowMode[0]->isChecked();
    s.Exclusions = selection::mFctSearchExclusions(mExclusions);
    // The pick fields go along with every run. They are empty until the Database tool has stored a
    // pick, and Form_Load empties them again.
    s.PickDatabase = mPick.sDatabase;
    s.PickManufacturer = mPick.sManufacturer;
    s.PickFamily = mPick.sProductFamily;
    s.PickProductKey = mPick.sProductKey;
    s.Statistics = mStatistics;
    return s;
}

void SelectWindow::mSubShowStatusText(const QString& s) {
    if (const auto& status = gSelectionServices().StatusText) status(s);
}

namespace {
// Ends a search run also when it leaves early: the progress hidden, the status text cleared.
class RunScope {
public:
    // The function runs in the destructor and so also when an exception leaves the block. It must
    // not throw itself, since that would end the program.
    explicit RunScope(std::function<void()> end) : end_(std::move(end)) {}
    ~RunScope() { end_(); }
    // A copy would run the end function a second time.
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    std::function<void()> end_;
};
}  // namespace

void SelectWindow::mSubSearchMotorsByPriority() {
    // Declared first and therefore destroyed last, after the search has returned or thrown.
    RunScope scope([this] {
        gProgress().mSubHideProgress();
        mSubShowStatusText(QString());
    });
    if (!mSelection[0]->isChecked()) mSubShowStatusText(text(kTextAccessingDatabases));
    // binding() is called at this point so that the search uses the axis and supply as they are
    // now.
    mCandidates->mSubSearch(binding(), mFctRunSettings(), mReport);
}

// Searches, shows the result and then sets label, tools and buttons by what the run found. Search,
// filling and painting are timed separately and sent out with runTimed.
void SelectWindow::mSubAutoSelectMotor(bool picked, bool withBrake) {
    mSubDisableBottomTools();
    QElapsedTimer clock;
    clock.start();
    {
        RunScope scope([this] {
            gProgress().mSubHideProgress();
            mSubShowStatusText(QString());
        });
        if (!mSelection[0]->isChecked()) mSubShowStatusText(text(kTextAccessingDatabases));
        mCandidates->mSubAutoSelect(binding(), picked, withBrake, mFctRunSettings(), mReport);
    }
    // Read after the block has closed, so hiding the progress and clearing the status text still
    // count as search time.
    const double searchSeconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    clock.restart();
    mSubAfterSearch();
    const double fillSeconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    clock.restart();
    // repaint() draws at once instead of queuing the work, so the third time really covers the
    // painting. A hidden window is not painted, and that time stays close to 0.
    if (isVisible()) mGrid->viewport()->repaint();
    emit runTimed(searchSeconds, fillSeconds, static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    if (mCandidates->Optimum() == -1 && !mReport.MotorTaken && mSelection[0]->isChecked()) {
        // "Use Selected Motor" without an earlier run: nothing was searched, the axis keeps its
        // motor and the window stays as it was.
        mSubRestoreBottomTools();
        return;
    }
    if (mCandidates->Optimum() != -1) {
        mSubUpdateMotorLabel(mCandidates->ProductKey(mCandidates->Optimum()));
        mSelection[0]->setEnabled(true);
        mSubNotifyMotorTaken(withBrake, true);
        // The saved tool states must come back before the new ones are set; the other way round,
        // restoring would overwrite what this run decided.
        mSubRestoreBottomTools();
        mSubSetToolEnabled(SelectionTool::SelectOn);
        mSubSetToolEnabled(SelectionTool::SelectedMotorOn);
    } else {
        // Without an optimum no selected motor is on offer: its button and tool are switched off
        // and the label is emptied. Candidates may still be listed, and then Select stays
        // available.
        mSelection[0]->setEnabled(false);
        mSubNotifyMotorTaken(withBrake, true);
        mSubRestoreBottomTools();
        mSubSetToolEnabled(mCandidates->Count() > 0 ? SelectionTool::SelectOn : SelectionTool::SelectOff);
        mSubSetToolEnabled(SelectionTool::SelectedMotorOff);
        mOverview->lblMotor()->clear();
        mGrid->mSubSetCurrentRow(1);
        mGrid->scrollToTop();
    }
}

void SelectWindow::mSubAfterSearch() {
    // The method "Use Selected Motor" searched nothing and changed nothing.
    if (!mReport.Searched && !mReport.AxisCheckFailed) return;
    // Also reached when the axis check failed and nothing was searched, so the grid then shows the
    // present state of the list and not an older one.
    const int16_t r = mnFctFillMotorList(0);
    // The optimum becomes the current row when there is one. OptimumRow counts from 1, so 0 or
    // less means none, and the row returned by the fill is used.
    mGrid->mSubSetCurrentRow(mReport.OptimumRow > 0 ? mReport.OptimumRow : r);
    if (mReport.Found > 0 && r > 0) {
        // Items count from 0, so r = 1 asks for item row 0. item() gives null for a cell never
        // filled, hence the test before scrolling.
        QTableWidgetItem* item = mGrid->item(r - 1, 0);
        if (item != nullptr) mGrid->scrollToItem(item);
    }
    mGrid->mSubFormatMotorList();
    mGrid->setFocus();
    mSubSetToolEnabled(mReport.Found > 0 ? SelectionTool::SelectOn : SelectionTool::SelectOff);
}

// ---------------------------------------------------------------- overview and export

void SelectWindow::mSubUpdateReqOverviewTable() {
    const int16_t n = axis();
    // Comes first because the views below replace some of these cells, for example with a gear
    // motor's speed at its motor shaft.
    mOverview->mSubShowRequirements(n);
    // No motor: neither a catalog name nor a value (a motor typed by hand has values only).
    const bool motorEmpty = mbFctIsMotorUndefined(n);
    if (motorEmpty) mSubSetToolEnabled(SelectionTool::SelectedMotorOff);
    const int row = mnFctCurrentRow();
    const int16_t count = mCandidates->Count();
    // Under the catalog method the current row must hold a candidate: with 5 candidates these are
    // rows 1 to 5. Other rows fall through to the empty view.
    if (mSelection[1]->isChecked() && row > 0 && row < count + 1) {
        const int16_t k = mnFctCandidateAtRow(row);
        if (k >= 0) mOverview->mSubShowCandidateView(n, mCandidates->OverviewValues(k));
    } else if (mSelection[0]->isChecked() && !motorEmpty && row == 1) {
        // The comparison is left out while the window starts. The result is then empty, and row 1
        // of the list is not written.
        if (const auto compared = mOverview->mFctShowSelectedView(n, binding(), !mbFirstActive))
            mGrid->mSubWriteComparisonRow(*compared);
    } else {
        mOverview->mSubShowEmptyView();
        // The axis has lost the motor this method was showing, for instance through another
        // window, so list and tools are set up again as for the catalog.
        if (mSelection[0]->isChecked() && motorEmpty && row == 1) {
            optSelection_Click(1);
            mGrid->mSubInitializeMotorListGrid();
            mSubSetSelectionMethodTools(SelectionMethod::Catalog);
            mSubSetToolEnabled(SelectionTool::SelectedMotorOff);
            mSubSetToolEnabled(SelectionTool::AutoSelectOn);
            // Must follow optSelection_Click(1), which switches Select on when candidates are left
            // from an earlier search.
            mSubSetToolEnabled(SelectionTool::SelectOff);
            mMotorsFound->setText(QString());
        }
    }
    noteRefresh("mSubUpdateReqOverviewTable");
}

void SelectWindow::mSubCompareSelectedMotor(int16_t n, bool updateList) {
    if (mbFirstActive) return;
    // updateList also decides about the margin colours. When it is false no row comes back and the
    // list stays as it is.
    if (const auto compared = mOverview->mFctCompareSelectedMotor(n, binding(), updateList))
        mGrid->mSubWriteComparisonRow(*compared);
}

void SelectWindow::mSubExportExcelSpecSheet() { mExport.mSubExport(axis(), binding()); }

void SelectWindow::updateData(AxisChange what) {
    switch (what) {
        // Other units change only how figures are written, so a redraw is enough. A changed motor
        // also switches the window to the selected-motor method.
        case AxisChange::Units: mSubUpdateReqOverviewTable(); break;
        case AxisChange::Motor: mSubUpdateSelectedMotor(); break;
        case AxisChange::Load:
        case AxisChange::Mechanism:
        case AxisChange::MotorAndBrake:
        // Nothing is recalculated for these changes right away; the next activation refreshes the
        // overview and the motor label.
        case AxisChange::Profile: break;
    }
}
