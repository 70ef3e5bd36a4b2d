#pragma once

#include "app/gui/mdi_child.h"

// The kinds of child window the shell makes; the graph kinds are defined
// with the graph windows.
const ChildKind& worksheetKind();
const ChildKind& resultsSheetKind();
const ChildKind& stepperKind();
