// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesIntervals.h"
#include "SeriesTexts.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TAverageComparison;
struct TIntervalComparisonFigures;
struct TMethodCoverage;

// The texts of the tabs «Четыре интервала» and «По числу прогонов»: the four intervals
// scored on the same series, why the t interval falls short, and their coverage as the runs
// grow; their tables, readings, chart and copies.

extern const TJobTexts CompareJobTexts;
extern const TJobTexts CurveJobTexts;

// A method's name: "по t", "Джонсона", "BCa", "бутстреп-t".
QString MethodName(TIntervalMethod method);
// A row of the comparison's table: "Время в очереди, по t".
QString ComparisonRowName(TAverage average, TIntervalMethod method);

// The comparison's table: its columns, what each means, and a method's row, with dashes
// where no series has an interval.
extern const QStringList ComparisonColumns;
extern const QStringList ComparisonTips;
QStringList ComparisonCells(const TMethodCoverage &method);

// What the comparison found, for a student, from its figures only: which method came
// closest to 95 %, how BCa, Johnson's shift and the bootstrap-t stand against t where the
// shares' intervals tell them apart, whether none keeps 95 %, the series counted apart; at 2
// runs, that the bootstrap has three resamples only.
QString ComparisonReading(const TIntervalComparisonFigures &figures);
// Why t falls short: the pooled skewness with its standard error, and the Edgeworth
// prediction of t's misses beside the observed ones.
QString SkewnessReading(const TIntervalComparisonFigures &figures);
QString ComparisonCaption(const TIntervalComparisonFigures &figures);
QString ComparisonTable(const TIntervalComparisonFigures &figures);

// The curve «по числу прогонов» of one average: its table (a row for each runs per series, a
// column for each method's share with its Wilson interval), its reading, the chart's title,
// legend and hover texts, and its copies.
extern const QStringList CurveColumns;
QStringList CurveCells(const TIntervalComparisonFigures &point, TAverage average);
QString CurveReading(const std::vector<TIntervalComparisonFigures> &points, TAverage average);
QString CurveCaption(const std::vector<TIntervalComparisonFigures> &points, TAverage average);
QString CurveTable(const std::vector<TIntervalComparisonFigures> &points, TAverage average);
QString CurveChartName(TAverage average);
QString CurvePointText(const TIntervalComparisonFigures &point, TAverage average, TIntervalMethod method);
extern const QString CurveAxisTitle;   // "прогонов в серии"
extern const QString ShareAxisTitle;   // "доля накрывших, %"
extern const QString LegendPromised;   // "обещанные 95 %"
// At 2 runs: the bootstrap's three resamples.
extern const QString TwoRunsNote;

const TAverageComparison &ComparisonOf(const TIntervalComparisonFigures &figures, TAverage average);
