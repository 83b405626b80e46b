// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesChart.h"

#include <memory>

struct TSeriesComparisonFigures;

// One average of two settings compared: both series' histograms on one axis, each in its
// colour and see-through where they overlap, and each setting's exact expectation as a line
// in its colour.
class TPairHistogramChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit TPairHistogramChart(QWidget *parent = nullptr);
    ~TPairHistogramChart() override;

    void SetAverage(TAverage average);
    void SetComparison(const TSeriesComparisonFigures &figures);

    QString HoverText(QPointF at) const override;
    TChartLegend Legend() const override;

    static const QColor SecondColour;  // the second setting's; the first's is RunsColour

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    bool CountsOnY() const override { return true; }

private:
    TPlot Plot(const QRectF &area) const;
    void Describe();

    TAverage average = TAverage::Queue;
    std::unique_ptr<TSeriesComparisonFigures> figures;
};
