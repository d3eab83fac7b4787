// The rotary and linear axis design windows driven through their tools and clicks: the chain
// editor with its rules, refusals and clipboard between two axes, the chain pictures, the motor
// panel, the Database tool's refusals, the analysis window, the linear window, and the edits the
// axis's other windows are told of through the notifier.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "appfile/app_file.h"
#include "calc/axis_checks.h"
#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_chain.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/motor_check.h"
#include "calc/quick_setup.h"
#include "calc/report_values.h"
#include "calc/stacking.h"
#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/help.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "design/design_links.h"
#include "design/frmAnalysis.h"
#include "design/frmAxisDesign.h"
#include "design/frmLinearAxisDesign.h"
#include "design/load_panel.h"
#include "design/logic/chain_rules.h"
#include "design/mechanism_panel.h"
#include "design/pick_list_box.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/profile_window.h"
#include "shell/window_arrays.h"
#include "shell/window_sets.h"
#include "support/temp_dir.h"
#include "windows/axis_notifier.h"

namespace {

constexpr int16_t B = 0, C = 2, G = 4, L = 5, R = 6;

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t answer = kAnswerOK;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return answer;
    }
};

struct RecordingBoxes : PlainMessageBoxPresenter {
    std::vector<std::string> prompts;
    int16_t mnFctShow(const std::string& prompt, int32_t, const std::string&) override {
        prompts.push_back(prompt);
        return kAnswerOK;
    }
};

struct RecordingHelp : HelpPresenter {
    std::vector<std::string> pages;
    void mSubShowHelpPage(const std::string& page) override { pages.push_back(page); }
};

QString text(int16_t id) { return QString::fromStdString(msFctGetResText(id)); }

std::vector<int16_t> axisChain(int16_t axis) {
    std::vector<int16_t> ids;
    for (int16_t i = 0; i < mnFctGetNumberOfMechanisms(axis); ++i) ids.push_back(mnFctGetMechanismID(axis, i));
    return ids;
}

// Answers the next modal dialog of type D with f once it shows.
template <class D>
void whenModal(std::function<void(D&)> f) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        timer->stop();
        timer->deleteLater();
        QPointer<D> guard(d);
        f(*d);
        // A check that failed inside f returned before the dialog was closed: close it, so that
        // the failure is reported instead of the test waiting on the dialog.
        if (guard && guard->isVisible()) guard->reject();
    });
    timer->start();
}

// Pickers that answer Okay: the reducer or the actuator (with its load) into the clipboard.
void installPickers(double actuatorLoad) {
    gDesignWindowLinks().showGearPicker = [](QWidget*, const std::string& tag, const GearOffer&) {
        [&] { QCOMPARE(tag, std::string("1")); }();
        MechanismRecord reducer;
        reducer.Identifier = 66;
        mSubSetMechanismBuffer(reducer);
        return GearAction::Okay;
    };
    gDesignWindowLinks().showActuatorPicker = [actuatorLoad](QWidget*, const std::string&, bool) {
        MechanismRecord actuator;
        actuator.Identifier = 67;
        mSubSetMechanismBuffer(actuator);
        return std::optional<ActuatorPick>(ActuatorPick{actuatorLoad});
    };
}

// Types keys into the Data cell (column 2) of a grid row, as the user's click and keys would.
void typeInto(platform::qt::ParameterGrid* g, int row, const QStringList& keys) {
    g->setCurrentCell(row - 1, 2);
    g->mSubStartEdit();
    QVERIFY(g->isEditing());
    for (const QString& k : keys) g->mSubTypeKey(k);
    g->mSubCommitEdit();
}
QStringList keysOf(const QString& typed) {
    QStringList keys;
    for (QChar c : typed) keys << QString(c);
    return keys;
}
// Picks a unit from the Unit cell's list; False when the cell offers no list.
bool chooseUnit(platform::qt::ParameterGrid* g, int row, const QString& unit) {
    g->setCurrentCell(row - 1, 3);
    g->mSubStartEdit();
    if (!g->isEditing()) return false;
    g->setEditText(unit);
    g->mSubCommitEdit();
    return true;
}
// The row of a pick list whose first column reads the text; -1 when none.
int listRow(platform::qt::ParameterGrid* list, const QString& first) {
    for (int r = 1; r < list->Rows(); ++r)
        if (list->TextMatrix(r, 0) == first) return r;
    return -1;
}
double physical(const ParameterRecord& p) { return p.Data * p.Factor; }

// What the notifier told, as a listener on it sees it.
struct Told {
    int16_t axis;
    AxisChange what;
    const QObject* source;
    bool operator==(const Told&) const = default;
};
struct NotifierListener {
    QObject context;  // ends the connection with the listener
    std::vector<Told> told;
    NotifierListener() {
        QObject::connect(&gAxisNotifier(), &AxisNotifier::axisChanged, &context,
                         [this](int16_t axis, AxisChange what, const QObject* source) {
                             told.push_back({axis, what, source});
                         });
    }
};
char* toString(const Told& t) {
    return qstrdup(QString("(%1, %2, %3)")
                       .arg(t.axis)
                       .arg(static_cast<int>(t.what))
                       .arg(t.source != nullptr ? t.source->objectName() : QString("none"))
                       .toLatin1()
                       .constData());
}

}  // namespace

class TestAxisDesign : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<QMdiArea> area;
    RecordingMessages messages;
    RecordingBoxes boxes;
    RecordingHelp help;

    frmAxisDesign* openRotary(int16_t axis) {
        mSubAddAxis(axis, kRotaryAxisKind);
        const int16_t slot = mnFctOpenAxisWindows(true, axis);
        return mFctSlotWindowIfAny(gfrmAxisDesign, slot);
    }
    frmLinearAxisDesign* openLinear(int16_t axis) {
        mSubAddAxis(axis, 0);
        const int16_t slot = mnFctOpenAxisWindows(false, axis);
        return mFctSlotWindowIfAny(gfrmLinearAxisDesign, slot);
    }
    static void place(frmAxisDesign& w, const char* paletteTool, const char* command) {
        w.bands()->clickTool("Tools", paletteTool);
        w.mSubTopToolClick(command);
    }
    static void click(frmAxisDesign& w, int16_t position) {
        w.mSubChainPictureClick(w.mPictureSlots()[static_cast<std::size_t>(position)].ControlIndex);
    }
    static bool chainToolsEnabled(frmAxisDesign& w) {
        bool all = true, any = false;
        for (const char* t : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"}) {
            all = all && w.bands()->toolEnabled("vseTopTools", t);
            any = any || w.bands()->toolEnabled("vseTopTools", t);
        }
        if (all != any) qWarning("chain tools disagree");
        return all;
    }
    // The kinds list, the pictures and the axis's chain agree.
    static void checkConsistent(frmAxisDesign& w, const std::vector<int16_t>& kinds) {
        QCOMPARE(w.mnPictureKinds(), kinds);
        QCOMPARE(axisChain(w.mnAxisNumber()), kinds);
        QCOMPARE(w.mPictureSlots().size(), kinds.size());
    }

private slots:
    void init() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(std::filesystem::path(program) / "Corvane.Mdb", dir->file("Corvane.Mdb"));
        mSubResetSettings();
        mSubResetSettingsDatabase();
        gsAppPath = std::string(program) + "/";
        gsImagesPath = gsAppPath + "Images/";
        gsSettingsDatabase = dir->file("Corvane.Mdb");
        gsDecimalSeparator = ".";
        gnUnits = 1;
        for (int16_t* g : {&gnRotaryLength, &gnRotaryVelocity, &gnRotaryAcceleration, &gnEELinearLength,
                           &gnEELinearVelocity, &gnEELinearAcceleration, &gnEEPitchLead, &gnEEWeight, &gnEETorque,
                           &gnEEInertia, &gnEEKt, &gnMLinearLength, &gnMLinearVelocity, &gnMLinearAcceleration,
                           &gnMPitchLead, &gnMWeight, &gnMTorque, &gnMInertia, &gnMKt})
            *g = -1;
        QVERIFY(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
        mSubResetAxisStoreState();
        mSubResetMechanismChainState();
        mSubResetAxisDataState();
        mSubResetStackingState();
        mSubResetChainWalkState();
        mSubResetWindowArrays();
        gDesignWindowLinks() = {};
        gnColorDepth = 1 << 24;
        area = std::make_unique<QMdiArea>();
        area->resize(1400, 900);
        area->show();
        mSubSetAxisWindowArea(area.get());
        messages = {};
        boxes = {};
        help = {};
        mSubSetMessagePresenter(&messages);
        mSubSetPlainMessageBoxPresenter(&boxes);
        mSubSetHelpPresenter(&help);
    }
    void cleanup() {
        mSubResetWindowArrays();
        mSubSetAxisWindowArea(nullptr);
        area.reset();
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
        mSubSetHelpPresenter(nullptr);
        gDesignWindowLinks() = {};
        mSubCloseSettingsDatabase();
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        mSubResetAxisStoreState();
        mSubResetMechanismChainState();
        dir.reset();
    }

    // Both kinds: the first activation shows the default motor of the kind, as no change of its
    // own: an unsaved edit made before still counts.
    void firstActivationShowsTheDefaultMotor() {
        for (bool rotary : {true, false}) {
            cleanup();
            init();
            mSubAddAxis(1, rotary ? kRotaryAxisKind : int16_t{0});
            // The profile as the profile window's first activation sets it up: a linear-motor
            // axis moves in linear units.
            mSubInitMotionSegments(1);
            mSubInitQuickSetup(1, true);
            if (!rotary) {
                mSubConvertQuickSetupUnits(1);
                mSubConvertMotionSegmentUnits(1);
                mSubSetMotionMode(1, 1);
            }
            mSubSnapshotAxes();
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
            mSubSetAxisDescription(1, "Feed");
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));
            const int16_t slot = mnFctOpenAxisWindows(rotary, 1);
            AxisDesignWindow* w = rotary ? static_cast<AxisDesignWindow*>(mFctSlotWindowIfAny(gfrmAxisDesign, slot))
                                         : mFctSlotWindowIfAny(gfrmLinearAxisDesign, slot);
            QVERIFY(w != nullptr);
            const int16_t type = rotary ? kMotorGeneric : kMotorLinear;
            QCOMPARE(mnFctGetMotorIdentifier(1), type);
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));  // still the description's change
            mSubSetAxisDescription(1, "");
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));  // the motor itself is no change
            MotorRecord motor;
            const int16_t n = mnFctGetMotorRecord(1, motor);
            QVERIFY(n > 0);
            QCOMPARE(w->bands()->toolCaption("Band1", rotary ? "Mechanism" : "Motor"), text(rotary ? 255 : 580));
            QCOMPARE(w->vsfMotor()->TextMatrix(1, 0), text(motor.Parameters[0].TextID));
            QCOMPARE(w->vsfMotor()->TextMatrix(1, 2), QString::fromStdString(motor.Parameters[0].UnitText));
            QCOMPARE(w->vsfMotor()->TextMatrix(n + 1, 0), QString());
            QCOMPARE(w->vsfMotor()->TextMatrix(0, 0), QStringLiteral("Parameter"));
            QCOMPARE(w->vsfMotorInfo()->TextMatrix(0, 0), text(kTextManufacturer));
            QCOMPARE(w->vsfMotorInfo()->TextMatrix(1, 0), text(kTextProductKey));
            QVERIFY(w->vseMotor()->isVisible());
            QCOMPARE(w->windowTitle(), text(kTextAxisDesign) + " - Feed");
            w->mSubSetFormCaption();
            QCOMPARE(w->windowTitle(), text(kTextAxisDesign) + " - 1");
        }
    }

    // Clear Motor leaves the default motor as a change; the brake row shows "0" when the writer
    // is told so.
    void clearMotorAndBrakeRow() {
        frmAxisDesign* w = openRotary(1);
        MotorRecord motor;
        mSubFillMotorRecord(motor, 11);
        motor.MotorDataNumber = 10;
        motor.Parameters[6].Data = 5.123456;
        motor.MotorProductKey = "CSM-1";
        mSubSetMotorRecord(1, motor, true);
        w->mSubWriteMotorDataToTable(false, false, false);
        QCOMPARE(w->vsfMotor()->TextMatrix(7, 1), QStringLiteral("0"));
        QCOMPARE(w->vsfMotorInfo()->TextMatrix(1, 1), QStringLiteral("CSM-1"));
        w->mSubWriteMotorDataToTable(true, false, false);
        // 5.123456 with at most four decimals (from 1 up to 10).
        QCOMPARE(w->vsfMotor()->TextMatrix(7, 1), QStringLiteral("5.1235"));
        mSubSnapshotAxes();
        w->bands()->clickTool("vseTopTools", "ClearMotor");
        QCOMPARE(mnFctGetMotorIdentifier(1), kMotorGeneric);
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));
        QCOMPARE(w->vsfMotorInfo()->TextMatrix(1, 1), QString());
        QCOMPARE(w->bands()->toolCaption("Band1", "Mechanism"), text(kTextGenericMotor));
    }

    // Append, Insert, Replace and refusals through the palette and the top bar; every refusal
    // blinks and changes nothing.
    void chainEditingFollowsTheRules() {
        frmAxisDesign* w = openRotary(1);
        QVERIFY(w->mbMotorSelected());
        QVERIFY(!chainToolsEnabled(*w));
        w->mSubTopToolClick("vseToolAppend");  // no palette choice
        QVERIFY(w->imgCancel()->isVisible());
        checkConsistent(*w, {});
        place(*w, "Gearbox", "vseToolAppend");
        QVERIFY(!w->mbMotorSelected());
        QVERIFY(!w->vseMotor()->isVisible());
        place(*w, "BeltPulley", "vseToolAppend");
        place(*w, "Leadscrew", "vseToolAppend");
        checkConsistent(*w, {G, B, L});
        QCOMPARE(w->mnSelectedPosition(), int16_t(2));
        QVERIFY(chainToolsEnabled(*w));
        place(*w, "Gearbox", "vseToolAppend");  // nothing after a leadscrew
        checkConsistent(*w, {G, B, L});
        place(*w, "RackPinion", "vseToolInsert");  // no output mechanism inserted
        checkConsistent(*w, {G, B, L});
        place(*w, "RackPinion", "vseToolReplace");  // the leadscrew becomes a rack-pinion
        checkConsistent(*w, {G, B, R});
        QCOMPARE(w->mnSelectedPosition(), int16_t(2));
        click(*w, 1);
        place(*w, "Coupling", "vseToolInsert");
        checkConsistent(*w, {G, C, B, R});
        QCOMPARE(w->mnSelectedPosition(), int16_t(1));
        QCOMPARE(w->chainPicture(1)->frameStyle(), int(QFrame::Box | QFrame::Plain));
        QCOMPARE(w->chainPicture(2)->frameStyle(), int(QFrame::NoFrame));
        click(*w, 0);
        place(*w, "Leadscrew", "vseToolReplace");  // an output mechanism before the end
        checkConsistent(*w, {G, C, B, R});
        for (int i = 0; i < 3; ++i) place(*w, "Disk", "vseToolAppend");
        checkConsistent(*w, {G, C, B, R});   // nothing after the rack-pinion
        place(*w, "Disk", "vseToolInsert");  // a connecting mechanism goes in at the motor
        checkConsistent(*w, {3, G, C, B, R});
        QCOMPARE(w->mnSelectedPosition(), int16_t(0));
        QVERIFY(messages.shown.empty());
        QVERIFY(w->tmrSystem()->isActive());
    }

    // A chain of seven refuses Append and Insert and still takes Replace.
    void fullChain() {
        frmAxisDesign* w = openRotary(1);
        for (int i = 0; i < 7; ++i) place(*w, "Gearbox", "vseToolAppend");
        checkConsistent(*w, {G, G, G, G, G, G, G});
        place(*w, "Coupling", "vseToolAppend");
        click(*w, 2);
        place(*w, "Coupling", "vseToolInsert");
        checkConsistent(*w, {G, G, G, G, G, G, G});
        place(*w, "Coupling", "vseToolReplace");
        checkConsistent(*w, {G, G, C, G, G, G, G});
    }

    // The refusal icon is seen three times and gone after six ticks of 200 ms.
    void refusalBlinks() {
        frmAxisDesign* w = openRotary(1);
        QCOMPARE(w->tmrSystem()->interval(), 200);
        w->mSubTopToolClick("vseToolCut");
        QVERIFY(w->imgCancel()->isVisible());
        QVERIFY(w->tmrSystem()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w->tmrSystem()->isActive(), 2000);
        QVERIFY(!w->imgCancel()->isVisible());
    }

    // Pictures worked by hand: gearbox, belt-pulley, leadscrew at the motor's height, each 30
    // twips (2 pixels) over the one before; a surface winder at the end mirrors the row.
    void picturesOfTheChain() {
        frmAxisDesign* w = openRotary(1);
        QCOMPARE(w->msMotorBitmapName(), std::string("RotaryMotor1.BMP"));
        QCOMPARE(w->imgMotor()->geometry().topLeft(), QPoint(2, 2));
        QCOMPARE(w->msngPictureScale(), 1.0);  // the area is 120 twips higher than the motor bitmap
        place(*w, "Gearbox", "vseToolAppend");
        place(*w, "BeltPulley", "vseToolAppend");
        place(*w, "Leadscrew", "vseToolAppend");
        const std::vector<std::string> names = {"Gearbox2.BMP", "BeltPulley2.BMP", "Leadscrew1.BMP"};
        QRect before = w->imgMotor()->geometry();
        for (int16_t i = 0; i < 3; ++i) {
            QCOMPARE(w->mPictureSlots()[static_cast<std::size_t>(i)].BitmapName, names[static_cast<std::size_t>(i)]);
            const QRect g = w->chainPicture(i)->geometry();
            QCOMPARE(g.left(), before.left() + before.width() - 2);
            QCOMPARE(g.top(), 2);
            QCOMPARE(g.height(), w->imgMotor()->height());
            QVERIFY(g.width() > 0);
            before = g;
        }
        // Cut the leadscrew, then a surface winder: no belt-pulley would mirror, one keeps it.
        w->mSubTopToolClick("vseToolCut");
        place(*w, "Winder2", "vseToolAppend");
        QCOMPARE(w->msMotorBitmapName(), std::string("RotaryMotor1.BMP"));
        QCOMPARE(w->mPictureSlots()[2].BitmapName, std::string("WinderSurface.BMP"));
        click(*w, 1);
        place(*w, "Gearbox", "vseToolReplace");
        QCOMPARE(w->msMotorBitmapName(), std::string("RotaryMotor2.BMP"));
        QCOMPARE(w->mPictureSlots()[0].BitmapName, std::string("Gearbox1.BMP"));
        QCOMPARE(w->mPictureSlots()[1].BitmapName, std::string("Gearbox1.BMP"));
        QCOMPARE(w->mPictureSlots()[2].BitmapName, std::string("WinderSurface.BMP"));
        // Picture indexes keep growing; positions come from the indexes.
        QVERIFY(w->mPictureSlots()[1].ControlIndex > w->mPictureSlots()[2].ControlIndex);
        QCOMPARE(w->mnFctGetChainPosition(w->mPictureSlots()[1].ControlIndex), int16_t(1));
        QCOMPARE(w->mnFctGetChainPosition(999), int16_t(3));
    }

    // Clicks: a picture toggles its selection and the chain tools; a picture click takes the
    // selection off the motor; the motor click takes it off the chain.
    void selectionByClick() {
        frmAxisDesign* w = openRotary(1);
        place(*w, "Gearbox", "vseToolAppend");
        place(*w, "Leadscrew", "vseToolAppend");
        click(*w, 1);
        QCOMPARE(w->mnSelectedPosition(), int16_t(-1));
        QVERIFY(!chainToolsEnabled(*w));
        click(*w, 0);
        QCOMPARE(w->mnSelectedPosition(), int16_t(0));
        QVERIFY(chainToolsEnabled(*w));
        QCOMPARE(w->bands()->toolCaption("Band1", "Mechanism"), text(kTextGearbox));
        w->mSubMotorPictureClick();
        QVERIFY(w->mbMotorSelected());
        QCOMPARE(w->mnSelectedPictureIndex(), int16_t(-1));
        QCOMPARE(w->mnSelectedPosition(), int16_t(-1));
        QVERIFY(w->vseMotor()->isVisible());
        click(*w, 1);
        QVERIFY(!w->mbMotorSelected());
        QVERIFY(!w->vseMotor()->isVisible());
        QCOMPARE(w->mnSelectedPosition(), int16_t(1));
        // A unit refresh leaves the hidden motor panel alone.
        const QString shown = w->vsfMotorInfo()->TextMatrix(1, 1);
        MotorRecord motor;
        mnFctGetMotorRecord(1, motor);
        motor.MotorProductKey = "CSM-2";
        mSubSetMotorRecord(1, motor, false);
        w->mSubWriteMotorDataToTable(true, false, true);
        QCOMPARE(w->vsfMotorInfo()->TextMatrix(1, 1), shown);
        w->mSubMotorPictureClick();
        QCOMPARE(w->vsfMotorInfo()->TextMatrix(1, 1), QStringLiteral("CSM-2"));
    }

    // Copy and Cut fill the clipboard for every axis; another axis pastes the kind with its
    // values. Axis 2 holds slot 1 and axis 1 slot 2, so that a slot index is no axis number.
    void clipboardBetweenTwoAxes() {
        frmAxisDesign* second = openRotary(2);
        frmAxisDesign* first = openRotary(1);
        QCOMPARE(frmAxisDesign::mvFctFindWindowSlot(1), int16_t(2));
        place(*first, "Gearbox", "vseToolAppend");
        place(*first, "Leadscrew", "vseToolAppend");
        mSubSetMechanismParameterValue(1, 0, 0, 3.25);
        click(*first, 0);
        first->mSubTopToolClick("vseToolCopy");
        QCOMPARE(mnFctGetBufferMechanismID(), G);
        const QString gearboxTip = text(kTextBuffer) + ": " + text(kTextGearbox);
        QCOMPARE(second->bands()->tool("Tools", "Buffer")->toolTip(), gearboxTip);
        QCOMPARE(first->bands()->tool("Tools", "Buffer")->toolTip(), gearboxTip);
        place(*second, "Buffer", "vseToolAppend");
        QCOMPARE(axisChain(2), std::vector<int16_t>{G});
        MechanismRecord pasted;
        mnFctGetMechanism(2, 0, pasted);
        QCOMPARE(pasted.Parameters[0].Data, 3.25);
        QCOMPARE(mnFctGetBufferMechanismID(), G);  // pasting keeps the clipboard
        // Cut the last one: the selection moves to the new last, the clipboard holds it.
        click(*first, 1);
        first->mSubTopToolClick("vseToolCut");
        checkConsistent(*first, {G});
        QCOMPARE(first->mnSelectedPosition(), int16_t(0));
        QCOMPARE(mnFctGetBufferMechanismID(), L);
        QCOMPARE(second->bands()->tool("Tools", "Buffer")->toolTip(), text(kTextBuffer) + ": " + text(kTextLeadscrew));
        // Cutting the only one clears the selection and the chain tools.
        first->mSubTopToolClick("vseToolCut");
        checkConsistent(*first, {});
        QCOMPARE(first->mnSelectedPosition(), int16_t(-1));
        QVERIFY(!chainToolsEnabled(*first));
        // A new window shows what the clipboard holds.
        frmAxisDesign* third = openRotary(3);
        QCOMPARE(third->bands()->tool("Tools", "Buffer")->toolTip(), text(kTextBuffer) + ": " + text(kTextGearbox));
    }

    // The linear-device question: asked before a linear device at the end of a linear profile
    // leaves, never for an edit the rules refuse; No changes nothing, Yes goes rotary and tells
    // the profile window so.
    void linearDeviceQuestion() {
        frmAxisDesign* w = openRotary(1);
        place(*w, "Gearbox", "vseToolAppend");
        place(*w, "Leadscrew", "vseToolAppend");
        mSubSetMotionMode(1, 1);
        messages.answer = kAnswerYes;
        w->bands()->clickTool("Tools", "Buffer");  // the clipboard is empty: a refused replacement
        w->mSubTopToolClick("vseToolReplace");
        QVERIFY(messages.shown.empty());
        QCOMPARE(mnFctGetMotionMode(1), int16_t(1));
        messages.answer = kAnswerNo;
        w->mSubTopToolClick("vseToolCut");
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(messages.shown[0].sCaption.find("4003") != std::string::npos);
        checkConsistent(*w, {G, L});
        QCOMPARE(mnFctGetMotionMode(1), int16_t(1));
        messages.answer = kAnswerYes;
        NotifierListener listener;
        w->mSubTopToolClick("vseToolCut");
        checkConsistent(*w, {G});
        QCOMPARE(mnFctGetMotionMode(1), int16_t(0));
        // The profile in rotary units, then the shorter chain, are told to the axis's windows.
        QCOMPARE(listener.told, (std::vector<Told>{{1, AxisChange::Profile, w}, {1, AxisChange::Mechanism, w}}));
    }

    // The picker tools hand over through the links: the gear picker's Okay puts the reducer
    // next to the motor; the actuator's load follows only a placed actuator.
    void pickerHandOver() {
        installPickers(12.5);
        frmAxisDesign* w = openRotary(1);
        place(*w, "Gearbox", "vseToolAppend");
        w->bands()->clickTool("Tools", "CorvaneGear");
        checkConsistent(*w, {66, G});
        QCOMPARE(w->mnSelectedPosition(), int16_t(0));
        QCOMPARE(w->mnPaletteMechanismID(), kPaletteBuffer);
        // A rotary table ends the chain: the actuator is refused and the load stays.
        place(*w, "RotaryTable", "vseToolAppend");
        const int16_t loadBefore = mnFctGetLoadIdentifier(1);
        w->bands()->clickTool("Tools", "CorvaneActuator");
        checkConsistent(*w, {66, G, 7});
        QCOMPARE(mnFctGetLoadIdentifier(1), loadBefore);
        QCOMPARE(mnFctGetBufferMechanismID(), int16_t(67));
        // After a leadscrew the actuator takes its place and brings its load.
        QCOMPARE(w->mnSelectedPosition(), int16_t(2));  // the rotary table, appended last
        place(*w, "Leadscrew", "vseToolReplace");
        w->bands()->clickTool("Tools", "CorvaneActuator");
        checkConsistent(*w, {66, G, 67});
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(20));
        ParameterRecord load;
        QVERIFY(mbFctGetLoadParameter(1, 0, load));
        QCOMPARE(load.Data, 12.5);
        QCOMPARE(w->cboLoad()->currentText(), text(kTextLoadWeightOnly));
    }

    // A chain of seven: the reducer and the actuator stay in the clipboard with a message, the
    // chain and the load as they were.
    void pickersOnAFullChain() {
        installPickers(0);
        frmAxisDesign* w = openRotary(1);
        for (int i = 0; i < 7; ++i) place(*w, "Gearbox", "vseToolAppend");
        w->bands()->clickTool("Tools", "CorvaneGear");
        QCOMPARE(boxes.prompts, std::vector<std::string>{msFctGetResText(kTextReducerNotAttached) + "\r\n" +
                                                         msFctGetResText(kTextTooManyMechanisms) + "\r\n\r\n" +
                                                         msFctGetResText(kTextReducerInClipboard)});
        QCOMPARE(mnFctGetBufferMechanismID(), int16_t(66));
        QCOMPARE(w->bands()->tool("Tools", "Buffer")->toolTip(),
                 text(kTextBuffer) + ": " + text(kTextQuillmarGearReducer));
        w->bands()->clickTool("Tools", "CorvaneActuator");
        QCOMPARE(boxes.prompts.back(),
                 msFctGetResText(kTextTooManyMechanisms) + "\r\n\r\n" + msFctGetResText(kTextActuatorInClipboard));
        checkConsistent(*w, {G, G, G, G, G, G, G});
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(-1));
    }

    // Database: an empty profile shows message 554 and no dialog; without a pick dialog the tool
    // is off; a pick that cannot be read stores nothing; a pick stored is told as the axis's
    // new motor.
    void databaseTool() {
        frmAxisDesign* w = openRotary(1);
        QVERIFY(!w->bands()->toolEnabled("vseTopTools", "Database"));
        cleanup();
        init();
        int dialogs = 0;
        gDesignWindowLinks().showPickMotor = [&dialogs](QWidget*) {
            ++dialogs;
            return std::optional<MotorPick>(MotorPick{"Missing.UDB", "Corvane", "CSM", "CSM-060", 11});
        };
        w = openRotary(1);
        QVERIFY(w->bands()->toolEnabled("vseTopTools", "Database"));
        w->bands()->clickTool("vseTopTools", "Database");
        QCOMPARE(dialogs, 0);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(messages.shown[0].sMessage)
                    .startsWith(text(kTextDefineProfileFirst).section('\n', 0, 0)));
        mSubInitMotionSegments(1);
        mSubSetSegmentParameterValue(1, 0, 1, 10.0);
        mSubSetSegmentParameterValue(1, 0, 2, 1.0);
        QVERIFY(!mbFctIsProfileEmpty(1));
        NotifierListener listener;
        w->bands()->clickTool("vseTopTools", "Database");
        QCOMPARE(dialogs, 1);
        QCOMPARE(mnFctGetMotorIdentifier(1), kMotorGeneric);
        QCOMPARE(msFctGetMotorProductKey(1), std::string());
        QVERIFY(listener.told.empty());  // nothing stored, nothing told
        // A motor read from the catalog: its values in display units, no brake, and the axis's
        // own supply (the defaults 230 V and 25 degrees C for a new axis, else its values).
        gsUserDatabases = {"CorvaneServos.UDB", ""};
        gnNumberOfUserDatabases = 1;
        QVERIFY(mbFctOpenCatalogDatabases(false));
        gDesignWindowLinks().showPickMotor = [](QWidget*) {
            return std::optional<MotorPick>(MotorPick{"CorvaneServos.UDB", "Corvane", "CSM", "CSM-060-064-230", 12});
        };
        struct Supply {
            double voltage, ambient, expectedVoltage, expectedAmbient;
        };
        for (const Supply& c : {Supply{0, 0, 230, 25}, Supply{400, 40, 400, 40}}) {
            mFctFindAxis(1)->dVoltage = c.voltage;
            mFctFindAxis(1)->AmbTemp = c.ambient;
            listener.told.clear();
            w->bands()->clickTool("vseTopTools", "Database");
            // The pick stored is told to the axis's windows (the selection window marks it).
            QCOMPARE(listener.told, (std::vector<Told>{{1, AxisChange::Motor, w}}));
            QCOMPARE(mnFctGetMotorIdentifier(1), int16_t(12));
            QCOMPARE(msFctGetMotorProductKey(1), std::string("CSM-060-064-230"));
            QCOMPARE(mFctFindAxis(1)->dVoltage, c.expectedVoltage);
            QCOMPARE(mFctFindAxis(1)->AmbTemp, c.expectedAmbient);
            QCOMPARE(mFctFindAxis(1)->MotorParameters[6].Data, 0.0);            // brake inertia
            QCOMPARE(mFctFindAxis(1)->MotorParameters[9].Data, 0.0);            // brake weight
            QCOMPARE(w->vsfMotor()->TextMatrix(1, 1), QStringLiteral("6000"));  // 100 rev/s in rpm
            QCOMPARE(w->vsfMotorInfo()->TextMatrix(0, 1), QStringLiteral("Corvane"));
        }
    }

    // A design edit of the load or the chain is told through the notifier, naming the axis and
    // the design window, and so reaches the profile window of the axis: the design window links
    // no profile window. The profile's torque graph takes the new load: the load going from 0 to
    // 600 rpm in 1 s is 10 rev/s² = 20 pi rad/s², and an inertia of 100 kg·cm² = 0.01 kg·m²
    // needs 0.01 x 20 pi = 0.6283 N·m. A gearbox of ratio 2 and 100 % efficiency turns the motor
    // twice as fast: the motor gives 0.6283 / 2 = 0.3142 N·m. No window of axis 2 is told.
    void designEditsReachTheProfileThroughTheNotifier() {
        openRotary(2);
        frmAxisDesign* w = openRotary(1);
        auto* profile = qobject_cast<ProfileWindow*>(mFctFindAxisWindowOfAxis(true, AxisView::Profile, 1));
        QVERIFY(profile != nullptr);
        mSubInitMotionSegments(1);
        mSubSetSegmentParameterValue(1, 0, kSegParamEndVelocity, 600.0);  // rpm
        mSubSetSegmentParameterValue(1, 0, kSegParamTime, 1.0);
        const auto firstTorque = [profile] {
            const std::vector<platform::view::ChartPoint> torque = profile->grpSecond()->model().Series(1);
            return torque.empty() ? 0.0 : torque.front().y;
        };
        NotifierListener listener;
        w->cboLoad()->setCurrentIndex(5);  // Enter Inertia
        QCOMPARE(mnFctGetLoadIdentifier(1), kLoadRotaryInertia);
        QCOMPARE(listener.told.back(), (Told{1, AxisChange::Load, w}));
        typeInto(w->vsfLoad(), 1, keysOf("100"));
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 3), QStringLiteral("kg·cm²"));
        QCOMPARE(listener.told.back(), (Told{1, AxisChange::Load, w}));
        QVERIFY2(qAbs(firstTorque() - 0.6283185) < 1e-6, qPrintable(QString::number(firstTorque())));
        const std::size_t loadEdits = listener.told.size();
        place(*w, "Gearbox", "vseToolAppend");
        QCOMPARE(listener.told.size(), loadEdits + 1);
        QCOMPARE(listener.told.back(), (Told{1, AxisChange::Mechanism, w}));
        typeInto(w->vsfMechanism(), 1, keysOf("100"));  // efficiency, %
        typeInto(w->vsfMechanism(), 3, {"2"});          // ratio
        QCOMPARE(listener.told.back(), (Told{1, AxisChange::Mechanism, w}));
        QVERIFY2(qAbs(firstTorque() - 0.3141593) < 1e-6, qPrintable(QString::number(firstTorque())));
        // A unit picked for the gearbox's inertia is an edit of the chain as well.
        listener.told.clear();
        QVERIFY(chooseUnit(w->vsfMechanism(), 2, "g·cm²"));
        MechanismRecord gearbox;
        mnFctGetMechanism(1, 0, gearbox);
        QCOMPARE(QString::fromStdString(gearbox.Parameters[1].UnitText), QStringLiteral("g·cm²"));
        QCOMPARE(listener.told, (std::vector<Told>{{1, AxisChange::Mechanism, w}}));
        for (const Told& t : listener.told) QCOMPARE(t.axis, int16_t(1));
        QVERIFY(messages.shown.empty());
        // Without the notifier the profile window learns nothing: its graph stays as it was.
        {
            const QSignalBlocker silent(&gAxisNotifier());
            typeInto(w->vsfLoad(), 1, keysOf("200"));
        }
        QVERIFY2(qAbs(firstTorque() - 0.3141593) < 1e-6, qPrintable(QString::number(firstTorque())));
    }

    // Analyze opens the analysis of this axis modally: an incomplete axis shows only its setup
    // report; Close returns.
    void analysisOfAnIncompleteAxis() {
        frmAxisDesign* w = openRotary(1);
        std::string report;
        QVERIFY(!mbFctCheckRotaryAxisSetup(1, report));
        QString shown;
        int16_t analysed = 0;
        bool rotaryChecks = false;
        whenModal<frmAnalysis>([&](frmAnalysis& d) {
            shown = d.txtAnalysis()->toPlainText();
            analysed = d.mnAnalysisAxis();
            rotaryChecks = d.mbAnalysisRotary();
            QCOMPARE(d.windowTitle(), text(kTextAxisAnalysis));
            // The focus arrives with the dialog's activation, which may come after it is shown.
            QTRY_VERIFY(d.cmdClose()->hasFocus());
            d.cmdClose()->click();
        });
        w->bands()->clickTool("vseTopTools", "vseToolAnalyze");
        QCOMPARE(analysed, int16_t(1));
        QVERIFY(rotaryChecks);
        QCOMPARE(shown, QString::fromStdString(report).replace("\r\n", "\n"));
        QVERIFY(!shown.contains(text(kTextMotorPerformance)));
    }

    // The sample application's axes are complete: the setup report as the setup check gives it, a
    // blank line, "Motor Performance :", a blank line and the motor report of the axis's kind. The
    // sample's servo draws a warning (a total acceleration torque of 2038 % of its demand, above
    // the margin of 20, 2000 %): it stands in the motor report, the setup part keeps its own
    // verdict and count.
    void analysisOfCompleteAxes() {
        QVERIFY(mbFctReadAppFile(gsAppPath + "Demo.Dat"));
        for (bool rotary : {true, false}) {
            const int16_t axis = rotary ? 1 : 2;
            AxisDesignWindow* w = rotary ? static_cast<AxisDesignWindow*>(
                                               mFctSlotWindowIfAny(gfrmAxisDesign, mnFctOpenAxisWindows(true, axis)))
                                         : mFctSlotWindowIfAny(gfrmLinearAxisDesign, mnFctOpenAxisWindows(false, axis));
            QVERIFY(w != nullptr);
            std::string setup, motor;
            QVERIFY(rotary ? mbFctCheckRotaryAxisSetup(axis, setup) : mbFctCheckLinearAxisSetup(axis, setup));
            const int16_t motorWarnings = rotary ? mnFctCheckRotaryMotor(axis, motor, 0, true, 2)
                                                 : mnFctCheckLinearMotor(axis, motor, 0, true, 2);
            QVERIFY(!motor.empty());
            if (rotary) {
                QVERIFY(motorWarnings >= 1);
                QVERIFY(QString::fromStdString(motor).contains(text(kTextWarningPrefix)));
                QVERIFY(QString::fromStdString(setup).contains(text(kTextSetupCorrect)));
            }
            QString shown;
            bool rotaryChecks = !rotary;
            whenModal<frmAnalysis>([&](frmAnalysis& d) {
                shown = d.txtAnalysis()->toPlainText();
                rotaryChecks = d.mbAnalysisRotary();
                d.cmdClose()->click();
            });
            w->bands()->clickTool("vseTopTools", "vseToolAnalyze");
            QCOMPARE(rotaryChecks, rotary);
            const QString expected =
                QString::fromStdString(setup + "\r\n\r\n" + msFctGetResText(kTextMotorPerformance) + "\r\n\r\n" + motor)
                    .replace("\r\n", "\n");
            QCOMPARE(shown, expected);
        }
    }

    // Each window made for the axis of a slot, after each of three opens, has its one set of
    // tools on each bar, the rotary top bar its two separators.
    void toolBarsAreBuiltOnce() {
        const auto bars = [](AxisDesignWindow& w) {
            QStringList all;
            for (const QString& band : w.bands()->bandNames()) {
                QToolBar* bar = w.bands()->band(band);
                if (bar == nullptr) continue;
                for (QAction* a : bar->actions()) all << band + ": " + (a->isSeparator() ? QString("|") : a->text());
            }
            return all;
        };
        for (bool rotary : {true, false}) {
            cleanup();
            init();
            AxisDesignWindow* first = rotary ? static_cast<AxisDesignWindow*>(openRotary(1)) : openLinear(1);
            QVERIFY(first != nullptr);
            const QStringList built = bars(*first);
            const QStringList top = built.filter(QRegularExpression("^vseTopTools: "));
            const QStringList rotaryTop = {"Analyze", "Clear Motor", "Database", "|", "Append", "Insert",
                                           "Replace", "Cut",         "Copy",     "|", "Help"};
            const QStringList linearTop = {"Analyze", "Clear Motor", "Help"};
            QStringList expected;
            for (const QString& t : rotary ? rotaryTop : linearTop) expected << "vseTopTools: " + t;
            QCOMPARE(top, expected);
            // A window of the slot made again for a later axis builds the same bars.
            QPointer<AxisDesignWindow> former = first;
            for (int open = 2; open <= 3; ++open) {
                mSubCloseAllAxisWindows();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(former.isNull());
                AxisDesignWindow* again = rotary ? static_cast<AxisDesignWindow*>(openRotary(1)) : openLinear(1);
                QCOMPARE(bars(*again), built);
                former = again;
            }
        }
    }

    // The linear window end to end: its tools, its motor panel, grey colours at 256 colours,
    // F1 without help, the linear analysis, the close box and the unload.
    void linearWindow() {
        gnColorDepth = 256;
        frmLinearAxisDesign* w = openLinear(1);
        QVERIFY(w != nullptr);
        QCOMPARE(w->bands()->toolNames("vseTopTools"), QStringList({"vseToolAnalyze", "ClearMotor", "vseToolHelp"}));
        QCOMPARE(w->bands()->toolNames("Band1"), QStringList({"Motor"}));
        QCOMPARE(w->bands()->toolCaption("Band1", "Motor"), text(kTextLinearMotor));
        QVERIFY(w->vseMotor()->isVisible());
        QCOMPARE(w->widget()->palette().color(QPalette::Window), QColor(225, 225, 225));
        QCOMPARE(w->cboLoad()->itemText(0), text(kTextLoadMassFriction));
        QCOMPARE(w->cboLoad()->count(), 4);
        QTest::keyClick(w, Qt::Key_F1);
        QVERIFY(help.pages.empty());
        w->bands()->clickTool("vseTopTools", "vseToolHelp");
        QCOMPARE(help.pages.size(), std::size_t(1));
        bool linear = true;
        whenModal<frmAnalysis>([&linear](frmAnalysis& d) {
            linear = !d.mbAnalysisRotary();
            d.cmdClose()->click();
        });
        w->bands()->clickTool("vseTopTools", "vseToolAnalyze");
        QVERIFY(linear);
        w->close();
        QVERIFY(w->isMinimized());
        QCOMPARE(gLinearAxisDesignSlots[1].SlotState, kSlotTaken);
        w->mSubUnload();
        QCOMPARE(gLinearAxisDesignSlots[1].SlotState, kSlotFree);
    }

    // The rotary window: F1 opens help, 256 colours keep the designed colours, unload frees the
    // window's own slot, a second activation rebuilds nothing.
    void rotaryFrame() {
        gnColorDepth = 256;
        frmAxisDesign* w = openRotary(1);
        QVERIFY(w->widget()->palette().color(QPalette::Window) != QColor(225, 225, 225));
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(help.pages.size(), std::size_t(1));
        place(*w, "Gearbox", "vseToolAppend");
        const auto pictures = w->mPictureSlots().size();
        w->Form_Activate();
        QCOMPARE(w->mPictureSlots().size(), pictures);
        QVERIFY(w->minimumSize().width() >= 200 && w->minimumSize().height() >= 366);
        w->mSubUnload();
        QCOMPARE(gAxisDesignSlots[1].SlotState, kSlotFree);
        QCOMPARE(gAxisDesignSlots[1].SlotAxis, int16_t(1));
    }

    // The panel of one mechanism: its chain picture selected in a fresh window.
    frmAxisDesign* openWithMechanism(int16_t id) {
        mSubAddAxis(1, kRotaryAxisKind);
        mSubAppendMechanism(1, id);
        const int16_t slot = mnFctOpenAxisWindows(true, 1);
        frmAxisDesign* w = mFctSlotWindowIfAny(gfrmAxisDesign, slot);
        click(*w, 0);
        return w;
    }

    // A leadscrew whose data are complete but that turns past its maximum velocity (a profile
    // of 3000 rpm, the screw's limit 100 rpm, warned from 90 %) keeps the tick: the chain draws a
    // warning, the data entry is complete all the same. Without its lead the cross shows.
    void elementPastItsLimitKeepsItsTick() {
        const double margin = gdTerminalVelocityWarning;
        gdTerminalVelocityWarning = 90;  // warn from 90 % of the limit on
        frmAxisDesign* w = openWithMechanism(5);
        using namespace LeadscrewParam;
        const std::pair<int16_t, double> values[] = {
            {kScrewDiameter, 10}, {kScrewLength, 1000}, {kDensity, 7.85},           {kLead, 5},
            {kEfficiency, 90},    {kFriction, 0.1},     {kPreloadTorque, 0.01},     {kThrustForce, 1},
            {kCarriageWeight, 1}, {kAngle, 1},          {kAdditionalInertia, 0.01}, {kMaxVelocity, 100}};
        for (const auto& [p, v] : values) mSubSetMechanismParameterValue(1, 0, p, v);
        MechanismRecord screw;
        mnFctGetMechanism(1, 0, screw);
        QCOMPARE(QString::fromStdString(screw.Parameters[kMaxVelocity].UnitText), QString("rpm"));
        mSubInitMotionSegments(1);
        mSubSetSegmentParameterValue(1, 0, kSegParamEndVelocity, 3000);  // rpm
        mSubSetSegmentParameterValue(1, 0, kSegParamTime, 1);
        w->mSubWriteMechanismDataToTable(false);
        mSubCalcMechanismChain(1);
        QVERIFY(QString::fromStdString(msFctGetAxisWarningText(1, 0, 0)).startsWith(text(kTextWarningPrefix)));
        QVERIFY(w->bands()->toolVisible("Band1", "True"));
        QVERIFY(!w->bands()->toolVisible("Band1", "False"));
        QCOMPARE(w->bands()->tool("Band1", "True")->toolTip(), text(kTextDataEntryComplete));
        QCOMPARE(w->bands()->tool("Band1", "False")->toolTip(), text(kTextDataEntryIncomplete));
        mSubSetMechanismParameterValue(1, 0, kLead, 0);
        w->mSubWriteMechanismDataToTable(false);
        QVERIFY(!w->bands()->toolVisible("Band1", "True"));
        QVERIFY(w->bands()->toolVisible("Band1", "False"));
        gdTerminalVelocityWarning = margin;
    }

    // Every mechanism type: each parameter has its row; a value typed into row 1 lands in the
    // record in the row's unit (refused for the actuator, whose data come from its picker); a
    // unit picked for the first parameter with a unit list keeps the physical value.
    void mechanismValueAndUnitEdits() {
        for (int16_t id : {0, 1, 2, 3, 4, 5, 6, 7, 9, 61, 62, 65, 66, 67}) {
            cleanup();
            init();
            frmAxisDesign* w = openWithMechanism(id);
            MechanismRecord m;
            const int16_t n = mnFctGetMechanism(1, 0, m);
            QVERIFY(n > 0);
            QCOMPARE(w->mnMechanismRowsInUse(), int32_t(n));
            QCOMPARE(w->vsfMechanism()->TextMatrix(n, 1), text(m.Parameters[n - 1].TextID));
            QCOMPARE(w->vsfMechanism()->TextMatrix(n + 1, 1), QString());
            QCOMPARE(w->bands()->toolCaption("Band1", "Mechanism"), text(m.TextID));
            QCOMPARE(w->vsfMechanism()->TextMatrix(0, 2), QStringLiteral("Data"));
            auto* g = w->vsfMechanism();
            g->setCurrentCell(0, 2);
            g->mSubStartEdit();
            if (id == 67) {
                QVERIFY2(!g->isEditing(), "the actuator's data are read-only");
            } else {
                for (const QString& k : keysOf("2.5")) g->mSubTypeKey(k);
                g->mSubCommitEdit();
                mnFctGetMechanism(1, 0, m);
                QCOMPARE(m.Parameters[0].Data, 2.5);
                QCOMPARE(g->TextMatrix(1, 2), QStringLiteral("2.5"));
            }
            // A unit change of the first row whose type has two units or more.
            for (int r = 1; r <= n; ++r) {
                const ParameterRecord before = m.Parameters[static_cast<std::size_t>(r - 1)];
                std::vector<int16_t> units;
                if (mnFctGetUnitsOfType(before.UnitType, units) < 2) continue;
                mSubSetMechanismParameterValue(1, 0, static_cast<int16_t>(r - 1), 4.0);
                QString other;
                for (int16_t u : units) {
                    const QString t = QString::fromStdString(gUnitList[static_cast<std::size_t>(u)].Text);
                    const int16_t unitId = gUnitList[static_cast<std::size_t>(u)].ID;
                    // Within its own kind, so that no conversion value is needed.
                    if (unitId != before.UnitID && mbFctIsLinearUnit(unitId) == mbFctIsLinearUnit(before.UnitID) &&
                        mbFctIsRotaryUnit(unitId) == mbFctIsRotaryUnit(before.UnitID)) {
                        other = t;
                        break;
                    }
                }
                if (other.isEmpty()) continue;
                // The row offers the units of its type; the one chosen is found among them.
                ui::UnitChoices offered;
                w->vseMechanism()->mSubGetMechanismUnitList(r, 0, offered);
                QCOMPARE(offered.ids.size(), units.size());
                const int16_t at = w->vseMechanism()->mnFctFindUnitInList(r, 0, other);
                QVERIFY(at >= 0 && offered.texts[at] == other);
                QCOMPARE(w->vseMechanism()->mnFctFindUnitInList(r, 0, "no unit"), int16_t(-1));
                QVERIFY(chooseUnit(g, r, other));
                MechanismRecord after;
                mnFctGetMechanism(1, 0, after);
                const ParameterRecord& p = after.Parameters[static_cast<std::size_t>(r - 1)];
                QCOMPARE(QString::fromStdString(p.UnitText), other);
                QVERIFY2(qAbs(physical(p) - 4.0 * before.Factor) < 1e-9 * qMax(1.0, qAbs(4.0 * before.Factor)),
                         qPrintable(QString("type %1 row %2").arg(id).arg(r)));
                QCOMPARE(g->TextMatrix(r, 3), other);
                QCOMPARE(g->TextMatrix(r, 2), QString::fromStdString(msFctFormatNumber(p.Data)));
                QVERIFY(messages.shown.empty());
                break;
            }
        }
    }

    // The one parameter per type that may be negative takes a leading "-"; no other does.
    void negativeParameterTakesTheMinus() {
        struct Case {
            int16_t id;
            int row;
        };
        for (Case c : {Case{1, 9}, Case{5, 8}, Case{6, 9}, Case{61, 10}, Case{62, 10}}) {
            cleanup();
            init();
            frmAxisDesign* w = openWithMechanism(c.id);
            auto* g = w->vsfMechanism();
            typeInto(g, c.row, {"-", "3", "-"});
            MechanismRecord m;
            mnFctGetMechanism(1, 0, m);
            QCOMPARE(m.Parameters[static_cast<std::size_t>(c.row - 1)].Data, -3.0);
            typeInto(g, c.row - 1, {"-", "3"});
            mnFctGetMechanism(1, 0, m);
            QCOMPARE(m.Parameters[static_cast<std::size_t>(c.row - 2)].Data, 3.0);
        }
        // Letters and a second separator are dropped; the first key replaces the old text.
        frmAxisDesign* w = openWithMechanism(4);
        typeInto(w->vsfMechanism(), 3, {"7", "x", ".", "5", ".", "2"});
        QCOMPARE(w->vsfMechanism()->TextMatrix(3, 2), QStringLiteral("7.52"));
        typeInto(w->vsfMechanism(), 3, {"9"});
        QCOMPARE(w->vsfMechanism()->TextMatrix(3, 2), QStringLiteral("9"));
        typeInto(w->vsfMechanism(), 3, {"\b"});
        MechanismRecord m;
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(m.Parameters[2].Data, 0.0);  // an emptied cell stores 0
        QCOMPARE(w->vsfMechanism()->TextMatrix(3, 2), QStringLiteral("0"));
    }

    // The leadscrew's maximum velocity (row 12): a linear unit needs the pitch/lead; with 5
    // mm/rev, 600 rpm are 10 rev/s x 5 mm = 50 mm/s, and back.
    void rotaryLinearUnitCrossing() {
        frmAxisDesign* w = openWithMechanism(5);
        auto* g = w->vsfMechanism();
        typeInto(g, 12, keysOf("600"));
        QCOMPARE(g->TextMatrix(12, 3), QStringLiteral("rpm"));
        QVERIFY(chooseUnit(g, 12, "mm/s"));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).endsWith("2002"));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                 text(kTextConversionImpossible) + "\r\n\r\n" + text(kTextEnterPitchFirst));
        MechanismRecord m;
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(QString::fromStdString(m.Parameters[11].UnitText), QStringLiteral("rpm"));
        QCOMPARE(g->TextMatrix(12, 3), QStringLiteral("rpm"));
        QCOMPARE(g->TextMatrix(12, 2), QStringLiteral("600"));
        typeInto(g, 4, {"5"});
        QCOMPARE(g->TextMatrix(4, 3), QStringLiteral("mm/rev"));
        QVERIFY(chooseUnit(g, 12, "mm/s"));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(QString::fromStdString(m.Parameters[11].UnitText), QStringLiteral("mm/s"));
        QVERIFY(qAbs(m.Parameters[11].Data - 50.0) < 1e-9);
        QCOMPARE(m.Parameters[11].UnitType, int16_t(4));
        QCOMPARE(g->TextMatrix(12, 2), QStringLiteral("50"));
        QVERIFY(chooseUnit(g, 12, "rpm"));
        mnFctGetMechanism(1, 0, m);
        QVERIFY(qAbs(m.Parameters[11].Data - 600.0) < 1e-9);
        // A unit text that is not in the list changes nothing.
        g->setCurrentCell(11, 3);
        g->mSubStartEdit();
        QVERIFY(g->ValidateEdit(12, 3, "furlong/s") == false);
        g->mSubCommitEdit();
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(QString::fromStdString(m.Parameters[11].UnitText), QStringLiteral("rpm"));
    }

    // The "Inertia" label against values worked by hand: a gearbox's 2.5 kg·cm² at its input;
    // a steel screw of 20 mm x 1000 mm, J = pi rho L r^4 / 2 = pi x 7.85e-3 g/mm³ x 1000 mm x
    // (10 mm)^4 / 2 = 123307.5 g·mm² = 1.2331 kg·cm², times 9.81 / 9.8067 for the weight constants
    // the engine works with: 1.2335 kg·cm².
    void inertiaLabelWorkedByHand() {
        frmAxisDesign* w = openWithMechanism(4);
        QCOMPARE(w->bands()->toolCaption("Band1", "Inertia"), QStringLiteral("\u2026"));
        typeInto(w->vsfMechanism(), 2, keysOf("2.5"));
        QCOMPARE(w->vsfMechanism()->TextMatrix(2, 3), QStringLiteral("kg·cm²"));
        QCOMPARE(w->bands()->toolCaption("Band1", "Inertia"), QStringLiteral("2.5 kg·cm²"));
        // Data entry complete once the ratio is in.
        QVERIFY(w->bands()->toolVisible("Band1", "False"));
        typeInto(w->vsfMechanism(), 3, {"3"});
        QVERIFY(w->bands()->toolVisible("Band1", "True"));
        cleanup();
        init();
        w = openWithMechanism(5);
        typeInto(w->vsfMechanism(), 1, keysOf("20"));
        typeInto(w->vsfMechanism(), 2, keysOf("1000"));
        typeInto(w->vsfMechanism(), 3, keysOf("7.85"));
        QCOMPARE(w->vsfMechanism()->TextMatrix(1, 3), QStringLiteral("mm"));
        QCOMPARE(w->vsfMechanism()->TextMatrix(3, 3), QStringLiteral("g/cm³"));
        // 1.2334901 kg·cm² with at most four decimals (from 1 up to 10).
        QCOMPARE(w->bands()->toolCaption("Band1", "Inertia"), QStringLiteral("1.2335 kg·cm²"));
        // The English system shows the English inertia unit: 1 lb·in² = 0.45359237 kg x 6.4516 cm²
        // = 2.9263965 kg·cm², so 1.2334901 kg·cm² are 0.4215048 lb·in², shown with up to nine
        // decimals (below 1).
        gnUnits = 0;
        w->mSubShowMechanismInertia(1, 0);
        const QString english = w->bands()->toolCaption("Band1", "Inertia");
        QVERIFY2(english.endsWith(QStringLiteral(" lb·in²")), qPrintable(english));
        const QString number = english.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(number.size() > 8 && number.size() <= 11, qPrintable(english));
        QVERIFY(qAbs(number.toDouble() - 0.4215048) < 1e-7);
    }

    // Help per type, the actuator's Edit tool, the information grid's free text.
    void mechanismHelpEditToolAndInfo() {
        frmAxisDesign* w = openWithMechanism(6);
        w->bands()->clickTool("Band1", "Help");
        QCOMPARE(help.pages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(help.pages[0]).endsWith("/RackPinion.html"));
        QVERIFY(w->bands()->toolVisible("Band1", "Inertia"));
        QVERIFY(!w->bands()->toolVisible("Band1", "Edit"));
        auto* info = w->vsfMechInfo();
        QCOMPARE(info->TextMatrix(1, 0), text(kTextManufacturer));
        QCOMPARE(info->TextMatrix(2, 0), text(kTextProductKey));
        info->setCurrentCell(0, 1);
        info->mSubStartEdit();
        for (const QString& k : keysOf("Acme-1' ;x")) info->mSubTypeKey(k);
        info->mSubCommitEdit();
        QCOMPARE(msFctGetMechanismManufacturer(1, 0), std::string("Acme-1' ;x"));
        info->setCurrentCell(1, 0);
        QCOMPARE(info->Col(), 1);  // the label column takes no cursor
        cleanup();
        init();
        w = openWithMechanism(67);
        QVERIFY(!w->bands()->toolVisible("Band1", "Inertia"));
        QVERIFY(w->bands()->toolVisible("Band1", "Edit"));
        w->bands()->clickTool("Band1", "Help");
        QCOMPARE(help.pages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(help.pages[0]).endsWith("/MechanismsParameters.html"));
    }

    // A catalog motor stored in metric units and a load stored in kg are shown as stored, each
    // with its own unit, in every unit system and whatever unit is chosen for a quantity.
    void gridsShowTheStoredUnits() {
        frmAxisDesign* w = openRotary(1);
        MotorRecord motor;
        mSubFillMotorRecord(motor, 11);  // metric: rpm, N·m, N·m, kg·cm², N·m/A, kg
        motor.MotorDataNumber = 10;
        motor.Parameters[1].Data = 0.641;  // rated torque
        motor.Parameters[3].Data = 0.26;   // rotor inertia
        motor.Parameters[5].Data = 1.1;    // weight
        mSubSetMotorRecord(1, motor, true);
        mbFctSetLoadType(1, kLoadRotaryWeight);
        mSubSetLoadParameterValue(1, 0, 40);  // 40 kg
        struct Case {
            const char* name;
            int16_t units, mTorque, eeInertia;
        };
        const Case cases[] = {
            {"metric", 1, -1, -1},
            {"metric, N·cm chosen", 1, 1, -1},
            {"English", 0, -1, -1},
            {"English, oz·in² chosen", 0, -1, 4},
        };
        for (const Case& c : cases) {
            gnUnits = c.units;
            gnMTorque = c.mTorque;
            gnEEInertia = c.eeInertia;
            w->mSubWriteMotorDataToTable(true, false, false);
            w->mSubFillLoadGrid();
            const auto row = [](platform::qt::ParameterGrid* g, int r, int value) {
                return QStringList{g->TextMatrix(r, value), g->TextMatrix(r, value + 1)};
            };
            QVERIFY2(row(w->vsfMotor(), 2, 1) == QStringList({"0.641", "N·m"}), c.name);
            QVERIFY2(row(w->vsfMotor(), 4, 1) == QStringList({"0.26", "kg·cm²"}), c.name);
            QVERIFY2(row(w->vsfMotor(), 6, 1) == QStringList({"1.1", "kg"}), c.name);
            QVERIFY2(row(w->vsfLoad(), 1, 2) == QStringList({"40", "kg"}), c.name);
            // No value of the motor grid is cut.
            const std::vector<int> needed = w->vsfMotor()->mnFctNeededWidths();
            for (int col = 0; col + 1 < w->vsfMotor()->columnCount(); ++col)
                QVERIFY2(w->vsfMotor()->columnWidth(col) >= needed[static_cast<std::size_t>(col)], c.name);
            // No gear: the ratio row shows the stored ratio 0 with its unit.
            QCOMPARE(w->vsfMotor()->TextMatrix(8, 0), QStringLiteral("Gear Ratio"));
            QVERIFY2(row(w->vsfMotor(), 8, 1) == QStringList({"0", ":1"}), c.name);
        }
        // In the English application a weight typed into the kg row is taken in kg.
        typeInto(w->vsfLoad(), 1, keysOf("22.0462"));
        ParameterRecord weight;
        QVERIFY(mbFctGetLoadParameter(1, 0, weight));
        QCOMPARE(weight.UnitID, int16_t(49));
        QCOMPARE(weight.Data, 22.0462);
        // Shown back with at most three decimals (from 10 up to 100).
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 2), QStringLiteral("22.046"));
        gnUnits = 1;
        gnMTorque = -1;
        gnEEInertia = -1;
    }

    // Every rotary load type sets its parameters; Weight Only needs a linear output and is
    // otherwise refused with the load kept; a carrier axis keeps its load and its weight.
    void rotaryLoadTypes() {
        frmAxisDesign* w = openWithMechanism(4);
        const int16_t types[] = {-1, 20, 21, 22, 23, 24};
        for (int e : {2, 3, 4, 5, 0}) {
            w->cboLoad()->setCurrentIndex(e);
            QCOMPARE(mnFctGetLoadIdentifier(1), types[e]);
            const int16_t n = mnFctGetLoadDataNumber(1);
            QCOMPARE(w->mnLoadRowsInUse(), int32_t(n));
            for (int16_t k = 0; k < n; ++k) {
                ParameterRecord p;
                QVERIFY(mbFctGetLoadParameter(1, k, p));
                QCOMPARE(w->vsfLoad()->TextMatrix(k + 1, 1), text(p.TextID));
                QCOMPARE(w->vsfLoad()->TextMatrix(k + 1, 3), QString::fromStdString(p.UnitText));
            }
            if (n > 0) {
                typeInto(w->vsfLoad(), n, keysOf("12.5"));
                ParameterRecord p;
                mbFctGetLoadParameter(1, static_cast<int16_t>(n - 1), p);
                QCOMPARE(p.Data, 12.5);
            }
        }
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 1), QString());  // None: an empty grid
        // Weight Only on a gearbox chain: message 3001, the solid cylinder stays with its length.
        w->cboLoad()->setCurrentIndex(2);
        typeInto(w->vsfLoad(), 1, keysOf("100"));
        QCOMPARE(w->vsfLoad()->TextMatrix(3, 0), QStringLiteral("?"));
        messages.shown.clear();
        w->cboLoad()->setCurrentIndex(1);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).endsWith("3001"));
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(21));
        QCOMPARE(w->cboLoad()->currentIndex(), 2);
        ParameterRecord length;
        mbFctGetLoadParameter(1, 0, length);
        QCOMPARE(length.Data, 100.0);
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 2), QStringLiteral("100"));
        // With a leadscrew at the end, Weight Only is taken.
        mSubAppendMechanism(1, 5);
        w->cboLoad()->setCurrentIndex(1);
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(20));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        // A unit change keeps the weight: 10 kg are 98.0665 N.
        typeInto(w->vsfLoad(), 1, keysOf("10"));
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 3), QStringLiteral("kg"));
        // The weight row offers both units; a row without a load parameter offers none.
        ui::UnitChoices offered;
        w->vseLoad()->mSubGetLoadUnitList(1, offered);
        QVERIFY(offered.texts.contains("kg") && offered.texts.contains("N"));
        QCOMPARE(w->vseLoad()->mnFctFindUnitInList(1, "N"), int16_t(offered.texts.indexOf("N")));
        QCOMPARE(w->vseLoad()->mnFctFindUnitInList(1, "rev"), int16_t(-1));
        w->vseLoad()->mSubGetLoadUnitList(9, offered);
        QVERIFY(offered.texts.isEmpty());
        QVERIFY(chooseUnit(w->vsfLoad(), 1, "N"));
        ParameterRecord weight;
        mbFctGetLoadParameter(1, 0, weight);
        QVERIFY(qAbs(weight.Data - 98.0665) < 1e-9);
        // 98.0665 N with at most three decimals (from 10 up to 100); 10 x 9.80665 is held as
        // 98.0664999999..., so the third decimal rounds down.
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 2), QStringLiteral("98.066"));
        // Axis 1 carries axis 2: the load type snaps back (2025) and row 1 takes no key (2027).
        mSubAddAxis(2, kRotaryAxisKind);
        gnNumberOfAxes = 2;
        gnCboIndex[0] = 1;
        gnCboIndex[1] = 2;
        messages.shown.clear();
        w->cboLoad()->setCurrentIndex(3);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).endsWith("2025"));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                 text(kTextStackedAxisLoad) + "\r\n\r\n" + text(kTextStackingSetupHint));
        QCOMPARE(w->cboLoad()->currentIndex(), 1);
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(20));
        typeInto(w->vsfLoad(), 1, {"5"});
        QCOMPARE(messages.shown.size(), std::size_t(2));
        QVERIFY(QString::fromStdString(messages.shown[1].sCaption).endsWith("2027"));
        mbFctGetLoadParameter(1, 0, weight);
        QVERIFY(qAbs(weight.Data - 98.0665) < 1e-9);
        // Its unit stays editable: back to kg.
        QVERIFY(chooseUnit(w->vsfLoad(), 1, "kg"));
        mbFctGetLoadParameter(1, 0, weight);
        QVERIFY(qAbs(weight.Data - 10.0) < 1e-9);
        QCOMPARE(messages.shown.size(), std::size_t(2));
    }

    // The linear load: an empty Mass & Friction Force at once, the four types, the carrier
    // messages 2028 and 2026, the density "?" rows only.
    void linearLoadTypes() {
        frmLinearAxisDesign* w = openLinear(1);
        QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(25));
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 1), text(kTextLoadWeight));
        QCOMPARE(w->vsfLoad()->TextMatrix(1, 0), QString());
        QCOMPARE(w->vsfLoad()->TextMatrix(2, 0), QString());
        for (int e : {1, 2, 3, 0}) {
            w->cboLoad()->setCurrentIndex(e);
            QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(25 + e));
            const int densityRow = e == 1 ? 3 : e >= 2 ? 4 : 0;
            for (int r = 1; r <= 4; ++r)
                QCOMPARE(w->vsfLoad()->TextMatrix(r, 0), r == densityRow ? QStringLiteral("?") : QString());
        }
        typeInto(w->vsfLoad(), 2, keysOf("7.5"));
        ParameterRecord friction;
        mbFctGetLoadParameter(1, 1, friction);
        QCOMPARE(friction.Data, 7.5);
        mSubAddAxis(2, 0);
        gnNumberOfAxes = 2;
        gnCboIndex[0] = 1;
        gnCboIndex[1] = 2;
        w->cboLoad()->setCurrentIndex(2);
        QVERIFY(QString::fromStdString(messages.shown.back().sCaption).endsWith("2028"));
        QCOMPARE(w->cboLoad()->currentIndex(), 0);
        typeInto(w->vsfLoad(), 1, {"5"});
        QVERIFY(QString::fromStdString(messages.shown.back().sCaption).endsWith("2026"));
        // The stored load comes back into the list without its change handling.
        mSubResetStackingState();
        mbFctSetLoadType(1, 27);
        messages.shown.clear();
        w->mSubGetAxisData(false);
        QCOMPARE(w->cboLoad()->currentIndex(), 2);
        QVERIFY(messages.shown.empty());
    }

    // A pick from each list lands in its cell with the whole number, in the row's unit; the
    // panel opens inside the window beside its grid and closes after the pick.
    void picksFromEachList() {
        frmAxisDesign* w = openWithMechanism(5);
        auto* g = w->vsfMechanism();
        QCOMPARE(g->TextMatrix(6, 0), QStringLiteral("?"));
        QCOMPARE(g->TextMatrix(7, 0), QString());
        // Coefficient: the leadscrew's row 6.
        g->setFocus();
        g->setCurrentCell(5, 0);
        QVERIFY(w->vseListBox()->isVisible());
        QVERIFY(w->pickList(1)->isVisible());
        QCOMPARE(g->Col(), 2);
        const QRect inside = w->vseListBox()->parentWidget()->rect();
        QVERIFY2(inside.contains(w->vseListBox()->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                              .arg(w->vseListBox()->x())
                                                                              .arg(w->vseListBox()->y())
                                                                              .arg(w->vseListBox()->width())
                                                                              .arg(w->vseListBox()->height())));
        w->mSubPickFromList(1, listRow(w->pickList(1), "Linear ball guide"));
        QVERIFY(!w->vseListBox()->isVisible());
        MechanismRecord m;
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(m.Parameters[5].Data, 0.003);
        QCOMPARE(g->TextMatrix(6, 2), QStringLiteral("0.003"));
        // Efficiency: row 5, "~90" gives 90.
        g->setCurrentCell(4, 0);
        QVERIFY(w->pickList(3)->isVisible());
        w->mSubPickFromList(3, listRow(w->pickList(3), "Ball screw"));
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(m.Parameters[4].Data, 90.0);
        // Density: row 3 in g/cm³, then in kg/m³ (7.85 g/cm³ are 7850 kg/m³).
        g->setCurrentCell(2, 0);
        QVERIFY(w->pickList(2)->isVisible());
        w->mSubPickFromList(2, listRow(w->pickList(2), "Steel"));
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(m.Parameters[2].Data, 7.85);
        QVERIFY(chooseUnit(g, 3, "kg/m³"));
        g->setCurrentCell(2, 0);
        w->mSubPickFromList(2, listRow(w->pickList(2), "Aluminium"));
        mnFctGetMechanism(1, 0, m);
        QVERIFY(qAbs(m.Parameters[2].Data - 2700.0) < 1e-9);
        // Escape closes the list.
        g->setCurrentCell(5, 0);
        QVERIFY(w->vseListBox()->isVisible());
        QTest::keyClick(w->pickList(1), Qt::Key_Escape);
        QVERIFY(!w->vseListBox()->isVisible());
        // The load grid's density in the English system takes the lb/in³ column.
        gnUnits = 0;
        w->cboLoad()->setCurrentIndex(2);
        QCOMPARE(w->vsfLoad()->TextMatrix(3, 3), QStringLiteral("lb/in³"));
        w->vsfLoad()->setFocus();
        w->vsfLoad()->setCurrentCell(2, 0);
        QVERIFY(w->pickList(2)->isVisible());
        QVERIFY(inside.contains(w->vseListBox()->geometry()));
        w->mSubPickFromList(2, listRow(w->pickList(2), "Steel"));
        ParameterRecord density;
        mbFctGetLoadParameter(1, 2, density);
        QCOMPARE(density.Data, 0.2836);
        QCOMPARE(w->vsfLoad()->TextMatrix(3, 2), QStringLiteral("0.2836"));
    }

    // A record holding 14 parameters, or a load of six, shows and edits every one of them; a
    // unit change elsewhere in the record leaves parameter 13 as it was.
    void everyParameterOfARecordHasARow() {
        mSubAddAxis(1, kRotaryAxisKind);
        mSubAppendMechanism(1, 4);
        MechanismRecord m;
        mnFctGetMechanism(1, 0, m);
        m.DataNumber = 14;
        for (int16_t k = 4; k < 14; ++k) m.Parameters[static_cast<std::size_t>(k)] = m.Parameters[3];
        m.Parameters[13].Data = 13.5;
        mSubSetMechanism(1, 0, m);
        mbFctSetLoadType(1, 20);
        mSubSetLoadDataNumber(1, 6);
        ParameterRecord weight;
        mbFctGetLoadParameter(1, 0, weight);
        for (int16_t k = 1; k < 6; ++k) mSubSetLoadParameter(1, k, weight);
        const int16_t slot = mnFctOpenAxisWindows(true, 1);
        frmAxisDesign* w = mFctSlotWindowIfAny(gfrmAxisDesign, slot);
        // A small window: the grids scroll and have exactly one row per parameter.
        w->showNormal();
        w->resize(640, 480);
        QCoreApplication::processEvents();
        click(*w, 0);
        auto* g = w->vsfMechanism();
        QCOMPARE(g->Rows(), 15);
        QCOMPARE(g->TextMatrix(14, 2), QStringLiteral("13.5"));
        typeInto(g, 14, keysOf("21"));
        QVERIFY(chooseUnit(g, 4, "g"));
        mnFctGetMechanism(1, 0, m);
        QCOMPARE(m.DataNumber, int16_t(14));
        QCOMPARE(m.Parameters[13].Data, 21.0);
        w->vsfLoad()->setFixedHeight(90);
        QCoreApplication::processEvents();
        w->mSubWriteLoadDataToTable();
        QCOMPARE(w->vsfLoad()->Rows(), 7);
        QCOMPARE(w->mnLoadRowsInUse(), int32_t(6));
        typeInto(w->vsfLoad(), 6, keysOf("6"));
        ParameterRecord sixth;
        QVERIFY(mbFctGetLoadParameter(1, 5, sixth));
        QCOMPARE(sixth.Data, 6.0);
    }

    // Enter wraps from the last parameter row to row 1; a click below the rows in use lands on
    // the last one; without the reference database a "?" row opens no list.
    void gridMovesAndMissingReferenceTables() {
        frmAxisDesign* w = openWithMechanism(4);
        auto* g = w->vsfMechanism();
        g->setFocus();
        g->setCurrentCell(2, 2);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->Row(), 4);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->Row(), 1);
        QCOMPARE(g->TopRow(), 1);
        g->setCurrentCell(9, 1);
        QCOMPARE(g->Row(), 4);
        QCOMPARE(g->Col(), 2);
        // A unit cell edited and left with Enter returns to the Data column.
        g->setCurrentCell(1, 3);
        g->mSubStartEdit();
        QVERIFY(g->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(g->Row(), 3);
        QCOMPARE(g->Col(), 2);
        gsAppPath = dir->path();
        g->setCurrentCell(0, 0);
        QCOMPARE(g->TextMatrix(1, 0), QStringLiteral("?"));
        QVERIFY(!w->vseListBox()->isVisible());
        QCOMPARE(g->Col(), 2);
    }
};

QTEST_MAIN(TestAxisDesign)
#include "test_axis_design.moc"
