/*
 * Gives tests a shown main frame, ways to fill worksheets, and helpers that work an analysis
 * dialog from menu item to report. The usual order is worksheet() or worksheetFromFile(),
 * openFromMenu(), choose(), pressOk(), then reported() or messages(). openFromMenu() notes the
 * length of the results sheet in linesBefore, and reported() returns what was appended after that
 * point.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "common/message_boxes.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"
#include "../../worksheet/fill_column.h"

// The running program's frame, with worksheets filled by hand or from a
// file of tests/data, and the analysis dialogs driven by their buttons.
struct FrameFixture : ::testing::Test {
    using Lines = std::vector<std::string>;
    // Declared before the frame so that it is constructed first and destroyed last, and so
    // outlives anything the frame does while closing.
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    std::size_t linesBefore = 0;

    void SetUp() override
    {
        frame.show();
        QApplication::processEvents();
    }

    // The first series goes to grid column 2, leaving column A empty: series x, y and z on
    // worksheet 1 get the keys x.W1.B, y.W1.C and z.W1.D.
    WorksheetWindow* worksheet(const std::vector<std::pair<std::string, Lines>>& columns)
    {
        WorksheetWindow* sheet = newWorksheet();
        for (std::size_t i = 0; i < columns.size(); ++i)
            fillColumn(sheet->grid(), i + 2, columns[i].first, columns[i].second);
        sheet->gridChanged();
        return sheet;
    }

    WorksheetWindow* worksheetFromFile(const std::string& file)
    {
        // Binary mode hands the line ends to the reader exactly as they are stored.
        std::ifstream in(std::string(QUORVEL_TEST_DATA) + "/" + file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        WorksheetWindow* sheet = newWorksheet();
        readWorksheetText(text.str(), sheet->grid());
        sheet->gridChanged();
        return sheet;
    }

    // Triggers the menu item of a window and returns the newest dialog of the form.
    template <typename Dialog>
    Dialog* openFromMenu(MdiChild& window, const char* item, const char* formName)
    {
        linesBefore = resultsSheet().lines().lines().size();
        window.menuItem(item)->trigger();
        QApplication::processEvents();
        // Earlier dialogs of the same form can still be children of the frame, so the last match
        // is taken as the newest. Returns nullptr when there is none.
        auto dialogs = frame.findChildren<Dialog*>(formName);
        return dialogs.empty() ? nullptr : dialogs.back();
    }

    // Selects the Available entries with these texts and presses ">>".
    static void choose(AnalysisDialog& dialog, const Lines& keys)
    {
        // Selects all keys first and presses the button once, so they move as one group and the
        // order of the argument does not set their order. Use separate calls when the order
        // matters. A missing or a duplicate key fails the size check, which leaves this helper but
        // not the calling test.
        for (const std::string& key : keys) {
            auto found = dialog.availableList()->findItems(QString::fromStdString(key), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << key;
            found[0]->setSelected(true);
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }

    static void pressOk(AnalysisDialog& dialog)
    {
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Returns a copy of the lines added since the last openFromMenu(); without such a call
    // linesBefore is 0 and the whole sheet comes back.
    Lines reported() const
    {
        const Lines& all = resultsSheet().lines().lines();
        return {all.begin() + static_cast<long>(linesBefore), all.end()};
    }

    Lines messages() const
    {
        Lines texts;
        for (const auto& shown : boxes.shown)
            texts.push_back(shown.text);
        return texts;
    }
};
