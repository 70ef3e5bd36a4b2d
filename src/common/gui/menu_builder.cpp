/*
 * Turns the resolved entries of a window kind into live Qt menus and actions. The flat entry list
 * is walked once, and a stack of open menus turns each depth into a parent. The two maps let the
 * window find an action and its use by component name afterwards.
 */
#include "common/gui/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "common/gui/command_hub.h"

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }

void setUse(QAction* action, const ResolvedEntry& entry)
{
    switch (entry.use) {
    case ItemUse::Hub:
        bindToHub(action, &QAction::triggered, qs(entry.handler));
        break;
    case ItemUse::Own:
    case ItemUse::OwnWhileActive:
    case ItemUse::Disabled:
        action->setEnabled(false);
        break;
    case ItemUse::NoCommand:
    case ItemUse::Missing:
        break;
    }
}
}  // namespace

BuiltMenu buildMainMenu(const MenuVariant& variant, QWidget* parent)
{
    BuiltMenu built;
    built.bar = new QMenuBar(parent);
    built.bar->setObjectName("MainMenu1");
    built.bar->setNativeMenuBar(false);
    std::vector<QMenu*> open;  // the menu at each depth above the current entry
    for (const ResolvedEntry& entry : resolveMenu(variant)) {
        // Cuts the stack back so that open.back() is the parent: after a depth 2 item, a depth 1
        // entry shrinks it from two menus to one. Entries may go down only one level at a time, or
        // resize would add null menus.
        open.resize(entry.depth);
        const QString component = qs(entry.component);
        QAction* action = nullptr;
        if (entry.hasItems) {
            auto* menu = new QMenu(qs(entry.caption), entry.depth == 0 ? static_cast<QWidget*>(built.bar) : open.back());
            menu->setObjectName(component);
            action = menu->menuAction();
            if (entry.depth == 0)
                built.bar->addMenu(menu);
            else
                open.back()->addMenu(menu);
            open.push_back(menu);
        } else if (entry.separator()) {
            action = open.back()->addSeparator();
        } else {
            action = open.back()->addAction(qs(entry.caption));
            if (!entry.shortcut.empty())
                action->setShortcut(QKeySequence(qs(entry.shortcut)));
            setUse(action, entry);
        }
        action->setObjectName(component);
        built.items[component] = action;
        built.uses[component] = entry.use;
    }
    return built;
}
