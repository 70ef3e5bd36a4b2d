/*
 * Builds the menu and panel rows of each kind of child window on the first call and returns the
 * same object from then on.
 */
#include "app/gui/child_kinds.h"

const ChildKind& worksheetKind()
{
    static const ChildKind kind{worksheetMenu(), worksheetActivationRow(), worksheetDeactivationRow()};
    return kind;
}

const ChildKind& resultsSheetKind()
{
    static const ChildKind kind{resultsSheetMenu(), resultsSheetActivationRow(), resultsSheetDeactivationRow()};
    return kind;
}

const ChildKind& stepperKind()
{
    static const ChildKind kind{stepperMenu(), stepperActivationRow(), stepperDeactivationRow()};
    return kind;
}
