#include "worksheet/gui/grid_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRect>
#include <limits>

#include "worksheet/gui/grid_model.h"

namespace {
constexpr int defaultRowHeight = 16;

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool isBlockKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
           key->matches(QKeySequence::Delete);
}

// A key that types a character into a cell (not a shortcut, not a control key).
bool typesText(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The default limit (32767) would cut a longer cell when its edit ends.
    editor->setMaxLength(std::numeric_limits<int>::max());
    connect(editor, &QLineEdit::textEdited, this, [this, editor](const QString& text) {
        const QString clean = cellText(text);
        if (clean != text)
            editor->setText(clean);
        emit const_cast<CellDelegate*>(this)->commitData(editor);
    });
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    if (replaceNext_) {
        replaceNext_ = false;
        line->clear();
        return;
    }
    // Every write-through comes back here; leave the caret where it is.
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text)
        line->setText(text);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (model->data(index, Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        emit enterPressed();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

GridView::GridView(QWidget* parent) : QTableView(parent), delegate_(new CellDelegate(this))
{
    setObjectName("StringGrid1");
    setAccessibleName("WorkSheet grid");
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    QFont font("MS Sans Serif");
    font.setPixelSize(13);
    setFont(font);
    // Every row the same height and no sizing from contents: the view never
    // looks at rows it does not show.
    verticalHeader()->setMinimumSectionSize(defaultRowHeight);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsMovable(true);
    verticalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // A title cell is no cell to mark: a press on it starts a drag, never
    // a selection of the whole column or row.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int oldVisual, int newVisual) {
        undoVisualMove(horizontalHeader(), oldVisual, newVisual);
        emit columnDragged(std::size_t(oldVisual) + 1, std::size_t(newVisual) + 1);
    });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int oldVisual, int newVisual) {
        undoVisualMove(verticalHeader(), oldVisual, newVisual);
        emit rowDragged(std::size_t(oldVisual) + 1, std::size_t(newVisual) + 1);
    });
    connect(delegate_, &CellDelegate::enterPressed, this, &GridView::moveDown);
    // The corner is the title cell of both; a press on it selects nothing.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* title : {horizontalHeader()->viewport(), verticalHeader()->viewport(), corner_})
        if (title)
            title->installEventFilter(this);
}

void GridView::undoVisualMove(QHeaderView* header, int oldVisual, int newVisual)
{
    // The data moves in the store instead; the header keeps its order, so
    // titles follow positions.
    const bool blocked = header->blockSignals(true);
    header->moveSection(newVisual, oldVisual);
    header->blockSignals(blocked);
}

void GridView::moveDown()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < model()->rowCount())
        setCurrentIndex(current.siblingAtRow(current.row() + 1));
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The block commands own these keys; the view's own copy would put the
    // current cell on the system clipboard.
    if (isBlockKey(event)) {
        event->ignore();
        return;
    }
    if (isEnter(event) && state() != EditingState) {
        moveDown();
        return;
    }
    if (event->key() == Qt::Key_F2)
        delegate_->keepNextEdit();
    else if (state() != EditingState && typesText(event))
        delegate_->replaceNextEdit();
    QTableView::keyPressEvent(event);
    delegate_->keepNextEdit();
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    QTableView::keyReleaseEvent(event);
}

bool GridView::gridCellAt(const QPoint& point, std::pair<std::size_t, std::size_t>& cell) const
{
    // Cells scrolled out of sight are no cells under the mouse.
    if (!viewport()->rect().contains(point))
        return false;
    const int column = columnAt(point.x()), row = rowAt(point.y());
    if (column < 0 || row < 0)
        return false;
    cell = {std::size_t(column) + 1, std::size_t(row) + 1};
    return true;
}

bool GridView::placeAt(const QPoint& global, std::pair<std::size_t, std::size_t>& place) const
{
    if (viewport()->rect().contains(viewport()->mapFromGlobal(global)))
        return gridCellAt(viewport()->mapFromGlobal(global), place);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        const QPoint at = header->viewport()->mapFromGlobal(global);
        if (!header->viewport()->rect().contains(at))
            continue;
        const bool columns = header->orientation() == Qt::Horizontal;
        const int section = header->logicalIndexAt(columns ? at.x() : at.y());
        if (section < 0)
            return false;
        place = columns ? std::pair<std::size_t, std::size_t>{std::size_t(section) + 1, 0}
                        : std::pair<std::size_t, std::size_t>{0, std::size_t(section) + 1};
        return true;
    }
    if (corner_ && corner_->rect().contains(corner_->mapFromGlobal(global))) {
        place = {0, 0};
        return true;
    }
    return false;
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    const bool corner = watched == corner_;
    const bool title = corner || watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport();
    // Every other event of the titles (paint, hover, resize ...) passes on as it is.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!title || !mouse)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton && placeAt(mouse->globalPosition().toPoint(), dragCell_)) {
            setSelectionMode(QAbstractItemView::ContiguousSelection);
            titleDown_ = true;
            block_.StartCol = block_.EndCol = dragCell_.first;
            block_.StartRow = block_.EndRow = dragCell_.second;
        }
        return corner;
    case QEvent::MouseMove:
        if (titleDown_)
            placeAt(mouse->globalPosition().toPoint(), dragCell_);
        return corner;
    case QEvent::MouseButtonRelease:
        if (titleDown_ && mouse->button() == Qt::LeftButton) {
            titleDown_ = false;
            placeAt(mouse->globalPosition().toPoint(), dragCell_);
            block_.EndCol = dragCell_.first;
            block_.EndRow = dragCell_.second;
        }
        return corner;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Qt moves the current cell along a drag: the block starts where the button went down.
    mouseDown_ = true;
    dragCell_ = currentCell();
    gridCellAt(event->position().toPoint(), dragCell_);
    block_.StartCol = block_.EndCol = dragCell_.first;
    block_.StartRow = block_.EndRow = dragCell_.second;
    // Shift or Ctrl would make the view extend its highlight from the last
    // cell; the block starts here all the same, so the highlight does too.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier);
    QMouseEvent plain(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), modifiers);
    QTableView::mousePressEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // Off every shown cell the drag ends where the view's highlight ends: at
    // the cell it last moved the current cell to, also one past the edge
    // that it scrolls in, else at the last cell passed.
    if (!gridCellAt(event->position().toPoint(), dragCell_))
        dragCell_ = currentCell();
    block_.EndCol = dragCell_.first;
    block_.EndRow = dragCell_.second;
    keepCurrentAtPress();
    mouseDown_ = false;
}

// Qt moves the current cell along a drag; the grid keeps it where the button
// went down, and that is where Paste puts the block. The highlight stays and
// the view does not scroll back.
void GridView::keepCurrentAtPress()
{
    const QModelIndex press = model()->index(int(block_.StartRow) - 1, int(block_.StartCol) - 1);
    if (!press.isValid() || press == currentIndex())
        return;
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(press, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (mouseDown_ || !current.isValid())
        return;
    block_.StartCol = block_.EndCol = std::size_t(current.column()) + 1;
    block_.StartRow = block_.EndRow = std::size_t(current.row()) + 1;
}

BlockSelection GridView::highlightedBlock() const
{
    const QItemSelection highlighted = selectionModel()->selection();
    if (highlighted.isEmpty()) {
        const auto [column, row] = currentCell();
        return {column, row, column, row};
    }
    QRect cells;  // columns and rows of the model, which start at grid place 1
    for (const QItemSelectionRange& range : highlighted)
        cells |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    return {std::size_t(cells.left()) + 1, std::size_t(cells.top()) + 1, std::size_t(cells.right()) + 1,
            std::size_t(cells.bottom()) + 1};
}

std::pair<std::size_t, std::size_t> GridView::currentCell() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {1, 1};
    return {std::size_t(current.column()) + 1, std::size_t(current.row()) + 1};
}

QLineEdit* GridView::cellEditor() const
{
    if (state() != EditingState)
        return nullptr;
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

// The table paints a region band by band, and its grid lines miss the bands
// one or two pixels high a window's rounded corner leaves: paint the whole
// bounding rectangle in one pass, the region still clipping.
void GridView::paintEvent(QPaintEvent* event)
{
    QPaintEvent whole(event->region().boundingRect());
    QTableView::paintEvent(&whole);
}
