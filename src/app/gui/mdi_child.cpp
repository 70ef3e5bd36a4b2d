/*
 * Ties a child window to its menu and its two panel rows. Commands are attached to menu items by
 * component name, and activation or deactivation records the new state, refreshes the items that
 * depend on it and then sends the matching row to the frame. Closing is accepted and announced by
 * a signal.
 */
#include "app/gui/mdi_child.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_guard.h"

MdiChild::MdiChild(const ChildKind& kind, QWidget* parent)
    : QWidget(parent), kind_(kind), menu_(buildMainMenu(kind.menu, this))
{
    // The bar is shown by the frame, never inside the child.
    menu_.bar->hide();
    if (menu_.uses.count("Close1") && menu_.uses.at("Close1") == ItemUse::Own)
        setOwnCommand("Close1", [this] {
            // Once framed, the sub-window is closed rather than its contents alone.
            if (QMdiSubWindow* frame = subWindow())
                frame->close();
            else
                close();
        });
}

QAction* MdiChild::menuItem(const QString& component) const
{
    auto found = menu_.items.find(component);
    return found == menu_.items.end() ? nullptr : found->second;
}

void MdiChild::setOwnCommand(const QString& component, std::function<void()> command)
{
    QAction* action = menuItem(component);
    if (!action)
        return;
    ItemUse use = menu_.uses.at(component);
    // Items with another use are left untouched, without an error.
    if (use != ItemUse::Own && use != ItemUse::OwnWhileActive)
        return;
    // One command per item: a second call replaces the first.
    QObject::disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [command] { runCommand(command); });
    hasOwnCommand_[component] = true;
    updateOwnItems();
}

void MdiChild::updateOwnItems()
{
    for (const auto& [component, has] : hasOwnCommand_) {
        const bool whileActive = menu_.uses.at(component) == ItemUse::OwnWhileActive;
        // With a command set and active_ false, an Own item stays enabled while an OwnWhileActive
        // item is disabled.
        menu_.items.at(component)->setEnabled(has && (!whileActive || active_));
    }
}

QMdiSubWindow* MdiChild::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void MdiChild::activate()
{
    // Must precede updateOwnItems, which reads active_.
    active_ = true;
    updateOwnItems();
    activationRow();
}

void MdiChild::deactivate()
{
    active_ = false;
    updateOwnItems();
    deactivationRow();
}

void MdiChild::activationRow() { mainFrame().applyPanelRow(kind_.activation); }

void MdiChild::deactivationRow() { mainFrame().applyPanelRow(kind_.deactivation); }

void MdiChild::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Sent while the child still exists, so a directly connected receiver can use the pointer.
    emit closing(this);
}
