// The axis notifier and the window command guard: a change of an axis reaches the loaded
// windows of that axis (every axis for 0) but its writer; a failing command puts the window back
// and is told once, critically, naming its axis; failures over many windows are told once.
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "core/message_system.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "windows/axis_notifier.h"
#include "windows/axis_window.h"
#include "windows/command_failure.h"

namespace {

struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    std::function<void()> onShow;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        if (onShow) onShow();
        return kAnswerOK;
    }
};

// An axis window that records the changes it is told of; failOn makes its hook throw.
class SpyWindow : public AxisWindow {
public:
    SpyWindow(bool bRotary, AxisView view) : AxisWindow(bRotary, view, "SpyWindow") {}
    void mSubSetFormCaption() override {}
    std::vector<AxisChange> seen;
    bool failOn = false;

protected:
    void updateData(AxisChange what) override {
        seen.push_back(what);
        if (failOn) throw std::runtime_error("window failed");
    }
};

constexpr AxisView kViews[] = {AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report,
                               AxisView::Graphs};

// The message of a failed command as the user reads it.
QString failureText(const std::string& extra) {
    return QString::fromStdString(msFctGetResText(kTextCommandFailed) + "\r\n\r\n" + extra);
}

}  // namespace

class TestAxisNotifier : public QObject {
    Q_OBJECT
    RecordingMessages messages;
    // Axis 1 rotary, axis 2 linear, axis 3 rotary: the five views each.
    std::vector<std::unique_ptr<SpyWindow>> windows;

    SpyWindow* window(int16_t nAxis, AxisView view) {
        for (auto& w : windows)
            if (w->mnAxisNumber() == nAxis && w->view() == view) return w.get();
        return nullptr;
    }
    QStringList told() const {
        QStringList names;
        for (const auto& w : windows)
            if (!w->seen.empty()) names << QString("%1/%2").arg(w->mnAxisNumber()).arg(static_cast<int>(w->view()));
        return names;
    }
    static QStringList allOf(std::initializer_list<int> axes, AxisView except = AxisView(0)) {
        QStringList names;
        for (int a : axes)
            for (AxisView v : kViews)
                if (v != except || a != *axes.begin()) names << QString("%1/%2").arg(a).arg(static_cast<int>(v));
        return names;
    }

private slots:
    void init() {
        messages.shown.clear();
        messages.onShow = nullptr;
        mSubSetMessagePresenter(&messages);
        windows.clear();
        for (int16_t axis : {1, 2, 3})
            for (AxisView view : kViews) {
                windows.push_back(std::make_unique<SpyWindow>(axis != 2, view));
                windows.back()->setTag(QString::number(axis));  // loads it
            }
    }
    void cleanup() {
        windows.clear();
        mSubSetMessagePresenter(nullptr);
    }

    // The windows of the axis named, of every kind and view, and no other; 0 names every axis;
    // the writer is not told its own change.
    void changeReachesTheWindowsOfItsAxis() {
        struct Case {
            const char* name;
            int16_t nAxis;
            AxisView sourceView;  // the writer among the first axis's windows; 0 for none
            AxisChange what;
            QStringList expected;
        };
        const Case cases[] = {
            {"rotary axis", 1, AxisView(0), AxisChange::Load, allOf({1})},
            {"linear axis", 2, AxisView(0), AxisChange::Profile, allOf({2})},
            {"every axis", 0, AxisView(0), AxisChange::Units, allOf({1, 2, 3})},
            {"the writer excepted", 3, AxisView::Selection, AxisChange::Motor, allOf({3}, AxisView::Selection)},
            {"every axis but the writer", 0, AxisView::Profile, AxisChange::Units,
             [] {
                 QStringList all = allOf({1, 2, 3});
                 all.removeOne("1/3");
                 return all;
             }()},
        };
        for (const Case& c : cases) {
            for (auto& w : windows) w->seen.clear();
            const int16_t writerAxis = c.nAxis == 0 ? 1 : c.nAxis;
            const QObject* source = c.sourceView == AxisView(0) ? nullptr : window(writerAxis, c.sourceView);
            mSubNotifyAxisChanged(c.nAxis, c.what, source);
            QCOMPARE(told(), c.expected);
            for (const auto& w : windows)
                if (!w->seen.empty()) QVERIFY2(w->seen == std::vector<AxisChange>{c.what}, c.name);
            QVERIFY2(messages.shown.empty(), c.name);
        }
    }

    // An unloaded window keeps its instance but is not told; loaded again it is.
    void unloadedWindowIsNotTold() {
        SpyWindow* design = window(1, AxisView::Design);
        design->mSubUnload();
        QVERIFY(!design->mbLoaded());
        for (int16_t nAxis : {1, 0}) {
            mSubNotifyAxisChanged(nAxis, AxisChange::Mechanism);
            QVERIFY(design->seen.empty());
            QCOMPARE(window(1, AxisView::Profile)->seen.size(), std::size_t(nAxis == 1 ? 1 : 2));
        }
        design->mSubLoad();
        mSubNotifyAxisChanged(1, AxisChange::Mechanism);
        QCOMPARE(design->seen, std::vector<AxisChange>{AxisChange::Mechanism});
    }

    // A window whose hook fails does not stop the others of the axis; the failure is told once
    // they all were told, naming the window's axis.
    void failingWindowDoesNotStopTheOthers() {
        window(2, AxisView::Profile)->failOn = true;
        window(3, AxisView::Report)->failOn = true;
        mSubNotifyAxisChanged(0, AxisChange::Units);
        QCOMPARE(told(), allOf({1, 2, 3}));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Critical);
        // The first failure in the order the windows were told: axis 2's window came first.
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage), failureText("Axis #2: window failed"));
    }

    // A throwing command: restore runs before the one critical message, which names the axis an
    // axis failure names, else the command's axis (none for 0); the helper says False.
    void throwingCommandRestoresAndTellsOnce() {
        struct Case {
            int16_t nAxis;
            std::function<void()> failure;
            const char* extra;
        };
        const Case cases[] = {
            {1, [] { throw CalculationError("gear ratio 0"); }, "Axis #1: gear ratio 0"},
            {1, [] { throw AxisCalculationError(4, "no motor"); }, "Axis #4: no motor"},
            {0, [] { throw std::runtime_error("disk full"); }, "disk full"},
            {3, [] { throw std::out_of_range("segment 9"); }, "Axis #3: segment 9"},
        };
        for (const Case& c : cases) {
            messages.shown.clear();
            int restored = 0;
            bool restoredBeforeShown = false;
            messages.onShow = [&] { restoredBeforeShown = restored == 1; };
            QVERIFY(!mbFctRunWindowCommand(c.nAxis, c.failure, [&restored] { ++restored; }));
            QCOMPARE(restored, 1);
            QVERIFY(restoredBeforeShown);
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QCOMPARE(messages.shown[0].icon, MessageIcon::Critical);
            QCOMPARE(QString::fromStdString(messages.shown[0].sMessage), failureText(c.extra));
        }
    }

    // A command that runs through shows nothing and restores nothing.
    void commandThatRunsThroughShowsNothing() {
        int ran = 0;
        int restored = 0;
        QVERIFY(mbFctRunWindowCommand(
            2, [&ran] { ++ran; }, [&restored] { ++restored; }));
        QCOMPARE(ran, 1);
        QCOMPARE(restored, 0);
        QVERIFY(messages.shown.empty());
    }

    // Inside a collector every failing command restores its window, but only the first failure
    // is told, once, when the collector ends; an inner collector hands its first on to the outer.
    void collectorTellsTheFirstFailureOnce() {
        int restored = 0;
        {
            CommandFailureCollector failures;
            QVERIFY(!mbFctRunWindowCommand(
                2, [] { throw std::runtime_error("first"); }, [&] { ++restored; }));
            QVERIFY(mbFctRunWindowCommand(1, [] {}));
            {
                CommandFailureCollector inner;
                QVERIFY(!mbFctRunWindowCommand(
                    3, [] { throw std::runtime_error("inner"); }, [&] { ++restored; }));
            }
            QVERIFY(!mbFctRunWindowCommand(
                1, [] { throw AxisCalculationError(5, "third"); }, [&] { ++restored; }));
            QVERIFY(failures.mbFailed());
            QVERIFY(messages.shown.empty());
        }
        QCOMPARE(restored, 3);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage), failureText("Axis #2: first"));

        // Shown early by mSubShow, the failure is not told again when the collector ends.
        messages.shown.clear();
        {
            CommandFailureCollector failures;
            mbFctRunWindowCommand(1, [] { throw std::runtime_error("early"); });
            failures.mSubShow();
            QCOMPARE(messages.shown.size(), std::size_t(1));
        }
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage), failureText("Axis #1: early"));
    }
};

QTEST_MAIN(TestAxisNotifier)
#include "test_axis_notifier.moc"
