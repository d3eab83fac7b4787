// Every axis window on its own axis, whichever path created or reused it: Open after Open, New
// after Open, New Axis, a kind changed, an axis deleted and a new one added, a file with fewer
// axes. Each window's tag and caption are its axis's, what it shows equals the same window in a
// freshly started program on the same file, a value typed into it lands in its axis, and a save
// leaves every other axis as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QtTest>

#include <filesystem>
#include <map>
#include <memory>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "catalog/motor_from_candidate.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "design/axis_design_window.h"
#include "design/frmAxisDesign.h"
#include "design/frmLinearAxisDesign.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/profile_window.h"
#include "selection/select_window.h"
#include "shell/MDIMain.h"
#include "shell/frmAxisControl.h"
#include "shell/frmMotorTechnologySelection.h"
#include "shell/window_sets.h"
#include "support/program_start.h"
#include "support/temp_dir.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"

namespace {

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
};

// Answers the next technology dialog with its button: 0 rotary, 1 linear.
void answerTechnology(int button) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        auto* dialog = qobject_cast<frmMotorTechnologySelection*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        dialog->cmdCommand(button)->click();
    });
    timer->start();
}

// What a window shows when the user brings it up: its caption and the texts, states and cells of every widget and tool
// in it.
QStringList shownContents(AxisWindow& w) {
    mSubActivateAxisWindow(&w);
    QCoreApplication::processEvents();
    QStringList out{"caption " + w.windowTitle()};
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        // What is hidden is not shown; the buttons of a tool bar follow its width (its tools are told below).
        if (!c->isVisibleTo(&w) || qobject_cast<const QToolBar*>(c->parentWidget()) != nullptr) continue;
        const QString name = QString::fromLatin1(c->metaObject()->className()) + " " + c->objectName() + ": ";
        if (const auto* t = qobject_cast<const QTableWidget*>(c)) {
            QStringList cells;
            for (int r = 0; r < t->rowCount(); ++r)
                for (int k = 0; k < t->columnCount(); ++k)
                    if (const QTableWidgetItem* item = t->item(r, k); item != nullptr && !item->text().isEmpty())
                        cells << QString("%1,%2=%3").arg(r).arg(k).arg(item->text());
            out << name + cells.join(" | ");  // the rows a grid lays out past its data follow its height
        } else if (const auto* b = qobject_cast<const QComboBox*>(c)) {
            out << name + QString::number(b->count()) + " " + b->currentText();
        } else if (const auto* e = qobject_cast<const QLineEdit*>(c)) {
            out << name + e->text();
        } else if (const auto* l = qobject_cast<const QLabel*>(c)) {
            out << name + l->text();
        } else if (const auto* x = qobject_cast<const QTextEdit*>(c)) {
            out << name + x->toPlainText();
        } else if (const auto* a = qobject_cast<const QAbstractButton*>(c)) {
            out << name + a->text() + (a->isChecked() ? " checked" : "") + (a->isEnabled() ? "" : " off");
        } else if (const auto* bar = qobject_cast<const QToolBar*>(c)) {
            QStringList tools;
            for (const QAction* t : bar->actions())
                tools << t->text() + (t->isChecked() ? "+" : "") + (t->isEnabled() ? "" : "-") +
                             (t->isVisible() ? "" : "~");
            out << name + tools.join(" ");
        }
    }
    return out;
}

// Types keys into a grid cell as the user does: the edit opens, each key goes through, Enter ends it.
void typeInto(platform::qt::ParameterGrid* grid, int row, int col, const QString& keys) {
    grid->setCurrentCell(row - 1, col);
    grid->mSubStartEdit();
    QVERIFY(grid->isEditing());
    for (QChar k : keys) grid->mSubTypeKey(QString(k));
    grid->mSubCommitEdit();
}

// The first difference of two lists of shown contents, for the failure message.
QString firstDifference(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "reused: " + a[i] + "\nfresh:  " + b[i];
    return QString("%1 lines against %2").arg(a.size()).arg(b.size());
}

}  // namespace

class TestWindowReuse : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MDIMain> w;
    RecordingMessages messages;

    void start() {
        if (w) {
            mSubResetAxisStore();
            w->close();
            w.reset();
        }
        // Each start from the same settings, so that windows are laid out alike.
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Unit Settings]\r\nUnits=0\r\n");
        w.reset(mFctStartProgramIn(*dir));
        QVERIFY(w->firstActivationDone());
        mSubSetMessagePresenter(&messages);
    }
    void openFile(const std::string& name) {
        mSubSnapshotAxes();  // nothing to ask
        w->mSubOpenAppFile(dir->file(name));
        QCOMPARE(gsAppFile, dir->file(name));
    }
    // File > New with the first axis of the kind.
    void newApplication(bool rotary) {
        mSubSnapshotAxes();
        answerTechnology(rotary ? 0 : 1);
        w->mnuFileFunction_Click(0);
        QCoreApplication::processEvents();
    }
    // Axis > New Axis.
    void newAxis(bool rotary) {
        answerTechnology(rotary ? 0 : 1);
        w->mnuAxisSub_Click(0);
        QCoreApplication::processEvents();
    }
    void save(const std::string& name) {
        QVERIFY(mbFctWriteAppFile(dir->file(name)));
        mSubSnapshotAxes();
    }
    // Three axes: 1 and 2 rotary, the linear one 3.
    void writeThreeAxisFile() {
        newApplication(true);
        newAxis(true);
        newAxis(false);
        QCOMPARE(mnFctGetMotorIdentifier(3), kMotorLinear);
        save("Three.dat");
    }
    // A gear motor, ratio 5, as a pick takes it into the axis.
    static void takeGearMotor(int16_t axis) {
        RotaryCandidateRecord c;
        c.ManufacturerName = "Quillmar";
        c.FamilyName = "QG";
        c.ProductKey = "QG-40-5";
        c.NominalTorque = 1.2;
        c.MaxTorque = 3.6;
        c.Inertia = 4e-5;
        c.MaxSpeed = 100;
        c.GearRatio = 5;
        c.GearInertia = 1e-5;
        mSubSetMotorFromRotaryResult(axis, c, false);
        mSubNotifyAxisChanged(axis, AxisChange::Motor);
    }
    void deleteAxis(int16_t axis) {
        gbPromptForDeleteAxis = false;
        frmAxisControl d(w.get());
        d.setTag("3");
        d.show();
        const std::vector<int16_t> numbers = usedAxes();
        const auto at = std::find(numbers.begin(), numbers.end(), axis) - numbers.begin();
        d.lstAxes()->setCurrentRow(static_cast<int>(at));
        d.cmdCommand(0)->click();
        gbPromptForDeleteAxis = true;
        QVERIFY(!mbFctAxisExists(axis));
    }

    // The paths that make or reuse axis windows.
    void walk(int path) {
        switch (path) {
            case 0:  // the sample, then New with a linear axis: axis 1 linear
                openFile("Demo.Dat");
                newApplication(false);
                break;
            case 1:  // a file whose linear axis is 3, then the sample (its linear axis is 2)
                writeThreeAxisFile();
                openFile("Three.dat");
                openFile("Demo.Dat");
                break;
            case 2:  // the sample, New with a linear axis 1, New Axis rotary 2
                openFile("Demo.Dat");
                newApplication(false);
                newAxis(true);
                break;
            case 3:  // the sample, rotary 1 and rotary 2 with a gear motor, then a linear axis 3
                openFile("Demo.Dat");
                newApplication(true);
                newAxis(true);
                takeGearMotor(2);
                save("Two.dat");
                openFile("Two.dat");
                newAxis(false);
                break;
            case 4:  // three axes, the rotary axis 2 deleted, a new rotary and a new linear axis
                writeThreeAxisFile();
                takeGearMotor(2);
                deleteAxis(2);
                newAxis(true);
                newAxis(false);
                break;
            case 5:  // the sample, then a file with fewer axes (one linear)
                writeThreeAxisFile();
                deleteAxis(1);
                deleteAxis(2);
                save("One.dat");
                openFile("Demo.Dat");
                openFile("One.dat");
                break;
            case 6:  // the sample opened again over itself
                openFile("Demo.Dat");
                openFile("Demo.Dat");
                break;
            default: QFAIL("no such path");
        }
    }

    static std::vector<int16_t> usedAxes() {
        std::vector<int16_t> numbers;
        numbers.resize(static_cast<std::size_t>(mnFctGetUsedAxes(numbers)));  // without the closing 0
        return numbers;
    }
    static bool isRotary(int16_t axis) { return mnFctGetMotorIdentifier(axis) != kMotorLinear; }
    static AxisWindow* windowOf(int16_t axis, AxisView view) {
        const bool rotary = isRotary(axis);
        return mFctAxisWindowIfAny(rotary, view, mvFctFindAxisSlot(axis, rotary));
    }

    // Every record but the axis's own as it was.
    static void checkOthersUnchanged(const std::vector<AxisRecord>& before, int16_t axis, const char* what) {
        for (const AxisRecord& r : before) {
            if (r.Number <= 0 || r.Number == axis) continue;
            const AxisRecord* now = mFctFindAxis(r.Number);
            QVERIFY2(now != nullptr && mbFctIsAxisRecordUnchanged(*now, r),
                     qPrintable(QString("%1 through axis %2 changed axis %3").arg(what).arg(axis).arg(r.Number)));
        }
    }

    // A value typed into each window of each axis lands in that axis and in no other.
    void writeThroughEveryWindow() {
        for (int16_t n : usedAxes()) {
            const bool rotary = isRotary(n);
            std::vector<AxisRecord> before = gAxes;
            auto* design = static_cast<AxisDesignWindow*>(windowOf(n, AxisView::Design));
            if (mFctFindAxis(n)->LoadDataNumber > 0) {
                // 30 in the first load row (a weight), in the unit the grid shows.
                typeInto(design->vsfLoad(), 1, 2, "30");
                ParameterRecord first;
                QVERIFY(mbFctGetLoadParameter(n, 0, first));
                QCOMPARE(first.Data, 30.0);
                if (!rotary) {
                    // The linear load's friction.
                    typeInto(design->vsfLoad(), 2, 2, "2");
                    ParameterRecord friction;
                    QVERIFY(mbFctGetLoadParameter(n, 1, friction));
                    QCOMPARE(friction.Data, 2.0);
                }
            } else {
                // A rotary axis without a load: a disk appended to its empty chain.
                QVERIFY(rotary);
                QCOMPARE(mFctFindAxis(n)->NumberOfMechanisms, int16_t(0));
                design->bands()->clickTool("Tools", "Disk");
                design->mSubTopToolClick("vseToolAppend");
                QCOMPARE(mFctFindAxis(n)->NumberOfMechanisms, int16_t(1));
                QCOMPARE(mFctFindAxis(n)->Mechanisms[0].Identifier, kMechDisk);
            }
            checkOthersUnchanged(before, n, "the design window");

            before = gAxes;
            auto* profile = static_cast<ProfileWindow*>(windowOf(n, AxisView::Profile));
            typeInto(profile->vsfQuickSetup(), 1, 1, "7");
            QCOMPARE(mFctFindAxis(n)->QuickSetupParameters[0].Data, 7.0);
            checkOthersUnchanged(before, n, "the profile window");

            before = gAxes;
            auto* select = static_cast<SelectWindow*>(windowOf(n, AxisView::Selection));
            select->txtAmbTemp()->setFocus();
            select->txtAmbTemp()->setText("35");
            QTest::keyClick(select->txtAmbTemp(), Qt::Key_Return);
            QCOMPARE(mvFctGetAmbientTemperature(n), 35.0);
            checkOthersUnchanged(before, n, "the selection window");
        }
    }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        const std::filesystem::path program(std::getenv("CORVANE_PROGRAM_DIR"));
        for (const auto& e : std::filesystem::directory_iterator(program)) {
            const std::string name = e.path().filename().string();
            if (name == "Corvane.Ini" || name == "Demo.Dat") continue;
            std::filesystem::create_symlink(e.path(), std::filesystem::path(dir->file(name)));
        }
        std::filesystem::copy_file(program / "Demo.Dat", dir->file("Demo.Dat"));
        start();
    }
    void cleanup() {
        mSubSetMessagePresenter(nullptr);
        if (w) {
            mSubResetAxisStore();
            w->close();
        }
        w.reset();
        dir.reset();
    }

    void everyWindowOnItsOwnAxis_data() {
        QTest::addColumn<int>("path");
        QTest::newRow("sample, New linear") << 0;
        QTest::newRow("linear axis 3, then the sample") << 1;
        QTest::newRow("sample, New linear, New Axis rotary") << 2;
        QTest::newRow("sample, New, gear motor, New Axis linear") << 3;
        QTest::newRow("axis deleted, new axes") << 4;
        QTest::newRow("sample, then a file with fewer axes") << 5;
        QTest::newRow("sample over itself") << 6;
    }
    // Each window holds its axis's number and caption, shows what the same window shows in a
    // freshly started program on the saved file, takes what is typed into it into its axis
    // alone, and the file saved then holds every axis as it stood.
    void everyWindowOnItsOwnAxis() {
        QFETCH(int, path);
        walk(path);
        QVERIFY(!QTest::currentTestFailed());
        for (int16_t n : usedAxes())
            for (AxisView view : kAxisViews) {
                AxisWindow* win = windowOf(n, view);
                QVERIFY2(win != nullptr && win->mbLoaded(), qPrintable(QString("axis %1").arg(n)));
                QCOMPARE(win->mnAxisNumber(), n);
                const std::string title = msFctGetAxisDescription(n);
                QVERIFY2(win->windowTitle().endsWith(
                             " - " + (title.empty() ? QString::number(n) : QString::fromStdString(title))),
                         qPrintable(win->windowTitle() + QString(" for axis %1").arg(n)));
            }
        std::map<std::pair<int, int>, QStringList> shown;
        for (int16_t n : usedAxes())
            for (AxisView view : kAxisViews) shown[{n, static_cast<int>(view)}] = shownContents(*windowOf(n, view));
        save("Shown.dat");
        writeThroughEveryWindow();
        if (QTest::currentTestFailed()) return;
        const std::vector<AxisRecord> stood = gAxes;
        save("Written.dat");

        start();
        openFile("Shown.dat");
        QCOMPARE(usedAxes().size(), shown.size() / kAxisViews.size());
        for (int16_t n : usedAxes())
            for (AxisView view : kAxisViews) {
                const QStringList fresh = shownContents(*windowOf(n, view));
                const QStringList& reused = shown[{n, static_cast<int>(view)}];
                QVERIFY2(reused == fresh, qPrintable(firstDifference(reused, fresh)));
            }
        openFile("Written.dat");
        for (const AxisRecord& r : stood) {
            if (r.Number <= 0) continue;
            const AxisRecord* read = mFctFindAxis(r.Number);
            AxisRecord held = r;
            held.BrakeAppliedAtZeroSpeed = false;  // a file never holds it
            QVERIFY2(read != nullptr && mbFctIsAxisRecordUnchanged(*read, held),
                     qPrintable(QString("axis %1 was saved otherwise").arg(r.Number)));
        }
    }
};

QTEST_MAIN(TestWindowReuse)
#include "test_window_reuse.moc"
