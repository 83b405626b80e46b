// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartLegend.h"

#include "ChartPixels.h"
#include "ChartSizes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>

#include <utility>

namespace {

using namespace ChartSizes;

// Sizes in logical pixels: a sample, the room between it and its text, between entries
// and between rows.
constexpr qreal SampleWidth = 18;
constexpr qreal SampleGap = 5;
constexpr qreal EntryGap = 16;
constexpr qreal RowGap = 2;

} // namespace

TChartLegend::TChartLegend(QList<TLegendEntry> entries)
    : entries(std::move(entries))
{
}

// Lays the entries out in one pass, left to right. Height and Paint both take their rectangles
// from here, so with the same font and width the room measured is the room painted.
QList<QRectF> TChartLegend::Places(const QFontMetricsF &metrics, const QRectF &area) const
{
    QList<QRectF> places;
    const qreal line = metrics.height();
    qreal x = area.left(), y = area.top();
    for (const TLegendEntry &entry : entries) {
        const qreal width = SampleWidth + SampleGap + metrics.horizontalAdvance(entry.text);
        // An entry first in its row stays there even when wider than the area, so no row is left
        // empty. In an area from 0 to 100, after an entry 60 wide the next starts at 76; if 40
        // wide it would end at 116, so it wraps.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += line + RowGap;
        }
        places << QRectF(x, y, width, line);
        x += width + EntryGap;
    }
    return places;
}

qreal TChartLegend::Height(const QFontMetricsF &metrics, qreal width) const
{
    // Places reads only the left, top and right of the area, so its height may be 0. Starting at
    // 0, the last bottom is the whole height: two rows of 15 take 15 + 2 + 15 = 32.
    const QList<QRectF> places = Places(metrics, QRectF(0, 0, width, 0));
    return places.isEmpty() ? 0 : places.last().bottom();
}

void TChartLegend::Paint(QPainter &painter, const QRectF &area, const QColor &text) const
{
    const QFontMetricsF metrics(painter.font());
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    const QList<QRectF> places = Places(metrics, area);
    painter.save();
    painter.setPen(text);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const TLegendEntry &entry = entries[i];
        const QRectF place = places[i];
        const qreal middle = place.center().y();
        // Centred on the row's middle: with an ascent of 12 it reaches 4 above and 4 below.
        const QRectF sample(place.left(), middle - metrics.ascent() / 3, SampleWidth, 2 * metrics.ascent() / 3);
        switch (entry.sample) {
        case TLegendEntry::TSample::Bar:
            painter.fillRect(sample, entry.colour);
            break;
        case TLegendEntry::TSample::Line:
            painter.fillRect(QRectF(sample.left(), grid.Snap(middle), SampleWidth, grid.Line()), entry.colour);
            break;
        case TLegendEntry::TSample::Band:
            painter.fillRect(QRectF(sample.left(), place.top(), SampleWidth, place.height()), entry.colour);
            break;
        case TLegendEntry::TSample::Point:
            painter.fillRect(QRectF(grid.Snap(sample.center().x()), sample.top(), grid.Line(), sample.height()),
                             entry.colour);
            // The dot is filled without an outline, which would widen it; the text below needs the
            // pen back.
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawEllipse(sample.center(), PointRadius, PointRadius);
            painter.setPen(text);
            break;
        }
        painter.drawText(QRectF(place.left() + SampleWidth + SampleGap, place.top(),
                                place.width() - SampleWidth - SampleGap, place.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    painter.restore();
}
