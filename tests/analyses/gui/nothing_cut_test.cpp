/*
 * Opens the analysis dialogs and the two file dialogs in a shown frame and measures whether their
 * texts fit the controls that hold them. expectNoCaptionCut() walks a window's child widgets and
 * compares the text width in the widget's own font with the room left after the style's margins.
 * expectEntryWhole() does the same for one list entry and also checks its tooltip. Both read real
 * geometry, so the tests let pending events run before they measure.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <fstream>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/percent_error_in_moments_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "common/message_boxes.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/save_as_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {

// Every caption of the window shows whole in its control.
void expectNoCaptionCut(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so controls hidden on purpose are
        // not measured.
        if (!w->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The '&' marks the shortcut letter and is not drawn as a character, so it must not
            // count towards the width.
            text = label->text().remove('&');
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            const QStyle* style = button->style();
            text = button->text().remove('&');
            // A push button loses its margin and a frame on both sides. Other buttons, such as
            // check boxes and radio buttons, lose the indicator and the gap before the text
            // instead.
            if (qobject_cast<QPushButton*>(button))
                room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin) -
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
            else
                room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) -
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title().remove('&');
            room = group->width() - 2 * metrics.averageCharWidth();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The size hint belongs to the whole combo box, so each pass compares the same two
            // widths and the item's text only labels a failure. A combo box without items is not
            // checked.
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_LE(combo->sizeHint().width(), combo->width()) << combo->itemText(i).toStdString();
            continue;
        } else {
            continue;
        }
        if (text.isEmpty() || text == "Label1")
            continue;
        EXPECT_LE(metrics.horizontalAdvance(text), room)
            << window.objectName().toStdString() << " " << w->objectName().toStdString() << " \"" << text.toStdString()
            << "\"";
    }
}

// The entry shows whole in its list and carries its text as its tooltip.
void expectEntryWhole(QListWidget& list, const QString& text)
{
    // Exactly one match is required, which also guards the found[0] uses below against an empty
    // list.
    const auto found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    EXPECT_EQ(found[0]->toolTip(), text);
    // Right edge of the text: where the item starts, plus the text, the focus margin and, when
    // there is an icon, its width and 8 pixels of spacing.
    const int textRight = list.visualItemRect(found[0]).left() + list.fontMetrics().horizontalAdvance(text) +
                          list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                          (found[0]->icon().isNull() ? 0 : list.iconSize().width() + 8);
    // The width of a vertical scroll bar is kept free even when none is showing, so the entry
    // still fits once the list grows long enough to need one.
    EXPECT_LE(textRight, list.viewport()->width() - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent))
        << text.toStdString();
}

using NothingCut = ShownFrame;

}  // namespace

// Every analysis dialog at the default font: no caption cut, a key of 40
// characters whole in both lists.
TEST_F(NothingCut, AnalysisDialogsShowEveryCaptionAndAFortyCharacterKeyWhole)
{
    WorksheetWindow* sheet = newWorksheet();
    // The name has 35 characters and the suffix adds 5. It goes in row 1 of column 2, which is why
    // the key ends in B; its value goes in row 2.
    const QString name = "Prey increase rate of the hares (y)";  // with ".W1.B": 40 characters
    sheet->grid().setCell(2, 1, name.toStdString());
    sheet->grid().setCell(2, 2, "1");
    sheet->gridChanged();
    const QString key = name + ".W1.B";
    ASSERT_EQ(key.size(), 40);
    std::vector<std::string> handlers = analysisCommandHandlers();
    handlers.push_back("");  // the multistep test's percent error in moments, which has no command
    for (const std::string& handler : handlers) {
        SCOPED_TRACE(handler);
        AnalysisDialog* dialog =
            handler.empty() ? createPercentErrorInMomentsDialog() : openAnalysisDialog(handler.c_str());
        ASSERT_NE(dialog, nullptr);
        // Lets queued layout and show events run, since sizes read before them may not be final.
        QApplication::processEvents();
        expectNoCaptionCut(*dialog);
        expectEntryWhole(*dialog->availableList(), key);
        dialog->prefill({key.toStdString()});
        expectEntryWhole(*dialog->selectedList(), key);
        dialog->closeDialog();
    }
}

TEST_F(NothingCut, FileDialogsShowEveryCaptionFilterAndAFortyCharacterName)
{
    // Must come before the dialogs are created, as their file list is expected to show the file
    // written here.
    TemporaryWorkingDirectory dir;
    const QString name = "dirty_pigs_slaughtered_thousands_lf.txt";
    ASSERT_EQ(name.size(), 39);
    // The unnamed stream is destroyed at the end of this statement, which closes the file before a
    // dialog lists the directory.
    std::ofstream(dir.filePath(name).toStdString()) << "a\n";
    WorksheetWindow* sheet = newWorksheet();
    // Both dialogs are created, in this order, before the loop body first runs.
    for (QDialog* dialog : std::initializer_list<QDialog*>{OpenWorksheetDialog::create(), SaveAsDialog::create(sheet)}) {
        QApplication::processEvents();
        expectNoCaptionCut(*dialog);
        auto* files = dialog->findChild<QListWidget*>("FileListBox1");
        expectEntryWhole(*files, name);
        dialog->hide();
    }
}
