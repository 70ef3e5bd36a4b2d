#pragma once

#include "app/gui/main_frame.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"

// FindActiveWindow for a command of one kind: the window of the list that
// is the active child, or nullptr. A child of another kind never matches,
// even when it carries the same number.
template <class Window>
Window* findActiveWindow(WindowList& list)
{
    auto* active = qobject_cast<Window*>(mainFrame().activeChild());
    WindowNode* node = list.findActiveWindow(active);
    return node ? static_cast<Window*>(node->window) : nullptr;
}
