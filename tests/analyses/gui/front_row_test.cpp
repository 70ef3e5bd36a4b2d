/*
 * Checks that the menu bar and the visible panels follow whichever child window is in front. The
 * test runs the analyses on one data file, opens and cancels the file dialog after each, then
 * closes the windows that piled up one at a time. After each step expectTheFrontRowAlone()
 * compares the frame with what the active child itself asks for. The closing phase depends on the
 * windows left by the first phase.
 */
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "analyses/gui/amplitude_estimation_dialog.h"
#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/trend_in_amplitude_dialog.h"
#include "app/gui/mdi_child.h"
#include "worksheet/gui/open_dialog.h"
#include "frame_fixture.h"
#include "../../app/gui/frame_helpers.h"

namespace {
using Names = std::vector<std::string>;

// The panels the front window's activation row shows, in panel order.
Names rowOfTheFront(const MainFrame& frame)
{
    Names names;
    const MdiChild* front = frame.activeChild();
    if (!front)
        return names;
    // Walking panelOrder() on the outside puts the names in panel order, whatever order the window
    // lists its changes in, so the result can be compared directly with visiblePanels(). Changes
    // that hide a panel are left out.
    for (std::string_view name : panelOrder())
        for (const PanelChange& change : front->activationPanels())
            if (change.panel == name && change.show)
                names.emplace_back(name);
    return names;
}

struct FrontRow : FrameFixture {
    void expectTheFrontRowAlone(const std::string& after)
    {
        QApplication::processEvents();
        // Fatal because the lines below dereference the active child; the return leaves only this
        // helper, so the caller carries on.
        ASSERT_NE(frame.activeChild(), nullptr) << after;
        // Whole lists are compared, so a panel left over from the previous window fails as surely
        // as a missing one.
        EXPECT_EQ(visiblePanels(frame), rowOfTheFront(frame))
            << after << ", in front: " << frame.activeChild()->windowTitle().toStdString();
        ASSERT_FALSE(frame.menuBar()->actions().isEmpty()) << after;
        // Compares action pointers, not captions: windows may have equal File menus, and only
        // identity tells whose menu is installed.
        EXPECT_EQ(frame.menuBar()->actions().first(), frame.activeChild()->menuItem("File1")) << after;
    }
};
}  // namespace

// Every analysis run on a real series, then every window it left closed by
// File, Close in turn (a minimised output sheet restored from its icon
// first), and after Cancel of File, Open: the menu of the window in front
// shows, and its row of panels alone.
TEST_F(FrontRow, EveryAnalysisAndEveryCloseLeavesTheRowOfTheWindowInFront)
{
    worksheetFromFile("real_lynx_trappings_1821_1934.txt");
    for (const std::string& handler : analysisCommandHandlers()) {
        // This command leads to a picker and a stepper window instead of a single run, so it does
        // not fit the loop.
        if (handler == "MultiStepValdationTest1Click")
            continue;
        AnalysisDialog* dialog = openAnalysisDialog(handler.c_str());
        ASSERT_NE(dialog, nullptr) << handler;
        // One and Any take the single series; the other variants get the year column as well, in
        // front of it.
        const bool one = dialog->variant().entries == PickerEntries::One ||
                         dialog->variant().entries == PickerEntries::Any;
        dialog->prefill(one ? Lines{"Lynx trapped.W1.B"} : Lines{"Year.W1.A", "Lynx trapped.W1.B"});
        // These two dialogs also need a period in their edit field before OK.
        if (auto* amplitude = dynamic_cast<AmplitudeEstimationDialog*>(dialog))
            amplitude->periodEdit()->setText("10");
        if (auto* trend = dynamic_cast<TrendInAmplitudeDialog*>(dialog))
            trend->periodEdit()->setText("10");
        pressOk(*dialog);
        expectTheFrontRowAlone("OK of " + handler);
        frame.activeChild()->menuItem("Open1")->trigger();
        QApplication::processEvents();
        // The Open dialog is fetched through latest() and is dereferenced on the next line.
        ASSERT_NE(OpenWorksheetDialog::latest(), nullptr);
        QTest::mouseClick(OpenWorksheetDialog::latest()->findChild<QPushButton*>("Button4"), Qt::LeftButton);
        expectTheFrontRowAlone("Cancel of File, Open after " + handler);
    }
    // No analysis reported anything, so the windows counted next come from runs that went through.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_GT(frame.mdiArea()->subWindowList().size(), 10);
    // The counter bounds the loop at 40 rounds, so a Close that removes no window ends in a failed
    // count below and not in an endless loop.
    for (int left = 40; left > 0 && frame.mdiArea()->subWindowList().size() > 1; --left) {
        for (QMdiSubWindow* window : frame.mdiArea()->subWindowList())
            if (window->isMinimized() || frame.activeChild() == &resultsSheet()) {
                if (window->widget() == &resultsSheet())
                    continue;
                window->showNormal();
                frame.activateChild(qobject_cast<MdiChild*>(window->widget()));
                expectTheFrontRowAlone("bringing a window forward");
                break;
            }
        MdiChild* front = frame.activeChild();
        // Copied before Close, since the window may be gone when the message is built.
        const std::string title = front->windowTitle().toStdString();
        front->menuItem("Close1")->trigger();
        expectTheFrontRowAlone("closing " + title);
    }
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 1);
}
