#pragma once

#include "SharedRun.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
struct TChartColours;
struct TSimulationResult;
struct TQueueStep;

// The time chart of a run: a time axis on top, the seller's lane (serving or idle), a
// step chart of how many customers waited, then one lane per customer, 1 at the top, the
// lanes sharing the height there is,
// each with its wait in the queue as a line from arrival to start of service and its
// service as a bar. One customer's lane can be marked; hovering a lane explains that
// customer's figures. Drawn in the colours of the widget's palette.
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

    // Where things are drawn, in the widget's coordinates: the x of a minute; the lane of
    // a customer (1 to 73), the seller's lane and the step chart's area, each across the
    // time axis; and the customer whose lane holds a point, 0 for none.
    qreal TimeX(std::int64_t minute) const;
    QRectF Lane(std::int32_t customerNo) const;
    QRectF SellerLane() const;
    QRectF QueueArea() const;
    std::int32_t CustomerAt(QPointF point) const;
    // The top of the one-pixel line of a customer's wait.
    qreal WaitLineY(std::int32_t customerNo) const;
    // The last minute the axis shows: a little past the last customer's start of service.
    std::int64_t TimeEnd() const { return timeEnd; }

    // Round minutes for the axis, from 0 to `end`, no more than `most` of them, and a
    // minute's label there, written as the program's other texts write numbers.
    static std::vector<std::int64_t> Ticks(std::int64_t end, int most);
    static QString AxisNumber(std::int64_t minutes);

    // What hovering a customer's lane shows: its three figures explained.
    QString CustomerExplanation(std::int32_t customerNo) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The layers of a paint, in the order they are painted, each over the ones before.
    void PaintMarkedLane(QPainter &painter, const TChartColours &colours) const;
    void PaintAxis(QPainter &painter, const TChartColours &colours) const;
    void PaintSellerLane(QPainter &painter, const TChartColours &colours) const;
    void PaintQueueSteps(QPainter &painter, const TChartColours &colours) const;
    void PaintCustomerLanes(QPainter &painter, const TChartColours &colours) const;
    // What the layers share: a label left of the plot, level with `beside`; a customer's
    // service as a bar across a band of the chart.
    void PaintLabel(QPainter &painter, const QRectF &beside, const QString &caption) const;
    void PaintService(QPainter &painter, const TChartColours &colours, std::int32_t customerNo, qreal top,
                      qreal height) const;

    void MeasureLabels();
    qreal PlotLeft() const;
    qreal PlotRight() const;
    qreal AxisHeight() const;
    qreal CustomersTop() const;
    qreal LaneHeight() const;
    int HeightFor(qreal laneHeight) const;
    int MostTicks() const;
    QString Description() const;

    TSharedRun result;
    std::vector<TQueueStep> steps;
    int mostWaiting = 0;
    std::int64_t timeEnd = 1;
    std::int32_t marked = 0;
    qreal labelColumn = 0;  // the widest label left of the plot
    qreal endLabel = 0;     // the axis's widest number
};
