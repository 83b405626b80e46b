// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesTexts.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

struct TCheckedInterval;
struct TCoverage;
struct TIntervalCheckFigures;

// The texts of the tab «Проверка интервала»: its reading, its table, its chart's name,
// description and hover texts, and the captions of its copies.

extern const QString NoCheckYet;
extern const TJobTexts CheckJobTexts;
// What the tab says where the bounds in force have no exact expectation to check against.
extern const QString NoExactNoCheck;
extern const QString CheckAxisTitle;   // "серия"
extern const QString LegendCovers;     // "интервал накрывает математическое ожидание"
extern const QString LegendMisses;     // "интервал промахивается"

// What the check found, for a student: how often each interval covered, with the 95 %
// confidence interval for the true share, on which side the misses lie, how far that is from
// the promised 95 % and whether the check can tell; the series whose runs all agree, which
// have no interval, counted apart.
QString CheckReading(const TIntervalCheckFigures &figures);
// The series and runs of a check: "21 серия по 5 прогонов".
QString CheckRunsText(std::int64_t series, std::int64_t runsPerSeries);
// The table of a check: its columns, what each means, for its header and its cells, and an
// average's row, with dashes where no series has an interval.
extern const QStringList CheckColumns;
extern const QStringList CheckTips;
QStringList CheckCells(const TCoverage &coverage, double exact);
// A share in percent with one decimal: "90,6 %".
QString PercentText(double share);
// The confidence interval for a check's true share: "от 92,4 до 96,8 %", with the digits that
// tell an end from 95 % where it lies on the other side of it ("от 94,71 до 94,99 %").
QString ShareRangeText(const TCoverage &coverage);
// How a check's share of covering intervals stands against the promised 95 %, as a check of
// its size can tell: short of it (the share's interval wholly below, and so few covering
// unlikely from a sound interval), below but too few to tell, wholly above it, taking in 95 %
// and shares below 90 % too (too few to tell), or consistent with it.
enum class TShareStanding { Short, TooFewBelow, Above, TooFewToTell, Consistent };
TShareStanding ShareStanding(const TCoverage &coverage);
// The chance that an interval which covers in 95 % of series covers in at most `covered` of
// `checked`.
double ChanceOfSoFew(std::int64_t checked, std::int64_t covered);

QString IntervalChartName(TAverage average);
QString IntervalChartDescription(TAverage average, const std::vector<TCheckedInterval> &intervals, double exact);
QString CheckedIntervalText(TAverage average, std::size_t index, const TCheckedInterval &interval, double exact);
QString CheckCaption(const TIntervalCheckFigures &figures);
// A coverage's cells in a copied table: the series (or comparisons), those whose runs all
// agree, those with an interval, the runs in each, the exact value, the covering ones, the
// share with its Wilson interval (empty where none has an interval), the misses below and above.
QStringList CoverageTableCells(const TCoverage &coverage, std::int64_t runsPerSeries, double exact);
// The check's figures and its first intervals as tab-separated text.
QString CheckTable(const TIntervalCheckFigures &figures);
