// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLegend.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QPainter;

// What the series window's charts share: drawing into any painter (the screen, or a picture
// at twice its resolution for «Копировать рисунок»), an axis of round numbers with a title,
// a legend, lines of one thickness in device pixels at every scale factor, colours that
// stand for one thing each, and a hover text for the point under the mouse.
class TSeriesChart : public QWidget
{
    Q_OBJECT

public:
    explicit TSeriesChart(QWidget *parent = nullptr);

    // The charts one above the other under a caption, at twice the screen's resolution.
    static QImage Picture(const std::vector<const TSeriesChart *> &charts, const QString &caption);

    // What hovering this point shows; empty where there is nothing.
    virtual QString HoverText(QPointF at) const = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours: each stands for one thing in both charts, and none is the palette's
    // selection colour; from the charts' one set of hues (ChartColours.h).
    static const QColor RunsColour;      // bars of runs; a series' means and their intervals
    static const QColor IntervalColour;  // the 95 % interval of a series' mean
    static const QColor ExactColour;     // the exact expectation
    static const QColor LoadColour;      // the load ρ = 1

protected:
    // Draws the chart into `area`, in logical pixels of the painter's device.
    virtual void Draw(QPainter &painter, const QRectF &area) const = 0;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // A plot's area and the ranges it maps.
    struct TPlot
    {
        QRectF area;
        double xFrom = 0, xTo = 1, yFrom = 0, yTo = 1;
        qreal X(double x) const { return area.left() + (x - xFrom) / (xTo - xFrom) * area.width(); }
        qreal Y(double y) const { return area.bottom() - (y - yFrom) / (yTo - yFrom) * area.height(); }
        double XAt(qreal x) const { return xFrom + (x - area.left()) / area.width() * (xTo - xFrom); }
    };
    // The plot within `area` that leaves room for the legend above it, the y axis's
    // numbers and title left of it and `xRows` rows of numbers and titles under it.
    TPlot PlotIn(const QRectF &area, double xFrom, double xTo, double yFrom, double yTo, int xRows) const;
    // The y axis's step between ticks: whole where it counts.
    double YStep(double from, double to) const;
    // The chart's legend, above the plot, wrapped onto as many rows as the width needs.
    virtual TChartLegend Legend() const = 0;
    // Whether the y axis counts whole things, so that its ticks are whole numbers.
    virtual bool CountsOnY() const { return false; }
    void DrawLegend(QPainter &painter, const QRectF &area) const;
    // An x axis at the plot's bottom with its numbers in row `row` (0 first) and its title
    // after them; a y axis with grid lines, its numbers left of it and its title above.
    void DrawXAxis(QPainter &painter, const TPlot &plot, const std::vector<double> &ticks, double step,
                   const QString &title) const;
    void DrawYAxis(QPainter &painter, const TPlot &plot, const QString &title) const;
    // Lines along the axes, snapped to whole device pixels, one line thick.
    static void HorizontalLine(QPainter &painter, qreal x1, qreal x2, qreal y, const QColor &colour);
    static void VerticalLine(QPainter &painter, qreal x, qreal y1, qreal y2, const QColor &colour);
    // One line's thickness in the painter's logical pixels: a whole number of device pixels.
    static qreal LineWidth(const QPainter &painter);

    // The room the numbers of the y axis take, and the most ticks an axis has room for.
    static constexpr int MostYTicks = 6;
    int XTicksFor(const TPlot &plot, const QString &widest) const;
    // The step of the x axis's ticks from `from` to `to` whose labels stand apart: the
    // labels of a finer step carry decimals, and so are wider.
    double XStep(const TPlot &plot, double from, double to) const;
};
