// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesChart.h"

#include <QList>
#include "Average.h"

#include <cstdint>
#include <vector>

struct TDependencePoint;

// One average against the service bound, the gap bound held: each point a series' mean with
// its 95 % interval as a bar, the exact expectation as a line, and under the axis of the
// service bound the load ρ = (service bound + 1) / (gap bound + 1), with ρ = 1 marked.
class TDependenceChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit TDependenceChart(QWidget *parent = nullptr);
    ~TDependenceChart() override;

    void SetAverage(TAverage average);
    void SetPoints(const std::vector<TDependencePoint> &points, std::int32_t maxInterval);

    // The point nearest a place across the plot, -1 for none.
    int PointAt(QPointF at) const;
    QString HoverText(QPointF at) const override;
    // The load axis's numbers at the chart's size, each with the x of its tick.
    struct TLoadLabel
    {
        qreal x = 0;
        QString text;
    };
    QList<TLoadLabel> LoadLabels() const;

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    TChartLegend Legend() const override;

private:
    TPlot Plot(const QRectF &area) const;
    void Describe();
    void DrawLoadAxis(QPainter &painter, const TPlot &plot) const;
    QList<TLoadLabel> LoadLabels(const TPlot &plot) const;

    TAverage average = TAverage::Queue;
    std::vector<TDependencePoint> points;
    std::int32_t maxInterval = 0;
};
