// The filter dialogs over a small fake catalog: the first technology from the request, moves by
// button and double-click, Okay returns the lists, Cancel returns nothing.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QtTest>

#include "selection/filter_dialog.h"

namespace {
using Names = std::vector<std::string>;
// Names come out of alphabetical order so that sorting shows: the linear families are LinB, LinA
// here, LinA, LinB in the dialog's list, and LinB, LinA again in the result. The number t matters
// for rotary motors alone, where 1 gives the servo names and other values the stepper names.
selection::FilterSource fake() {
    selection::FilterSource s;
    s.Families = [](bool rotary, int t) -> Names {
        if (!rotary) return {"LinB", "LinA"};
        return t == 1 ? Names{"Servo2", "Servo1"} : Names{"Step1"};
    };
    s.Drives = [](bool rotary, int t) -> Names {
        if (!rotary) return {"LD"};
        return t == 1 ? Names{"AmpX", "AmpY"} : Names{"SD"};
    };
    return s;
}
// Keeps the row order, so a comparison with it checks the sorting as well as the content.
QStringList texts(QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}
// Count is 1 although Names has two entries: the closing empty name is not counted. The results
// expected below end in the same empty entry.
selection::ExclusionList one(const std::string& name) {
    selection::ExclusionList l;
    l.Count = 1;
    l.Names = {name, ""};
    return l;
}
}  // namespace

// Works the dialogs without showing them: the buttons are clicked from code and the outcome is
// read through mFctResult(). List 0 holds the names still included, list 1 the excluded ones.
class TestFilterDialog : public QObject {
    Q_OBJECT
private slots:
    void rotaryOpensOnTheWindowsTechnologyAndWritesBackOnOkay() {
        selection::FilterRequest request;
        request.MotorType = 1;
        request.Lists.ServoFamilies = one("Servo2");
        request.Lists.StepperFamilies = one("Step1");
        frmFilterMotorList d(request, nullptr, fake());
        QCOMPARE(d.cboMotorType()->currentIndex(), 1);
        QCOMPARE(texts(d.lstMotorFamilies(0)), QStringList{"Servo1"});
        QCOMPARE(texts(d.lstMotorFamilies(1)), QStringList{"Servo2"});
        d.lstDrives(0)->item(1)->setSelected(true);  // AmpY
        // Button 1 moves the selected drives, while button 2, used below, moves the whole family
        // list without a selection.
        d.cmdExclude(1)->click();
        QCOMPARE(texts(d.lstDrives(1)), QStringList{"AmpY"});
        d.cmdInclude(2)->click();  // Include All families
        QCOMPARE(texts(d.lstMotorFamilies(0)), (QStringList{"Servo1", "Servo2"}));
        // The signal is emitted by hand, so no mouse press has selected the row first. The move
        // goes by the selection, hence the excluded list stays empty.
        emit d.lstMotorFamilies(0)->itemDoubleClicked(d.lstMotorFamilies(0)->item(0));  // nothing selected
        QCOMPARE(texts(d.lstMotorFamilies(1)), QStringList{});
        d.cmdDone()->click();
        QVERIFY(d.mFctResult().has_value());
        const selection::ExclusionSet& lists = *d.mFctResult();
        // Servo2 was handed in as excluded and then included again, so the count falls from 1 to
        // 0.
        QCOMPARE(lists.ServoFamilies.Count, int16_t(0));
        QCOMPARE(lists.ServoDrives.Names, (Names{"AmpY", ""}));
        // A technology not shown in this showing keeps the lists it was handed.
        QCOMPARE(lists.StepperFamilies.Names, (Names{"Step1", ""}));
    }

    void cancelWritesNothing() {
        selection::FilterRequest request;
        request.Lists.LinearFamilies = one("LinA");
        frmFilterLinearMotorList d(request, nullptr, fake());
        QCOMPARE(texts(d.lstMotorFamilies(1)), QStringList{"LinA"});
        // Both moves change the lists before Cancel, so the empty result means that changes were
        // dropped, not that there were none.
        d.cmdInclude(2)->click();
        d.cmdExclude(3)->click();
        d.cmdCancel()->click();
        QVERIFY(!d.mFctResult().has_value());
    }

    void linearOkayWritesItsTwoLists() {
        frmFilterLinearMotorList d({}, nullptr, fake());
        QCOMPARE(texts(d.lstMotorFamilies(0)), (QStringList{"LinA", "LinB"}));
        d.cmdExclude(2)->click();
        d.cmdDone()->click();
        QVERIFY(d.mFctResult().has_value());
        QCOMPARE(d.mFctResult()->LinearFamilies.Names, (Names{"LinB", "LinA", ""}));  // catalog order
    }
};

QTEST_MAIN(TestFilterDialog)
#include "test_filter_dialog.moc"
