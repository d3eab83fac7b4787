#pragma once
// Tool bands: the tool and menu bar control of a window. A band is a tool bar or a pop-up menu
// known by its name; a tool is an action known by its band and name, with a caption, a picture,
// and enabled, checked and visible states. Clicks of a band's tools go to one handler, the band's
// own or, without one, the control's.
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace platform::qt {

class ToolBands : public QObject {
    Q_OBJECT
public:
    enum class BandKind { ToolBar, PopupMenu };
    // (band, tool) of the clicked tool.
    using ClickHandler = std::function<void(const QString& band, const QString& tool)>;

    // The bands are created as children of owner; a tool bar band of a QMainWindow owner is
    // docked in its top area, any other owner places the bar itself (band()).
    explicit ToolBands(QWidget* owner);
    ~ToolBands() override;

    // A new band; an existing name returns the existing band's bar or menu.
    QToolBar* addToolBarBand(const QString& name);
    QMenu* addPopupBand(const QString& name);
    bool hasBand(const QString& name) const;
    BandKind bandKind(const QString& name) const;  // ToolBar for an unknown name
    QToolBar* band(const QString& name) const;     // nullptr unless a tool bar band
    QMenu* popupBand(const QString& name) const;   // nullptr unless a pop-up band
    QStringList bandNames() const;

    // Appends a tool; nullptr for an unknown band or a name the band already holds.
    QAction* addTool(const QString& band, const QString& name, const QString& caption, const QIcon& picture = QIcon());
    void addSeparator(const QString& band);
    // Makes the tool open another pop-up band as its submenu.
    bool setToolSubBand(const QString& band, const QString& tool, const QString& subBand);

    QAction* tool(const QString& band, const QString& name) const;  // nullptr when missing
    QStringList toolNames(const QString& band) const;

    // States by name; a missing band or tool is passed over (false from the getters).
    void setToolEnabled(const QString& band, const QString& name, bool enabled);
    void setToolVisible(const QString& band, const QString& name, bool visible);
    void setToolChecked(const QString& band, const QString& name, bool checked);
    void setToolCaption(const QString& band, const QString& name, const QString& caption);
    void setToolTipText(const QString& band, const QString& name, const QString& text);
    void setToolPicture(const QString& band, const QString& name, const QIcon& picture);
    bool toolEnabled(const QString& band, const QString& name) const;
    bool toolVisible(const QString& band, const QString& name) const;
    bool toolChecked(const QString& band, const QString& name) const;
    QString toolCaption(const QString& band, const QString& name) const;

    // The control's click handler, used by every band without one of its own.
    void setClickHandler(ClickHandler handler);
    void setBandClickHandler(const QString& band, ClickHandler handler);
    // Runs the click of a tool as the user's click would (nothing for a disabled or missing tool).
    void clickTool(const QString& band, const QString& name);

    // Display and removal of a tool bar band; a removed band stays hidden through recalcLayout.
    void setBandDisplayed(const QString& band, bool displayed);
    bool bandDisplayed(const QString& band) const;
    // Lays the tool bars out again: a displayed bar shows when at least one tool is visible.
    void recalcLayout();

    // Shows a pop-up band at a screen position and returns the tool chosen ("" for none).
    QString popupMenu(const QString& band, const QPoint& globalPosition);

signals:
    // Emitted for every click, after the handler ran.
    void toolClicked(const QString& band, const QString& tool);

private:
    struct Band;
    Band* find(const QString& name) const;
    void onTriggered(const QString& band, const QString& tool);

    QWidget* mOwner = nullptr;
    std::vector<std::unique_ptr<Band>> mBands;
    ClickHandler mHandler;
};

}  // namespace platform::qt
