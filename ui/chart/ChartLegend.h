// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;

// A chart's legend: a row of samples, each with what it stands for, wrapped onto as many
// rows as the width needs.
struct TLegendEntry
{
    enum class TSample { Bar, Line, Band, Point };  // Point: a mean with its interval

    TSample sample = TSample::Bar;
    QColor colour;
    QString text;
};

class TChartLegend
{
public:
    explicit TChartLegend(QList<TLegendEntry> entries);

    // The height the legend takes across `width`, in the font of `metrics`.
    qreal Height(const QFontMetricsF &metrics, qreal width) const;
    // Paints it from the top left of `area`, its texts in `text`.
    void Paint(QPainter &painter, const QRectF &area, const QColor &text) const;

    // Where each entry stands, sample and text, when the legend starts at `area`'s top left.
    QList<QRectF> Places(const QFontMetricsF &metrics, const QRectF &area) const;
    const QList<TLegendEntry> &Entries() const { return entries; }

private:
    QList<TLegendEntry> entries;
};
