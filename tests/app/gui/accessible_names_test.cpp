/*
 * Builds the frame with one worksheet, the open dialog and the save-as dialog, then searches the
 * widgets inside each window for focusable controls that have no accessible name, button text or
 * window title. The search returns the offenders as a list and the test compares it with an empty
 * one, so a failure prints the class and object name of each control to fix.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/save_as_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "frame_helpers.h"

namespace {
// Every control the keyboard or a screen reader reaches has a name.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so a window need not
        // be on screen to be checked.
        if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (widget->accessibleName().isEmpty() && !(button && !button->text().isEmpty()) &&
            widget->windowTitle().isEmpty())
            unnamed << QString(widget->metaObject()->className()) + " " + widget->objectName();
    }
    return unnamed;
}
}  // namespace

TEST(AccessibleNames, FrameWorksheetAndFileDialogsNameEveryControl)
{
    TemporaryWorkingDirectory dir;
    {
        ScopedRecordingBoxes boxes;
        MainFrame frame;
        frame.show();
        WorksheetWindow* sheet = newWorksheet();
        EXPECT_EQ(unnamedControls(&frame), QStringList());
        OpenWorksheetDialog* open = OpenWorksheetDialog::create();
        EXPECT_EQ(unnamedControls(open), QStringList());
        SaveAsDialog* saveAs = SaveAsDialog::create(sheet);
        EXPECT_EQ(unnamedControls(saveAs), QStringList());
    }
}
