// The dialogs open at their own size whatever sizes them on screen, and their texts fit in the
// font they are shown with.
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "shell/frmAbout.h"
#include "shell/frmAxisControl.h"
#include "shell/frmMotorTechnologySelection.h"
#include "shell/frmMultiAxes.h"
#include "shell/frmOpenFileList.h"
#include "shell/frmOptions.h"
#include "shell/frmUnits.h"
#include "support/temp_dir.h"

namespace {

// The width a single line of text needs in a widget's font.
int textWidth(const QWidget& w, const QString& text) { return QFontMetrics(w.font()).horizontalAdvance(text); }

}  // namespace

class TestDialogSizes : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;

private slots:
    void init() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        gsAppPath = std::string(program) + "/";
        dir = std::make_unique<TempDir>();
        std::filesystem::copy_file(gsAppPath + "Corvane.Mdb", dir->file("Corvane.Mdb"));
        mSubResetSettingsDatabase();
        gsSettingsDatabase = dir->file("Corvane.Mdb");
        QVERIFY(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
    }
    void cleanup() {
        mSubResetSettingsDatabase();
        dir.reset();
    }

    // Before a dialog exists on screen it has the size it opens at, at least what its contents
    // need: a window created at a makeshift size and resized only later is left at that size
    // when no window manager takes part.
    void everyDialogHasItsSizeBeforeItIsShown() {
        const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
            {"units", [] { return new frmUnits; }},
            {"options", [] { return new frmOptions; }},
            {"stacking", [] { return new frmMultiAxes; }},
            {"about", [] { return new frmAbout; }},
            {"technology", [] { return new frmMotorTechnologySelection; }},
            {"axis manager", [] { return new frmAxisControl; }},
            {"start", [] { return new frmOpenFileList([](const std::string&, int16_t) {}); }},
        };
        for (const auto& [name, make] : dialogs) {
            std::unique_ptr<QDialog> d(make());
            QVERIFY2(d->testAttribute(Qt::WA_Resized), name);
            QVERIFY2(d->width() >= d->minimumSizeHint().width() && d->height() >= d->minimumSizeHint().height(), name);
            const QSize before = d->size();
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            QVERIFY2(d->width() >= before.width() && d->height() >= before.height(), name);
        }
    }

    // The unit lists, filled when the dialog is first shown, are as wide as their entries.
    void unitListsShowTheirEntries() {
        frmUnits d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(20);
        std::vector<QComboBox*> lists{d.cboUnit()};
        for (int i = 0; i < 3; ++i) lists.push_back(d.cboGeneralUnits(i));
        for (int i = 0; i < 8; ++i) lists.push_back(d.cboUSUnits(i)), lists.push_back(d.cboMetricUnits(i));
        for (QComboBox* list : lists) {
            QVERIFY(list->count() > 0);
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->width() > textWidth(*list, list->itemText(i)), qPrintable(list->objectName()));
        }
    }

    // "Press F1 For Help" fits above the buttons of the axis manager in every mode, within the
    // window and clear of the logo.
    void axisManagerHelpLabelFits() {
        for (const char* tag : {"1", "2", "3", "5"}) {
            frmAxisControl d;
            d.setTag(tag);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto* label = d.findChild<QLabel*>("lblHelp");
            auto* logo = d.findChild<QLabel*>("imgLogo");
            QVERIFY(label != nullptr && logo != nullptr);
            QCOMPARE(label->text(), QStringLiteral("Press F1 For Help"));
            const QRect r = label->geometry();
            const int lines = textWidth(*label, label->text()) < r.width() ? 1 : 2;
            QVERIFY2(lines == 1 || label->wordWrap(), tag);
            QVERIFY2(r.height() >= lines * QFontMetrics(label->font()).height(), tag);
            QVERIFY2(r.right() < d.width() && r.bottom() < d.cmdCommand(0)->y() && r.top() > logo->geometry().bottom(),
                     tag);
        }
    }
};

QTEST_MAIN(TestDialogSizes)
#include "test_dialog_sizes.moc"
