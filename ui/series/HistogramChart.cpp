// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistogramChart.h"

#include "ChartAxis.h"
#include "NumberText.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Out of 255, so the tint is a bit over a quarter opaque and the bars still show through it; the
// bracket and arrows use the same colour at full strength.
constexpr int IntervalAlpha = 70;
// The interval's bracket above the bars, in lines.
constexpr int BracketLines = 3;
// Room above the highest bar, as a share of it.
constexpr double HeadRoom = 0.08;
// A bar keeps a line's gap from the next while it is wider than this many lines.
constexpr int GappedBarLines = 4;
// An arrowhead's length, as a share of a line of text.
constexpr qreal ArrowShare = 0.8;

// What the legend adds where the interval or the expectation goes on beyond the axis: the
// interval's ends, on an entry of its own.
const QString IntervalBeyondBoth = QStringLiteral("за краями оси: %1");
const QString IntervalBeyondOne = QStringLiteral("за краем оси: %1");
// Just one of these two is appended to the expectation's legend entry, after its value, and only
// when it lies off the axis.
const QString ExactBeyondLeft = QStringLiteral("левее оси");
const QString ExactBeyondRight = QStringLiteral("правее оси");

} // namespace

THistogramChart::THistogramChart(QWidget *parent)
    : TSeriesChart(parent)
{
    // No series is set yet, so this gives the accessible texts for an empty chart.
    Describe();
}

// Defined here rather than in the header, which only forward-declares THistogram and
// TSampleStatistics: the unique_ptr members need the complete types to delete them.
THistogramChart::~THistogramChart() = default;

void THistogramChart::SetAverage(TAverage which)
{
    average = which;
    Describe();
    update();
}

// Keeps its own copies, so the caller's objects need not outlive the call. The histogram and the
// statistics are set together and only here, which is why the other methods test `histogram` alone
// before they read `*statistics`. `exact` may be empty: the expectation is then neither drawn nor
// given a value in the legend.
void THistogramChart::SetSeries(const THistogram &h, const TSampleStatistics &s, std::optional<double> e)
{
    histogram = std::make_unique<THistogram>(h);
    statistics = std::make_unique<TSampleStatistics>(s);
    exact = e;
    Describe();
    update();
}

void THistogramChart::Describe()
{
    setAccessibleName(HistogramName(average));
    // Before the first series both pointers are null, so empty values stand in for them. Call this
    // after any change to the average or the figures, or a screen reader goes on hearing the old
    // ones.
    setAccessibleDescription(histogram ? HistogramDescription(average, *histogram, *statistics, exact)
                                       : HistogramDescription(average, THistogram{}, TSampleStatistics{}, std::nullopt));
}

// Needs a histogram with at least one bin: with none, `bins - 1` would wrap round and max_element
// would return the end iterator. Callers test for that first.
TSeriesChart::TPlot THistogramChart::Plot(const QRectF &area) const
{
    // The bins on the same axis as the mean and the expectation.
    const auto bins = histogram->counts.size();
    const double from = histogram->BinStart(0);
    const double to = histogram->BinEnd(bins - 1);
    const std::int64_t most = *std::max_element(histogram->counts.begin(), histogram->counts.end());
    // The count axis starts at 0, so bar heights compare directly; with 100 runs in the fullest
    // bin it reaches 108, which leaves the bracket some room above the bars.
    return PlotIn(area, from, to, 0, static_cast<double>(most) * (1 + HeadRoom), 1);
}

THistogramChart::TBeyond THistogramChart::IntervalBeyond() const
{
    if (!histogram || histogram->counts.empty())
        return {};
    // Strict comparisons: an interval that ends exactly on the axis's end still fits and gets no
    // arrow.
    return {statistics->low < histogram->BinStart(0), statistics->high > histogram->BinEnd(histogram->counts.size() - 1)};
}

THistogramChart::TBeyond THistogramChart::ExactBeyond() const
{
    if (!histogram || histogram->counts.empty() || !exact)
        return {};
    return {*exact < histogram->BinStart(0), *exact > histogram->BinEnd(histogram->counts.size() - 1)};
}

QRectF THistogramChart::PlotArea() const
{
    if (!histogram || histogram->counts.empty())
        return {};
    // Laid out on the widget's whole rectangle, as BinAt does it, so the two agree about where the
    // plot lies.
    return Plot(rect()).area;
}

QRectF THistogramChart::BandArea() const
{
    if (!histogram || histogram->counts.empty())
        return {};
    return Band(Plot(rect()), 2);
}

// A narrow interval is widened evenly about its middle, then cut to the plot. With ends at x 100
// and 101 and `least` 4, the band runs from 98.5 to 102.5.
QRectF THistogramChart::Band(const TPlot &plot, qreal least) const
{
    const qreal low = plot.X(statistics->low), high = plot.X(statistics->high);
    const qreal width = std::max(high - low, least);
    const qreal left = std::max((low + high - width) / 2, plot.area.left());
    const qreal right = std::min((low + high + width) / 2, plot.area.right());
    // An interval wholly off the axis would leave `right` short of `left`; taking the larger gives
    // a band of no width instead of a negative one.
    return QRectF(QPointF(left, plot.area.top()), QPointF(std::max(left, right), plot.area.bottom()));
}

void THistogramChart::Arrow(QPainter &painter, const TPlot &plot, bool left, qreal y, qreal size, const QColor &colour)
{
    const qreal tip = left ? plot.area.left() : plot.area.right();
    const qreal base = left ? tip + size : tip - size;
    // The tip touches the plot's end and the base lies `size` inside it, so the arrowhead stays
    // within the plot horizontally.
    const QPointF points[] = {{tip, y}, {base, y - size / 2}, {base, y + size / 2}};
    // Saved and restored so that the smoothing, the missing pen and the brush do not carry over to
    // what Draw paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points, 3);
    painter.restore();
}

QStringList THistogramChart::CountLabels() const
{
    if (!histogram || histogram->counts.empty())
        return {};
    // Worked out from the plot at the present size, not remembered from the last painting, so it
    // holds before the chart is ever drawn.
    const TPlot plot = Plot(rect());
    const double step = YStep(plot.yFrom, plot.yTo);
    return AxisLabels(AxisTicks(plot.yFrom, plot.yTo, step), step);
}

int THistogramChart::BinAt(QPointF at) const
{
    if (!histogram || histogram->counts.empty())
        return -1;
    const TPlot plot = Plot(rect());
    if (!plot.area.contains(at))
        return -1;
    // Distance from the first bin's start, in bin widths, rounded down: with an axis from 2.0 and
    // bins 0.5 wide, 3.7 gives 3.4 and so bin 3.
    const auto bin = static_cast<int>(std::floor((plot.XAt(at.x()) - plot.xFrom) / histogram->Width()));
    // The plot's right edge counts as inside it, yet there the quotient reaches the number of
    // bins, one past the last; the range test turns that into -1.
    return bin >= 0 && bin < static_cast<int>(histogram->counts.size()) ? bin : -1;
}

QString THistogramChart::HoverText(QPointF at) const
{
    const int bin = BinAt(at);
    // BinAt gives -1 without a histogram too, so past this test both pointers may be read.
    if (bin < 0)
        return {};
    return BinText(average, *histogram, static_cast<std::size_t>(bin), statistics->count);
}

void THistogramChart::Draw(QPainter &painter, const QRectF &area) const
{
    // Drawn before the test for an empty histogram, so the legend is there even when no series is.
    DrawLegend(painter, area);
    if (!histogram || histogram->counts.empty())
        return;
    const TPlot plot = Plot(area);
    DrawYAxis(painter, plot, RunsAxisTitle);

    // Bars with a line's gap between them where they are wide enough.
    const qreal gap = LineWidth(painter);
    for (std::size_t bin = 0; bin < histogram->counts.size(); ++bin) {
        const qreal left = plot.X(histogram->BinStart(bin));
        const qreal right = plot.X(histogram->BinEnd(bin));
        const qreal top = plot.Y(static_cast<double>(histogram->counts[bin]));
        const qreal inset = right - left > GappedBarLines * gap ? gap : 0;
        painter.fillRect(QRectF(QPointF(left + inset, top), QPointF(right, plot.area.bottom())), RunsColour);
    }

    // The interval of the mean, at least two lines wide, see-through over the bars; never
    // beyond the axis, which spans the bins alone: an arrow at the end it goes on past.
    QColor tint = IntervalColour;
    tint.setAlpha(IntervalAlpha);
    const QRectF band = Band(plot, 2 * gap);
    painter.fillRect(band, tint);
    // Above the bars, where nothing covers it, the interval as a solid bracket.
    const qreal bracketTop = plot.area.top() + gap;
    // Spans the same band as the tint, so the two stay aligned when the interval is widened or
    // cut.
    painter.fillRect(QRectF(band.left(), bracketTop, band.width(), BracketLines * gap), IntervalColour);
    const qreal arrow = QFontMetricsF(font()).height() * ArrowShare;
    const qreal intervalArrowY = std::max(bracketTop + BracketLines * gap / 2, plot.area.top() + arrow / 2);
    const TBeyond interval = IntervalBeyond();
    if (interval.left)
        Arrow(painter, plot, true, intervalArrowY, arrow, IntervalColour);
    if (interval.right)
        Arrow(painter, plot, false, intervalArrowY, arrow, IntervalColour);
    if (exact) {
        const TBeyond beyond = ExactBeyond();
        if (beyond.left || beyond.right) {
            // One arrow's height lower than the interval's, so both can be seen when they point
            // off the same end.
            Arrow(painter, plot, beyond.left, intervalArrowY + arrow + gap, arrow, ExactColour);
        } else {
            const qreal x = plot.X(*exact);
            VerticalLine(painter, x, plot.area.top(), plot.area.bottom(), ExactColour);
            // A second line, one line's width to the right, makes the expectation stand out.
            VerticalLine(painter, x + gap, plot.area.top(), plot.area.bottom(), ExactColour);
        }
    }

    const double step = XStep(plot, plot.xFrom, plot.xTo);
    DrawXAxis(painter, plot, AxisTicks(plot.xFrom, plot.xTo, step), step, AverageAxisTitle(average));
}

TChartLegend THistogramChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    // Stays without a value until an expectation is known.
    QString exactText = LegendExact;
    if (exact) {
        exactText = QStringLiteral("%1 %2").arg(LegendExact, DecimalMinutesText(*exact));
        const TBeyond beyond = ExactBeyond();
        if (beyond.left || beyond.right)
            exactText += QStringLiteral(", ") + (beyond.left ? ExactBeyondLeft : ExactBeyondRight);
    }
    QList<TLegendEntry> entries{{Sample::Bar, RunsColour, LegendRuns},
                                {Sample::Bar, IntervalColour, LegendInterval},
                                {Sample::Line, ExactColour, exactText}};
    // Both flags are false without a histogram, so `*statistics` below is read only when it is
    // set. The extra entry goes in at index 2, straight after the interval's own and before the
    // expectation's.
    const TBeyond interval = IntervalBeyond();
    if (interval.left || interval.right)
        entries.insert(2, {Sample::Bar, IntervalColour,
                           (interval.left && interval.right ? IntervalBeyondBoth : IntervalBeyondOne).arg(IntervalText(*statistics))});
    return TChartLegend(entries);
}
