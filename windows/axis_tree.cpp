/*
 * Keeps the axis tree as a flat, indexed list of items with indents and mirrors it in a Qt tree,
 * where an item's parent is the nearest earlier item with a smaller indent. mItems holds the state
 * and mWidgets the Qt item of the same index, so both must change together. mSubBuildAxisTree
 * refills the list from the used axes and ends by marking the active node, since clearing drops
 * the pictures. Without a tree set by mSubSetAxisTree, only the node numbers are kept.
 */
#include "windows/axis_tree.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <array>

#include "calc/axis_store.h"
#include "core/number_helpers.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"

std::string gsAppFile;
int16_t gnActiveTreeNode = -1;
int16_t gnMarkedTreeNode = -1;

namespace {

// Turns null by itself when the tree is destroyed, so the functions below find no tree instead of
// a dangling pointer.
QPointer<OutlineTree> gAxisTree;

// The rows one axis takes: its own line and the five views of kViewTexts. Both must change
// together, as stepping back one axis subtracts this number.
constexpr int kViewsPerAxis = 6;
constexpr int kRootNameLimit = 25;
constexpr int kRootNameCut = 22;

// The images are loaded on the first call, so gsImagesPath must be set by then. A type outside 0
// to 2 gets picture 0.
const QIcon& pictureIcon(int type) {
    static std::array<QIcon, 3> icons;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const char* names[] = {"TreeClosed.png", "TreeOpen.png", "TreeLeaf.png"};
        for (std::size_t i = 0; i < icons.size(); ++i)
            icons[i] = QIcon(QString::fromStdString(gsImagesPath + names[i]));
    }
    return icons[static_cast<std::size_t>(type < 0 || type > 2 ? 0 : type)];
}

}  // namespace

OutlineTree::OutlineTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("outTree");
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(false);
    setIndentation(12);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are never cut short: the column is as wide as the widest item, and a pane narrower
    // than that scrolls sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (indexOf(item) < 0) return;
        setCurrentItem(item);
        emit Click();
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        // Collapses caused by the class's own changes are neither recorded nor passed on.
        if (mbRebuilding) return;
        const int index = indexOf(item);
        if (index < 0) return;
        mItems[static_cast<std::size_t>(index)].expanded = false;
        emit Collapse(index);
    });
}

int OutlineTree::mnFctWidthFor(const QString& text, int level) const {
    // An item of the level with its picture, in the bold face of the mark, measured as the
    // view measures its items.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.font = font();
    option.font.setBold(true);
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = text;
    option.icon = pictureIcon(2);
    const int picture = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(picture, picture);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QSize item = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    // The root level has no branch column, so an item of level 2 starts 2 * 12 = 24 pixels in.
    return level * indentation() + item.width() + 2 * frameWidth();
}

int OutlineTree::indexOf(const QTreeWidgetItem* item) const {
    for (std::size_t i = 0; i < mWidgets.size(); ++i)
        if (mWidgets[i] == item) return static_cast<int>(i);
    return -1;
}

void OutlineTree::Clear() {
    mbRebuilding = true;
    QTreeWidget::clear();
    mbRebuilding = false;
    mItems.clear();
    mWidgets.clear();
}

int OutlineTree::AddItem(const QString& text, int position) {
    const int count = ListCount();
    // Appending leaves the existing items alone. An insertion goes in at indent 0, so deeper items
    // right after it hang under it until SetIndent is called, and it needs a full rebuild.
    if (position < 0 || position >= count) {
        mItems.push_back(Item{text, 0, false, -1});
        auto* widget = new QTreeWidgetItem(QStringList{text});
        addTopLevelItem(widget);
        mWidgets.push_back(widget);
        applyItem(count);
        return count;
    }
    mItems.insert(mItems.begin() + position, Item{text, 0, false, -1});
    rebuild();
    return position;
}

void OutlineTree::rebuild() {
    const int selected = ListIndex();
    mbRebuilding = true;
    QTreeWidget::clear();
    mWidgets.assign(mItems.size(), nullptr);
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        auto* widget = new QTreeWidgetItem(QStringList{mItems[i].text});
        QTreeWidgetItem* parent = nullptr;
        // With indents 0, 1, 2, 2, 1 the last item passes over indices 3, 2 and 1 and goes under
        // index 0.
        for (std::size_t j = i; j-- > 0;)
            if (mItems[j].indent < mItems[i].indent) {
                parent = mWidgets[j];
                break;
            }
        if (parent != nullptr)
            parent->addChild(widget);
        else
            addTopLevelItem(widget);
        mWidgets[i] = widget;
    }
    // Done only now, since the picture depends on whether an item has children.
    for (int i = 0; i < ListCount(); ++i) applyItem(i);
    mbRebuilding = false;
    if (selected >= 0 && selected < ListCount()) setCurrentItem(mWidgets[static_cast<std::size_t>(selected)]);
}

int OutlineTree::shownPicture(int index) const {
    const Item& item = mItems[static_cast<std::size_t>(index)];
    // -1 means that no picture was set: then 1 for an item with children, 0 without.
    if (item.picture >= 0) return item.picture;
    return mWidgets[static_cast<std::size_t>(index)]->childCount() > 0 ? 1 : 0;
}

void OutlineTree::applyItem(int index) {
    // The old value is restored, not false, because rebuild calls this with the guard already up
    // and still needs it for the items left.
    const bool rebuilding = mbRebuilding;
    mbRebuilding = true;
    QTreeWidgetItem* widget = mWidgets[static_cast<std::size_t>(index)];
    const int picture = shownPicture(index);
    widget->setIcon(0, pictureIcon(picture));
    QFont f = widget->font(0);
    // Bold goes with picture 2 alone, so setting another picture also takes the bold face away.
    f.setBold(picture == 2);
    widget->setFont(0, f);
    widget->setExpanded(mItems[static_cast<std::size_t>(index)].expanded);
    mbRebuilding = rebuilding;
}

bool OutlineTree::SetIndent(int index, int level) {
    if (index < 0 || index >= ListCount() || level < 0) return false;
    mItems[static_cast<std::size_t>(index)].indent = level;
    // Later items may get another parent through the new indent, so all but the last item need a
    // rebuild.
    if (index != ListCount() - 1) {
        rebuild();
        return true;
    }
    // The last item only moves under its new parent.
    QTreeWidgetItem* widget = mWidgets[static_cast<std::size_t>(index)];
    mbRebuilding = true;
    // Taking an item out does not delete it, so the pointer in mWidgets stays valid.
    if (QTreeWidgetItem* old = widget->parent())
        old->removeChild(widget);
    else
        takeTopLevelItem(indexOfTopLevelItem(widget));
    QTreeWidgetItem* parent = nullptr;
    for (int j = index; j-- > 0;)
        if (mItems[static_cast<std::size_t>(j)].indent < level) {
            parent = mWidgets[static_cast<std::size_t>(j)];
            break;
        }
    if (parent != nullptr)
        parent->addChild(widget);
    else
        addTopLevelItem(widget);
    mbRebuilding = false;
    // The old and the new parent both lie before this item and may have lost or gained their only
    // child, which changes their picture.
    for (int i = 0; i <= index; ++i) applyItem(i);
    return true;
}

bool OutlineTree::SetExpanded(int index, bool expanded) {
    if (index < 0 || index >= ListCount()) return false;
    mItems[static_cast<std::size_t>(index)].expanded = expanded;
    applyItem(index);
    return true;
}

// False for an index past the end is what tells mSubMarkActiveTreeNode that the node is gone.
bool OutlineTree::SetPictureType(int index, int type) {
    if (index < 0 || index >= ListCount() || type < 0 || type > 2) return false;
    mItems[static_cast<std::size_t>(index)].picture = type;
    applyItem(index);
    return true;
}

int OutlineTree::Indent(int index) const {
    if (index < 0 || index >= ListCount()) return -1;
    return mItems[static_cast<std::size_t>(index)].indent;
}

bool OutlineTree::Expanded(int index) const {
    if (index < 0 || index >= ListCount()) return false;
    return mItems[static_cast<std::size_t>(index)].expanded;
}

int OutlineTree::PictureType(int index) const {
    if (index < 0 || index >= ListCount()) return -1;
    return shownPicture(index);
}

QString OutlineTree::List(int index) const {
    if (index < 0 || index >= ListCount()) return QString();
    return mItems[static_cast<std::size_t>(index)].text;
}

int OutlineTree::ListIndex() const { return indexOf(currentItem()); }

// Moves the selection without emitting Click, which comes from itemClicked alone.
bool OutlineTree::SetListIndex(int index) {
    if (index < 0 || index >= ListCount()) return false;
    setCurrentItem(mWidgets[static_cast<std::size_t>(index)]);
    return true;
}

void mSubSetAxisTree(OutlineTree* tree) { gAxisTree = tree; }

OutlineTree* mFctAxisTree() { return gAxisTree.data(); }

std::string msFctTreeRootText() {
    const QString name = QString::fromStdString(msFctGetFileName(gsAppFile));
    if (name.isEmpty()) return msFctGetResText(kTextProgramName);
    // 25 characters stay whole; 26 become the first 22 and three dots, 25 again.
    if (name.size() > kRootNameLimit) return (name.left(kRootNameCut) + QStringLiteral("...")).toStdString();
    return name.toStdString();
}

std::string msFctTreeAxisText(int16_t number) {
    std::string text = msFctGetAxisDescription(number);
    if (!text.empty()) return text;
    // The number as the number-to-text conversion writes it: a blank before a non-negative one.
    return msFctGetResText(kTextAxisNumber) + (number >= 0 ? " " : "") + std::to_string(number);
}

void mSubBuildAxisTree() {
    OutlineTree* tree = mFctAxisTree();
    if (tree != nullptr) {
        const std::string root = msFctTreeRootText();
        std::vector<int16_t> used;
        const int16_t count = mnFctGetUsedAxes(used);
        tree->setUpdatesEnabled(false);
        tree->Clear();
        tree->AddItem(QString::fromStdString(root), 0);
        tree->SetExpanded(0, true);
        int node = 1;
        static constexpr int16_t kViewTexts[] = {kTextAxisDesign, kTextVelocityProfile, kTextMotorSelection,
                                                 kTextReportGenerator, kTextPerformanceCurves};
        // Axis k gets node 1 + 6 * k and its views the next five: with two axes, 1 and 2 to 6,
        // then 7 and 8 to 12.
        for (int16_t k = 0; k < count; ++k) {
            tree->AddItem(QString::fromStdString(msFctTreeAxisText(used[static_cast<std::size_t>(k)])));
            // Called straight after the append, so SetIndent finds the last item and avoids a
            // rebuild for each row.
            tree->SetIndent(node++, 1);
            for (int16_t id : kViewTexts) {
                tree->AddItem(ui::text(id));
                tree->SetIndent(node++, 2);
            }
        }
        for (int i = 0; i < node; ++i) tree->SetExpanded(i, true);
        tree->setUpdatesEnabled(true);
    }
    mSubMarkActiveTreeNode();
}

namespace {

// Steps 1 and 2 of the marking; False when setting a picture failed. With bGoOn a failing
// step is passed over and the next one runs.
bool markSteps(OutlineTree* tree, bool bGoOn) {
    // The old mark goes first: when both numbers are the same node, the other order would wipe the
    // new mark.
    if (gnMarkedTreeNode != -1 && !gbCreatingAxisWindows && tree != nullptr)
        if (!tree->SetPictureType(gnMarkedTreeNode, 0) && !bGoOn) return false;
    if (gnActiveTreeNode != -1) {
        if (!gbCreatingAxisWindows && tree != nullptr) {
            if (!tree->SetPictureType(gnActiveTreeNode, 2) && !bGoOn) return false;
            // The selection goes with the mark.
            tree->SetListIndex(gnActiveTreeNode);
        }
        gnMarkedTreeNode = gnActiveTreeNode;
    }
    return true;
}

}  // namespace

void mSubMarkActiveTreeNode() {
    OutlineTree* tree = mFctAxisTree();
    if (markSteps(tree, false)) return;
    // An item that no longer exists: the axis before it was deleted; one axis block back.
    if (gnMarkedTreeNode == -1 || gnActiveTreeNode == -1) return;
    // With two axes, node 9 is the second view of the second axis. Once one axis is deleted the
    // list ends at 6, and 9 - 6 = 3 is the same view of the first.
    gnMarkedTreeNode = static_cast<int16_t>(gnMarkedTreeNode - kViewsPerAxis);
    gnActiveTreeNode = static_cast<int16_t>(gnActiveTreeNode - kViewsPerAxis);
    // The marked number may lie outside the tree even now, and that must not keep the active node
    // from being marked.
    markSteps(tree, true);
}
