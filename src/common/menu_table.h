#pragma once

#include <string>
#include <string_view>
#include <vector>

// The main menu every child window carries: six menus with nearly the same
// items. The common table holds the items; each window kind states its
// differences as data, and the Qt layer builds the menu bar from both.

struct MenuEntry {
    int depth;                   // 0 a menu of the bar, 1 its item, 2 a submenu's item
    std::string_view caption;    // "-" is a separator
    std::string_view shortcut;   // as a key sequence text ("Ctrl+R", "Del"), or empty
    std::string_view component;  // the item's component name
    std::string_view handler;    // the command hub's handler, empty when none
};

// The common menu, in order.
const std::vector<MenuEntry>& commonMenu();

// How one kind of window uses an item.
enum class ItemUse {
    Hub,            // runs the hub's handler (enabled once it is registered)
    Own,            // runs the window's own command (enabled once the window sets it)
    OwnWhileActive, // the same, enabled only while the window is the active child
    NoCommand,      // enabled, does nothing
    Disabled,       // never runs
    Missing,        // not in the menu (a submenu goes with its items)
};

struct MenuDifference {
    std::string_view component;
    ItemUse use;
    std::string_view caption = {};  // a caption of its own, when not empty
};

struct MenuVariant {
    std::vector<MenuDifference> differences;
};

// One item of a kind's menu, the differences applied.
struct ResolvedEntry {
    int depth;
    std::string caption;
    std::string shortcut;
    std::string component;
    std::string handler;
    ItemUse use;
    bool hasItems = false;  // a menu or submenu: its items follow one level deeper
    bool separator() const { return caption == "-"; }
};

// The kind's menu: the common items in order, missing ones (and their
// submenus' items) left out, captions and uses replaced.
std::vector<ResolvedEntry> resolveMenu(const MenuVariant& variant);

// The differences of the kinds made by the shell.
const MenuVariant& worksheetMenu();
const MenuVariant& resultsSheetMenu();
const MenuVariant& stepperMenu();
