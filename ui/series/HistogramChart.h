// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesChart.h"
#include "Average.h"

#include <memory>
#include <optional>

struct THistogram;
struct TSampleStatistics;

// The histogram of one average over a series: how many runs gave an average in each bin, the
// averages with their fraction, not truncated as the main window shows them, with the
// series' mean, its 95 % interval and the exact expectation drawn across it.
class THistogramChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit THistogramChart(QWidget *parent = nullptr);
    ~THistogramChart() override;

    void SetAverage(TAverage average);
    void SetSeries(const THistogram &histogram, const TSampleStatistics &statistics, std::optional<double> exact);

    // The bin under a point, -1 for none.
    int BinAt(QPointF at) const;
    QString HoverText(QPointF at) const override;
    // The numbers of runs its count axis shows at its size: whole numbers only.
    QStringList CountLabels() const;

    // On which ends the interval, or the exact expectation, goes on beyond the averages'
    // axis, which spans the bins alone: there the band stops at the axis's end with an
    // arrow, the expectation is an arrow at that end, and the legend says so.
    struct TBeyond
    {
        bool left = false, right = false;
    };
    TBeyond IntervalBeyond() const;
    TBeyond ExactBeyond() const;
    // The plot and the interval's band within it, at the chart's size.
    QRectF PlotArea() const;
    QRectF BandArea() const;
    TChartLegend Legend() const override;

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    bool CountsOnY() const override { return true; }

private:
    TPlot Plot(const QRectF &area) const;
    // The band of the interval on `plot`, at least `least` wide, cut to the plot.
    QRectF Band(const TPlot &plot, qreal least) const;
    // An arrowhead at the plot's `left` or right end, its tip at the end, `size` long.
    static void Arrow(QPainter &painter, const TPlot &plot, bool left, qreal y, qreal size, const QColor &colour);
    void Describe();

    TAverage average = TAverage::Queue;
    std::unique_ptr<THistogram> histogram;
    std::unique_ptr<TSampleStatistics> statistics;
    std::optional<double> exact;
};
