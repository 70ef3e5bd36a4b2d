/*
 * Steps shared by the renders: one loads a test data file into a new worksheet, the other moves
 * named entries across in an analysis dialog.
 */
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <sstream>
#include <string>

#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "screenshots.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"

void openDataFile(const char* name)
{
    std::ifstream file(std::string(QUORVEL_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    readWorksheetText(text.str(), newWorksheet()->grid());
}

AnalysisDialog* chooseEntries(AnalysisDialog* dialog, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        // Without this, rows still selected from before would move along with this key. A key that
        // matches no row exactly selects nothing.
        dialog->availableList()->clearSelection();
        for (QListWidgetItem* item : dialog->availableList()->findItems(key, Qt::MatchExactly))
            item->setSelected(true);
        dialog->findChild<QPushButton*>("Button1")->click();
    }
    QApplication::processEvents();
    return dialog;
}
