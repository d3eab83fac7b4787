#include "profile/profile_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolBar>

#include <cmath>
#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/logic/profile_graphs.h"
#include "profile/profile_window_common.h"
#include "windows/axis_tree.h"
#include "windows/window_slots.h"

using namespace profile_window;

namespace {

QRect px(const profile::TwipsRect& r) {
    return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel);
}

QPixmap statusPicture(bool complete) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(complete ? QColor(0, 140, 0) : QColor(200, 0, 0), 2.4));
    if (complete) {
        g.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        g.drawLine(QPointF(6.5, 12), QPointF(13, 4));
    } else {
        g.drawLine(QPointF(4, 4), QPointF(12, 12));
        g.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return p;
}

// The design layout, in twips: the layout of the smallest window whose layout follows its
// size (8000 x 4800 inside, the tool bar on top). Smaller windows keep it.
profile::ProfileLayout designLayout() {
    profile::ProfileLayout d;
    d.quickSetup = {2150, 510, 5700, 2760};
    d.segmentPanel = {2150, 3330, 5700, 1410};
    d.segmentGrid = {60, 300, 5580, 1020};
    d.graphs = {60, 510, 2060, 3990};
    d.velocityPanel = {0, 0, 2060, 1965};
    d.torquePanel = {0, 1995, 2060, 1965};
    d.velocityChart = {60, 330, 1910, 1605};
    d.torqueChart = {60, 330, 1910, 1500};
    return d;
}

}  // namespace

ProfileWindow::ProfileWindow(bool bRotary, const char* objectName)
    : AxisWindow(bRotary, AxisView::Profile, objectName) {
    mChecked = statusPicture(true);
    mUnchecked = statusPicture(false);
    mDesign = designLayout();
    mSubBuildControls();
    // The smallest window whose layout still follows its size.
    resize(12000 / kTwipsPerPixel + 12, 7800 / kTwipsPerPixel + 32);
}

ProfileWindow::~ProfileWindow() = default;

QString ProfileWindow::text(int16_t id) const { return qs(msFctGetResText(id)); }

void ProfileWindow::mSubBuildControls() {
    QWidget* client = picClient();
    mForm = client;
    mBands = new platform::qt::ToolBands(client);
    mToolBar = mBands->addToolBarBand(kBand);
    mToolBar->setParent(client);
    mToolBar->setIconSize(QSize(16, 16));
    mToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* name : {"vseVelocityClear", "vseVelocityRotary", "vseVelocityLinear", "vseJerkLimitation"})
        mBands->addTool(kBand, QString::fromLatin1(name), QString());
    mJerkInput = new QLineEdit(mToolBar);
    mJerkInput->setObjectName("vseJerkInput");
    mJerkInput->setFixedWidth(44);
    mJerkInput->installEventFilter(this);
    mJerkInputAction = mToolBar->addWidget(mJerkInput);
    auto* percent = new QLabel(QStringLiteral(" % "), mToolBar);
    percent->setObjectName("vsePercentage");
    mPercentAction = mToolBar->addWidget(percent);
    mJerkInputAction->setVisible(false);
    mPercentAction->setVisible(false);
    mBands->addTool(kBand, "vseBrakeOption", QString());
    mBands->addTool(kBand, "vseVelocityHelp", QString());
    mBands->setToolVisible(kBand, "vseJerkLimitation", false);
    mBands->addPopupBand(kPopup);
    for (const char* name : {"Dummy", "ClearProfile", "RotaryMotion", "LinearMotion", "JerkLimitation", "BrakeApplied"})
        mBands->addTool(kPopup, QString::fromLatin1(name), QString());
    mBands->setClickHandler([this](const QString&, const QString& tool) {
        try {
            mSubToolClick(tool);
        } catch (const std::exception&) {
        }
    });
    connect(mJerkInput, &QLineEdit::editingFinished, this, [this] { mSubTakeOverPercentBox(); });

    mOption0 = new QRadioButton(client);
    mOption1 = new QRadioButton(client);
    mOption0->setObjectName("optMotionMode0");
    mOption1->setObjectName("optMotionMode1");
    mOption0->hide();
    mOption1->hide();
    mOption0->setChecked(true);

    auto panel = [client](const char* name, QWidget* parent) {
        auto* f = new QFrame(parent ? parent : client);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        return f;
    };
    auto caption = [](QWidget* parent) {
        auto* l = new QLabel(parent);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };

    mQuickSetupPanel = panel("vseQuickSetup", nullptr);
    mQuickSetupCaption = caption(mQuickSetupPanel);
    mProfileMode = new QComboBox(mQuickSetupPanel);
    mProfileMode->setObjectName("cboProfileMode");
    mStatus = new QLabel(mQuickSetupPanel);
    mStatus->setObjectName("imgQuickSetupStatus");
    mStatus->setPixmap(mUnchecked);
    mStatus->setAlignment(Qt::AlignCenter);
    mQuickSetup = new platform::qt::ParameterGrid(mQuickSetupPanel);
    mQuickSetup->setObjectName("vsfQuickSetup");
    mQuickSetup->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // a text that does not fit scrolls, never cut
    mQuickSetup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(mProfileMode, &QComboBox::currentIndexChanged, this, [this](int index) {
        try {
            mSubProfileModeChanged(index);
        } catch (const std::exception&) {
        }
    });

    mVelProfilePanel = panel("vseVelProfile", nullptr);
    mVelProfileCaption = caption(mVelProfilePanel);
    mVelProfile = new platform::qt::ParameterGrid(mVelProfilePanel);
    mVelProfile->setObjectName("vsfVelProfile");
    mVelProfile->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mVelProfile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    mGraphs = new QWidget(client);
    mGraphs->setObjectName("vseGraphs");
    mVelocityPanel = panel("vseVelocityGraph", mGraphs);
    mSecondPanel = panel("vseTorqueGraph", mGraphs);
    mVelocityCaption = caption(mVelocityPanel);
    mSecondCaption = caption(mSecondPanel);
    mChkVelocity = new QCheckBox(mVelocityPanel);
    mChkVelocity->setObjectName("chkVelocity");
    mChkTorque = new QCheckBox(mSecondPanel);
    mChkTorque->setObjectName("chkTorque");
    mGrpVelocity = new platform::qt::ChartView(mVelocityPanel);
    mGrpVelocity->setObjectName("grpVelocity");
    mGrpSecond = new platform::qt::ChartView(mSecondPanel);
    mGrpSecond->setObjectName(mbRotary() ? "grpTorque" : "grpForce");
    connect(mChkVelocity, &QCheckBox::clicked, this, [this] {
        try {
            mSubVelocityBoxClicked();
        } catch (const std::exception&) {
        }
    });
    connect(mChkTorque, &QCheckBox::clicked, this, [this] {
        try {
            mSubDisplaySecondGraph(true);
        } catch (const std::exception&) {
        }
    });
    for (QWidget* w : {static_cast<QWidget*>(mQuickSetupPanel), static_cast<QWidget*>(mVelProfilePanel),
                       static_cast<QWidget*>(mGrpVelocity), static_cast<QWidget*>(mGrpSecond)})
        w->installEventFilter(this);

    // Grid hooks: the quick setup.
    platform::qt::ParameterGrid* q = mQuickSetup;
    q->BeforeEdit = [this](int row, int col) {
        if (row > mnQuickSetupRows || col == 0 || col == 2) return false;
        if (col == 3) {
            QStringList list;
            if (mnFctGetQuickSetupUnitList(row, list) < 2) return false;
            mQuickSetup->setEditList(list);
        }
        return true;
    };
    q->MinusRuleOf = [](int, int col) { return profile::mFctQuickSetupMinusRule(col); };
    q->ValidateEdit = [this](int row, int col, const QString& t) {
        return col == 3 ? mbQuickSetupValidateUnit(row, col, t) : true;
    };
    q->AfterEdit = [this](int row, int col) { mSubQuickSetupAfterEdit(row, col); };
    q->RowColChange = [this] {
        const profile::GridCell c =
            profile::mFctQuickSetupCursor(mQuickSetup->Row(), mQuickSetup->Col(), mnQuickSetupRows);
        mQuickSetup->setCurrentCellByProgram(c.row, c.col);
    };
    q->CellClick = [this] {
        if (mQuickSetup->Row() > mnQuickSetupRows) {
            mQuickSetup->setCurrentCellByProgram(std::max(mnQuickSetupRows, 1), mQuickSetup->Col());
            return;
        }
        if (mQuickSetup->Col() == 1 || mQuickSetup->Col() == 3) mQuickSetup->mSubStartEdit();
    };
    q->FocusGained = [this] {
        const int col =
            mQuickSetup->Col() == 0 || mQuickSetup->Col() == 2 || mQuickSetup->Col() < 0 ? 1 : mQuickSetup->Col();
        mQuickSetup->setCurrentCellByProgram(std::max(mQuickSetup->Row(), 1), col);
    };
    q->FocusLost = [this] {
        if (mQuickSetup->Col() == 3) mQuickSetup->setCurrentCellByProgram(mQuickSetup->Row(), 1);
    };

    // The segment table.
    platform::qt::ParameterGrid* s = mVelProfile;
    s->BeforeEdit = [this](int row, int col) {
        return row <= mnSegmentRows && col == profile::kSegmentValueColumn &&
               !profile::mbFctIsFlagParameter(profile::mFctDecodeSegmentRow(row, mnRowsPerSegment()).p);
    };
    s->MinusRuleOf = [this](int row, int) {
        return profile::mFctSegmentMinusRule(profile::mFctDecodeSegmentRow(row, mnRowsPerSegment()).p);
    };
    s->AfterEdit = [this](int row, int col) {
        try {
            mSubSegmentAfterEdit(row, col);
        } catch (const std::exception&) {
        }
    };
    s->RowColChange = [this] { mSubSegmentRowChange(); };
    s->CellClick = [this] {
        if (mVelProfile->Row() > mnSegmentRows) {
            mVelProfile->setCurrentCellByProgram(mnSegmentRows, profile::kSegmentValueColumn);
            return;
        }
        const int p = profile::mFctDecodeSegmentRow(mVelProfile->Row(), mnRowsPerSegment()).p;
        if (mVelProfile->Col() == profile::kSegmentValueColumn && !profile::mbFctIsFlagParameter(p))
            mVelProfile->mSubStartEdit();
    };
    s->FocusGained = [this] {
        const profile::SegmentCursor c =
            profile::mFctSegmentFocusCursor(mVelProfile->Row(), mVelProfile->Col(), mnRowsPerSegment());
        if (c.row <= mnSegmentRows) mVelProfile->setCurrentCellByProgram(c.row, c.col);
    };
    s->EnterPressed = [this](bool inEditor) {
        const profile::EnterMove m =
            profile::mFctSegmentEnter(mVelProfile->Row(), inEditor, mnSegmentRows, mVelProfile->BottomRow());
        if (m.row != mVelProfile->Row() && m.row >= 1 && m.row <= mVelProfile->rowCount())
            mVelProfile->setCurrentCell(m.row - 1, profile::kSegmentValueColumn);
        mSubScrollSegments(m.scroll);
        return true;
    };
}

void ProfileWindow::Form_Load() {
    mbInitialize = true;
    mnInitialisedAxis = -1;
    mSubSetColors();
    mSubSetCaptions();
    mbJerkActive = false;
    mVelProfile->mbFirstKey = false;
    mQuickSetup->mbFirstKey = false;
    if (gbJerkLimitation) {
        mBands->setToolVisible(kBand, "vseJerkLimitation", true);
        mJerkInputAction->setVisible(true);
        mPercentAction->setVisible(true);
    }
    mSubCheckRotaryMotionTool();
    mSubLayout();
}

void ProfileWindow::mSubSetColors() {
    if (gnColorDepth < 257) return;
    auto fill = [](QWidget* w, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Button, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    const QColor window(225, 225, 225), panel(205, 205, 205), list(245, 245, 245);
    fill(picClient(), window);
    fill(mGraphs, window);
    QPalette lp = mProfileMode->palette();
    lp.setColor(QPalette::Base, list);
    lp.setColor(QPalette::Button, list);
    mProfileMode->setPalette(lp);
    for (QWidget* w : {static_cast<QWidget*>(mVelocityPanel), static_cast<QWidget*>(mSecondPanel),
                       static_cast<QWidget*>(mChkVelocity), static_cast<QWidget*>(mChkTorque),
                       static_cast<QWidget*>(mQuickSetupPanel), static_cast<QWidget*>(mVelProfilePanel)})
        fill(w, panel);
    mQuickSetup->setGridBackColor(panel);
    mVelProfile->setGridBackColor(panel);
}

void ProfileWindow::mSubSetCaptions() {
    const QSignalBlocker guard(mProfileMode);
    mProfileMode->clear();
    mProfileMode->addItem(text(kTextTriangular));
    mProfileMode->addItem(text(kTextTrapezoidal));
    mProfileMode->setCurrentIndex(0);
    mVelocityCaption->setText(text(kTextVelocityGraph) + "  ");
    mSecondCaption->setText(text(mbRotary() ? kTextTorqueGraph : kTextForceGraph) + "  ");
    if (mbRotary()) mChkVelocity->setText(text(kTextVelocityAtMotorShaft));
    mChkVelocity->setVisible(mbRotary());
    mChkTorque->setText(text(mbRotary() ? kTextIncludeMotorInertia : kTextIncludeForcerMass));
    const struct {
        const char* tool;
        const char* item;
        int16_t id;
    } captions[] = {
        {"vseVelocityClear", "ClearProfile", 161},  {"vseVelocityRotary", "RotaryMotion", 170},
        {"vseVelocityLinear", "LinearMotion", 171}, {"vseJerkLimitation", "JerkLimitation", 461},
        {"vseBrakeOption", "BrakeApplied", 504},    {"vseVelocityHelp", nullptr, 453},
    };
    for (const auto& c : captions) {
        mBands->setToolCaption(kBand, c.tool, text(c.id));
        if (c.item != nullptr) mBands->setToolCaption(kPopup, c.item, text(c.id));
    }
    mBands->setToolCaption(kPopup, "Dummy", text(kTextVelocityAtMotorShaft));
    // The linear window's pop-up knows neither the velocity box nor the motion modes.
    for (const char* item : {"Dummy", "RotaryMotion", "LinearMotion"}) mBands->setToolVisible(kPopup, item, mbRotary());
}

void ProfileWindow::mSubSetFormCaption() { mSubSetCaptionFromText(kTextVelocityProfile); }

// ---- activation and motion mode ----

void ProfileWindow::Form_Activate() {
    mSubSetMousePointer(11);
    const int16_t n = axis();
    gnActiveTreeNode = mnFctTreeNode();
    // A window loaded again for another axis is set up again for that axis, also when an
    // activation reached it before its tag named the new axis.
    if (mbInitialize || mnInitialisedAxis != n) {
        mbInitialize = true;
        mSubInitializeProfile();
        mnInitialisedAxis = n;
        mbInitialize = false;
    }
    mSubSetFormCaption();
    mSubMarkActiveTreeNode();
    mSubSetMousePointer(11);
    if (gbJerkLimitation) {
        bool active = false;
        const double percent = mdFctGetJerkLimitation(n, active);
        mbJerkActive = active;
        mJerkInput->setText(qs(msFctFormatNumber(percent)));
        mJerkInput->setEnabled(mbJerkActive);
        mBands->setToolChecked(kBand, "vseJerkLimitation", mbJerkActive);
        mPercentAction->setEnabled(mbJerkActive);
        msJerkPercentage = mJerkInput->text().toStdString();
    } else {
        mSubSetAxisJerkLimitation(n, 0, false);
        msJerkPercentage.clear();
    }
    mSubCheckMotionMode();
    mBands->setToolChecked(kBand, "vseBrakeOption", gbBrakeOption && mbFctGetBrakeAppliedAtZeroSpeed(n));
    mSubSetStatus(mbFctCheckQuickSetup());
    try {
        mSubCalcChain();
    } catch (const std::exception&) {
        // A chain that cannot be walked leaves its results as they were; the graphs show what
        // the engine can still compute.
    }
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
    mSubSetMousePointer(0);
}

void ProfileWindow::mSubCheckMotionMode() {
    const int16_t n = axis();
    double cv = 0;
    int16_t cu = 0;
    const bool conversion = mbFctGetAxisLinearConversion(n, cv, cu, false);
    const bool linear = mbFctMotorNeedsLinearOutput(n);
    const profile::MotionModeCheck first =
        profile::mFctCheckMotionMode(mbRotary(), mbFctIsQuickSetupEmpty(n), mbFctIsProfileEmpty(n), linear, conversion,
                                     mOption1->isChecked(), mnFctGetMotionMode(n));
    if (first.switchToLinear) {
        mOption1->setChecked(true);
        mSubMotionModeClick(1);
    }
    const profile::MotionModeCheck c = profile::mFctCheckMotionMode(mbRotary(), false, false, linear, conversion,
                                                                    mOption1->isChecked(), mnFctGetMotionMode(n));
    if (c.showRotary) {
        mSubSelectOptionQuietly(0);
        mSubCheckRotaryMotionTool();
    }
    mOption1->setEnabled(c.linearOptionEnabled);
    if (c.showLinear) {
        mSubSelectOptionQuietly(1);
        mSubCheckLinearMotionTool();
    }
}

void ProfileWindow::mSubSelectOptionQuietly(int i) {
    QString& tag = i == 0 ? mOption0Tag : mOption1Tag;
    tag = "x";
    (i == 0 ? mOption0 : mOption1)->setChecked(true);
    mSubMotionModeClick(i);
    tag.clear();
}

void ProfileWindow::mSubMotionModeClick(int i) {
    const QString& tag = i == 0 ? mOption0Tag : mOption1Tag;
    const int16_t n = axis();
    if (!tag.isEmpty() || mnFctGetMotionMode(n) == i) return;
    if (mbRotary()) {
        double cv = 0;
        int16_t cu = 0;
        if (!mbFctGetAxisLinearConversion(n, cv, cu, false)) {
            gMessageSystem.nStyle = kStyleWarning;
            gMessageSystem.nButtons = 0;
            gMessageSystem.nTextID = kTextMotionModeNeedsPitch;
            gMessageSystem.nMessageNumber = 2010;
            gMessageSystem.nFctDisplay();
            mSubSelectOptionQuietly(mnFctGetMotionMode(n) == 1 ? 1 : 0);
            return;
        }
    }
    mSubConvertQuickSetupUnits(n);
    mSubSetQuickSetupTable();
    mbFctCheckQuickSetup();
    mSubConvertMotionSegmentUnits(n);
    mSubWriteSegmentTable(true);
    mSubSetMotionMode(n, static_cast<int16_t>(i));
    if (i == 1)
        mSubCheckLinearMotionTool();
    else
        mSubCheckRotaryMotionTool();
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubCheckRotaryMotionTool() {
    mBands->setToolChecked(kBand, "vseVelocityRotary", true);
    mBands->setToolChecked(kBand, "vseVelocityLinear", false);
}

void ProfileWindow::mSubCheckLinearMotionTool() {
    mBands->setToolChecked(kBand, "vseVelocityLinear", true);
    mBands->setToolChecked(kBand, "vseVelocityRotary", false);
}

void ProfileWindow::mSubUpdateScreenToUnitClass() {
    if (mOption1->isChecked()) {
        mSubSetQuickSetupTable();
        mSubWriteSegmentTable(true);
        mbFctCheckQuickSetup();
        mSubDisplaySecondGraph(true);
        mSubDisplayVelocityGraph(true);
    } else {
        mSubDisplaySecondGraph(true);
    }
    noteRefresh("mSubUpdateScreenToUnitClass");
}

// ---- tools ----

void ProfileWindow::mSubToolClick(const QString& key) {
    // The tools show the window's states, not Qt's own toggling.
    const bool rotary = mBands->toolChecked(kBand, "vseVelocityRotary") != (key == "vseVelocityRotary");
    const bool linear = mBands->toolChecked(kBand, "vseVelocityLinear") != (key == "vseVelocityLinear");
    const bool brake = mBands->toolChecked(kBand, "vseBrakeOption") != (key == "vseBrakeOption");
    mBands->setToolChecked(kBand, "vseVelocityRotary", rotary);
    mBands->setToolChecked(kBand, "vseVelocityLinear", linear);
    mBands->setToolChecked(kBand, "vseBrakeOption", brake);
    mBands->setToolChecked(kBand, "vseJerkLimitation", mbJerkActive);
    if (mbFctExecuteProfileTool(key)) return;
    const std::string band = profile::msFctPopupBandTool(key.toStdString(), mbRotary());
    if (band == "Dummy") {
        mChkVelocity->click();
    } else if (!band.empty()) {
        mbFctExecuteProfileTool(qs(band));
    }
}

bool ProfileWindow::mbFctExecuteProfileTool(const QString& key) {
    const int16_t n = axis();
    if (key == "vseVelocityClear") {
        mSubClearProfile();
    } else if (key == "vseVelocityRotary" || key == "vseVelocityLinear") {
        const int i = key == "vseVelocityRotary" ? 0 : 1;
        (i == 0 ? mOption0 : mOption1)->setChecked(true);
        mSubMotionModeClick(i);
        if (mnFctGetMotionMode(n) == i) mSubSelectOptionQuietly(i);
    } else if (key == "vseJerkLimitation") {
        mSubToggleJerkLimitation();
    } else if (key == "vseVelocityHelp") {
        mSubShowHelpTopic("VelocityProfile.htm");
    } else {
        return false;
    }
    return true;
}

void ProfileWindow::mSubToggleJerkLimitation() {
    const int16_t n = axis();
    if (mbJerkActive) {
        mbJerkActive = false;
        mBands->setToolChecked(kBand, "vseJerkLimitation", false);
        mJerkInput->setEnabled(false);
        mPercentAction->setEnabled(false);
        mSubSetAxisJerkLimitation(n, mdFctVal(msJerkPercentage), false);
        mSubSetGraphsJerkLimitation(false);
    } else {
        mbJerkActive = true;
        mBands->setToolChecked(kBand, "vseJerkLimitation", true);
        mJerkInput->setEnabled(true);
        mPercentAction->setEnabled(true);
        const std::string box = profile::msFctPercentOnSwitch(mJerkInput->text().toStdString());
        if (box != mJerkInput->text().toStdString()) {
            mJerkInput->setText(qs(box));
            msJerkPercentage = box;
        }
        mSubSetAxisJerkLimitation(n, mdFctVal(msJerkPercentage), true);
        mSubSetGraphsJerkLimitation(true);
    }
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubSetGraphsJerkLimitation(bool on) {
    QObject* graphs = mFctFindAxisWindow(mbRotary(), AxisView::Graphs, Tag());
    if (graphs != nullptr)
        QMetaObject::invokeMethod(graphs, "mSubSetJerkLimitation", Qt::DirectConnection, Q_ARG(bool, on));
}

void ProfileWindow::mSubClearProfile() {
    const int16_t n = axis();
    const int16_t old = mnFctGetMotionMode(n);
    mSubInitMotionSegments(n);
    mSubInitQuickSetup(n, false);
    if (old == 1) {
        mSubConvertQuickSetupUnits(n);
        mSubSetQuickSetupTable();
        mbFctCheckQuickSetup();
        mSubConvertMotionSegmentUnits(n);
        mSubWriteSegmentTable(true);
        mSubSetMotionMode(n, old);
    } else {
        mSubWriteSegmentTable(true);
        mSubSetQuickSetupTable();
    }
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubSetBrakeOption(bool on) {
    mBands->setToolChecked(kBand, "vseBrakeOption", on);
    mSubSetBrakeAppliedAtZeroSpeed(axis(), on);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubNormalisePercentBox() {
    mJerkInput->setText(qs(profile::msFctNormalisePercent(mJerkInput->text().toStdString())));
    msJerkPercentage = mJerkInput->text().toStdString();
}

void ProfileWindow::mSubTakeOverPercentBox() {
    if (!mJerkInput->isEnabled()) return;
    mJerkInput->setText(qs(profile::msFctTakeOverPercent(mJerkInput->text().toStdString())));
    msJerkPercentage = mJerkInput->text().toStdString();
    mSubSetAxisJerkLimitation(axis(), mdFctVal(msJerkPercentage), true);
    mSubDisplayVelocityGraph(true);
    mSubDisplaySecondGraph(true);
}

void ProfileWindow::mSubProfileModeChanged(int index) {
    if (mbInitialize) return;
    mSubSetQuickSetupMode(axis(), static_cast<int16_t>(index));
    mSubSetQuickSetupTable();
    mbFctCheckQuickSetup();
    vseTransfer_Click();
}

void ProfileWindow::mSubVelocityBoxClicked() {
    if (!mOption0->isChecked()) {
        mOption0->setChecked(true);
        mSubMotionModeClick(0);
    } else {
        mSubDisplayVelocityGraph(true);
    }
    const bool ticked = mChkVelocity->isChecked();
    mBands->setToolEnabled(kBand, "vseVelocityLinear", !ticked);
    mOption1->setEnabled(!ticked);
}

// ---- events and layout ----

void ProfileWindow::resizeEvent(QResizeEvent* event) {
    AxisWindow::resizeEvent(event);
    mSubLayout();
}

void ProfileWindow::mSubLayout() {
    if (mForm == nullptr) return;
    const QSize inner = mForm->size();
    // What the segment grid's texts need beyond its width, with a scroll bar's room.
    int need = 2 * mVelProfile->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mVelProfile);
    for (int w : mVelProfile->mnFctNeededWidths()) need += w;
    const int extra = std::max(need * kTwipsPerPixel - mDesign.segmentGrid.width, 0);
    const profile::ProfileLayout l = profile::mFctLayoutProfile(mDesign, inner.width() * kTwipsPerPixel,
                                                                inner.height() * kTwipsPerPixel, isMinimized(), extra);
    mToolBar->setGeometry(0, 0, inner.width(), 450 / kTwipsPerPixel);
    mQuickSetupPanel->setGeometry(px(l.quickSetup));
    const int qw = mQuickSetupPanel->width();
    mQuickSetupCaption->setGeometry(4, 2, qw - 8, 18);
    mProfileMode->setGeometry(4, 22, 160, 22);
    mStatus->setGeometry(170, 22, 22, 22);
    mQuickSetup->setGeometry(4, 48, qw - 8, mQuickSetupPanel->height() - 52);
    mVelProfilePanel->setGeometry(px(l.segmentPanel));
    mVelProfileCaption->setGeometry(4, 2, mVelProfilePanel->width() - 8, 16);
    mVelProfile->setGeometry(px(l.segmentGrid));
    mGraphs->setGeometry(px(l.graphs));
    mVelocityPanel->setGeometry(px(l.velocityPanel));
    mSecondPanel->setGeometry(px(l.torquePanel));
    mVelocityCaption->setGeometry(4, 2, mVelocityPanel->width() / 2, 18);
    mSecondCaption->setGeometry(4, 2, mSecondPanel->width() / 2, 18);
    const int vw = mVelocityPanel->width(), tw = mSecondPanel->width();
    // A check box that does not fit beside its panel's caption shows its text shortened.
    auto placeBox = [](QCheckBox* box, const QString& full, int panelWidth, int captionWidth) {
        box->setText(full);
        box->adjustSize();
        const int room = panelWidth - captionWidth - 12;
        if (box->width() > room) {
            const int textRoom = std::max(room - (box->width() - box->fontMetrics().horizontalAdvance(full)), 10);
            box->setText(box->fontMetrics().elidedText(full, Qt::ElideRight, textRoom));
            box->adjustSize();
        }
        box->setToolTip(full);
        box->move(std::max(panelWidth - box->width() - 6, 0), 1);
    };
    placeBox(mChkVelocity, mbRotary() ? text(kTextVelocityAtMotorShaft) : QString(), vw,
             mVelocityCaption->sizeHint().width());
    placeBox(mChkTorque, text(mbRotary() ? kTextIncludeMotorInertia : kTextIncludeForcerMass), tw,
             mSecondCaption->sizeHint().width());
    // The captions end where the check boxes begin.
    mVelocityCaption->setFixedWidth(std::max((mChkVelocity->isVisibleTo(this) ? mChkVelocity->x() : vw) - 8, 0));
    mSecondCaption->setFixedWidth(std::max(mChkTorque->x() - 8, 0));
    mGrpVelocity->setGeometry(px(l.velocityChart));
    mGrpSecond->setGeometry(px(l.torqueChart));
    mSubSizeColumns();
}

void ProfileWindow::mSubSizeColumns() {
    // Fractions of each grid's width, widened where a text would be cut.
    mQuickSetup->mSubFitColumns({0.4, 0.2, 0.2, 0.2});
    mVelProfile->mSubFitColumns({0.06, 0.35, 0.19, 0.19, 0.22});
}

bool ProfileWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mJerkInput) {
        if (event->type() == QEvent::FocusIn) mSubNormalisePercentBox();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            mQuickSetup->setFocus();
            return true;
        }
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            int code = key->key() == Qt::Key_Backspace ? 8 : key->key() == Qt::Key_Delete ? 46 : key->key();
            const profile::PercentBox b = profile::mFctPercentKey(mJerkInput->text().toStdString(), msJerkPercentage,
                                                                  key->text().toStdString(), code);
            if (qs(b.text) != mJerkInput->text()) mJerkInput->setText(qs(b.text));
            msJerkPercentage = b.saved;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == mQuickSetupPanel) mQuickSetup->setFocus();
        if (watched == mVelProfilePanel) mVelProfile->setFocus();
    }
    if (event->type() == QEvent::ContextMenu && (watched == mGrpVelocity || watched == mGrpSecond)) {
        const QString chosen = mBands->popupMenu(kPopup, static_cast<QContextMenuEvent*>(event)->globalPos());
        (void)chosen;
        return true;
    }
    return AxisWindow::eventFilter(watched, event);
}

void ProfileWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic("VelocityProfile.htm");
        return;
    }
    AxisWindow::keyPressEvent(event);
}

void ProfileWindow::updateData(AxisChange what) {
    switch (what) {
        case AxisChange::Units: mSubUpdateScreenToUnitClass(); break;
        // The torque graph follows the load and the chain, without being drawn.
        case AxisChange::Load:
        case AxisChange::Mechanism: mSubDisplaySecondGraph(false); break;
        case AxisChange::Motor:
        case AxisChange::MotorAndBrake:
        case AxisChange::Profile: break;
    }
}
