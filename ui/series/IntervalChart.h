// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesChart.h"

#include <optional>
#include <vector>

struct TCheckedInterval;

// The first series of an interval check, one average: each series' 95 % interval as a bar
// with its mean as a dot, beside the others from left to right, and the exact expectation
// as a line across them; the intervals that miss it in a colour of their own. A series
// whose runs all agree has no interval and is left out: its place stays empty.
class TIntervalChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit TIntervalChart(QWidget *parent = nullptr);
    ~TIntervalChart() override;

    void SetAverage(TAverage average);
    void SetIntervals(const std::vector<TCheckedInterval> &intervals, double exact);

    // The series under a place across the plot, -1 for none.
    int IntervalAt(QPointF at) const;
    QString HoverText(QPointF at) const override;

    static const QColor MissColour;  // an interval that misses the exact expectation

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    TChartLegend Legend() const override;

private:
    TPlot Plot(const QRectF &area) const;
    void Describe();

    TAverage average = TAverage::Queue;
    std::vector<TCheckedInterval> intervals;
    std::optional<double> exact;
};
