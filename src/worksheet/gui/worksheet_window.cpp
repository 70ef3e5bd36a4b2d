/*
 * Keeps a text grid, its model and its view in step. Commands change grid_ through the free
 * worksheet functions and tell model_ which rows, columns or counts are affected; without that the
 * view would go on showing old cells. Header drags arrive as signals from the view, while cut,
 * copy and delete take their cells from its marked block. Reading and saving also record the name,
 * path and encoding that the next save starts from.
 */
#include "worksheet/gui/worksheet_window.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/child_kinds.h"
#include "app/gui/shell.h"
#include "common/gui/text_printing.h"
#include "worksheet/gui/grid_model.h"
#include "worksheet/gui/grid_view.h"
#include "worksheet/gui/save_as_dialog.h"
#include "worksheet/worksheet_blocks.h"
#include "worksheet/worksheet_grid.h"
#include "worksheet/worksheet_print.h"

namespace {
// While a cell is being edited, the block commands act on the editor's text.
template <class Edit> bool editsText(GridView* view, Edit edit)
{
    QLineEdit* editor = view->cellEditor();
    if (editor)
        (editor->*edit)();
    // True tells the caller that the editor took the command, so the grid must stay untouched.
    return editor != nullptr;
}
}

// grid_ is declared before model_, so it is already built when the model receives it.
WorksheetWindow::WorksheetWindow(QWidget* parent)
    : MdiChild(worksheetKind(), parent), model_(new GridModel(grid_, this)), view_(new GridView(this))
{
    setWindowTitle("WorkSheet");
    setDesignSize(QSize(461, 352));
    titleNewGrid(grid_);
    view_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // The index comes from the model, so the view must hold that model first.
    view_->setCurrentIndex(model_->index(0, 0));
    setFocusProxy(view_);
    connect(view_, &GridView::columnDragged, this, &WorksheetWindow::moveColumn);
    connect(view_, &GridView::rowDragged, this, &WorksheetWindow::moveRow);
    setOwnCommand("Save1", [this] { save(); });
    setOwnCommand("SaveAs1", [this] { saveAs(); });
    setOwnCommand("Print1", [this] { print(); });
    setOwnCommand("Cut1", [this] { cut(); });
    setOwnCommand("Copy1", [this] { copy(); });
    setOwnCommand("Paste1", [this] { paste(); });
    setOwnCommand("Delete1", [this] { deleteBlock(); });
}

void WorksheetWindow::gridChanged()
{
    // The change is empty because the writer has already filled the grid; only the reset's notice
    // to the view is wanted.
    model_->reset([] {});
    // A reset can leave the view without a current cell, and paste needs one as its starting
    // place.
    if (!view_->currentIndex().isValid())
        view_->setCurrentIndex(model_->index(0, 0));
}

void WorksheetWindow::updateCaption()
{
    QString caption = QString("WorkSheet %1").arg(tag());
    if (hasFile())
        caption += " " + fileName_;
    setWindowTitle(caption);
}

void WorksheetWindow::readFile(WorksheetInput& input, const QString& typedName, const std::string& absolutePath)
{
    // One reset for the whole read: no signal per row.
    model_->reset([&] { encoding_ = input.readInto(grid_); });
    view_->setCurrentIndex(model_->index(0, 0));
    fileName_ = typedName;
    filePath_ = absolutePath;
    updateCaption();
}

void WorksheetWindow::save()
{
    if (!hasFile()) {
        saveAs();
        return;
    }
    saveTo(filePath_, fileName_);
}

void WorksheetWindow::saveAs() { SaveAsDialog::create(this); }

void WorksheetWindow::saveTo(const std::string& absolutePath, const QString& typedName)
{
    // Worked out from the present cells as well as the recorded encoding, and kept apart from
    // encoding_ until the write has returned.
    const TextEncoding encoding = encodingForSave(grid_, encoding_);
    saveWorksheetFile(absolutePath, grid_, encoding);
    encoding_ = encoding;
    fileName_ = typedName;
    filePath_ = absolutePath;
    updateCaption();
}

void WorksheetWindow::changeCounts(void (*command)(GridStore&))
{
    // A dry run on the counts alone tells the view what comes or goes.
    GridStore counts(grid_.columnCount(), grid_.rowCount());
    // The command runs twice, here and on the real grid, so its effect on the counts must not
    // depend on cell text. If it adds one column to 8, this run yields the 9 that the model is
    // given.
    command(counts);
    model_->changeCounts(counts.columnCount(), counts.rowCount(), [&] { command(grid_); });
}

void WorksheetWindow::addRows() { changeCounts(&::addRows); }
void WorksheetWindow::deleteRows() { changeCounts(&::deleteRows); }
void WorksheetWindow::addColumn() { changeCounts(&::addColumn); }
void WorksheetWindow::deleteColumn() { changeCounts(&::deleteColumn); }

void WorksheetWindow::moveColumn(std::size_t from, std::size_t to)
{
    grid_.moveColumn(from, to);
    // A move also shifts the columns between the two places, so the whole range is retitled and
    // reported: a drag from 5 to 2 covers 2 to 5.
    retitleColumns(grid_, std::min(from, to), std::max(from, to));
    model_->columnsChanged(std::min(from, to), std::max(from, to));
}

void WorksheetWindow::moveRow(std::size_t from, std::size_t to)
{
    grid_.moveRow(from, to);
    retitleRows(grid_, std::min(from, to), std::max(from, to));
    model_->rowsChanged(std::min(from, to), std::max(from, to));
}

void WorksheetWindow::rowsWritten(std::size_t first, std::size_t last)
{
    // A block may begin in title row 0, which is left out of the report: rows 0 to 3 are reported
    // as 1 to 3. A start beyond the grid reports nothing.
    if (first < grid_.rowCount())
        model_->rowsChanged(std::max<std::size_t>(first, 1), last);
}

void WorksheetWindow::cut()
{
    if (editsText(view_, &QLineEdit::cut))
        return;
    BlockSelection& block = view_->block();
    cutBlock(grid_, block, blockClip());
    rowsWritten(block.StartRow, block.EndRow);
}

void WorksheetWindow::copy()
{
    if (editsText(view_, &QLineEdit::copy))
        return;
    // Copying leaves the grid as it was, so no rows are reported.
    copyBlock(grid_, view_->block(), blockClip());
}

void WorksheetWindow::paste()
{
    if (editsText(view_, &QLineEdit::paste))
        return;
    const BlockClip& clip = blockClip();
    const auto [column, row] = view_->currentCell();
    pasteBlock(grid_, clip, column, row);
    // The last row is inclusive: 3 clip rows pasted at row 5 cover 5 to 7. An empty clip would put
    // the last row before the first, hence the test.
    if (!clip.empty())
        rowsWritten(row, row + clip.rowCount() - 1);
}

void WorksheetWindow::deleteBlock()
{
    if (editsText(view_, &QLineEdit::del))
        return;
    BlockSelection& block = view_->block();
    ::deleteBlock(grid_, block);
    rowsWritten(block.StartRow, block.EndRow);
}

void WorksheetWindow::print()
{
    const std::optional<PrintChoice> choice = askPrintChoice(this);
    if (!choice)
        return;
    // Looked up after the dialog closes, so the sheet printed is the one active then, with its own
    // highlighted cells.
    WorksheetWindow* worksheet = activeWorksheet();
    if (!worksheet)
        return;
    const GridStore& grid = worksheet->grid();
    printTextCopies(choice->selection ? blockLines(grid, worksheet->view_->highlightedBlock()) : usedAreaLines(grid),
                    choice->copies);
}

void WorksheetWindow::printUsedArea() { printTextCopies(usedAreaLines(grid_)); }

// The :: reaches the free function; a plain name would find this method instead.
std::size_t WorksheetWindow::countdata(std::size_t column) const { return ::countdata(grid_, column); }

bool WorksheetWindow::checkcolumn(std::size_t column) const { return ::checkcolumn(grid_, number(), column); }

std::string WorksheetWindow::VariableKey(std::size_t column) const { return ::VariableKey(grid_, number(), column); }
