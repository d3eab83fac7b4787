/*
 * Lets the user narrow down a motor through three combo boxes and a product list, with the cascade
 * object holding every choice. A user's change goes to the cascade first, which refills the levels
 * below; the dialog then redraws all its lists from the cascade, so the widgets never decide
 * anything themselves. Signals raised by that redrawing must not come back as choices, which a
 * filling flag and signal blockers prevent. Okay reads the result from the cascade, not from the
 * widgets.
 */
#include "selection/pick_motor_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/startup.h"
#include "core/text_ids.h"
#include "core/ui/ui_text.h"

namespace {
using ui::qs;
using ui::text;

// Without the blocker, clear and the first addItem would each report an index change, since Qt
// selects the first entry added to an empty box. The index is set last, when its entry exists; -1
// shows no choice.
void fill(QComboBox* box, const std::vector<std::string>& names, int current) {
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& n : names) box->addItem(qs(n));
    box->setCurrentIndex(current);
}
}  // namespace

// The source is moved into the cascade and belongs to it from then on.
PickMotorDialog::PickMotorDialog(bool rotary, int16_t motorTypeIndex, QWidget* parent, selection::PickSource source)
    : QDialog(parent), mCascade(std::move(source)) {
    setObjectName(rotary ? "frmPickMotor" : "frmPickLinearMotor");
    setWindowTitle(text(kTextPickMotorCaption));
    auto* grid = new QGridLayout(this);
    const int16_t captions[] = {kTextDatabase, kTextManufacturer, kTextProductFamily, kTextProductKey};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(text(captions[i]), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        grid->addWidget(label, i, 0, Qt::AlignTop);
    }
    mDatabase = new QComboBox(this);
    mDatabase->setObjectName("cboDatabase");
    mManufacturer = new QComboBox(this);
    mManufacturer->setObjectName("cboManufacturer");
    mFamily = new QComboBox(this);
    mFamily->setObjectName("cboProductFamily");
    mMotors = new QListWidget(this);
    mMotors->setObjectName("lstMotors");
    grid->addWidget(mDatabase, 0, 1);
    grid->addWidget(mManufacturer, 1, 1);
    grid->addWidget(mFamily, 2, 1);
    grid->addWidget(mMotors, 3, 1);
    auto* buttons = new QHBoxLayout;
    mLogo = new QLabel(this);
    mLogo->setObjectName("imgLogo");
    buttons->addWidget(mLogo);
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        mCommand[static_cast<std::size_t>(i)] = new QPushButton(text(i == 0 ? kTextOkay : kTextCancel), this);
        mCommand[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("cmdCommand_%1").arg(i));
        buttons->addWidget(mCommand[static_cast<std::size_t>(i)]);
        // The loop index is captured by value and is the command number: 0 for Okay, 1 for Cancel.
        connect(mCommand[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
    }
    grid->addLayout(buttons, 4, 0, 1, 2);
    // At 256 or below the dialog keeps the colours of the application's style.
    if (gnColorDepth > 256) {
        setStyleSheet(
            QStringLiteral("PickMotorDialog { background: rgb(225, 225, 225); }"
                           "QPushButton { background: rgb(205, 205, 205); }"
                           "QListWidget { background: rgb(245, 245, 245); }"));
    }

    // Choosing a catalog gives new lists below it, so the widgets are redrawn after the cascade
    // has changed, not before.
    connect(mDatabase, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (mbFilling) return;
        mCascade.ChooseDatabase(i);
        mSubFillLists();
    });
    connect(mManufacturer, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (mbFilling) return;
        mCascade.ChooseManufacturer(i);
        mSubFillLists();
    });
    connect(mFamily, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (mbFilling) return;
        mCascade.ChooseFamily(i);
        mSubFillLists();
    });
    // Nothing hangs below the product, so the choice is only recorded and no list is redrawn.
    connect(mMotors, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!mbFilling) mCascade.ChooseProduct(i);
    });
    // The first press of a double click has already made the row current, so Okay finds that
    // product chosen.
    connect(mMotors, &QListWidget::itemDoubleClicked, this, [this] { cmdCommand_Click(0); });

    // The cascade must have its first choices before the widgets are filled from it.
    mCascade.SetDatabases(selection::PickDatabases(rotary, motorTypeIndex));
    mSubFillLists();
}

// All four lists are rebuilt, even the one just changed; its selection survives because the
// cascade returns the chosen index. The flag covers the whole run, so the three combo handlers and
// the product handler stay quiet until every list matches the cascade.
void PickMotorDialog::mSubFillLists() {
    mbFilling = true;
    mSubFillDatabases();
    mbFctFillManufacturers();
    mbFctFillProductFamilies();
    mbFctFillProductKeys();
    mbFilling = false;
}

void PickMotorDialog::mSubFillDatabases() { fill(mDatabase, mCascade.Databases(), mCascade.Database()); }

// The return value tells whether the list has entries; mSubFillLists does not need it, since an
// empty level simply shows an empty box.
bool PickMotorDialog::mbFctFillManufacturers() {
    fill(mManufacturer, mCascade.Manufacturers(), mCascade.Manufacturer());
    return mManufacturer->count() > 0;
}

bool PickMotorDialog::mbFctFillProductFamilies() {
    fill(mFamily, mCascade.Families(), mCascade.Family());
    return mFamily->count() > 0;
}

// The product list is no combo box, so it repeats the steps of fill with its own calls; row -1
// leaves no product current.
bool PickMotorDialog::mbFctFillProductKeys() {
    const QSignalBlocker block(mMotors);
    mMotors->clear();
    for (const std::string& k : mCascade.Products()) mMotors->addItem(qs(k));
    mMotors->setCurrentRow(mCascade.Product());
    return mMotors->count() > 0;
}

void PickMotorDialog::mSubSetLogo(const QPixmap& logo) { mLogo->setPixmap(logo); }

// Any index other than 0 cancels and leaves mPick as it was. Okay closes the dialog as accepted
// even when no product is chosen, so the accepted result alone does not mean that there is a pick.
void PickMotorDialog::cmdCommand_Click(int index) {
    if (index == 0) {
        const selection::PickResult r = mCascade.Okay();
        // Without a product key nothing is picked.
        if (!r.ProductKey.empty()) mPick = MotorPick{r.Database, r.Manufacturer, r.Family, r.ProductKey, r.MotorType};
        accept();
    } else {
        reject();
    }
}
