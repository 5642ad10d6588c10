// Chart: the result charts (simulated chromatograms, van Deemter curves, design points, robustness
// bars): line, point and bar series on numeric x with a text label per point, left, right and
// bottom axes with fixed or automatic ranges, titles and footers of several lines.
#pragma once

#include "toolkit/control.h"

#include <QChartView>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <vector>

class QAbstractSeries;
class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

namespace toolkit {

class Chart;

enum class SeriesKind { Line, Point, Bar };
enum class AxisSide { Left, Right, Bottom };

// One axis of a chart. Bounds are set one at a time and checked against the other bound of that
// moment: a maximum below the minimum and a minimum above the maximum are rejected (the setter
// returns false and nothing changes). An automatic axis takes its range from the data of the
// series drawn against it whenever they change.
class ChartAxis {
public:
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    bool setMinimum(double value);
    bool setMaximum(double value);
    bool setMinMax(double minimum, double maximum); // both at once; false when minimum > maximum
    bool automatic() const { return automatic_; }
    void setAutomatic(bool automatic);

    QString title() const { return title_; }
    void setTitle(const QString& title); // blanks are kept as typed
    int titleFontColor() const { return title_color_; }
    void setTitleFontColor(int color);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool gridVisible() const { return grid_visible_; }
    void setGridVisible(bool visible);
    void setLineVisible(bool visible);   // the axis line and its ticks
    void setLabelsVisible(bool visible); // the numbers at the ticks
    void setLabelDecimals(int decimals); // -1: as many as the tick step needs
    // Ticks stand on round values: multiples of a step of 1, 2, 2.5 or 5 times a power of ten that
    // divides the range into about five parts. 0 for a range too small to divide.
    double tickStep() const { return tick_step_; }

private:
    friend class Chart;
    ChartAxis(Chart* chart, AxisSide side, QValueAxis* axis);
    void apply();
    void takeDataRange(double low, double high);

    Chart* chart_;
    AxisSide side_;
    QValueAxis* axis_;
    double min_ = 0.0;
    double max_ = 1.0;
    bool automatic_ = true;
    QString title_;
    int title_color_ = 0;
    bool visible_ = true;
    bool grid_visible_ = true;
    int label_decimals_ = -1;
    double tick_step_ = 0.0;
    bool shown_ = true; // drawn: visible and something to show
};

// One series of a chart, drawn against the bottom axis and the left or right axis.
class ChartSeries {
public:
    SeriesKind kind() const { return kind_; }
    QString name() const { return name_; }
    AxisSide verticalAxis() const { return vertical_; }

    // Adds a point with its label text; returns its index.
    int addXY(double x, double y, const QString& label = QString());
    void clear();       // points and labels
    void clearLabels(); // labels only
    int count() const { return static_cast<int>(xs_.size()); }
    double x(int index) const;
    double y(int index) const;
    QString label(int index) const;
    void setLabel(int index, const QString& text); // ignored for an index without a point

    int color() const { return color_; }
    void setColor(int color);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Point labels ("marks") drawn above each point that has a non-empty text, or below it for a
    // trace drawn upside down, so that a label never stands on its own peak line.
    bool marksVisible() const { return marks_visible_; }
    void setMarksVisible(bool visible);
    bool marksBelow() const { return marks_below_; }
    void setMarksBelow(bool below);
    int marksFontColor() const { return marks_color_; }
    void setMarksFontColor(int color);
    void setTransparency(int percent); // 0 opaque .. 100 invisible
    void setLineWidth(int pixels);
    void setPointerVisible(bool visible); // point series: the dot itself
    void setPointerSize(int pixels);
    void setBarWidthPercent(int percent); // bar series: share of the space between bars

private:
    friend class Chart;
    ChartSeries(Chart* chart, SeriesKind kind, const QString& name, AxisSide vertical);
    void push();  // copies the points into the drawn series
    void style(); // copies colours and sizes into the drawn series
    double barHalfWidth() const;

    Chart* chart_;
    SeriesKind kind_;
    QString name_;
    AxisSide vertical_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    QStringList labels_;
    int color_ = 0;
    bool visible_ = true;
    bool marks_visible_ = false;
    bool marks_below_ = false;
    int marks_color_ = 0;
    int transparency_ = 0;
    int line_width_ = 1;
    bool pointer_visible_ = true;
    int pointer_size_ = 7;
    int bar_width_percent_ = 70;
    QXYSeries* drawn_ = nullptr;      // line or scatter series; the bars' top outline
    QLineSeries* bar_base_ = nullptr; // bars: the zero line
    QAreaSeries* bar_area_ = nullptr; // bars: the filled area between
};

class Chart : public Control<QChartView> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Series in list order; position and name address them.
    ChartSeries* addSeries(SeriesKind kind, const QString& name, AxisSide vertical = AxisSide::Left);
    int seriesCount() const { return static_cast<int>(series_.size()); }
    ChartSeries* series(int index) const; // nullptr outside the list
    ChartSeries* series(const QString& name) const;
    void clearAllSeries();

    ChartAxis& axis(AxisSide side);
    ChartAxis& leftAxis() { return axis(AxisSide::Left); }
    ChartAxis& rightAxis() { return axis(AxisSide::Right); }
    ChartAxis& bottomAxis() { return axis(AxisSide::Bottom); }

    // Title lines above the plot and foot lines below it, blanks kept.
    QStringList title() const { return title_; }
    void setTitle(const QStringList& lines);
    void addTitleLine(const QString& line);
    void clearTitle();
    int titleFontColor() const { return title_color_; }
    void setTitleFontColor(int color);
    QStringList foot() const { return foot_; }
    void setFoot(const QStringList& lines);
    void addFootLine(const QString& line);
    void clearFoot();
    void setFootFontColor(int color);
    void setLegendVisible(bool visible);
    // Height in pixels that the title lines take at the top of the chart, with a gap above and below.
    int titleHeight() const;

    // A point label as it is drawn: its text and its rectangle in the chart's scene.
    struct PlacedLabel {
        QString text;
        QRectF box;
        int color = 0;
    };
    // The point labels as they are drawn: each whole inside the plot area and none over another. A
    // label that would run past the plot's edge is moved in; one that would cover a label placed
    // before it steps one line away from its point (up above a peak, down below a hanging one)
    // while it stays in the plot, and is left out where no such place is free. Blank labels and the
    // labels of points beyond the axes' ranges take no place.
    std::vector<PlacedLabel> placedLabels();

    // Brings the drawing up to date with the series and axes (done by itself when the event loop
    // runs; print, copy, image and repaintNow do it first).
    void refresh();
    void repaintNow();
    QImage toImage();
    void copyToClipboard();
    // Prints the chart on one page through the print dialog; false when cancelled.
    bool print(bool landscape = true);

protected:
    void applyColors() override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ChartSeries;
    friend class ChartAxis;
    void changed();
    void updateMargins();
    void fitAutomaticAxes();
    QValueAxis* qtAxis(AxisSide side) const;

    std::vector<std::unique_ptr<ChartSeries>> series_;
    std::unique_ptr<ChartAxis> left_;
    std::unique_ptr<ChartAxis> right_;
    std::unique_ptr<ChartAxis> bottom_;
    QStringList title_;
    QStringList foot_;
    int title_color_ = 0;
    int foot_color_ = 0;
    bool refresh_pending_ = false;
};

} // namespace toolkit
