// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QImage;
class QMouseEvent;
class QPainter;
class TChartLegend;
class TTimeChartGeometry;
struct TChartColours;
struct TSimulationResult;
struct TQueueStep;

// The time chart of a run: a legend and a time axis on top, the seller's lane (serving or
// idle), a step chart of how many customers waited with its own scale, then one lane per
// customer, 1 at the top, the lanes sharing the height there is, each with its wait in the
// queue as a line from arrival to start of service and its service as a bar. One
// customer's lane can be marked. Hovering a customer's lane explains that customer's
// figures; hovering the seller's lane or the queue says what was there at that moment.
// Drawn in ChartColours, with its thin lines on whole device pixels. A moment of the run
// can be shown as a cursor across the plot; a click or a drag on the time axis picks one.
class TTimeChart : public QWidget
{
    Q_OBJECT

public:
    explicit TTimeChart(QWidget *parent = nullptr);
    ~TTimeChart() override;

    // Draws this run, with the lane of `customerNo` marked when there is one.
    void SetRun(TSharedRun run, std::int32_t customerNo);
    void SetMarked(std::int32_t customerNo);
    std::int32_t Marked() const { return marked; }
    // The moment the cursor stands at; none draws no cursor.
    void SetMoment(std::optional<std::int64_t> minute);
    std::optional<std::int64_t> Moment() const { return moment; }

    // Where the chart draws its parts at its present size and font.
    TTimeChartGeometry Geometry() const;

    // The labels of the time axis at the chart's width, its title, and the numbers the
    // queue's scale shows, from 0 up to the longest queue.
    QStringList TimeLabels() const;
    static QString TimeTitle();
    std::vector<std::int64_t> QueueScale() const;
    // The legend's samples and texts.
    TChartLegend Legend() const;

    // What hovering a customer's lane shows: its three figures explained.
    QString CustomerExplanation(std::int32_t customerNo) const;
    // What hovering shows at a point: a customer's figures, the seller's doing or the
    // queue at that moment; empty elsewhere.
    QString HoverText(QPointF point) const;

    // The chart as a picture `pixelRatio` times as fine as its logical pixels, under a
    // caption across its width (none when empty) and a picture `above` it (none when
    // null, drawn at its own pixel ratio), on the chart's background.
    QImage Picture(const QString &caption, qreal pixelRatio, const QImage &above = {}) const;
    // The height the caption takes above the chart in the picture.
    int CaptionHeight(const QString &caption) const;

    // How high the chart's top (its legend, its time axis, the seller's lane and the queue)
    // stands at `width`.
    int TopHeight(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click or a drag on the time axis points at this minute.
    void MomentPicked(std::int64_t minute);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Every layer, in the order they are painted, each over the ones before.
    void Paint(QPainter &painter) const;
    void PaintLegend(QPainter &painter, const TChartColours &colours) const;
    void PaintMarkedLane(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    void PaintAxis(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    void PaintSellerLane(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    void PaintQueueSteps(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    void PaintCustomerLanes(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    void PaintMoment(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const;
    // What the layers share: a label left of the plot, level with `beside`; a customer's
    // service as a bar across a band of the chart.
    void PaintLabel(QPainter &painter, const TTimeChartGeometry &geometry, const QRectF &beside,
                    const QString &caption) const;
    void PaintService(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours,
                      std::int32_t customerNo, qreal top, qreal height) const;
    TChartLegend Legend(const TChartColours &colours) const;

    void MeasureLabels();
    qreal LegendHeight() const;
    int MostTicks() const;
    QString Description() const;

    TSharedRun result;
    std::vector<TQueueStep> steps;
    int mostWaiting = 0;
    std::int64_t timeEnd = 1;
    std::int32_t marked = 0;
    std::optional<std::int64_t> moment;
    bool picking = false;  // a press on the time axis, dragged until released
    qreal labelColumn = 0;  // the widest label left of the plot
    qreal endLabel = 0;     // the time axis's widest number
    qreal queueLabel = 0;   // the queue scale's widest number
    mutable int legendWidth = -1;  // the width the legend was last measured across
    mutable qreal legendHeight = 0;
};
