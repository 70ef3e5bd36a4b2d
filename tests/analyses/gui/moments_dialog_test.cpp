/*
 * Tests the Moments dialog from menu command to report text, with the series 1, 2, 4 in column B
 * as the standard input. Each test opens the dialog through a window's menu item, moves entries
 * with the ">>" button, presses OK and compares the lines on the results sheet or the recorded
 * message boxes. Layout, independence of several open dialogs, numeric overflow and locale are
 * covered as well. The expected block kOneTwoFour is shared, and the overflow test reuses its
 * first lines.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <clocale>
#include <string>

#include "analyses/gui/moments_dialog.h"
#include "app/gui/child_kinds.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"
#include "../../app/gui/frame_helpers.h"
#include "../../worksheet/fill_column.h"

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

struct MomentsThroughTheFrame : FrameWithSheet {
    void SetUp() override
    {
        FrameWithSheet::SetUp();
        GridStore& grid = sheet->grid();
        // Row 1 holds the name and the data start in row 2, which gives the key y.W1.B.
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
        // Each command adds another Form5 to the frame, so the last match is the dialog just
        // opened.
        auto dialogs = frame.findChildren<MomentsDialog*>("Form5");
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Fills a named column of the worksheet from grid row 2 down.
    void setColumn(std::size_t column, const std::string& name, const Lines& values)
    {
        fillColumn(sheet->grid(), column, name, values);
    }
    // Moves a single entry per call, so a test fixes the order of the moves by the order of its
    // calls.
    static void choose(MomentsDialog& d, const QString& key)
    {
        auto found = d.availableList()->findItems(key, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << key.toStdString();
        found[0]->setSelected(true);
        QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }
    // Returns the whole report since the sheet was made, so output of several runs in one test
    // accumulates. The sheet must already hold its first line.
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
    // A new dialog starts with the first two moments ticked; later tests rely on this when they
    // expect two moment lines without touching a box.
    const bool design[4] = {true, true, false, false};
    const char* captions[4] = {"&1st Moment", "&2nd Moment", "&3rd Moment", "&4th Moment"};
    for (int order = 1; order <= 4; ++order) {
        EXPECT_EQ(d->momentBox(order)->isChecked(), design[order - 1]);
        EXPECT_EQ(d->momentBox(order)->text(), captions[order - 1]);
    }
    // Only the filled column is offered; the empty column A makes no entry.
    ASSERT_EQ(d->availableList()->count(), 1);
    EXPECT_EQ(d->availableList()->item(0)->text(), "y.W1.B");
}

TEST_F(MomentsThroughTheFrame, AllFourMomentsOfOneTwoFourFromTheWorksheetMenu)
{
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    // The clicks toggle, so only boxes 3 and 4 are pressed; clicking the first two would switch
    // them off.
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
    // OK is enabled even with nothing selected, so the click does reach the dialog, which must
    // neither write nor close.
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    EXPECT_TRUE(reported().empty());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(MomentsThroughTheFrame, EveryCommandMakesANewDialog)
{
    MomentsDialog* first = openFromMenu(*sheet);
    MomentsDialog* second = openFromMenu(resultsSheet());
    ASSERT_NE(first, nullptr);
    // Had the second command reused the dialog, the last match would be the same pointer.
    EXPECT_NE(first, second);
}

TEST_F(MomentsThroughTheFrame, EnabledInEveryWindowAndOpensFromAGraphWindow)
{
    GraphWindow* graph = openGraphWindow(GraphKind::AutoCorrelation);
    // The element type is spelled out because the three pointers have different static types and
    // no common one would be deduced.
    for (MdiChild* window : std::initializer_list<MdiChild*>{sheet, &resultsSheet(), graph})
        EXPECT_TRUE(window->menuItem("Moments1")->isEnabled());
    MomentsDialog* d = openFromMenu(*graph);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(MomentsThroughTheFrame, LayoutCentredAndEveryControlNamedForAccessibility)
{
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    struct Place {
        const char* name;
        QRect rect;
    };
    // Boxes in a column under Available, OK and Cancel under Selected.
    for (const Place& p : {Place{"ListBox1", {25, 35, 116, 116}}, Place{"ListBox2", {250, 35, 116, 116}},
                           Place{"Button1", {160, 65, 71, 26}}, Place{"Button2", {160, 105, 71, 26}}}) {
        QWidget* w = d->findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        // Positions are given in design units and pass through designPlace(), so the check holds
        // at other scalings too.
        EXPECT_EQ(w->geometry(), d->designPlace(p.rect)) << p.name;
    }
    for (int order = 1; order <= 4; ++order) {
        const QRect box = d->momentBox(order)->geometry();
        // The boxes share the design left edge, 25, of the Available list; vertically only their
        // order is fixed, each below the one before.
        EXPECT_EQ(box.left(), scaledLength(25));
        EXPECT_GT(box.top(), d->availableList()->geometry().bottom());
        if (order > 1) {
            EXPECT_GT(box.top(), d->momentBox(order - 1)->geometry().bottom());
        }
    }
    for (QWidget* button : {static_cast<QWidget*>(d->okButton()), static_cast<QWidget*>(d->cancelButton())}) {
        EXPECT_EQ(button->size(), scaledSize(QSize(79, 26)));
        EXPECT_GT(button->y(), d->selectedList()->geometry().bottom());
        EXPECT_GE(button->x(), d->selectedList()->x());
    }
    EXPECT_LT(d->okButton()->y(), d->cancelButton()->y());
    EXPECT_EQ(d->minimumSize(), d->maximumSize());  // fixed border
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ASSERT_NE(d->screen(), nullptr);
    // The Manhattan length adds the horizontal and vertical offsets, so together they may be at
    // most 8 pixels off centre.
    EXPECT_LE((d->geometry().center() - d->screen()->availableGeometry().center()).manhattanLength(), 8);
    for (QWidget* w : d->findChildren<QWidget*>()) {
        // Only widgets that can take the focus need a name; labels and similar ones are passed
        // over.
        if (w->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    // The accessible name lacks the "&" that marks the shortcut letter in the caption.
    EXPECT_EQ(d->momentBox(3)->accessibleName(), "3rd Moment");
}

// Each command's dialog works on its own lists and boxes and closes itself,
// whichever instance was made last.
TEST_F(MomentsThroughTheFrame, OkOfAnOlderDialogReportsItsOwnChoiceAndClosesOnlyItself)
{
    setColumn(1, "x", {"10"});
    MomentsDialog* older = openFromMenu(*sheet);
    MomentsDialog* newer = openFromMenu(resultsSheet());
    ASSERT_TRUE(older && newer && older != newer);
    // Shows the older dialog again in case it was hidden when the newer one took the activation.
    older->show();
    choose(*older, "y.W1.B");
    // Unticks the second moment in the older dialog only. The report must then stop after the
    // first moment, while the newer dialog's box stays ticked.
    QTest::mouseClick(older->momentBox(2), Qt::LeftButton);
    choose(*newer, "x.W1.A");
    QTest::mouseClick(older->okButton(), Qt::LeftButton);
    EXPECT_EQ(reported(), (Lines{" ", "Moment Calculations", " ", "Data Label:\ty", "Location:\t\tWorkSheet 1 Column:B",
                                 " ", "# Of Data Points: \t3", "1st Moment: \t2.3333333", " "}));
    EXPECT_FALSE(older->isVisible());
    EXPECT_TRUE(newer->isVisible());
    EXPECT_EQ(newer->selectedList()->count(), 1);
    EXPECT_TRUE(newer->momentBox(2)->isChecked());
}

// An overflow abandons OK in the platform error box; the blocks and lines
// appended before it stay, and nothing after it is written.
TEST_F(MomentsThroughTheFrame, OverflowEndsInThePlatformBoxAndKeepsWhatWasAppended)
{
    // The mean, 2e200, still fits in a double, but the squared deviation of 1e200 would be 1e400,
    // above the limit of about 1.8e308. So the first moment is written and the second one
    // overflows.
    setColumn(3, "big", {"1e200", "3e200"});
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    choose(*d, "big.W1.C");
    choose(*d, "y.W1.B");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    // The first nine lines run up to the second moment, as boxes 3 and 4 are off; the blank line
    // then closes the block. The y block comes first although "big" was chosen first.
    Lines expected(kOneTwoFour.begin(), kOneTwoFour.begin() + 9);
    expected.push_back(" ");
    // This block has no closing blank line, because the overflow struck before it was written.
    for (const char* line : {" ", "Moment Calculations", " ", "Data Label:\tbig", "Location:\t\tWorkSheet 1 Column:C",
                             " ", "# Of Data Points: \t2", "1st Moment: \t2E200"})
        expected.push_back(line);
    EXPECT_EQ(reported(), expected);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(boxes.shown[0].text, "Floating point overflow");
    EXPECT_EQ(frame.activeChild(), &resultsSheet());
    // The abandoned run must not leave an override cursor on the application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With Qt and the C library in a decimal-comma locale the report still
// writes ".", "." data are read and a comma text stops at the column check.
TEST_F(MomentsThroughTheFrame, CommaLocaleChangesNoNumberText)
{
    // Copied into a string because setlocale returns a pointer to storage that a later call may
    // overwrite.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // A failed call returns null and leaves the locale as it was, so the skip has nothing to
    // restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    // A default-constructed QLocale takes the current default, which is what has to be put back
    // later.
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    setColumn(1, "h", {"0.5", "1.75"});
    setColumn(3, "comma", {"1,5"});
    MomentsDialog* d = openFromMenu(*sheet);
    ASSERT_NE(d, nullptr);
    choose(*d, "h.W1.A");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    // Taken before the second run, so that the two lengths can show whether the comma text added
    // any line.
    const Lines first = reported();
    MomentsDialog* second = openFromMenu(*sheet);
    choose(*second, "comma.W1.C");
    QTest::mouseClick(second->okButton(), Qt::LeftButton);
    const Lines afterComma = reported();
    // Both locales are restored before the checks below, since a failing ASSERT there returns at
    // once and would leave them set for later tests.
    QLocale::setDefault(savedQt);
    std::setlocale(LC_ALL, savedC.c_str());

    // Nine lines up to the second moment and one closing blank. For 0.5 and 1.75 the mean is 1.125
    // and both deviations are 0.625 in size, so the second moment is 0.390625.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[7], "1st Moment: \t1.1250000");
    EXPECT_EQ(first[8], "2nd Moment: \t0.3906250");
    EXPECT_EQ(afterComma.size(), first.size());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "1,5 in WorkSheet 1 Column C is not a valid float value");
    EXPECT_TRUE(second->isVisible());
}

TEST_F(MomentsThroughTheFrame, EnabledInTheStepperToo)
{
    // A plain MdiChild with the stepper's kind is enough here, as the menu item is what counts; no
    // multistep run is started.
    auto* stepper = new MdiChild(stepperKind());
    frame.addChild(stepper);
    ASSERT_NE(stepper->menuItem("Moments1"), nullptr);
    EXPECT_TRUE(stepper->menuItem("Moments1")->isEnabled());
    MomentsDialog* d = openFromMenu(*stepper);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
}
