/*
 * Opens the dialog of each analysis command twice over one worksheet and checks that the second is
 * a fresh, visible window with its variant's caption and named controls. The loop runs over
 * analysisCommandHandlers(), so a handler added there is covered with no change here. At the end
 * an unknown handler name must give a null pointer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "common/gui/spin_button.h"
#include "common/message_boxes.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
bool reachable(QWidget* w)
{
    // Labels and plain container widgets match none of these casts, so they may go without an
    // accessible name.
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<SpinButton*>(w);
}
}  // namespace

// Every analysis command makes a new visible dialog of its variant, and every
// control a user reaches in it has an accessible name.
TEST(AnalysisCommands, EachMakesANewDialogWhoseControlsAllHaveAccessibleNames)
{
    // Declared before the frame, so it is destroyed after it and stays in place while the frame is
    // torn down.
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    frame.show();
    WorksheetWindow* sheet = newWorksheet();
    sheet->grid().setCell(1, 1, "x");
    sheet->grid().setCell(1, 2, "1");
    QApplication::processEvents();
    for (const std::string& handler : analysisCommandHandlers()) {
        SCOPED_TRACE(handler);
        AnalysisDialog* first = openAnalysisDialog(handler.c_str());
        AnalysisDialog* second = openAnalysisDialog(handler.c_str());
        QApplication::processEvents();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(second->windowTitle().toStdString(), second->variant().caption);
        for (QWidget* w : second->findChildren<QWidget*>()) {
            if (reachable(w)) {
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className() << " "
                                                            << w->objectName().toStdString();
            }
        }
        first->closeDialog();
        second->closeDialog();
    }
    EXPECT_EQ(openAnalysisDialog("NoSuch1Click"), nullptr);
}
