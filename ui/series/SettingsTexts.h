// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesTexts.h"

#include <QString>

#include <cstddef>
#include <cstdint>

struct TComparisonCheckFigures;
struct TCoverage;
struct TSeriesComparisonFigures;

// The texts of the tab «Сравнение»: two settings, each a series of the same runs, the
// difference of their means with Welch's 95 % interval beside the exact difference, and with
// common random numbers the paired interval beside it, their widths' ratio and the
// correlation of the paired averages.

extern const TJobTexts SettingsJobTexts;

// The seed of the second series where the first's is `seed`: the next one, so that the two
// are independent and the pair is made again from the first seed alone.
std::uint32_t SecondSeed(std::uint32_t seed);

// What the comparison found, for a student, from its figures only: both settings, then for
// each average both means, the difference and its Welch interval (with its degrees of
// freedom), whether it contains the exact difference; with common random numbers the paired
// interval, how many times narrower it is and the correlation behind that, or why the widths
// went against the correlation.
QString SettingsReading(const TSeriesComparisonFigures &figures);

// The comparison's copies and its part of the report: the caption of its table and of its
// picture (both settings, their seeds and runs), and the table as tab-separated text with
// decimal commas: for each average both means, the difference and both intervals; then
// each customer's mean wait and exact expectation at both settings.
QString SettingsCaption(const TSeriesComparisonFigures &figures);
QString SettingsTable(const TSeriesComparisonFigures &figures);

// The charts of the comparison: their names, descriptions, legends and hover texts. `second`
// chooses the second setting's series.
extern const QString LegendFirstSeries;   // "первая серия"
extern const QString LegendSecondSeries;  // "вторая серия"
extern const QString PairCustomerChartName;
QString PairHistogramName(TAverage average);
QString PairHistogramDescription(const TSeriesComparisonFigures &figures, TAverage average);
QString SeriesLegend(const TSeriesComparisonFigures &figures, bool second);
QString ExactLegend(const TSeriesComparisonFigures &figures, bool second, TAverage average);
QString CustomerExactLegend(const TSeriesComparisonFigures &figures, bool second);
QString PairBinText(const TSeriesComparisonFigures &figures, bool second, TAverage average, std::size_t bin);
QString PairCustomerText(const TSeriesComparisonFigures &figures, int customer);

// The check of both intervals: what the window says of its work, its table (a row for each
// average and interval, the columns of the interval check's with the exact difference last),
// and its reading: how often each interval contained the exact difference, with Wilson's
// interval of the share, and whether that holds the promised 95 %.
extern const TJobTexts SettingsCheckJobTexts;
extern const QStringList SettingsCheckColumns;
extern const QStringList SettingsCheckTips;
QStringList SettingsCheckRows();
QStringList SettingsCheckCells(const TCoverage &coverage, double exact);
QString SettingsCheckReading(const TComparisonCheckFigures &figures);
// The check's copy: its caption, then a row for each average and interval.
// "400 сравнений по 10 прогонов в каждой серии": how much a comparison check made.
QString ComparisonRunsText(std::int64_t comparisons, std::int64_t runsPerSeries);
QString SettingsCheckCaption(const TComparisonCheckFigures &figures);
QString SettingsCheckTable(const TComparisonCheckFigures &figures);
// The check's heading in the report, under the tab named `tab`.
QString SettingsCheckHeading(const QString &tab);

// Beside the dependence's option of common random numbers: what the option does; and in the
// reading of a dependence made with it.
extern const QString DependenceCommonNote;
extern const QString DependenceCommonReading;
