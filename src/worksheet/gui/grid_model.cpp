/*
 * Translates between a table view's indexes and the cells of a grid store, where row 0 and column
 * 0 hold the titles. Reads go straight to the store, so the store must outlive the model. An edit
 * through setData writes the store and signals the change itself. Code that changes the store
 * directly has to wrap the change in changeCounts or reset, or report it afterwards with
 * rowsChanged or columnsChanged, or the view keeps showing what it had.
 */
#include "worksheet/gui/grid_model.h"

#include <algorithm>
#include <climits>

namespace {
// A view counts in int; a larger grid shows its first INT_MAX - 1 rows.
int shownCount(std::size_t count) { return int(std::min<std::size_t>(count > 0 ? count - 1 : 0, INT_MAX - 1)); }

// The length is passed along because a cell's bytes are followed directly by the next cell's, with
// no terminating zero.
QString fromCell(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A cell shows no more than a window can hold: laying out a 10 MB text on
// every paint would freeze the program. Editing still sees the whole text.
constexpr std::size_t shownBytes = 4096;

std::string_view shownPart(std::string_view text)
{
    if (text.size() <= shownBytes)
        return text;
    std::size_t end = shownBytes;
    // Bytes of the form 10xxxxxx continue a character. If a 3-byte character starts at 4095, the
    // byte at 4096 is one of them, so end steps back to 4095 and the whole character is left out.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // not inside a UTF-8 character
    return text.substr(0, end);
}
}

// The characters are removed, not replaced by spaces: "a", TAB, "b" becomes "ab".
QString cellText(QString text)
{
    text.remove(QChar('\t'));
    text.remove(QChar('\r'));
    text.remove(QChar('\n'));
    return text;
}

GridModel::GridModel(GridStore& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

// A valid parent is a cell, and cells of a flat table have no children.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCount(grid_.rowCount()); }

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCount(grid_.columnCount());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const std::string_view text = grid_.cell(std::size_t(index.column()) + 1, std::size_t(index.row()) + 1);
    // The edit role must give the whole text: an editor filled with the shortened one would write
    // it back and lose the rest.
    return fromCell(role == Qt::DisplayRole ? shownPart(text) : text);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The byte array must live through setCell, which gets a view into it.
    QByteArray text = cellText(value.toString()).toUtf8();
    grid_.setCell(std::size_t(index.column()) + 1, std::size_t(index.row()) + 1,
                  std::string_view(text.constData(), std::size_t(text.size())));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    const std::size_t place = std::size_t(section) + 1;
    // Titles come from grid row 0 for columns and grid column 0 for rows.
    return fromCell(orientation == Qt::Horizontal ? grid_.cell(place, 0) : grid_.cell(0, place));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void GridModel::changeCounts(std::size_t columns, std::size_t rows, const std::function<void()>& command)
{
    // Qt wants the begin call before the counts change and the matching end call after. Going from
    // 300 to 400 grid rows means 299 to 399 shown, so rows 299 to 398 are announced as new. Counts
    // that differ only above the shown limit announce nothing.
    const int oldRows = rowCount(), newRows = shownCount(rows);
    const int oldColumns = columnCount(), newColumns = shownCount(columns);
    if (newRows > oldRows)
        beginInsertRows({}, oldRows, newRows - 1);
    else if (newRows < oldRows)
        beginRemoveRows({}, newRows, oldRows - 1);
    else if (newColumns > oldColumns)
        beginInsertColumns({}, oldColumns, newColumns - 1);
    else if (newColumns < oldColumns)
        beginRemoveColumns({}, newColumns, oldColumns - 1);
    command();
    // The same saved numbers choose the end call, as rowCount() already gives the new count here.
    if (newRows > oldRows)
        endInsertRows();
    else if (newRows < oldRows)
        endRemoveRows();
    else if (newColumns > oldColumns)
        endInsertColumns();
    else if (newColumns < oldColumns)
        endRemoveColumns();
}

void GridModel::reset(const std::function<void()>& change)
{
    beginResetModel();
    try {
        // The reset is ended on a throw too, else the view would stay in the middle of it. The
        // exception then goes on to the caller.
        change();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void GridModel::rowsChanged(std::size_t first, std::size_t last)
{
    // Grid row 0 has no model row, and first - 1 would wrap there.
    if (rowCount() == 0 || columnCount() == 0 || first < 1)
        return;
    // The last row is limited before the conversion to int, so a huge value meaning "to the end"
    // is fine.
    const int top = int(first - 1), bottom = int(std::min<std::size_t>(last - 1, std::size_t(rowCount() - 1)));
    emit dataChanged(index(top, 0), index(bottom, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, top, bottom);
}

void GridModel::columnsChanged(std::size_t first, std::size_t last)
{
    if (rowCount() == 0 || columnCount() == 0 || first < 1)
        return;
    const int left = int(first - 1), right = std::min(int(last - 1), columnCount() - 1);
    emit dataChanged(index(0, left), index(rowCount() - 1, right));
    // Titles have no model index, so dataChanged cannot cover them and the header gets its own
    // signal.
    emit headerDataChanged(Qt::Horizontal, left, right);
}
