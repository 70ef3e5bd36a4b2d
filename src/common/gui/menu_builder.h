#pragma once

#include <QString>
#include <map>

#include "common/menu_table.h"

class QAction;
class QMenuBar;
class QWidget;

// A window's main menu built from the common table and its kind's
// differences. Every item's objectName is its component name (menus and
// submenus: their QMenu and its menu action). Hub items run the command
// hub's handler and are enabled while it is registered; Disabled items never
// run; Own items stay disabled until the window gives them a command.
struct BuiltMenu {
    QMenuBar* bar = nullptr;
    std::map<QString, QAction*> items;     // every entry, separators included
    std::map<QString, ItemUse> uses;
};

BuiltMenu buildMainMenu(const MenuVariant& variant, QWidget* parent);
