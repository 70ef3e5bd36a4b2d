/*
 * Tests the results sheet inside a shown main frame: appending report lines, clearing, the
 * clipboard commands, the date and time button, and minimising on close. Text gets in through
 * appendLine, menu items or simulated typing, and is read back both from the memo and from the
 * sheet's list of lines, which must agree. Many tests clear the sheet first, because a new one
 * starts with an empty line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QMdiArea>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "results/gui/results_sheet.h"

#include "../../app/gui/frame_helpers.h"

namespace {
// The ShownFrame base is constructed before the members, so the frame already exists when
// resultsSheet() is called.
struct Sheet : ShownFrame {
    ResultsSheet& sheet = resultsSheet();
    QPlainTextEdit* memo = sheet.memo();
    // The anchor goes to from and the caret ends at to; equal positions only place the caret and
    // select nothing.
    void select(int from, int to)
    {
        QTextCursor cursor(memo->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    }
};
}  // namespace

TEST_F(Sheet, TheFirstReportFollowsTheEmptyStartLine)
{
    EXPECT_EQ(memo->objectName(), "Memo1");
    sheet.appendLine(" ");
    sheet.appendLine("Moments");
    EXPECT_EQ(memo->toPlainText(), "\n \nMoments");
    EXPECT_EQ(sheet.lines().lines(), (std::vector<std::string>{"", " ", "Moments"}));
}

TEST_F(Sheet, TheNewestReportLineScrollsIntoSightCaretStaying)
{
    sheet.clear();
    sheet.appendLine("line 0");
    // The caret is put at the very start, so a view that merely follows the caret would stay at
    // the top.
    select(0, 0);
    for (int i = 1; i < 200; ++i)
        sheet.appendLine("line " + std::to_string(i));
    QApplication::processEvents();
    // Asks which line lies 4 pixels above the lower edge of the view. The range 190 to 199 leaves
    // room for font size and a partly shown line.
    const int bottom = memo->cursorForPosition(QPoint(2, memo->viewport()->height() - 4)).blockNumber();
    EXPECT_GE(bottom, 190);
    EXPECT_LE(bottom, 199);
    EXPECT_EQ(memo->textCursor().position(), 0);
}

TEST_F(Sheet, ClearLeavesNoLineThroughTheMenu)
{
    sheet.appendLine("old");
    sheet.menuItem("Clear")->trigger();
    // No line at all, not one empty line; that is why "first" then stands alone without a line
    // feed before it.
    EXPECT_TRUE(sheet.lines().lines().empty());
    sheet.appendLine("first");
    EXPECT_EQ(memo->toPlainText(), "first");
}

TEST_F(Sheet, AppendsGoAfterTheLastLineWhateverTheCaret)
{
    sheet.clear();
    sheet.appendLine("one");
    sheet.appendLine("two");
    // Selects the "n" of "one", so the typed X replaces it and leaves the caret at 2. The append
    // must neither use nor move that caret.
    select(1, 2);
    memo->insertPlainText("X");  // the user types into the first line
    sheet.appendLine("three");
    EXPECT_EQ(memo->toPlainText(), "oXe\ntwo\nthree");
    EXPECT_EQ(memo->textCursor().position(), 2);
}

TEST_F(Sheet, TwoDateAndTimeCommandsGiveTwoPairsOfLines)
{
    sheet.clear();
    frame.speedButton("SpeedButton15")->click();
    frame.speedButton("SpeedButton15")->click();
    const auto& lines = sheet.lines().lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[2], " ");
    // rfind with position 0 can match only at the start, so this tests the prefix. Date and time
    // themselves vary and are not compared.
    EXPECT_EQ(lines[1].rfind("Date:\t", 0), 0u);
    EXPECT_NE(lines[1].find("\t\tTime:\t"), std::string::npos);
}

TEST(DateAndTime, TheTimeHasSecondsInTheLocalesFormatAndNoTimeZone)
{
    struct Case {
        const char* locale;
        const char* text;
    };
    // The same time, 13:05:09, in each locale: 12-hour with PM in American English, 24-hour in the
    // others, with dots in Finnish.
    const Case cases[] = {
        {"en_US", "1:05:09 PM"},
        {"de_DE", "13:05:09"},
        {"C", "13:05:09"},
        {"fi_FI", "13.05.09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeWithSeconds(QLocale(QString::fromLatin1(c.locale)), QTime(13, 5, 9)).toStdString(),
                  c.text)
            << c.locale;
}

TEST_F(Sheet, TextCommandsUseTheSystemClipboard)
{
    sheet.clear();
    sheet.appendLine("alpha beta");
    QClipboard* clipboard = QApplication::clipboard();
    // Copy takes "alpha", then cut takes " beta" and leaves the caret behind "alpha". Two pastes
    // give "alpha beta beta", and deleting the first six characters leaves "beta beta".
    select(0, 5);
    sheet.menuItem("Copy1")->trigger();
    EXPECT_EQ(clipboard->text(), "alpha");
    select(5, 10);
    sheet.menuItem("Cut1")->trigger();
    EXPECT_EQ(clipboard->text(), " beta");
    EXPECT_EQ(memo->toPlainText(), "alpha");
    sheet.menuItem("Paste1")->trigger();
    sheet.menuItem("PasteSpecial1")->trigger();
    EXPECT_EQ(memo->toPlainText(), "alpha beta beta");
    select(0, 6);
    sheet.menuItem("Delete1")->trigger();
    EXPECT_EQ(memo->toPlainText(), "beta beta");
    // Delete must not touch the clipboard, which still holds the cut text.
    EXPECT_EQ(clipboard->text(), " beta");
    EXPECT_EQ(sheet.lines().lines(), std::vector<std::string>{"beta beta"});
}

TEST_F(Sheet, CommandsWithoutSelectionOrClipboardTextDoNothing)
{
    sheet.clear();
    sheet.appendLine("text");
    QApplication::clipboard()->clear();
    select(2, 2);
    sheet.cut();
    sheet.deleteSelection();
    sheet.paste();
    EXPECT_EQ(memo->toPlainText(), "text");
}

TEST_F(Sheet, ClosingMinimisesAndBringingToFrontRestoresAndActivates)
{
    // A second child window takes the activation, so bringing the sheet to the front has something
    // to change.
    newWorksheet();
    sheet.subWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(sheet.subWindow()->isMinimized());
    // Closing keeps the subwindow in the area, so both are still listed.
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    sheet.bringToFront();
    EXPECT_FALSE(sheet.subWindow()->isMinimized());
    EXPECT_EQ(frame.activeChild(), &sheet);
    // The visible tool panel follows the active child: the sheet's panel replaces that of the
    // worksheet.
    EXPECT_FALSE(frame.panel("MBTools")->isHidden());
    EXPECT_TRUE(frame.panel("WSTools")->isHidden());
}
