/*
 * Keeps a list of named bands, each a record around one QToolBar or one QMenu, and finds bands and
 * tools by name on every call. A triggered action comes back through onTriggered, which looks up
 * its band again, runs one handler and then emits toolClicked. The widgets are children of the
 * owner while the records hold plain pointers to them, so the owner's widgets must live as long as
 * the bands are used. Changes to tools do not show or hide a bar by themselves: recalcLayout does
 * that.
 */
#include "platform/qt/tool_bands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace platform::qt {

// Exactly one of bar and menu is set, matching kind, and widget() relies on it. Separators are not
// entered in tools. The displayed flag is the caller's wish, not whether the bar is on screen.
struct ToolBands::Band {
    QString name;
    BandKind kind = BandKind::ToolBar;
    QToolBar* bar = nullptr;
    QMenu* menu = nullptr;
    std::vector<std::pair<QString, QAction*>> tools;
    bool displayed = true;
    ClickHandler handler;

    QWidget* widget() const { return bar != nullptr ? static_cast<QWidget*>(bar) : static_cast<QWidget*>(menu); }
    QAction* find(const QString& tool) const {
        for (const auto& [n, a] : tools)
            if (n == tool) return a;
        return nullptr;
    }
};

ToolBands::ToolBands(QWidget* owner) : QObject(owner), mOwner(owner) {}

// Defined here because the unique_ptr members need the complete Band type to delete it. Only the
// records go; bars and menus belong to the owner.
ToolBands::~ToolBands() = default;

// Names are compared with case, in order of creation. Each Band is allocated on its own, so the
// pointer returned stays valid when the list grows.
ToolBands::Band* ToolBands::find(const QString& name) const {
    for (const auto& b : mBands)
        if (b->name == name) return b.get();
    return nullptr;
}

QToolBar* ToolBands::addToolBarBand(const QString& name) {
    // Names are shared by both kinds: if the name belongs to a pop-up band, its bar is null and so
    // is the result. addPopupBand behaves likewise the other way round.
    if (Band* existing = find(name)) return existing->bar;
    auto b = std::make_unique<Band>();
    b->name = name;
    b->kind = BandKind::ToolBar;
    b->bar = new QToolBar(name, mOwner);
    b->bar->setObjectName(name);
    if (auto* main = qobject_cast<QMainWindow*>(mOwner)) main->addToolBar(Qt::TopToolBarArea, b->bar);
    QToolBar* bar = b->bar;
    mBands.push_back(std::move(b));
    return bar;
}

QMenu* ToolBands::addPopupBand(const QString& name) {
    if (Band* existing = find(name)) return existing->menu;
    auto b = std::make_unique<Band>();
    b->name = name;
    b->kind = BandKind::PopupMenu;
    b->menu = new QMenu(name, mOwner);
    b->menu->setObjectName(name);
    QMenu* menu = b->menu;
    mBands.push_back(std::move(b));
    return menu;
}

bool ToolBands::hasBand(const QString& name) const { return find(name) != nullptr; }

ToolBands::BandKind ToolBands::bandKind(const QString& name) const {
    const Band* b = find(name);
    return b != nullptr ? b->kind : BandKind::ToolBar;
}

QToolBar* ToolBands::band(const QString& name) const {
    const Band* b = find(name);
    return b != nullptr ? b->bar : nullptr;
}

QMenu* ToolBands::popupBand(const QString& name) const {
    const Band* b = find(name);
    return b != nullptr ? b->menu : nullptr;
}

QStringList ToolBands::bandNames() const {
    QStringList names;
    for (const auto& b : mBands) names << b->name;
    return names;
}

QAction* ToolBands::addTool(const QString& band, const QString& name, const QString& caption, const QIcon& picture) {
    Band* b = find(band);
    if (b == nullptr || name.isEmpty() || b->find(name) != nullptr) return nullptr;
    auto* action = new QAction(picture, caption, b->widget());
    // popupMenu reads the tool's name back from the object name.
    action->setObjectName(name);
    action->setToolTip(QString(caption).remove('&'));
    b->widget()->addAction(action);
    // The names are captured by value because the click comes long after this call. The handler is
    // looked up at click time, so one set later still applies to tools added before.
    connect(action, &QAction::triggered, this, [this, band, name] { onTriggered(band, name); });
    b->tools.emplace_back(name, action);
    return action;
}

void ToolBands::addSeparator(const QString& band) {
    if (Band* b = find(band)) {
        if (b->bar != nullptr)
            b->bar->addSeparator();
        else
            b->menu->addSeparator();
    }
}

// Returns false and changes nothing unless the tool exists and subBand is a pop-up band. Tools
// inside the submenu still report clicks under their own band's name.
bool ToolBands::setToolSubBand(const QString& band, const QString& tool, const QString& subBand) {
    QAction* action = this->tool(band, tool);
    QMenu* sub = popupBand(subBand);
    if (action == nullptr || sub == nullptr) return false;
    action->setMenu(sub);
    // A click opens the menu at once, not only a press held down.
    if (const Band* b = find(band); b != nullptr && b->bar != nullptr)
        if (auto* button = qobject_cast<QToolButton*>(b->bar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    return true;
}

QAction* ToolBands::tool(const QString& band, const QString& name) const {
    const Band* b = find(band);
    return b != nullptr ? b->find(name) : nullptr;
}

QStringList ToolBands::toolNames(const QString& band) const {
    QStringList names;
    if (const Band* b = find(band))
        for (const auto& t : b->tools) names << t.first;
    return names;
}

void ToolBands::setToolEnabled(const QString& band, const QString& name, bool enabled) {
    if (QAction* a = tool(band, name)) a->setEnabled(enabled);
}

// Changes the action alone. After hiding a bar's last visible tool, or showing its first,
// recalcLayout must run for the bar to follow.
void ToolBands::setToolVisible(const QString& band, const QString& name, bool visible) {
    if (QAction* a = tool(band, name)) a->setVisible(visible);
}

void ToolBands::setToolChecked(const QString& band, const QString& name, bool checked) {
    if (QAction* a = tool(band, name)) {
        // An action that is not checkable never reports itself checked, so this comes first. From
        // then on a user's click flips the mark before the handler runs. Setting the mark here
        // triggers no click.
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void ToolBands::setToolCaption(const QString& band, const QString& name, const QString& caption) {
    if (QAction* a = tool(band, name)) {
        a->setText(caption);
        // Replaces the tool tip as well, so a separate text from setToolTipText must be set after
        // the caption. The shortcut mark is dropped: "&Open" gives "Open".
        a->setToolTip(QString(caption).remove('&'));
    }
}

void ToolBands::setToolTipText(const QString& band, const QString& name, const QString& text) {
    if (QAction* a = tool(band, name)) a->setToolTip(text);
}

void ToolBands::setToolPicture(const QString& band, const QString& name, const QIcon& picture) {
    if (QAction* a = tool(band, name)) a->setIcon(picture);
}

bool ToolBands::toolEnabled(const QString& band, const QString& name) const {
    const QAction* a = tool(band, name);
    return a != nullptr && a->isEnabled();
}

// Tells the action's own state; it can be true while the whole bar is hidden.
bool ToolBands::toolVisible(const QString& band, const QString& name) const {
    const QAction* a = tool(band, name);
    return a != nullptr && a->isVisible();
}

bool ToolBands::toolChecked(const QString& band, const QString& name) const {
    const QAction* a = tool(band, name);
    return a != nullptr && a->isChecked();
}

QString ToolBands::toolCaption(const QString& band, const QString& name) const {
    const QAction* a = tool(band, name);
    return a != nullptr ? a->text() : QString();
}

void ToolBands::setClickHandler(ClickHandler handler) { mHandler = std::move(handler); }

void ToolBands::setBandClickHandler(const QString& band, ClickHandler handler) {
    if (Band* b = find(band)) b->handler = std::move(handler);
}

void ToolBands::clickTool(const QString& band, const QString& name) {
    QAction* a = tool(band, name);
    if (a != nullptr && a->isEnabled()) a->trigger();
}

void ToolBands::onTriggered(const QString& band, const QString& tool) {
    const Band* b = find(band);
    if (b == nullptr) return;
    // The handler may rebuild the bands; it gets its own copies of the names.
    const ClickHandler handler = b->handler ? b->handler : mHandler;
    if (handler) handler(band, tool);
    // Emitted even when no handler is set.
    emit toolClicked(band, tool);
}

void ToolBands::setBandDisplayed(const QString& band, bool displayed) {
    Band* b = find(band);
    if (b == nullptr || b->bar == nullptr) return;
    b->displayed = displayed;
    recalcLayout();
}

// Can be true for a bar that is hidden because none of its tools is visible.
bool ToolBands::bandDisplayed(const QString& band) const {
    const Band* b = find(band);
    return b != nullptr && b->bar != nullptr && b->displayed;
}

void ToolBands::recalcLayout() {
    for (const auto& b : mBands) {
        if (b->bar == nullptr) continue;
        const bool any =
            std::any_of(b->tools.begin(), b->tools.end(), [](const auto& t) { return t.second->isVisible(); });
        b->bar->setVisible(b->displayed && any);
        b->bar->updateGeometry();
    }
}

QString ToolBands::popupMenu(const QString& band, const QPoint& globalPosition) {
    QMenu* menu = popupBand(band);
    if (menu == nullptr) return QString();
    // Blocks until the menu closes. The chosen tool also goes through onTriggered, so its handler
    // runs besides the name being returned. A choice from a submenu returns that tool's name,
    // without telling its band.
    const QAction* chosen = menu->exec(globalPosition);
    return chosen != nullptr ? chosen->objectName() : QString();
}

}  // namespace platform::qt
