#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include "worksheet/block_selection.h"

class QLineEdit;

// The cell editor: writes every keystroke through to the model, so a command
// run mid-edit sees the text, and keeps TAB, CR and LF out.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The next editor starts empty: typing replaces the cell.
    void replaceNextEdit() { replaceNext_ = true; }
    void keepNextEdit() { replaceNext_ = false; }

signals:
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable bool replaceNext_ = false;
};

// The worksheet's grid StringGrid1: keyboard mode while a key is down (one
// cell, editing), mouse mode otherwise (a block from the press cell to the
// release cell). Header drags become real moves of the store's columns and
// rows; the titles stay with their places. The clipboard keys belong to the
// worksheet's block commands, never to the view.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // The block last marked in this grid (grid places, titles included).
    BlockSelection& block() { return block_; }
    // The cells the view highlights, in grid places: never a title cell; the
    // current cell when nothing is highlighted.
    BlockSelection highlightedBlock() const;
    // The current cell as a grid place (column, row from 1).
    std::pair<std::size_t, std::size_t> currentCell() const;
    // The open cell editor, or nullptr when no cell is being edited.
    QLineEdit* cellEditor() const;

signals:
    // Grid places (from 1) of a dragged column or row and where it was dropped.
    void columnDragged(std::size_t from, std::size_t to);
    void rowDragged(std::size_t from, std::size_t to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    // Presses on the title cells mark blocks too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveDown();
    void keepCurrentAtPress();
    // The grid cell under a viewport point; false when the point is on no cell.
    bool gridCellAt(const QPoint& point, std::pair<std::size_t, std::size_t>& cell) const;
    // The grid place under a screen point, title cells included; false when on none.
    bool placeAt(const QPoint& global, std::pair<std::size_t, std::size_t>& place) const;
    void undoVisualMove(QHeaderView* header, int oldVisual, int newVisual);

    CellDelegate* delegate_;
    bool mouseDown_ = false;
    bool titleDown_ = false;
    QWidget* corner_ = nullptr;
    BlockSelection block_;
    // The cell a press or a drag over the titles last reached.
    std::pair<std::size_t, std::size_t> dragCell_;
};
