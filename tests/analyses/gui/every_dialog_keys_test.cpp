/*
 * Runs the same two keyboard and activation checks over each dialog that the command table can
 * open, plus one dialog that has no command. The fixture fills worksheet 1 with two numeric series
 * and one holding a text cell, so the tests can provoke either a normal run or a data error.
 * Dialogs are made through open(), brought to the front with activate(), and then driven by real
 * key and mouse events. The fixture's recording boxes collect messages in boxes.shown. The second
 * test swaps them for real Qt boxes around the OK click and must put them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/percent_error_in_moments_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "common/gui/qt_message_boxes.h"
#include "common/message_boxes.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {
// Asks the window system for activation and also sets Qt's own active window, then drains the
// event queue twice so that work posted by the first pass is handled too.
void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Focus has to be settled before the key is sent, because the tests check what Enter does for the
// widget that holds the focus.
void pressEnterOn(QWidget* focus)
{
    focus->setFocus();
    QApplication::processEvents();
    QTest::keyClick(focus, Qt::Key_Return);
    QApplication::processEvents();
}

// Two series the analyses accept and one whose text no number reads.
struct EveryDialog : FrameWithSheet {
    void SetUp() override
    {
        FrameWithSheet::SetUp();
        GridStore& grid = sheet->grid();
        const char* names[] = {"a", "b", "bad"};
        for (std::size_t c = 1; c <= 3; ++c) {
            grid.setCell(c, 1, names[c - 1]);
            // Writes 40 values in rows 2 to 41, as (row * (c + 3)) % 11; row 2 gives 8, 10 and 1
            // for columns 1, 2 and 3. Row 20 of column 3 gets "abc" instead, well inside the data.
            for (std::size_t row = 2; row <= 41; ++row)
                grid.setCell(c, row, c == 3 && row == 20 ? "abc" : std::to_string((row * (c + 3)) % 11));
        }
        sheet->gridChanged();
    }
    // Every command's dialog, and last the multistep test's percent error in
    // moments, which has no command ("").
    static std::vector<std::string> dialogs()
    {
        std::vector<std::string> handlers = analysisCommandHandlers();
        handlers.push_back("");
        return handlers;
    }
    // The empty handler stands for the dialog without a command, so it must be tested before the
    // name reaches openAnalysisDialog.
    static AnalysisDialog* open(const std::string& handler)
    {
        return handler.empty() ? createPercentErrorInMomentsDialog() : openAnalysisDialog(handler.c_str());
    }
};
}  // namespace

// In every analysis dialog Enter on a focused ">>", "<<" or Cancel clicks
// it; in a field it clicks OK.
TEST_F(EveryDialog, EnterClicksTheFocusedPushButton)
{
    for (const std::string& handler : dialogs()) {
        SCOPED_TRACE(handler);
        AnalysisDialog* d = open(handler);
        ASSERT_NE(d, nullptr);
        activate(d);
        d->availableList()->setCurrentRow(0);
        d->availableList()->item(0)->setSelected(true);
        pressEnterOn(d->findChild<QPushButton*>("Button1"));
        // Fatal on purpose: the next line dereferences item(0), which is null in an empty list.
        ASSERT_EQ(d->selectedList()->count(), 1);
        d->selectedList()->item(0)->setSelected(true);
        pressEnterOn(d->findChild<QPushButton*>("Button2"));
        EXPECT_EQ(d->selectedList()->count(), 0) << "\"<<\" moved the entry back";
        // Had Enter reached OK instead of the focused button, the dialog would have shown a box or
        // closed; this line and the next rule out both.
        EXPECT_TRUE(boxes.shown.empty()) << "and OK did not run";
        EXPECT_TRUE(d->isVisible());
        pressEnterOn(d->cancelButton());
        EXPECT_FALSE(d->isVisible());

        // Enter in a field is OK's: the dialog runs, and closes or says why not.
        AnalysisDialog* again = open(handler);
        activate(again);
        // Keys read name.W<worksheet>.<column letter>, so grid column 1 named "a" is "a.W1.A".
        // Variants other than Two are given a single entry.
        again->prefill(again->variant().entries == PickerEntries::Two ? std::vector<std::string>{"a.W1.A", "b.W1.B"}
                                                                      : std::vector<std::string>{"a.W1.A"});
        const QList<QLineEdit*> fields = again->findChildren<QLineEdit*>();
        // Dialogs without an edit field have nothing to press Enter in and skip this part.
        if (!fields.isEmpty()) {
            pressEnterOn(fields.front());
            EXPECT_TRUE(!again->isVisible() || !boxes.shown.empty()) << "OK did not run";
        }
        // The dialog may still be open after an error, and its recorded boxes would fail the empty
        // check of the next handler, so both are cleared here.
        again->closeDialog();
        boxes.shown.clear();
    }
}

// After its own error box every closing dialog is active again and still
// closes when another window takes the activation.
TEST_F(EveryDialog, AfterItsErrorBoxActiveAgainAndClosesOnDeactivation)
{
    QtMessageBoxes real;
    for (const std::string& handler : dialogs()) {
        SCOPED_TRACE(handler);
        AnalysisDialog* d = open(handler);
        ASSERT_NE(d, nullptr);
        if (!d->variant().closesOnDeactivation) {
            d->closeDialog();
            continue;
        }
        activate(d);
        // The "bad" series is always among the entries, so OK meets the text in row 20 and has to
        // report it.
        d->prefill(d->variant().entries == PickerEntries::One ? std::vector<std::string>{"bad.W1.C"}
                                                               : std::vector<std::string>{"a.W1.A", "bad.W1.C"});
        setMessageBoxes(&real);
        int answered = 0;
        // Must be queued before the click: the modal box runs its own event loop inside
        // mouseClick, and the timer fires there to accept it. The count proves that a box really
        // appeared.
        QTimer::singleShot(50, [&answered] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++answered;
                box->accept();
            }
        });
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
        // Restores the fixture's recorder before the checks and before "real" goes out of scope.
        setMessageBoxes(&boxes);
        EXPECT_EQ(answered, 1);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), d);
        // Moves the activation to the main frame, which is the deactivation that must close the
        // dialog.
        activate(&frame);
        EXPECT_FALSE(d->isVisible());
    }
}
