// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CustomerAxisChart.h"

#include <memory>

struct TSeriesFigures;

// The wait in the queue customer by customer, 1 to 73, over a series: each customer's mean
// wait as a dot with its 95 % interval as a bar, and the exact expected wait as a line.
class TCustomerChart : public TCustomerAxisChart
{
    Q_OBJECT

public:
    explicit TCustomerChart(QWidget *parent = nullptr);
    ~TCustomerChart() override;

    void SetSeries(const TSeriesFigures &figures);

    // The customer under a place across the plot, 0 for none.
    int CustomerAt(QPointF at) const;
    QString HoverText(QPointF at) const override;

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;
    TChartLegend Legend() const override;

private:
    TPlot Plot(const QRectF &area) const;
    void Describe();

    std::unique_ptr<TSeriesFigures> figures;
};
