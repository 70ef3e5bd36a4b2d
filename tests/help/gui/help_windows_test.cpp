/*
 * Opens the help windows and the about box and checks their text, their window flags, how they
 * close and which dialogs their buttons open. The tests act through button clicks and menu items,
 * then look up widgets by object name. Closing a window deletes it only later, through a deferred
 * delete event, so the tests deliver those events before they expect a QPointer to be null. Tests
 * that look for Plot Graph dialogs or use the menus create a MainFrame first, since the dialogs
 * are searched among its children and the menus belong to its windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/plot_graph_dialog.h"
#include "help/gui/about_box.h"
#include "help/gui/help_commands.h"
#include "help/gui/instructions_window.h"
#include "help/gui/usage_window.h"
#include "help/help_texts.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

#include <QAction>

namespace {

// Calls back when any Plot Graph dialog is shown.
class ShowWatcher : public QObject {
public:
    // A filter on the application object sees the events of all widgets before they do, so the
    // callback runs at the moment of showing, not after the click has been handled. Qt drops the
    // filter when the watcher is destroyed.
    explicit ShowWatcher(std::function<void()> onShow) : onShow_(std::move(onShow)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<PlotGraphDialog*>(watched))
            onShow_();
        // False lets the event go on to its receiver; true would swallow it and disturb the window
        // under test.
        return false;
    }

private:
    std::function<void()> onShow_;
};

// Gives null when the window has no memo of that name.
QPlainTextEdit* memoOf(QWidget* window)
{
    return window->findChild<QPlainTextEdit*>("Memo1");
}

// The memo shows the text line by line, blanks included.
void expectMemoLines(const QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    // ASSERT_EQ leaves only this helper, not the calling test. It keeps the loop from running over
    // a memo with a different number of lines.
    ASSERT_EQ(memo->document()->blockCount(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(memo->document()->findBlockByNumber(static_cast<int>(i)).text().toStdString(), lines[i]) << i;
}

}  // namespace

TEST(HelpWindows, ReadMeIsAnEditableTopLevelWindowWithTheUsageRules)
{
    UsageWindow* usage = showUsageRules();
    EXPECT_TRUE(usage->isVisible());
    EXPECT_EQ(usage->windowType(), Qt::Window);
    EXPECT_EQ(usage->parentWidget(), nullptr);
    EXPECT_TRUE(usage->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(usage->windowTitle(), "Important Usage Rules for Quorvel");
    QPlainTextEdit* memo = memoOf(usage);
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->isReadOnly());
    expectMemoLines(memo, usageRulesText());
    ASSERT_EQ(memo->document()->blockCount(), 37);
    // The blanks at the end of this line belong to the text, so the window must not trim them.
    EXPECT_TRUE(memo->document()->findBlockByNumber(26).text().endsWith("puts the       "));

    // Edits last only as long as that instance.
    memo->setPlainText("typed");
    // Each call makes a new window with the full text, even while the edited one is still open.
    UsageWindow* next = showUsageRules();
    EXPECT_NE(next, usage);
    EXPECT_EQ(memoOf(next)->document()->blockCount(), 37);
    usage->close();
    next->close();
}

TEST(HelpWindows, InstructionsArePlainReadOnlyText)
{
    InstructionsWindow* window = showGraphInstructions();
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Instructions For Graphical Inspections");
    QPlainTextEdit* memo = memoOf(window);
    EXPECT_TRUE(memo->isReadOnly());
    expectMemoLines(memo, instructionsText());
    // The ampersand must show as typed, neither taken as markup nor as a shortcut mark.
    EXPECT_TRUE(memo->toPlainText().contains("for real&simulated patterns"));
    EXPECT_EQ(window->findChild<QPushButton*>("Button1")->text(), "Minimize");
    window->close();
}

TEST(HelpWindows, GraphInstructionsButtonsOpenNoDialog)
{
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    frame.show();
    // A QPointer turns null when its object is deleted, so it can be tested after the window is
    // gone, where a plain pointer would dangle.
    QPointer<InstructionsWindow> window = showGraphInstructions();
    QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    QTest::mouseClick(window->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // The click closes the window but only posts its deletion. Without this call the object would
    // still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closed, so deleted";
    // Neither the minimise nor the close button may open a dialog here, unlike in the window for
    // graphical inspections.
    EXPECT_TRUE(frame.findChildren<PlotGraphDialog*>().isEmpty());
}

// The new dialog closes when it loses the activation, so it opens only once
// the instructions window is out of the way, and it stays open and active.
TEST(HelpWindows, GraphicalInspectionButtonsOpenAPlotGraphDialogThatStaysOpen)
{
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    frame.show();
    // The dialog depends on which window is active, so the test sets the activation itself, first
    // to the frame and then to the instructions window.
    QApplication::setActiveWindow(&frame);
    struct Case {
        const char* button;
        bool minimised;
    };
    for (const Case& c : {Case{"Button1", true}, Case{"Button2", false}}) {
        QPointer<InstructionsWindow> window = showGraphicalInspectionInstructions();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        // Whether the window had gone when the dialog showed.
        bool windowGoneAtShow = false;
        // The null test comes first because the window may already be deleted when the dialog
        // shows, and the other two calls would then use a dead object.
        ShowWatcher watcher([&] { windowGoneAtShow = !window || window->isMinimized() || !window->isVisible(); });
        // Compared by difference, since a dialog closed in the first round may still be a child of
        // the frame in the second.
        const auto before = frame.findChildren<PlotGraphDialog*>().size();
        QTest::mouseClick(window->findChild<QPushButton*>(c.button), Qt::LeftButton);
        // Runs the event loop for a while, so that a dialog opened after the click can appear, a
        // wrongly lost activation can close it, and the closed instructions window gets deleted.
        QTest::qWait(100);
        const auto dialogs = frame.findChildren<PlotGraphDialog*>();
        ASSERT_EQ(dialogs.size(), before + 1) << c.button;
        EXPECT_TRUE(windowGoneAtShow) << c.button;
        // Button1 minimises, so the window must survive; Button2 closes, so the pointer must be
        // null.
        EXPECT_EQ(window.isNull(), !c.minimised) << c.button << ": a closed window is deleted";
        if (window) {
            EXPECT_TRUE(window->isMinimized()) << c.button;
            // Qt counts a minimised window as visible, so this tells minimising from hiding.
            EXPECT_TRUE(window->isVisible()) << c.button;
        }
        EXPECT_TRUE(dialogs.back()->isVisible()) << c.button;
        EXPECT_TRUE(dialogs.back()->isActiveWindow()) << c.button;
        dialogs.back()->close();
        if (window)
            window->close();
    }
}

TEST(HelpWindows, EachAboutBoxClosesAlone)
{
    // The call returns while the box is still open, which lets two boxes exist at once. Closing
    // the second must leave the first untouched.
    QPointer<AboutBox> first = showAboutBox();
    QPointer<AboutBox> second = showAboutBox();
    EXPECT_EQ(first->windowTitle(), "About");
    EXPECT_EQ(first->findChild<QLabel*>("ProductName")->text(), "Quorvel ");
    EXPECT_EQ(first->findChild<QLabel*>("Author2")->text(), "the Quorvel developers");
    QTest::mouseClick(second->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    QTest::mouseClick(first->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(HelpWindows, EveryHelpWindowThatClosesIsDeleted)
{
    // Windows closed by earlier tests may still wait for deletion. They are removed first, or they
    // would be counted in before and be missing from the last count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto before = QApplication::topLevelWidgets().size();
    // Held as QPointer<QWidget>, so the four different window types share one list and each entry
    // turns null on deletion.
    const std::vector<QPointer<QWidget>> windows = {showUsageRules(), showGraphInstructions(),
                                                    showGraphicalInspectionInstructions(), showAboutBox()};
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before + 4);
    for (const QPointer<QWidget>& window : windows)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows)
        EXPECT_TRUE(window.isNull());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(HelpWindows, HelpItemsAreEnabledInEveryWindowAndOpenTheirWindows)
{
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    frame.show();
    WorksheetWindow* sheet = newWorksheet();
    // Each pair holds the name of a menu item and the object name of the window that it must open.
    const std::pair<const char*, const char*> items[] = {{"ReadMe1", "Usage"},
                                                         {"About1", "AboutBox"},
                                                         {"GraphicalInspection1", "Information"},
                                                         {"Instructions1", "Information1"},
                                                         {"PlotGraph1", "GraphD"}};
    // A worksheet, the results sheet and three kinds of graph: each carries its own menu, so the
    // items are looked up in each one.
    const MdiChild* children[] = {sheet, &resultsSheet(), createGRGraph(), createACGraph(),
                                  createRegressionGraph("x")};
    for (const MdiChild* child : children) {
        for (const auto& [component, window] : items) {
            QAction* item = child->menuItem(component);
            ASSERT_NE(item, nullptr) << component;
            EXPECT_TRUE(item->isEnabled()) << component;
            // Counts the visible top-level windows of that name. Windows from earlier rounds stay
            // open, so the check asks for one more than before and not for exactly one.
            const auto shown = [name = QString(window)] {
                int count = 0;
                for (QWidget* widget : QApplication::topLevelWidgets())
                    count += widget->objectName() == name && widget->isVisible();
                return count;
            };
            const int before = shown();
            item->trigger();
            EXPECT_EQ(shown(), before + 1) << component << " in " << child->objectName().toStdString();
        }
    }
    // Closes everything the loop opened so that later tests do not meet it. The frame is left out
    // because it is a local object that ends with the test.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &frame)
            widget->close();
}
