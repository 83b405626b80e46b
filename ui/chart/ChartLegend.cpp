// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartLegend.h"

#include "ChartPixels.h"
#include "ChartSizes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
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

// Lays the entries out from left to right and starts a new row when the next one would pass the
// right edge. Height and Paint both take their rectangles from here, so the room measured and the
// picture drawn follow the same wrapping as long as the font and width are the same.
QList<QRectF> TChartLegend::Places(const QFontMetricsF &metrics, const QRectF &area) const
{
    QList<QRectF> places;
    const qreal line = metrics.height();
    // A text wider than the legend itself wraps onto lines of its own, beside its sample.
    const qreal room = std::max<qreal>(area.width() - SampleWidth - SampleGap, 1);
    // rowBottom is the lowest edge reached so far, so a new row clears a wrapped entry of several
    // lines as well as the last one placed.
    qreal x = area.left(), y = area.top(), rowBottom = area.top();
    for (const TLegendEntry &entry : entries) {
        QSizeF text(metrics.horizontalAdvance(entry.text), line);
        if (text.width() > room)
            text = metrics.boundingRect(QRectF(0, 0, room, UnboundedHeight), Qt::TextWordWrap, entry.text).size();
        const qreal width = SampleWidth + SampleGap + text.width();
        // The first entry of a row stays there even if it is too wide; otherwise it would leave an
        // empty row above it. With a width of 200 and two entries of 100, the second would span
        // 116 to 216, so it moves to the next row.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y = rowBottom + RowGap;
        }
        places << QRectF(x, y, width, std::max(line, text.height()));
        rowBottom = std::max(rowBottom, places.last().bottom());
        x += width + EntryGap;
    }
    return places;
}

qreal TChartLegend::Height(const QFontMetricsF &metrics, qreal width) const
{
    // The area can have no height, because Places reads only its left, top, right and width.
    const QList<QRectF> places = Places(metrics, QRectF(0, 0, width, 0));
    return places.isEmpty() ? 0 : places.last().bottom();
}

void TChartLegend::Paint(QPainter &painter, const QRectF &area, const QColor &text) const
{
    // The metrics come from the painter's own font, so a caller reserving room with Height needs
    // to measure in that same font.
    const QFontMetricsF metrics(painter.font());
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    const QList<QRectF> places = Places(metrics, area);
    painter.save();
    painter.setPen(text);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const TLegendEntry &entry = entries[i];
        const QRectF place = places[i];
        // The sample stands beside the text's first line.
        const qreal middle = place.top() + metrics.height() / 2;
        // Centred on the middle of the first line: with an ascent of 12 the sample is 8 high, 4 on
        // each side.
        const QRectF sample(place.left(), middle - metrics.ascent() / 3, SampleWidth, 2 * metrics.ascent() / 3);
        switch (entry.sample) {
        case TLegendEntry::TSample::Bar:
            painter.fillRect(sample, entry.colour);
            break;
        case TLegendEntry::TSample::Line:
            painter.fillRect(QRectF(sample.left(), grid.Snap(middle), SampleWidth, grid.Line()), entry.colour);
            break;
        case TLegendEntry::TSample::Band:
            painter.fillRect(QRectF(sample.left(), place.top(), SampleWidth, metrics.height()), entry.colour);
            break;
        case TLegendEntry::TSample::Point:
            // The interval's upright line goes first and the dot over it.
            painter.fillRect(QRectF(grid.Snap(sample.center().x()), sample.top(), grid.Line(), sample.height()),
                             entry.colour);
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawEllipse(sample.center(), PointRadius, PointRadius);
            // The dot is drawn without an outline; the text below needs the pen back, as nothing
            // is written with NoPen.
            painter.setPen(text);
            break;
        }
        painter.drawText(QRectF(place.left() + SampleWidth + SampleGap, place.top(),
                                place.width() - SampleWidth - SampleGap, place.height()),
                         // Wrapped only where it took more than a line: a text that fits
                         // to the last fraction of a pixel stays whole.
                         Qt::AlignLeft | Qt::AlignTop | (place.height() > metrics.height() ? Qt::TextWordWrap : 0),
                         entry.text);
    }
    painter.restore();
}
