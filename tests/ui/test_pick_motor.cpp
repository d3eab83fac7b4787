// The pick motor dialogs over a small fake catalog: the catalogs offered, the preselected first
// entries, the cascade, Okay, a double-click and Cancel with the pick they return.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QtTest>

#include "design/design_links.h"
#include "selection/pick_motor_dialog.h"
#include "selection/select_services.h"
#include "shell/window_arrays.h"

namespace {
// Every catalog: Acme (3) with Alpha (10: A1, A2) and Beta (11: B1); Bolt (4) with Gamma (12: G1).
selection::PickSource fake() {
    using selection::PickEntries;
    // Each level hands its numbers to the next: Acme's 3 selects families 10 and 11, and 10
    // selects A1 and A2. The names and numbers in an entry list run in parallel, so both must have
    // the same length and order.
    selection::PickSource s;
    s.Manufacturers = [](const std::string&) { return PickEntries{{"Acme", "Bolt"}, {3, 4}}; };
    s.Families = [](const std::string&, int16_t m) {
        return m == 3 ? PickEntries{{"Alpha", "Beta"}, {10, 11}} : PickEntries{{"Gamma"}, {12}};
    };
    s.Products = [](const std::string&, int16_t, int16_t f) {
        if (f == 10) return PickEntries{{"A1", "A2"}, {1, 2}};
        return f == 11 ? PickEntries{{"B1"}, {3}} : PickEntries{{"G1"}, {4}};
    };
    // The type depends on the catalog alone, 15 for the steppers and 12 for the rest, so the picks
    // below show which catalog name was passed on.
    s.FamilyMotorType = [](const std::string& db, const std::string&, const std::string&) -> int16_t {
        return db == "CorvaneSteppers.UDB" ? 15 : 12;
    };
    return s;
}

QStringList items(QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}
}  // namespace

// The dialogs are never shown or run modally: the tests work their controls directly and then read
// result() and the pick.
class TestPickMotor : public QObject {
    Q_OBJECT
private slots:
    // Type 0 offers all three rotary catalogs and type 1 only the steppers. The linear catalog is
    // not among them; it has its own dialog.
    void catalogsFollowTheMotorType() {
        frmPickMotor all(0, nullptr, fake());
        QCOMPARE(items(all.cboDatabase()),
                 (QStringList{"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB"}));
        frmPickMotor steppers(1, nullptr, fake());
        QCOMPARE(items(steppers.cboDatabase()), QStringList{"CorvaneSteppers.UDB"});
        frmPickLinearMotor linear(nullptr, fake());
        QCOMPARE(items(linear.cboDatabase()), QStringList{"CorvaneLinear.UDB"});
    }

    void okayHandsOverThePreselectedFirstEntries() {
        // Constructing the dialog already fills every level and selects its first entry, so Okay
        // works without any choice made.
        frmPickMotor d(0, nullptr, fake());
        QCOMPARE(d.cboManufacturer()->currentText(), QString("Acme"));
        QCOMPARE(d.cboProductFamily()->currentText(), QString("Alpha"));
        QCOMPARE(d.lstMotors()->currentItem()->text(), QString("A1"));
        d.cmdCommand(0)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Checked before the dereference below, since a failing QVERIFY leaves the test.
        QVERIFY(d.mFctPick().has_value());
        const MotorPick& pick = *d.mFctPick();
        QCOMPARE(pick.sDatabase, std::string("CorvaneSteppers.UDB"));
        QCOMPARE(pick.sManufacturer, std::string("Acme"));
        QCOMPARE(pick.sProductFamily, std::string("Alpha"));
        QCOMPARE(pick.sProductKey, std::string("A1"));
        QCOMPARE(pick.nMotorType, int16_t(15));
    }

    // Every change refills the levels beneath it, so the order runs from the top down. Bolt leaves
    // only Gamma with one motor; back on Acme, family index 1 is Beta, whose list starts with B1.
    void cascadeAndDoubleClick() {
        frmPickMotor d(0, nullptr, fake());
        d.cboDatabase()->setCurrentIndex(1);
        d.cboManufacturer()->setCurrentIndex(1);
        QCOMPARE(items(d.cboProductFamily()), QStringList{"Gamma"});
        QCOMPARE(d.lstMotors()->count(), 1);
        d.cboManufacturer()->setCurrentIndex(0);
        d.cboProductFamily()->setCurrentIndex(1);
        QCOMPARE(d.lstMotors()->item(0)->text(), QString("B1"));
        QVERIFY(!d.mFctPick().has_value());  // nothing before Okay
        // The signal is sent by hand, without a mouse, and must store the pick just as Okay does.
        emit d.lstMotors()->itemDoubleClicked(d.lstMotors()->item(0));
        QVERIFY(d.mFctPick().has_value());
        QCOMPARE(d.mFctPick()->sDatabase, std::string("CorvaneServos.UDB"));
        QCOMPARE(d.mFctPick()->sProductFamily, std::string("Beta"));
        QCOMPARE(d.mFctPick()->sProductKey, std::string("B1"));
        QCOMPARE(d.mFctPick()->nMotorType, int16_t(12));
    }

    void cancelWritesNothing() {
        frmPickLinearMotor d(nullptr, fake());
        // Button 1 is Cancel, button 0 Okay. A motor may be preselected by now, but the pick must
        // still stay empty.
        d.cmdCommand(1)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.mFctPick().has_value());
    }

    // The program links the design window's Database tool to the rotary dialog.
    // and the selection windows' Database tool to the dialog of their kind.
    void designWindowToolIsLinked() {
        // This call sets up the links, so it must come before the checks. They only ask whether
        // something is linked and open no dialog.
        mSubCreateWindowArrays();
        QVERIFY(static_cast<bool>(gDesignWindowLinks().showPickMotor));
        QVERIFY(static_cast<bool>(gSelectionServices().PickDialog));
    }
};

QTEST_MAIN(TestPickMotor)
#include "test_pick_motor.moc"
