// String grid: a table of texts (peak table, compound list), cells addressed [column, row] from 0,
// fixed (heading) rows and columns included; column widths and row height in pixels.
#pragma once

#include "toolkit/control.h"
#include "toolkit/palette.h"

#include <QTableWidget>

namespace toolkit {

// How one cell is drawn; a draw-cell handler may change it.
struct CellLook {
    int color = palette::white;
    int fontColor = palette::black;
};

class StringGrid : public Control<QTableWidget> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int fixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int fixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
public:
    explicit StringGrid(QWidget* parent = nullptr);

    // Per-cell look, asked for every cell each time it is drawn.
    std::function<void(int col, int row, CellLook& look)> onDrawCell;

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int colCount() const { return columnCount(); }
    void setColCount(int count);
    int rowCount() const { return QTableWidget::rowCount(); }
    void setRowCount(int count);
    int fixedCols() const { return fixed_cols_; }
    void setFixedCols(int count);
    int fixedRows() const { return fixed_rows_; }
    void setFixedRows(int count);

    int colWidth(int col) const { return columnWidth(col); }
    void setColWidth(int col, int width) { setColumnWidth(col, width); }
    int defaultColWidth() const { return default_col_width_; }
    void setDefaultColWidth(int width);
    int rowHeight(int row) const { return QTableWidget::rowHeight(row); }
    void setRowHeight(int row, int height) { QTableWidget::setRowHeight(row, height); }
    int defaultRowHeight() const { return default_row_height_; }
    void setDefaultRowHeight(int height);

    // The selected cell.
    int col() const { return currentColumn(); }
    int row() const { return currentRow(); }

    QColor fixedColor() const;

private:
    void applyFixedLook();

    int fixed_cols_ = 0;
    int fixed_rows_ = 0;
    int default_col_width_ = 64;
    int default_row_height_ = 24;
};

} // namespace toolkit
