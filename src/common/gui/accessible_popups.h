#pragma once

// Makes the shown popups (the chart windows' menus, the Fonts popups, drop-down
// lists) children of the program's accessible root, where screen readers
// look for windows; Qt leaves popups out of it. Safe to call more than once.
void installAccessiblePopups();
