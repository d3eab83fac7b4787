/*
 * Runs a modal dialog that lists catalog parts, narrows them by four filter boxes and turns the
 * current part into a chain element. The constructor builds the widgets and opens the catalog; the
 * first show loads the list, derives the filter entries from it and then switches filtering on.
 * From then on each filter change runs the query again and replaces gGearboxRows, whose order
 * matches the table rows, so the current row number is the index of the chosen part. A tool click
 * reads that part from the still open catalog, stores the element, and only then records the
 * action and closes.
 */
#include "design/frmCorvaneGears.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "calc/mechanism_chain.h"
#include "core/message_box.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "design/pickers/picker_support.h"

namespace {

using ui::qs;
using ui::text;

// These rows give the table its empty look before a query has succeeded; they stand for no parts.
constexpr int kBlankRows = 20;
// At 96 dots per inch a pixel is 15 twips, so 270 / 15 = 18.
constexpr int kRowHeight = 18;  // 270 twips
constexpr int16_t kCatalogOpenMessage = 1016;

}  // namespace

frmCorvaneGears::frmCorvaneGears(const GearOffer& offer, QWidget* parent) : QDialog(parent), mOffer(offer) {
    setObjectName(QStringLiteral("frmCorvaneGears"));
    setWindowTitle(text(kTextGearPickerCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    ActiveBar1 = new QToolBar(this);
    ActiveBar1->setObjectName(QStringLiteral("Band1"));
    const std::pair<const char*, int16_t> tools[] = {{"Okay", kTextAttachToMotor},
                                                     {"Cancel", kTextCancel},
                                                     {"Insert", kTextInsert},
                                                     {"Append", kTextAppend},
                                                     {"Replace", kTextReplace}};
    // The key becomes the action's object name, which tool() searches for, and each lambda keeps
    // its own copy because the loop variable is gone when the click comes.
    for (const auto& [key, textId] : tools) {
        QAction* a = ActiveBar1->addAction(text(textId));
        a->setObjectName(QString::fromLatin1(key));
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { mSubToolClick(k); });
    }
    layout->addWidget(ActiveBar1);

    auto* frame = new QGroupBox(text(kTextSelectionFrame), this);
    auto* grid = new QGridLayout(frame);
    const std::pair<QComboBox**, int16_t> boxes[] = {{&cboModel, kTextModel},
                                                     {&cboFrameSize, kTextFrameSize},
                                                     {&cboRatio, kTextRatio},
                                                     {&cboBacklash, kTextBacklash}};
    int column = 0;
    // The array holds the addresses of the member pointers, so the loop can create each box and
    // store it in its member.
    for (const auto& [box, textId] : boxes) {
        grid->addWidget(new QLabel(text(textId), frame), 0, column);
        *box = new QComboBox(frame);
        (*box)->addItem(text(kTextAll));
        grid->addWidget(*box, 1, column++);
        // Connected only after "All" was added: that first entry moves the index from -1 to 0, and
        // a refresh at this point would use vsfGearTable before it exists.
        connect(*box, &QComboBox::currentIndexChanged, this, [this] {
            if (!mbFilling) mSubRefreshGearboxList();
        });
    }
    cboModel->setObjectName(QStringLiteral("cboModel"));
    cboFrameSize->setObjectName(QStringLiteral("cboFrameSize"));
    cboRatio->setObjectName(QStringLiteral("cboRatio"));
    cboBacklash->setObjectName(QStringLiteral("cboBacklash"));
    layout->addWidget(frame);

    vsfGearTable = new QTableWidget(this);
    vsfGearTable->setObjectName(QStringLiteral("vsfGearTable"));
    vsfGearTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfGearTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfGearTable->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfGearTable->verticalHeader()->hide();
    vsfGearTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Moving the current cell in code also emits this signal, so the toolbar must already be built
    // when the grid is initialized.
    connect(vsfGearTable, &QTableWidget::currentCellChanged, this, [this] { mSubSetPartToolsEnabled(); });
    layout->addWidget(vsfGearTable, 1);
    resize(560, 480);

    // Loading.
    tool(QStringLiteral("Insert"))->setEnabled(mOffer.bInsert);
    tool(QStringLiteral("Append"))->setEnabled(mOffer.bAppend);
    tool(QStringLiteral("Replace"))->setEnabled(mOffer.bReplace);
    mSubInitializeGearboxGrid();
    // A catalog that can't be opened doesn't stop the window. It shows blank rows, and with no
    // parts loaded only Cancel stays enabled.
    if (!mbFctOpenGearboxCatalog()) mSubSetPartToolsEnabled();
}

// Covers a window destroyed without having passed through reject() or a successful tool click,
// which close the catalog themselves.
frmCorvaneGears::~frmCorvaneGears() { mSubCloseGearboxCatalog(); }

// Gives null for an unknown key, and the callers use the result unchecked, so a key must be one of
// the object names set in the constructor.
QAction* frmCorvaneGears::tool(const QString& key) const { return ActiveBar1->findChild<QAction*>(key); }

bool frmCorvaneGears::mbFctOpenGearboxCatalog() {
    // The two strings are joined as they are; no path separator is added here.
    if (mCatalog.open(gsAppPath + kGearboxCatalogFile, platform::db::Database::Mode::ReadOnly)) return true;
    const PickerFailure failure{mCatalog.lastErrorNumber(), mCatalog.lastError()};
    mnFctMsgBox(msFctPickerFailureText(failure) + "\r\n\r\n" + msFctGetResText(kTextGearCatalogNotOpened),
                kMbCritical | kMbOKOnly,
                msFctGetResText(kTextCriticalTitle) + " - " + std::to_string(kCatalogOpenMessage));
    return false;
}

void frmCorvaneGears::mSubCloseGearboxCatalog() { mCatalog.close(); }

void frmCorvaneGears::mSubInitializeGearboxGrid() {
    // clear() drops the header items as well as the cells, so the labels and the alignment of
    // column 1 have to be set again each time.
    vsfGearTable->clear();
    vsfGearTable->setColumnCount(5);
    vsfGearTable->setHorizontalHeaderLabels(
        {QStringLiteral("#"), text(kTextPartNumber), text(kTextFrameSize), text(kTextRatio), text(kTextBacklash)});
    vsfGearTable->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vsfGearTable->setRowCount(kBlankRows);
    // The number column takes 15 percent of the table's width but at least 30 pixels: a width of
    // 400 gives 60, a width of 100 would give 15 and is raised to 30.
    vsfGearTable->setColumnWidth(0, std::max(30, vsfGearTable->width() * 15 / 100));
    vsfGearTable->horizontalHeader()->setStretchLastSection(true);
    vsfGearTable->setCurrentCell(0, 0);
    vsfGearTable->scrollToTop();
}

// Index 0 is "All" and -1 means no entry; both give an empty string, so the translated word "All"
// never reaches the filter as a value.
QString frmCorvaneGears::choice(const QComboBox* box) const {
    return box->currentIndex() <= 0 ? QString() : box->currentText();
}

bool frmCorvaneGears::mSubQueryGearboxes() {
    if (!mCatalog.isOpen()) {
        // Rows of an earlier query must not remain selectable once the catalog is closed.
        gGearboxRows.clear();
        return false;
    }
    const GearboxFilter filter{choice(cboModel).toStdString(), choice(cboFrameSize).toStdString(),
                               choice(cboRatio).toStdString(), choice(cboBacklash).toStdString()};
    return mbFctQueryGearboxes(mCatalog, filter, mbFiltersActive, gGearboxRows);
}

// The grid is blanked first, so a failed query leaves the blank rows standing. A query that
// succeeds without a match leaves a table of zero rows, no current row and the part tools
// disabled.
void frmCorvaneGears::mSubRefreshGearboxList() {
    mSubInitializeGearboxGrid();
    if (mSubQueryGearboxes()) {
        vsfGearTable->setRowCount(static_cast<int>(gGearboxRows.size()));
        for (int r = 0; r < static_cast<int>(gGearboxRows.size()); ++r) {
            // Table row r shows gGearboxRows[r] and is numbered r + 1. Sorting the table by itself
            // would break this match, on which mSubStoreGearboxElement() relies.
            const GearboxRowRecord& g = gGearboxRows[static_cast<std::size_t>(r)];
            const QString cells[] = {QString::number(r + 1), qs(g.PartNumber), qs(g.FrameSize), qs(g.GearboxRatio),
                                     qs(g.txtBacklash)};
            for (int c = 0; c < 5; ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                // The table takes ownership of the item.
                vsfGearTable->setItem(r, c, item);
            }
        }
        vsfGearTable->resizeColumnToContents(1);
        vsfGearTable->setCurrentCell(0, 1);
        vsfGearTable->scrollToTop();
    }
    // Needed even though cell changes already trigger it: while the grid is being blanked
    // gGearboxRows still holds the previous result, and after a failed query no further cell
    // change follows.
    mSubSetPartToolsEnabled();
}

void frmCorvaneGears::mSubFillFilterBox(QComboBox* box, const std::vector<std::string>& values) {
    // Clearing and refilling moves the current index to -1 and back to 0. Without the flag each
    // move would query again and replace gGearboxRows while the other boxes are still to be filled
    // from it. The flag stays set until the pending events have been handled.
    mbFilling = true;
    box->clear();
    box->addItem(text(kTextAll));
    for (const std::string& v : values) box->addItem(qs(v));
    box->setCurrentIndex(0);
    QCoreApplication::processEvents();
    mbFilling = false;
}

// Models as first met in the listed parts; frame sizes and ratios ascending as numbers;
// backlashes ascending as text.
void frmCorvaneGears::mSubFillModelCombo() {
    mSubFillFilterBox(cboModel, mFctGearboxFilterValues(gGearboxRows, GearboxFilterField::Model));
}

void frmCorvaneGears::mSubFillFrameSizeCombo() {
    mSubFillFilterBox(cboFrameSize, mFctGearboxFilterValues(gGearboxRows, GearboxFilterField::FrameSize));
}

void frmCorvaneGears::mSubFillRatioCombo() {
    mSubFillFilterBox(cboRatio, mFctGearboxFilterValues(gGearboxRows, GearboxFilterField::Ratio));
}

void frmCorvaneGears::mSubFillBacklashCombo() {
    mSubFillFilterBox(cboBacklash, mFctGearboxFilterValues(gGearboxRows, GearboxFilterField::Backlash));
}

// The order matters on the first show: the list is loaded while the boxes hold only "All" and
// mbFiltersActive is false, then the boxes take their values from that list, and filtering is
// switched on last. Later filter changes refresh the table only, so the boxes keep their entries.
void frmCorvaneGears::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    mSubRefreshGearboxList();
    mSubFillModelCombo();
    mSubFillFrameSizeCombo();
    mSubFillRatioCombo();
    mSubFillBacklashCombo();
    QCoreApplication::processEvents();
    mbFiltersActive = true;
}

void frmCorvaneGears::mSubSetPartToolsEnabled() {
    // The element is built from the part of the current row: without one these tools wait.
    const int row = vsfGearTable->currentRow();
    // The blank rows can be current too: with 20 blank rows and no parts, row 0 is current but 0 <
    // 0 fails, so no part is chosen.
    const bool part = row >= 0 && row < static_cast<int>(gGearboxRows.size());
    tool(QStringLiteral("Okay"))->setEnabled(part);
    tool(QStringLiteral("Insert"))->setEnabled(part && mOffer.bInsert);
    tool(QStringLiteral("Append"))->setEnabled(part && mOffer.bAppend);
    tool(QStringLiteral("Replace"))->setEnabled(part && mOffer.bReplace);
}

// Returns true only once the element is in the mechanism buffer. The part is read first, so a part
// that can't be read leaves the buffer untouched.
bool frmCorvaneGears::mSubStoreGearboxElement() {
    const int row = vsfGearTable->currentRow();
    if (row < 0 || row >= static_cast<int>(gGearboxRows.size())) return false;
    const std::string& part = gGearboxRows[static_cast<std::size_t>(row)].PartNumber;
    GearboxValues values;
    PickerFailure failure;
    if (!mSubReadGearboxData(mCatalog, part, values, failure)) {
        // A part refused or unreadable says why; the window stays open.
        if (failure.number != 0)
            mnFctMsgBox(msFctPickerFailureText(failure), kMbOKOnly, QCoreApplication::applicationName().toStdString());
        return false;
    }
    mSubSetMechanismBuffer(mFctBuildGearboxElement(part, values));
    return true;
}

void frmCorvaneGears::mSubToolClick(const QString& key) {
    if (key == QLatin1String("Cancel")) {
        reject();
        return;
    }
    const std::pair<const char*, GearAction> actions[] = {{"Okay", GearAction::Okay},
                                                          {"Insert", GearAction::Insert},
                                                          {"Append", GearAction::Append},
                                                          {"Replace", GearAction::Replace}};
    for (const auto& [name, action] : actions) {
        if (key != QLatin1String(name)) continue;
        // Storing is tried only for an enabled tool. If it fails, the window stays open and
        // mAction keeps its value, so action() doesn't report a choice that was never stored.
        if (!tool(key)->isEnabled() || !mSubStoreGearboxElement()) return;
        mAction = action;
        // The catalog can be closed only now, because storing the element reads the part's data
        // from it.
        mSubCloseGearboxCatalog();
        accept();
        return;
    }
}

// Escape and the window's close button also arrive here through QDialog, so they set the same
// result and close the catalog just as the Cancel tool does.
void frmCorvaneGears::reject() {
    mAction = GearAction::Cancel;
    mSubCloseGearboxCatalog();
    QDialog::reject();
}
