// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"

#include <QString>

#include <cstddef>
#include <vector>

struct TCheckedInterval;
struct TCoverage;
struct TIntervalCheckFigures;

// The texts of the tab «Проверка интервала»: its reading, its table, its chart's name,
// description and hover texts, and the captions of its copies.

extern const QString NoCheckYet;
extern const QString CheckAxisTitle;   // "серия"
extern const QString LegendCovers;     // "интервал накрывает математическое ожидание"
extern const QString LegendMisses;     // "интервал промахивается"

// What the check found, for a student: how often each interval covered, with the 95 %
// confidence interval for the true share, on which side the misses lie, how far that is from
// the promised 95 % and whether the check can tell; the series whose runs all agree, which
// have no interval, counted apart.
QString CheckReading(const TIntervalCheckFigures &figures);
// A share in percent with one decimal: "90,6 %".
QString PercentText(double share);
// The confidence interval for a check's true share: "от 92,4 до 96,8 %", with the digits that
// tell an end from 95 % where it lies on the other side of it ("от 94,71 до 94,99 %").
QString ShareRangeText(const TCoverage &coverage);

QString IntervalChartName(TAverage average);
QString IntervalChartDescription(TAverage average, const std::vector<TCheckedInterval> &intervals, double exact);
QString CheckedIntervalText(TAverage average, std::size_t index, const TCheckedInterval &interval, double exact);
QString CheckCaption(const TIntervalCheckFigures &figures);
// The check's figures and its first intervals as tab-separated text.
QString CheckTable(const TIntervalCheckFigures &figures);
