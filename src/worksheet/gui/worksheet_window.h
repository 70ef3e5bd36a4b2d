#pragma once

#include <QString>
#include <string>

#include "app/gui/mdi_child.h"
#include "worksheet/grid_store.h"
#include "worksheet/worksheet_file.h"

class GridModel;
class GridView;

// A worksheet: one grid of text cells shown in an MDI child. Its caption is
// "WorkSheet " + its number, and + " " + the file name as typed once it came
// from or went to a file.
class WorksheetWindow : public MdiChild {
    Q_OBJECT
public:
    explicit WorksheetWindow(QWidget* parent = nullptr);

    GridStore& grid() { return grid_; }
    const GridStore& grid() const { return grid_; }
    int number() const { return int(tag()); }
    GridView* gridView() const { return view_; }
    // Shows what an outside writer (an analysis, the block paste) put into grid().
    void gridChanged();

    // The file record: the name as typed (empty when none) and where it lies.
    bool hasFile() const { return !fileName_.isEmpty(); }
    const QString& fileName() const { return fileName_; }
    const std::string& filePath() const { return filePath_; }
    // "WorkSheet N", or "WorkSheet N name" with a file.
    void updateCaption();

    // Reads an opened file into the grid; only a whole read records the file
    // in the caption, so a later Save never overwrites it with part of it.
    void readFile(WorksheetInput& input, const QString& typedName, const std::string& absolutePath);
    // Save: to the recorded file, or Save As when there is none.
    void save();
    // Opens the Save As dialog for this worksheet.
    void saveAs();
    // Writes to the file and records it; on failure throws and records nothing.
    void saveTo(const std::string& absolutePath, const QString& typedName);

    // The row and column commands.
    void addRows();
    void deleteRows();
    void addColumn();
    void deleteColumn();

    // The block commands on this worksheet's own block, through the
    // program's block store. While a cell is being edited they act on the
    // editor's text instead.
    void cut();
    void copy();
    void paste();
    void deleteBlock();

    // File, Print: the print dialog, then the block or the used area once per copy.
    void print();
    // The used area once, on the shared printer's current destination.
    void printUsedArea();

    std::size_t countdata(std::size_t column) const;
    bool checkcolumn(std::size_t column) const;
    std::string VariableKey(std::size_t column) const;

private:
    void changeCounts(void (*command)(GridStore&));
    void moveColumn(std::size_t from, std::size_t to);
    void moveRow(std::size_t from, std::size_t to);
    // The view shows the grid rows first..last anew.
    void rowsWritten(std::size_t first, std::size_t last);

    GridStore grid_;
    GridModel* model_;
    GridView* view_;
    QString fileName_;
    std::string filePath_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};
