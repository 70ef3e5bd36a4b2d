#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "worksheet/grid_store.h"

// Shows a grid store to a table view: model cell (r, c) is grid cell
// (c + 1, r + 1); the title row and column are the headers. Nothing is
// copied, so a million-row sheet costs the view only what it shows.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(GridStore& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Runs a command that changes the counts to these, telling the view
    // which rows or columns come or go.
    void changeCounts(std::size_t columns, std::size_t rows, const std::function<void()>& command);
    // Everything may have changed (a file read, an analysis wrote cells).
    void reset(const std::function<void()>& change);
    // The cells of grid rows / columns first..last changed, titles included.
    void rowsChanged(std::size_t first, std::size_t last);
    void columnsChanged(std::size_t first, std::size_t last);

private:
    GridStore& grid_;
};

// A typed text as a cell holds it: no TAB, CR or LF.
QString cellText(QString text);
