// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesChart.h"
#include "SeriesIntervals.h"

#include <vector>

struct TIntervalComparisonFigures;

// Coverage as the runs grow, one average: for each method a line through its shares at
// each runs per series, each share with its Wilson interval as a bar, the runs evenly spaced
// (2, 3, 5 … 200), and the promised 95 % as a dashed line across.
class TCoverageCurveChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit TCoverageCurveChart(QWidget *parent = nullptr);
    ~TCoverageCurveChart() override;

    void SetPoints(const std::vector<TIntervalComparisonFigures> &points, TAverage average);

    QString HoverText(QPointF at) const override;

    static QColor MethodColour(TIntervalMethod method);

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    TChartLegend Legend() const override;

private:
    TPlot Plot(const QRectF &area) const;
    qreal XOf(const TPlot &plot, std::size_t point, TIntervalMethod method) const;
    void Describe();

    TAverage average = TAverage::Queue;
    std::vector<TIntervalComparisonFigures> points;
};
