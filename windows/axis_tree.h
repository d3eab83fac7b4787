#pragma once
// The axis tree of the main window: the application, its axes and the five views of each axis,
// with a mark on the view whose window was activated last.
//
// Item layout: 0 the application; for the k-th used axis (k from 1) its node at (k - 1) x 6 + 1
// and its views at (k - 1) x 6 + v, v = 2 design, 3 profile, 4 selection, 5 report, 6 graphs.
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

// The full path of the current application file; "" while the application has not been saved
// or opened. The tree's root shows its file name.
extern std::string gsAppFile;
// The item of the axis window activated last and the item that carries the mark; -1 none.
extern int16_t gnActiveTreeNode;
extern int16_t gnMarkedTreeNode;

// The outline control: items by index in outline order, each with a text, an indentation level,
// an expanded state and a picture type (0 closed, 1 open, 2 leaf). An item's parent is the
// nearest item before it with a lower indentation.
class OutlineTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit OutlineTree(QWidget* parent = nullptr);

    void Clear();
    // Adds an item at position (appended for -1 or a position past the end); returns its index.
    int AddItem(const QString& text, int position = -1);
    int ListCount() const { return static_cast<int>(mItems.size()); }
    // The operations on an item answer False for an index the tree does not hold.
    bool SetIndent(int index, int level);
    bool SetExpanded(int index, bool expanded);
    bool SetPictureType(int index, int type);
    int Indent(int index) const;  // -1 for a missing item
    bool Expanded(int index) const;
    int PictureType(int index) const;  // the shown type; -1 for a missing item
    QString List(int index) const;     // the item's text
    // The selected item; -1 for none.
    int ListIndex() const;
    bool SetListIndex(int index);
    // The width the tree needs to show an item of that text and indentation level whole,
    // marked or not.
    int mnFctWidthFor(const QString& text, int level) const;

signals:
    // The user clicked an item (it is the selected one by then).
    void Click();
    // The user collapsed the item at index.
    void Collapse(int index);

private:
    struct Item {
        QString text;
        int indent = 0;
        bool expanded = false;
        int picture = -1;  // -1: open for an item with children, closed for a leaf
    };
    void rebuild();
    void applyItem(int index);
    int shownPicture(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;

    std::vector<Item> mItems;
    std::vector<QTreeWidgetItem*> mWidgets;
    bool mbRebuilding = false;
};

// The tree the operations below work on (the main window sets its own); nullptr for none.
void mSubSetAxisTree(OutlineTree* tree);
OutlineTree* mFctAxisTree();

// Text of the root item: the file name of gsAppFile cut to 22 characters and "..." when longer
// than 25; text 203 when there is no file name.
std::string msFctTreeRootText();
// Text of an axis node: its title, or text 204, a blank and the number.
std::string msFctTreeAxisText(int16_t number);

// Rebuilds the whole tree from the axis store, expands every item and moves the mark.
void mSubBuildAxisTree();
// Moves the mark from gnMarkedTreeNode to gnActiveTreeNode; afterwards both are equal (both
// lowered by 6 when the marked item no longer exists), and the marked item is the selected
// one. No picture or selection changes while the windows of an axis are being created.
void mSubMarkActiveTreeNode();
