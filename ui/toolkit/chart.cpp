// Chart: the series and axes are kept here and copied into Qt Charts when the drawing is brought
// up to date; point labels, title and foot lines are painted over the chart.
#include "toolkit/chart.h"

#include "toolkit/clipboard.h"
#include "toolkit/palette.h"
#include "toolkit/printing.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace toolkit {
namespace {

QColor withTransparency(int color, int transparency_percent) {
    QColor c = toQColor(color);
    c.setAlphaF(1.0 - std::clamp(transparency_percent, 0, 100) / 100.0);
    return c;
}

// Axis titles are drawn as rich text; blanks must not collapse.
QString keepBlanks(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QChar(0x00A0));
}

bool finite(double v) {
    return std::isfinite(v);
}

// A round step for the ticks of a range: 1, 2, 2.5 or 5 times a power of ten, the smallest of them
// that divides the range into at most five parts; 0 when the range cannot be divided.
double roundStep(double span) {
    if (!(span > 0) || !finite(span))
        return 0.0;
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

// Decimals that write every multiple of the step exactly: 25 needs none, 2.5 one, 0.25 two.
int decimalsOf(double step) {
    for (int d = 0; d < 12; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled)
            return d;
    }
    return 12;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Axis

ChartAxis::ChartAxis(Chart* chart, AxisSide side, QValueAxis* axis)
    : chart_(chart), side_(side), axis_(axis) {
    apply();
}

bool ChartAxis::setMinimum(double value) {
    if (!(value <= max_))
        return false;
    min_ = value;
    apply();
    return true;
}

bool ChartAxis::setMaximum(double value) {
    if (!(value >= min_))
        return false;
    max_ = value;
    apply();
    return true;
}

bool ChartAxis::setMinMax(double minimum, double maximum) {
    if (!(minimum <= maximum))
        return false;
    min_ = minimum;
    max_ = maximum;
    apply();
    return true;
}

void ChartAxis::setAutomatic(bool automatic) {
    automatic_ = automatic;
    chart_->changed();
}

void ChartAxis::setTitle(const QString& title) {
    title_ = title;
    apply();
}

void ChartAxis::setTitleFontColor(int color) {
    title_color_ = color;
    axis_->setTitleBrush(QBrush(toQColor(color)));
    chart_->changed();
}

void ChartAxis::setVisible(bool visible) {
    visible_ = visible;
    apply();
}

void ChartAxis::setGridVisible(bool visible) {
    grid_visible_ = visible;
    axis_->setGridLineVisible(visible);
    axis_->setMinorGridLineVisible(false);
}

void ChartAxis::setLineVisible(bool visible) {
    axis_->setLineVisible(visible);
}

void ChartAxis::setLabelsVisible(bool visible) {
    axis_->setLabelsVisible(visible);
}

void ChartAxis::setLabelDecimals(int decimals) {
    label_decimals_ = decimals < 0 ? -1 : decimals;
    apply();
}

void ChartAxis::takeDataRange(double low, double high) {
    min_ = low;
    max_ = high;
    apply();
}

void ChartAxis::apply() {
    // Qt cannot draw an empty range: an axis of one value is drawn around it.
    double low = min_;
    double high = max_;
    if (!(high > low)) {
        const double pad = low == 0.0 ? 1.0 : std::abs(low) * 0.05;
        low -= pad;
        high += pad;
    }
    // Ticks on round values from 0, whatever the ends of the range are. The range changes under
    // fixed ticks: the step of the old range over a far wider new one would ask for millions.
    axis_->setTickType(QValueAxis::TicksFixed);
    axis_->setRange(low, high);
    tick_step_ = roundStep(high - low);
    if (tick_step_ > 0) {
        axis_->setTickAnchor(0.0);
        axis_->setTickInterval(tick_step_);
        axis_->setTickType(QValueAxis::TicksDynamic);
    }
    const int decimals = label_decimals_ >= 0 ? label_decimals_
                         : tick_step_ > 0     ? decimalsOf(tick_step_)
                                              : -1;
    const QString format = decimals < 0 ? QString() : QStringLiteral("%.%1f").arg(decimals);
    // The labels of a new range can be wider than the old ones. Qt measures them again on a change
    // of the label format, not always on a change of range (not after the axis was laid out hidden),
    // and would cut them to the old width.
    axis_->setLabelFormat(format.isEmpty() ? QStringLiteral("%g") : QString());
    axis_->setLabelFormat(format);
    // Side axis titles are painted by the chart itself (Qt would cut a long, blank-spaced title).
    axis_->setTitleText(side_ == AxisSide::Bottom ? keepBlanks(title_) : QString());
    // A side axis is drawn when it has something to show: a series drawn against it or a title.
    bool shown = visible_;
    if (shown && side_ != AxisSide::Bottom) {
        bool has_series = false;
        for (const auto& s : chart_->series_)
            has_series = has_series || s->verticalAxis() == side_;
        shown = has_series || !title_.trimmed().isEmpty();
    }
    axis_->setVisible(shown);
    shown_ = shown;
    chart_->updateMargins();
}

// ---------------------------------------------------------------------------------------------
// Series

ChartSeries::ChartSeries(Chart* chart, SeriesKind kind, const QString& name, AxisSide vertical)
    : chart_(chart), kind_(kind), name_(name),
      vertical_(vertical == AxisSide::Bottom ? AxisSide::Left : vertical) {
    QChart* qc = chart->chart();
    QAbstractSeries* attached = nullptr;
    switch (kind) {
    case SeriesKind::Line:
        drawn_ = new QLineSeries(qc);
        attached = drawn_;
        break;
    case SeriesKind::Point: {
        auto* scatter = new QScatterSeries(qc);
        scatter->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        drawn_ = scatter;
        attached = drawn_;
        break;
    }
    case SeriesKind::Bar:
        drawn_ = new QLineSeries(qc);
        bar_base_ = new QLineSeries(qc);
        bar_area_ = new QAreaSeries(static_cast<QLineSeries*>(drawn_), bar_base_);
        attached = bar_area_;
        break;
    }
    attached->setName(name);
    qc->addSeries(attached);
    attached->attachAxis(chart->qtAxis(AxisSide::Bottom));
    attached->attachAxis(chart->qtAxis(vertical_));
    style();
}

int ChartSeries::addXY(double x, double y, const QString& label) {
    xs_.push_back(x);
    ys_.push_back(y);
    labels_.push_back(label);
    chart_->changed();
    return count() - 1;
}

void ChartSeries::clear() {
    xs_.clear();
    ys_.clear();
    labels_.clear();
    chart_->changed();
}

void ChartSeries::clearLabels() {
    for (QString& l : labels_)
        l.clear();
    chart_->changed();
}

double ChartSeries::x(int index) const {
    return index >= 0 && index < count() ? xs_[index] : 0.0;
}
double ChartSeries::y(int index) const {
    return index >= 0 && index < count() ? ys_[index] : 0.0;
}
QString ChartSeries::label(int index) const {
    return index >= 0 && index < count() ? labels_[index] : QString();
}

void ChartSeries::setLabel(int index, const QString& text) {
    if (index < 0 || index >= count())
        return;
    labels_[index] = text;
    chart_->changed();
}

void ChartSeries::setColor(int color) {
    color_ = color;
    style();
}

void ChartSeries::setVisible(bool visible) {
    visible_ = visible;
    style();
    chart_->changed();
}

void ChartSeries::setMarksVisible(bool visible) {
    marks_visible_ = visible;
    chart_->changed();
}

void ChartSeries::setMarksBelow(bool below) {
    marks_below_ = below;
    chart_->changed();
}

void ChartSeries::setMarksFontColor(int color) {
    marks_color_ = color;
    chart_->changed();
}

void ChartSeries::setTransparency(int percent) {
    transparency_ = std::clamp(percent, 0, 100);
    style();
}

void ChartSeries::setLineWidth(int pixels) {
    line_width_ = std::max(pixels, 0);
    style();
}

void ChartSeries::setPointerVisible(bool visible) {
    pointer_visible_ = visible;
    style();
}

void ChartSeries::setPointerSize(int pixels) {
    pointer_size_ = std::max(pixels, 1);
    style();
}

void ChartSeries::setBarWidthPercent(int percent) {
    bar_width_percent_ = std::clamp(percent, 0, 100);
    chart_->changed();
}

void ChartSeries::style() {
    const QColor color = withTransparency(color_, transparency_);
    switch (kind_) {
    case SeriesKind::Line: {
        QPen pen(color);
        pen.setWidth(line_width_);
        drawn_->setPen(pen);
        drawn_->setVisible(visible_);
        break;
    }
    case SeriesKind::Point: {
        auto* scatter = static_cast<QScatterSeries*>(drawn_);
        scatter->setMarkerSize(pointer_size_);
        scatter->setColor(pointer_visible_ ? color : QColor(Qt::transparent));
        scatter->setBorderColor(pointer_visible_ ? color : QColor(Qt::transparent));
        scatter->setVisible(visible_);
        break;
    }
    case SeriesKind::Bar:
        bar_area_->setBrush(QBrush(color));
        bar_area_->setPen(QPen(toQColor(color_).darker(130)));
        bar_area_->setVisible(visible_);
        break;
    }
}

// The half width of a bar in bottom-axis units: each bar gets its share of the axis, of which it
// fills the set percentage; bars never reach over their neighbours.
double ChartSeries::barHalfWidth() const {
    const ChartAxis& bottom = *chart_->bottom_;
    const double span = bottom.maximum() - bottom.minimum();
    if (!(span > 0.0) || xs_.empty())
        return 0.0;
    double half = span / static_cast<double>(xs_.size()) * bar_width_percent_ / 100.0 / 2.0;
    std::vector<double> sorted;
    for (double x : xs_)
        if (finite(x))
            sorted.push_back(x);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] > sorted[i - 1])
            half = std::min(half, (sorted[i] - sorted[i - 1]) / 2.0);
    return half;
}

void ChartSeries::push() {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(kind_ == SeriesKind::Bar ? 4 * xs_.size() : xs_.size()));
    if (kind_ != SeriesKind::Bar) {
        for (std::size_t i = 0; i < xs_.size(); ++i)
            if (finite(xs_[i]) && finite(ys_[i]))
                points.append(QPointF(xs_[i], ys_[i]));
        drawn_->replace(points);
        return;
    }
    // Bars: one outline along all bar tops, closed down to the zero line, in order of x.
    std::vector<std::size_t> order(xs_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return xs_[a] < xs_[b]; });
    const double h = barHalfWidth();
    QList<QPointF> base;
    for (std::size_t i : order) {
        if (!finite(xs_[i]) || !finite(ys_[i]))
            continue;
        points.append({xs_[i] - h, 0.0});
        points.append({xs_[i] - h, ys_[i]});
        points.append({xs_[i] + h, ys_[i]});
        points.append({xs_[i] + h, 0.0});
    }
    if (!points.isEmpty())
        base = {QPointF(points.front().x(), 0.0), QPointF(points.back().x(), 0.0)};
    drawn_->replace(points);
    bar_base_->replace(base);
}

// ---------------------------------------------------------------------------------------------
// Chart

Chart::Chart(QWidget* parent) : Control<QChartView>(new QChart(), parent) {
    QChart* qc = chart();
    qc->legend()->hide();
    qc->setBackgroundRoundness(0);
    qc->setMargins(QMargins(4, 4, 4, 4));
    // The view takes whatever height the window gives it: Qt would otherwise raise the view's
    // minimum to the chart's layout minimum at every resize and never lower it again, so a chart
    // once laid out with axes could not become a strip of title lines.
    qc->setMinimumSize(0, 0);
    setRenderHint(QPainter::Antialiasing);
    const struct {
        AxisSide side;
        Qt::Alignment align;
    } sides[] = {{AxisSide::Bottom, Qt::AlignBottom},
                 {AxisSide::Left, Qt::AlignLeft},
                 {AxisSide::Right, Qt::AlignRight}};
    for (const auto& s : sides) {
        auto* axis = new QValueAxis(qc);
        qc->addAxis(axis, s.align);
        std::unique_ptr<ChartAxis> wrapped(new ChartAxis(this, s.side, axis));
        (s.side == AxisSide::Bottom ? bottom_
         : s.side == AxisSide::Left ? left_
                                    : right_) = std::move(wrapped);
    }
    setColor(palette::white);
}

Chart::~Chart() = default;

QValueAxis* Chart::qtAxis(AxisSide side) const {
    const std::unique_ptr<ChartAxis>& a = side == AxisSide::Bottom ? bottom_
                                          : side == AxisSide::Left ? left_
                                                                   : right_;
    return a->axis_;
}

ChartAxis& Chart::axis(AxisSide side) {
    return side == AxisSide::Bottom ? *bottom_ : side == AxisSide::Left ? *left_ : *right_;
}

ChartSeries* Chart::addSeries(SeriesKind kind, const QString& name, AxisSide vertical) {
    series_.push_back(std::unique_ptr<ChartSeries>(new ChartSeries(this, kind, name, vertical)));
    left_->apply();
    right_->apply();
    return series_.back().get();
}

ChartSeries* Chart::series(int index) const {
    return index >= 0 && index < seriesCount() ? series_[static_cast<std::size_t>(index)].get() : nullptr;
}

ChartSeries* Chart::series(const QString& name) const {
    for (const auto& s : series_)
        if (s->name_ == name)
            return s.get();
    return nullptr;
}

void Chart::clearAllSeries() {
    for (const auto& s : series_)
        s->clear();
}

void Chart::setTitle(const QStringList& lines) {
    title_ = lines;
    updateMargins();
}

void Chart::addTitleLine(const QString& line) {
    title_.append(line);
    updateMargins();
}

void Chart::clearTitle() {
    setTitle({});
}

void Chart::setTitleFontColor(int color) {
    title_color_ = color;
    changed();
}

void Chart::setFoot(const QStringList& lines) {
    foot_ = lines;
    updateMargins();
}

void Chart::addFootLine(const QString& line) {
    foot_.append(line);
    updateMargins();
}

void Chart::clearFoot() {
    setFoot({});
}

void Chart::setFootFontColor(int color) {
    foot_color_ = color;
    changed();
}

void Chart::setLegendVisible(bool visible) {
    chart()->legend()->setVisible(visible);
}

int Chart::titleHeight() const {
    return 4 + QFontMetrics(font()).height() * static_cast<int>(title_.size());
}

void Chart::applyColors() {
    Control<QChartView>::applyColors();
    chart()->setBackgroundBrush(QBrush(toQColor(color())));
}

// Room around the plot for the title and foot lines and for the side axis titles.
void Chart::updateMargins() {
    const int line = QFontMetrics(font()).height();
    const auto side = [line](const std::unique_ptr<ChartAxis>& a) {
        return a && a->shown_ && !a->title_.trimmed().isEmpty() ? line + 2 : 0;
    };
    chart()->setMargins(QMargins(4 + side(left_), 4 + line * static_cast<int>(title_.size()),
                                 4 + side(right_), 4 + line * static_cast<int>(foot_.size())));
    changed();
}

void Chart::changed() {
    if (refresh_pending_)
        return;
    refresh_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (refresh_pending_)
            refresh();
    });
}

void Chart::fitAutomaticAxes() {
    for (AxisSide side : {AxisSide::Bottom, AxisSide::Left, AxisSide::Right}) {
        ChartAxis& a = axis(side);
        if (!a.automatic_)
            continue;
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const auto& s : series_) {
            if (!s->visible_ || (side != AxisSide::Bottom && s->vertical_ != side))
                continue;
            const std::vector<double>& values = side == AxisSide::Bottom ? s->xs_ : s->ys_;
            for (double v : values)
                if (finite(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            if (s->kind_ == SeriesKind::Bar && side != AxisSide::Bottom && !values.empty()) {
                low = std::min(low, 0.0);
                high = std::max(high, 0.0);
            }
        }
        if (low <= high)
            a.takeDataRange(low, high);
    }
}

void Chart::refresh() {
    fitAutomaticAxes();
    for (const auto& s : series_)
        s->push();
    refresh_pending_ = false;
    // Axes of new ticks measure their labels again in a layout pass that Qt posts; a picture or a
    // print taken before the event loop runs must already show that layout.
    QCoreApplication::sendPostedEvents(chart(), QEvent::LayoutRequest);
    viewport()->update();
}

void Chart::repaintNow() {
    refresh();
    repaint();
}

void Chart::resizeEvent(QResizeEvent* event) {
    Control<QChartView>::resizeEvent(event);
    changed();
}

QImage Chart::toImage() {
    // A view that was never shown lays its chart out on the first grab.
    if (chart()->size().toSize() != size())
        grab();
    refresh();
    return grab().toImage();
}

void Chart::copyToClipboard() {
    setClipboardImage(toImage());
}

bool Chart::print(bool landscape) {
    return printImage(toImage(), landscape, this);
}

std::vector<Chart::PlacedLabel> Chart::placedLabels() {
    std::vector<PlacedLabel> placed;
    QChart* qc = chart();
    const QFontMetrics metrics(font());
    const QRectF plot = qc->mapToScene(qc->plotArea()).boundingRect();
    const qreal line = metrics.height();
    for (const auto& s : series_) {
        if (!s->visible_ || !s->marks_visible_)
            continue;
        QAbstractSeries* mapped = s->bar_area_ ? static_cast<QAbstractSeries*>(s->bar_area_) : s->drawn_;
        for (int i = 0; i < s->count(); ++i) {
            const QString& text = s->labels_[i];
            const double x = s->xs_[static_cast<std::size_t>(i)];
            const double y = s->ys_[static_cast<std::size_t>(i)];
            if (text.trimmed().isEmpty() || !finite(x) || !finite(y))
                continue;
            const QPointF at = qc->mapToScene(qc->mapToPosition(QPointF(x, y), mapped));
            // A point beyond the axes' ranges keeps its label out of view, as its peak is.
            if (!plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at))
                continue;
            const qreal w = metrics.horizontalAdvance(text) + 2;
            if (w > plot.width() || line > plot.height())
                continue;
            const qreal left = std::clamp(at.x() - w / 2, plot.left(), plot.right() - w);
            const qreal first_top = s->marks_below_ ? at.y() + 3 : at.y() - 3 - line;
            const qreal step = s->marks_below_ ? line : -line;
            // The nearest free place on the label's side of its point, within the plot.
            for (qreal top = std::clamp(first_top, plot.top(), plot.bottom() - line);
                 top >= plot.top() && top + line <= plot.bottom(); top += step) {
                const QRectF box(left, top, w, line);
                const bool free = std::none_of(placed.begin(), placed.end(), [&box](const PlacedLabel& p) {
                    return p.box.intersects(box);
                });
                if (free) {
                    placed.push_back({text, box, s->marks_color_});
                    break;
                }
            }
        }
    }
    return placed;
}

void Chart::drawForeground(QPainter* painter, const QRectF& rect) {
    Control<QChartView>::drawForeground(painter, rect);
    QChart* qc = chart();
    painter->save();
    painter->setFont(font());
    const QFontMetrics metrics(font());
    const QRectF whole = qc->mapToScene(qc->rect()).boundingRect();

    // Title lines from the top, foot lines up from the bottom, centred, blanks kept.
    painter->setPen(toQColor(title_color_));
    qreal y = whole.top() + 2;
    for (const QString& line : title_) {
        painter->drawText(QRectF(whole.left(), y, whole.width(), metrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, line);
        y += metrics.height();
    }
    painter->setPen(toQColor(foot_color_));
    y = whole.bottom() - 2 - metrics.height() * foot_.size();
    for (const QString& line : foot_) {
        painter->drawText(QRectF(whole.left(), y, whole.width(), metrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, line);
        y += metrics.height();
    }

    // Side axis titles, read upwards, at the outer edges, centred on the plot.
    const QRectF plot = qc->mapToScene(qc->plotArea()).boundingRect();
    for (const ChartAxis* a : {left_.get(), right_.get()}) {
        if (!a->shown_ || a->title_.trimmed().isEmpty())
            continue;
        const qreal x = a->side_ == AxisSide::Left ? whole.left() + 4 : whole.right() - 4 - metrics.height();
        painter->save();
        painter->setPen(toQColor(a->title_color_));
        painter->translate(x + metrics.height() / 2.0, plot.center().y());
        painter->rotate(-90);
        painter->drawText(
            QRectF(-whole.height() / 2, -metrics.height() / 2.0, whole.height(), metrics.height()),
            Qt::AlignCenter, a->title_);
        painter->restore();
    }

    // Point labels, laid out whole inside the plot area, none over another.
    painter->setClipRect(plot);
    for (const PlacedLabel& label : placedLabels()) {
        painter->setPen(toQColor(label.color));
        painter->drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter->restore();
}

} // namespace toolkit
