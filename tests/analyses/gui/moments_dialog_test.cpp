#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "analyses/gui/moments_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
using Lines = std::vector<std::string>;

const Lines kOneTwoFour{" ",
                        "Moment Calculations",
                        " ",
                        "Data Label:\ty",
                        "Location:\t\tWorkSheet 1 Column:B",
                        " ",
                        "# Of Data Points: \t3",
                        "1st Moment: \t2.3333333",
                        "2nd Moment: \t1.5555556",
                        "3rd Moment: \t0.7407407",
                        "4th Moment: \t3.6296296",
                        " "};

struct MomentsThroughTheFrame : ::testing::Test {
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    WorksheetWindow* sheet = nullptr;
    void SetUp() override
    {
        frame.show();
        sheet = newWorksheet();
        GridStore& grid = sheet->grid();
        grid.setCell(2, 1, "y");
        grid.setCell(2, 2, "1");
        grid.setCell(2, 3, "2");
        grid.setCell(2, 4, "4");
        QApplication::processEvents();
    }
    MomentsDialog* openFromMenu(MdiChild& window)
    {
        window.menuItem("Moments1")->trigger();
        QApplication::processEvents();
        auto dialogs = frame.findChildren<MomentsDialog*>("Form5");
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    Lines reported() const
    {
        const Lines& all = resultsSheet().lines().lines();
        return {all.begin() + 1, all.end()};  // after the empty line a new sheet starts with
    }
};
}  // namespace

TEST_F(MomentsThroughTheFrame, DialogAtDesignState)
{
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Moments");
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->okButton()->isEnabled());
    const bool design[4] = {true, true, false, false};
    const char* captions[4] = {"&1st Moment", "&2nd Moment", "&3rd Moment", "&4th Moment"};
    for (int order = 1; order <= 4; ++order) {
        EXPECT_EQ(d->momentBox(order)->isChecked(), design[order - 1]);
        EXPECT_EQ(d->momentBox(order)->text(), captions[order - 1]);
    }
    ASSERT_EQ(d->availableList()->count(), 1);
    EXPECT_EQ(d->availableList()->item(0)->text(), "y.W1.B");
}

TEST_F(MomentsThroughTheFrame, AllFourMomentsOfOneTwoFourFromTheWorksheetMenu)
{
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    for (int order = 3; order <= 4; ++order)
        QTest::mouseClick(d->momentBox(order), Qt::LeftButton);
    d->availableList()->item(0)->setSelected(true);
    QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_EQ(reported(), kOneTwoFour);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MomentsThroughTheFrame, EmptySelectionDoesNothingAndStaysOpen)
{
    MomentsDialog* d = openFromMenu(resultsSheet());
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_TRUE(reported().empty());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(MomentsThroughTheFrame, EveryCommandMakesANewDialog)
{
    MomentsDialog* first = openFromMenu(*sheet);
    MomentsDialog* second = openFromMenu(resultsSheet());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(MomentsThroughTheFrame, EnabledInEveryWindowAndOpensFromAGraphWindow)
{
    GraphWindow* graph = openGraphWindow(GraphKind::AutoCorrelation);
    for (MdiChild* window : std::initializer_list<MdiChild*>{sheet, &resultsSheet(), graph})
        EXPECT_TRUE(window->menuItem("Moments1")->isEnabled());
    MomentsDialog* d = openFromMenu(*graph);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
}
