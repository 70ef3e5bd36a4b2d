/*
 * Drives modal message boxes without a user. An answer is armed before the box opens; once the box
 * runs its own event loop, the armed timer reads the box and clicks a button, which lets the
 * blocked call return its result to the test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "common/gui/command_guard.h"
#include "common/gui/qt_message_boxes.h"

namespace {
// Answers the box that opens next with the button and notes what it showed.
struct Answer {
    explicit Answer(QMessageBox::StandardButton button) : button(button) {}
    QMessageBox::StandardButton button;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::CursorShape cursor = Qt::BitmapCursor;

    void arm()
    {
        // The zero timer waits for an event loop to run, so it finds the box already open. It
        // captures this object, which therefore has to outlive the box.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            format = box->textFormat();
            if (const QCursor* shown = QApplication::overrideCursor())
                cursor = shown->shape();
            // The click closes the box, so whatever the test wants to know is read before it.
            box->button(button)->click();
        });
    }
};
}  // namespace

TEST(QtMessageBoxes, ShowPlainTextUnderAnArrowInsideABusyCommand)
{
    QtMessageBoxes boxes;
    Answer answer(QMessageBox::Ok);
    answer.arm();
    runCommand([&] { boxes.error("<b>File x Not Found</b>"); });
    EXPECT_EQ(answer.text, "<b>File x Not Found</b>");
    EXPECT_EQ(answer.format, Qt::PlainText);
    EXPECT_EQ(answer.cursor, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor went with the command";
}

TEST(QtMessageBoxes, QuestionsGiveTheirAnswers)
{
    QtMessageBoxes boxes;
    for (bool yes : {true, false}) {
        Answer confirm(yes ? QMessageBox::Yes : QMessageBox::No);
        confirm.arm();
        EXPECT_EQ(boxes.confirm("Do you really want to exit the program?"), yes);
        Answer warn(yes ? QMessageBox::Yes : QMessageBox::No);
        warn.arm();
        EXPECT_EQ(boxes.warn("File a.txt Exists, Overwrite?"), yes);
        EXPECT_EQ(warn.text, "File a.txt Exists, Overwrite?");
    }
}
