/*
 * Shows the included and excluded names of motor families and drives side by side and moves them
 * between the sides. The list controls are only a view: a move reads the selected texts, changes
 * mState and then refills all four controls from it. Throughout, index 0 is the included side and
 * index 1 the excluded one. Okay copies mLists, lets mState write into the copy and stores it as
 * mResult, while Cancel only rejects and leaves mResult empty.
 */
#include "selection/filter_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/startup.h"
#include "core/text_ids.h"
#include "core/ui/ui_text.h"

namespace {
using ui::qs;
using ui::text;

// Returns copies of the texts, which outlive the items that the refill after a move deletes.
std::vector<std::string> selectedNames(QListWidget* list) {
    std::vector<std::string> names;
    for (QListWidgetItem* item : list->selectedItems()) names.push_back(item->text().toStdString());
    return names;
}

void showSide(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    for (const std::string& n : names) list->addItem(qs(n));
}
}  // namespace

// Only Lists is moved out of the request, so its MotorType can still be read near the end. The
// controls must all exist before the closing mSubShowLists fills them.
FilterMotorListDialog::FilterMotorListDialog(bool rotary, selection::FilterRequest request, QWidget* parent,
                                             selection::FilterSource source)
    : QDialog(parent), mbRotary(rotary), mLists(std::move(request.Lists)), mState(rotary, std::move(source)) {
    setObjectName(rotary ? "frmFilterMotorList" : "frmFilterLinearMotorList");
    setWindowTitle(text(kTextFilterMotorList));
    auto* layout = new QVBoxLayout(this);
    if (rotary) {
        mMotorType = new QComboBox(this);
        mMotorType->setObjectName("cboMotorType");
        // The order of the items is the technology number: technology() returns the index, which
        // must match kStepperLists, kServoLists and kDirectDriveLists.
        for (int16_t id : {kTextStepperMotor, kTextServoMotor, kTextDirectDrive}) mMotorType->addItem(text(id));
        layout->addWidget(mMotorType, 0, Qt::AlignLeft);
    }
    // Builds one group with its two lists and four buttons; k is 0 for families and 1 for drives.
    // Button k moves the selected names and button k + 2 moves all of them, so for drives
    // cmdInclude_1 takes the selection and cmdInclude_3 the whole list.
    auto frame = [&](const char* name, int16_t caption, std::array<QListWidget*, 2>& lists, int k,
                     const char* listName) {
        auto* box = new QGroupBox(QStringLiteral(" %1 ").arg(text(caption)), this);
        box->setObjectName(name);
        auto* row = new QHBoxLayout(box);
        auto* buttons = new QVBoxLayout;
        for (int i = 0; i < 2; ++i) {
            lists[static_cast<std::size_t>(i)] = new QListWidget(box);
            lists[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("%1_%2").arg(listName).arg(i));
            lists[static_cast<std::size_t>(i)]->setSelectionMode(QAbstractItemView::ExtendedSelection);
            // The control sorts by itself, so names appear in alphabetical order whatever order
            // mState gives them in.
            lists[static_cast<std::size_t>(i)]->setSortingEnabled(true);
            // A double-click moves a name to the other side: from list 1 it is included, from list
            // 0 excluded. The numbers are captured by value because the slot runs long after this
            // loop has ended.
            connect(lists[static_cast<std::size_t>(i)], &QListWidget::itemDoubleClicked, this,
                    [this, k, i] { mSubMove(k, i == 1); });
        }
        auto button = [&](int16_t id, std::array<QPushButton*, 4>& array, int index, bool toIncluded) {
            auto* b = new QPushButton(text(id), box);
            b->setObjectName(QStringLiteral("%1_%2").arg(toIncluded ? "cmdInclude" : "cmdExclude").arg(index));
            array[static_cast<std::size_t>(index)] = b;
            buttons->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, index, toIncluded] { mSubMove(index, toIncluded); });
        };
        button(kTextIncludeAll, mInclude, k + 2, true);
        button(kTextExcludeAll, mExclude, k + 2, false);
        button(kTextInclude, mInclude, k, true);
        button(kTextExclude, mExclude, k, false);
        buttons->addStretch();
        row->addWidget(lists[0]);
        row->addLayout(buttons);
        row->addWidget(lists[1]);
        layout->addWidget(box);
    };
    frame("fraMotorFamilies", kTextMotorFamilies, mFamilies, 0, "lstMotorFamilies");
    frame("fraDrivesAmps", kTextDrivesAmplifiers, mDrives, 1, "lstDrives");
    auto* commands = new QHBoxLayout;
    mLogo = new QLabel(this);
    mLogo->setObjectName("imgLogo");
    commands->addWidget(mLogo);
    commands->addStretch();
    mCancel = new QPushButton(text(kTextCancel), this);
    mCancel->setObjectName("cmdCancel");
    mDone = new QPushButton(text(kTextOkay), this);
    mDone->setObjectName("cmdDone");
    commands->addWidget(mCancel);
    commands->addWidget(mDone);
    layout->addLayout(commands);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    if (gnColorDepth > 256)
        setStyleSheet(
            QStringLiteral("FilterMotorListDialog, QGroupBox { background: rgb(225, 225, 225); }"
                           "QPushButton { background: rgb(205, 205, 205); }"));

    if (rotary) {
        const QSignalBlocker block(mMotorType);
        // An index outside 0 to 2 falls back to the first type. The handler is connected only
        // after this, so the lists are filled once, by the call at the end.
        mMotorType->setCurrentIndex(request.MotorType >= 0 && request.MotorType < 3 ? request.MotorType : 0);
        connect(mMotorType, &QComboBox::currentIndexChanged, this, [this] { mSubShowLists(); });
    }
    mSubShowLists();
}

// The linear dialog has no motor-type list and mMotorType stays null there, so mbRotary must be
// tested first; its 0 equals kLinearLists.
int FilterMotorListDialog::technology() const { return mbRotary ? mMotorType->currentIndex() : 0; }

void FilterMotorListDialog::mSubSetLogo(const QPixmap& logo) { mLogo->setPixmap(logo); }

void FilterMotorListDialog::mSubShowLists() {
    if (!mbRotary) return mSubFillLinearLists();
    switch (technology()) {
        case kStepperLists: mSubFillStepperLists(); break;
        case kServoLists: mSubFillServoLists(); break;
        case kDirectDriveLists: mSubFillDirectDriveLists(); break;
        default: break;
    }
}

void FilterMotorListDialog::mSubFillStepperLists() { mSubFillTechnologyLists(kStepperLists); }
void FilterMotorListDialog::mSubFillServoLists() { mSubFillTechnologyLists(kServoLists); }
void FilterMotorListDialog::mSubFillDirectDriveLists() { mSubFillTechnologyLists(kDirectDriveLists); }
void FilterMotorListDialog::mSubFillLinearLists() { mSubFillTechnologyLists(kLinearLists); }

// Show has to come before the sides are read, as it prepares this technology's lists in mState.
// Side(true) is the included side and goes into control 0.
void FilterMotorListDialog::mSubFillTechnologyLists(int t) {
    mState.Show(t, mLists);
    for (int i = 0; i < 2; ++i) {
        showSide(mFamilies[static_cast<std::size_t>(i)], mState.Families(t).Side(i == 0));
        showSide(mDrives[static_cast<std::size_t>(i)], mState.Drives(t).Side(i == 0));
    }
}

// An even k means families and an odd one drives; from 2 on the whole source list is taken. With k
// = 3 and toIncluded true, 3 % 2 is 1, so the source is the excluded drives list, all of it is
// selected and its names go to the included side. With nothing selected, Move gets an empty list.
void FilterMotorListDialog::mSubMove(int k, bool toIncluded) {
    const bool families = k % 2 == 0;
    QListWidget* from = (families ? mFamilies : mDrives)[toIncluded ? 1 : 0];
    if (k >= 2) from->selectAll();
    const int t = technology();
    (families ? mState.Families(t) : mState.Drives(t)).Move(selectedNames(from), toIncluded);
    mSubShowLists();
}

// The result is stored before accept(), because accept() ends the dialog and whoever reacts to
// that may read mFctResult at once.
void FilterMotorListDialog::cmdDone_Click() {
    selection::ExclusionSet lists = mLists;
    mState.WriteBack(lists);
    mResult = std::move(lists);
    accept();
}
