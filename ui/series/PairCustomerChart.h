// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CustomerAxisChart.h"

#include <memory>

struct TSeriesComparisonFigures;

// The wait customer by customer, 1 to 73, at two settings compared: each series' mean wait
// as dots and each setting's exact expected wait as a line, both in the setting's colour.
class TPairCustomerChart : public TCustomerAxisChart
{
    Q_OBJECT

public:
    explicit TPairCustomerChart(QWidget *parent = nullptr);
    ~TPairCustomerChart() override;

    void SetComparison(const TSeriesComparisonFigures &figures);

    QString HoverText(QPointF at) const override;
    TChartLegend Legend() const override;

protected:
    void Draw(QPainter &painter, const QRectF &area) const override;

private:
    TPlot Plot(const QRectF &area) const;
    int CustomerAt(QPointF at) const;

    std::unique_ptr<TSeriesComparisonFigures> figures;
};
