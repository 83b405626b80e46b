// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "NumberText.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct TDependencePoint;
struct THistogram;
struct TSampleStatistics;
struct TSeriesFigures;

// The texts of the window «Серия прогонов», in one place: its sentences, its charts' labels,
// hover texts and descriptions, the captions of its pictures and its copied tables. Numbers
// follow the explanations: numbers of five digits and more grouped in thousands with a
// no-break space, a true minus sign, a decimal comma; very large ones in words («50 млрд»).

// What the window says of each work it makes (a series, a dependence; the check's are
// IntervalCheckTexts'): the end of a refusal that kept it from starting, what the status
// says once it is cancelled, the seed of the figures its tab shows and of the work under
// way, and where those figures stand, for the mark over figures the fields no longer give.
struct TJobTexts
{
    QString notRun;     // "; серия не проведена."
    QString cancelled;  // "Серия отменена"
    QString seed;       // "зерно этой серии: %1"
    QString underWay;   // "идёт серия с зерном %1"
    QString place;      // "Таблица выше, этот текст и гистограммы ниже"
};
extern const TJobTexts SeriesJobTexts;
extern const TJobTexts DependenceJobTexts;

// The status once a work is cancelled: "Серия отменена.", or "Серия отменена; показаны
// прежние итоги." where figures of its kind stay shown.
QString CancelledText(const TJobTexts &job, bool kept);
// The mark before figures that the fields or the main window's bounds no longer give: where
// they stand, their seed and their runs ("1000 прогонов", "по 21 прогону в точке").
QString PreviousMark(const QString &place, std::uint32_t seed, const QString &runs);
// The runs of each point of a dependence: "по 21 прогону в точке".
QString PointRunsText(std::int64_t runs);
// The refusal of a seed field's text that is no seed, the field named as its label reads:
// "«Зерно серии» — целое число от 0 до 4 294 967 295", then what was not done.
QString SeedRefusal(const QString &field, const QString &notRun);
// Why the bounds in force are refused: which of them is negative, then what was not done.
QString NegativeBoundsText(std::int32_t maxService, std::int32_t maxInterval, const QString &notRun);

// The table of a series' figures: its columns, two lines each where the words are long so
// that the table stays narrow; what each column means, for its header and its cells; and
// an average's row, with "не вычисляется" where there is no exact expectation.
extern const QStringList FigureColumns;
extern const QStringList FigureTips;
QStringList FigureCells(const TSampleStatistics &statistics, std::optional<double> exact);

// The 95 % interval of a series' mean: "от 15,55 до 16,82 мин", with as many decimals as
// tell its ends apart; "от 0 (обрезано) до 0,10 мин" where t's lower end is below 0; none
// where every run gave the same value.
QString IntervalText(const TSampleStatistics &statistics);
// The load ρ with the digits that tell it from 1: "0,36", "1,001", "0,999", "1,00" for 1.
QString LoadNumber(double load);
// The skewness of one run's average: "1,37", "—" where it is not estimated.
QString SkewnessText(const TSampleStatistics &statistics);

// Below this many runs a series' spread and skewness are rough, and a skewed average's
// interval covers less than its 95 %.
constexpr std::int64_t SmallSeries = 30;

// A count of runs: 1 прогон, 2 прогона, 5 прогонов; after a preposition, in the case it
// governs: «из 21 прогона», «при 2 прогонах», «по 21 прогону».
QString RunsText(std::int64_t runs);
QString RunsText(std::int64_t runs, TGoverned governed);

// What the two averages are called in the window's table and charts.
QString AverageName(TAverage average);      // "Время в очереди"
QString AverageAxisTitle(TAverage average); // "среднее время в очереди, мин"

// The series' reading for a student: where the exact expectation lies against the
// interval, and how many runs would narrow the interval to ±0,5 мин.
QString SeriesReading(const TSeriesFigures &figures);
// The dependence's reading: how the wait grows with the load, and at how many of the points
// with an interval (not every run the same) the interval covers the exact expectation.
QString DependenceReading(const std::vector<TDependencePoint> &points, std::int32_t maxInterval, std::int64_t runs,
                          std::uint32_t seed);

// The histogram chart: its accessible name and description, a bin's hover text and the
// caption of its picture.
QString HistogramName(TAverage average);
QString HistogramDescription(TAverage average, const THistogram &histogram, const TSampleStatistics &statistics,
                             std::optional<double> exact);
QString BinText(TAverage average, const THistogram &histogram, std::size_t bin, std::int64_t runs);
QString SeriesCaption(const TSeriesFigures &figures);

// The dependence chart's.
QString DependenceName(TAverage average);
QString DependenceDescription(TAverage average, const std::vector<TDependencePoint> &points);
QString PointText(TAverage average, const TDependencePoint &point);
QString DependenceCaption(std::int32_t maxInterval, std::int64_t runs, std::uint32_t seed, std::int32_t topService);

// A number as a spreadsheet reads it: four decimals, a decimal comma, no grouping.
QString TableNumber(double value);

// The tables as tab-separated text with their header lines, numbers with a decimal comma
// and no grouping, as spreadsheets read them.
QString SeriesTable(const TSeriesFigures &figures);
QString DependenceTable(const std::vector<TDependencePoint> &points);

// The legend's entries and the axes' titles.
extern const QString LegendRuns;           // "прогоны"
extern const QString LegendInterval;       // "95-процентный доверительный интервал для математического ожидания"
extern const QString LegendExact;          // "математическое ожидание"
extern const QString LegendMean;           // "среднее серии"
extern const QString RunsAxisTitle;        // "прогонов"
extern const QString ServiceAxisTitle;     // "наибольшая длительность обслуживания s, мин"
extern const QString LoadAxisTitle;        // "загрузка ρ"
