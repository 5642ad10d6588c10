// String grid: cells as table items, fixed rows and columns shaded, each cell's colours taken from
// the draw-cell handler when the window gives one.
#include "toolkit/stringgrid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace toolkit {
namespace {

// Draws every cell with the colours of its look: fixed cells shaded, the others in the grid's
// colours, then whatever the window's draw-cell handler decides.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = index.column();
        const int row = index.row();
        const bool fixed = row < grid_->fixedRows() || col < grid_->fixedCols();
        CellLook look{fixed ? fromQColor(grid_->fixedColor()) : grid_->color(), grid_->fontColor()};
        if (grid_->onDrawCell) {
            grid_->onDrawCell(col, row, look);
            option->state &= ~QStyle::State_Selected;
        } else if (fixed) {
            option->state &= ~QStyle::State_Selected;
        }
        option->backgroundBrush = QBrush(toQColor(look.color));
        option->palette.setColor(QPalette::Text, toQColor(look.fontColor));
        option->palette.setColor(QPalette::HighlightedText, toQColor(look.fontColor));
    }

private:
    StringGrid* grid_;
};

} // namespace

StringGrid::StringGrid(QWidget* parent) : Control<QTableWidget>(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(default_col_width_);
    verticalHeader()->setDefaultSectionSize(default_row_height_);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No cell takes typing: the grid is read and clicked, and Tab passes it and leaves it.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // Cells clip their text at the cell border, as grids of fixed-width columns do, instead of eliding it.
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CellDelegate(this));
    setColCount(5);
    setRowCount(5);
    setFixedCols(1);
    setFixedRows(1);
}

QString StringGrid::cell(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    if (QTableWidgetItem* it = item(row, col)) {
        it->setText(text);
        return;
    }
    setItem(row, col, new QTableWidgetItem(text));
}

void StringGrid::setColCount(int count) {
    setColumnCount(std::max(count, 0));
    applyFixedLook();
}

void StringGrid::setRowCount(int count) {
    QTableWidget::setRowCount(std::max(count, 0));
    for (int r = 0; r < rowCount(); ++r)
        QTableWidget::setRowHeight(r, default_row_height_);
    applyFixedLook();
}

void StringGrid::setFixedCols(int count) {
    fixed_cols_ = std::max(count, 0);
    applyFixedLook();
}

void StringGrid::setFixedRows(int count) {
    fixed_rows_ = std::max(count, 0);
    applyFixedLook();
}

void StringGrid::setDefaultColWidth(int width) {
    default_col_width_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, width);
}

void StringGrid::setDefaultRowHeight(int height) {
    default_row_height_ = height;
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        QTableWidget::setRowHeight(r, height);
}

QColor StringGrid::fixedColor() const {
    return palette().color(QPalette::Button).darker(108);
}

void StringGrid::applyFixedLook() {
    viewport()->update();
}

} // namespace toolkit
