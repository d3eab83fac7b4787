/*
 * Offers three reference lists in a framed panel with a close button. The constructor builds the
 * grids hidden, mbFctLoad fills one and keeps its rows, mSubShowList places and shows it, and a
 * double-click passes kind and row to Picked, after which mFctRecord gives the record. Kinds run
 * from 1 to 3 and index the arrays directly, so slot 0 stays unused. mSubShowList neither loads a
 * table nor hides a list already open, so mbFctLoad and mSubHide belong before it.
 */
#include "design/pick_list_box.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_ids.h"
#include "core/ui/ui_text.h"
#include "design/logic/panel_rules.h"
#include "design/panel_grid.h"
#include "platform/qt/panel_look.h"
#include "platform/qt/parameter_grid.h"

using platform::qt::ParameterGrid;

PickListBox::PickListBox(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("vseListBox"));
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    mvseClose = new QPushButton(QStringLiteral("X"));
    mvseClose->setObjectName(QStringLiteral("vseClose"));
    layout->addWidget(mvseClose, 0, Qt::AlignRight);
    connect(mvseClose, &QPushButton::clicked, this, [this] { mSubHide(); });
    mSubInitializePickListGrids();
    hide();
}

void PickListBox::mSubInitializePickListGrids() {
    // The cast holds because the constructor sets a QVBoxLayout before it calls this.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    static const int16_t formats[4] = {0, kTextCoefficientListFormat, kTextDensityListFormat,
                                       kTextEfficiencyListFormat};
    static const char* names[4] = {"", "vsfCoefficient", "vsfDensity", "vsfEfficiency"};
    for (int16_t kind = 1; kind <= 3; ++kind) {
        auto* list = new ParameterGrid;
        list->setObjectName(QString::fromLatin1(names[kind]));
        list->setFormatString(ui::text(formats[kind]));
        list->setRowHeightAll(mnFctTwipsToPixels(design::kGridRowTwips));
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->BeforeEdit = [](int, int) { return false; };
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->horizontalHeader()->setStretchLastSection(true);
        // Qt counts cells from 0 while Picked counts from 1, so the first record arrives as row 1,
        // which is what mFctRecord expects.
        connect(list, &QTableWidget::cellDoubleClicked, this, [this, kind](int r, int) {
            if (Picked) Picked(kind, r + 1);
        });
        list->installEventFilter(this);
        list->hide();
        layout->addWidget(list, 1);
        mLists[kind] = list;
    }
}

ParameterGrid* PickListBox::list(int16_t kind) const { return kind >= 1 && kind <= 3 ? mLists[kind] : nullptr; }

void PickListBox::mSubHide() {
    hide();
    for (int16_t kind = 1; kind <= 3; ++kind) mLists[kind]->hide();
}

bool PickListBox::mbFctLoad(int16_t kind) {
    if (list(kind) == nullptr) return false;
    // The first outcome is final: a loaded kind answers at once, and a kind that failed is not
    // read again for the life of the box.
    if (mnState[kind] == 1) return true;
    if (mnState[kind] == 2) return false;
    std::vector<ReferenceTableRow> rows;
    bool ok = false;
    if (kind == design::kPickCoefficient) ok = mbFctLoadCoefficientTable(rows);
    if (kind == design::kPickDensity) ok = mbFctLoadDensityTable(rows);
    if (kind == design::kPickEfficiency) ok = mbFctLoadEfficiencyTable(rows);
    // A table without rows counts as unavailable, just like one that cannot be read.
    if (!ok || rows.empty()) {
        mnState[kind] = 2;
        return false;
    }
    ParameterGrid* grid = mLists[kind];
    // The extra row is the header, row 0 of the grid: three records need four rows and fill rows 1
    // to 3.
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < grid->columnCount(); ++c)
            if (rows[r][c]) grid->setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c), ui::qs(*rows[r][c]));
    // The rows are moved only now because the loop above still reads them.
    mRows[kind] = std::move(rows);
    mnState[kind] = 1;
    return true;
}

// A kind not loaded has no rows and so gives nullptr. A returned pointer stays good while the box
// lives, since a kind is filled only once.
const ReferenceTableRow* PickListBox::mFctRecord(int16_t kind, int r) const {
    if (kind < 1 || kind > 3 || r < 1 || static_cast<std::size_t>(r) > mRows[kind].size()) return nullptr;
    return &mRows[kind][static_cast<std::size_t>(r - 1)];
}

void PickListBox::mSubShowList(int16_t kind, const QRect& place, int listHeight) {
    ParameterGrid* grid = list(kind);
    if (grid == nullptr) return;
    grid->setFixedHeight(listHeight);
    setGeometry(place);
    // For kind 2, a place 230 pixels wide leaves 200 to share: 100 for the first column, 50 for
    // the second, and the last one stretches.
    const int w = std::max(place.width() - 30, 60);
    const int shares[4][3] = {{0, 0, 0}, {65, 35, 0}, {50, 25, 25}, {70, 30, 0}};
    for (int c = 0; c + 1 < grid->columnCount(); ++c) grid->setColumnWidth(c, w * shares[kind][c] / 100);
    grid->setTopRow(1);
    grid->show();
    show();
    raise();
    mvseClose->raise();
    grid->setFocus();
}

bool PickListBox::eventFilter(QObject* watched, QEvent* event) {
    for (int16_t kind = 1; kind <= 3; ++kind) {
        if (watched != mLists[kind]) continue;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            mSubHide();
            // Escape ends here, so it does not travel on to the list or its window; focus events
            // are passed on after the recolouring.
            return true;
        }
        // The panel turns dark grey while its list has the focus.
        if (event->type() == QEvent::FocusIn) platform::qt::mSubFillBackground(this, QColor(0x80, 0x80, 0x80));
        if (event->type() == QEvent::FocusOut)
            platform::qt::mSubFillBackground(this, mLists[kind]->palette().color(QPalette::Highlight));
    }
    return QFrame::eventFilter(watched, event);
}
