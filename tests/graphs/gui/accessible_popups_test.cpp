/*
 * Walks the accessibility tree from the application's root to check that popup menus appear in it
 * while they are shown. expectInTree first requires the popup to be absent, then shows it, looks
 * it up both by a recursive search and as a direct child of the root, compares the first item's
 * name, and closes it again.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>

#include "graphs/graph_kinds.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_toolbars.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"

#include "../../app/gui/frame_helpers.h"

namespace {

using AccessiblePopups = ShownFrame;

// Whether a screen reader walking down from the program's root meets the object.
bool reachable(QAccessibleInterface* node, const QObject* target, int depth = 0)
{
    // The depth limit bounds the search at eight levels below the root; a null child interface
    // ends its branch.
    if (!node || depth > 8)
        return false;
    if (node->object() == target)
        return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (reachable(node->child(i), target, depth + 1))
            return true;
    return false;
}

QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(qApp); }

// Shows the popup, checks that it and its first item are in the tree, and closes it.
void expectInTree(QMenu& popup)
{
    EXPECT_FALSE(reachable(root(), &popup)) << "hidden";
    popup.popup(QPoint(40, 40));
    QApplication::processEvents();
    EXPECT_TRUE(reachable(root(), &popup));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&popup);
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(root()->indexOfChild(menu), 0);
    ASSERT_GT(menu->childCount(), 0);
    // The ampersand that marks a mnemonic is removed on both sides, as the accessible name may
    // come without it.
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name).remove('&'), popup.actions().first()->text().remove('&'));
    popup.close();
    QApplication::processEvents();
}

}  // namespace

TEST_F(AccessiblePopups, FontsAndInspectionPopupsAreInTheAccessibleTreeWhileShown)
{
    createACGraph();
    QMenu* fonts = fontsPopup(GraphKind::AutoCorrelation);
    ASSERT_NE(fonts, nullptr);
    expectInTree(*fonts);
    GraphWindow* plot = createGRGraph();
    expectInTree(inspectionPopup(*plot));
}
