// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareJob.h"

#include "ComparisonTexts.h"
#include "FiguresTable.h"
#include "IntervalCheckTexts.h"
#include "IntervalComparison.h"
#include "Report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs the comparison of interval methods for its tab, from Start through Finish or Drop, and
// keeps the last finished figures in `shown`. While `work` is set a comparison is under way;
// Finish replaces `shown` from it, clears it and refills the table and both labels. Dropping a run
// therefore leaves the earlier result on display. Offer changes the reading only until there is a
// first result, and Mark, the copy and the report act only after it.
TCompareJob::TCompareJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(CompareJobTexts, runner, parent)
    , parts(tabParts)
    , prompt(parts.reading->text())
{
    QStringList rows;
    // The nesting, averages outside and methods inside, must match the loops in Finish, which
    // address rows by a running number and not by name.
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        for (TIntervalMethod method : IntervalMethods)
            rows << ComparisonRowName(average, method);
    }
    SetUpFiguresTable(parts.table, ComparisonColumns, ComparisonTips, rows);
    connect(parts.copyTable, &QPushButton::clicked, this, &TCompareJob::btnCopyCompareTableClick);
}

TCompareJob::~TCompareJob() = default;

void TCompareJob::Start(TSeriesBounds bounds, std::int64_t runsPerSeries, std::int64_t seriesCount, int resamples,
                        std::uint32_t seed)
{
    work = std::make_unique<TIntervalComparison>(bounds.maxService, bounds.maxInterval, seed, runsPerSeries, seriesCount,
                                                 resamples);
    StartSeriesWork(*work, seed);
}

void TCompareJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TCompareJob::ShownSeed() const
{
    return shown ? std::optional(shown->seed) : std::nullopt;
}

void TCompareJob::Offer(bool exact)
{
    if (!shown)
        parts.reading->setText(exact ? prompt : NoExactNoCheck);
}

void TCompareJob::Finish()
{
    shown = std::make_unique<TIntervalComparisonFigures>(work->Figures());
    work.reset();
    const TIntervalComparisonFigures &f = *shown;
    // With four methods, rows 0 to 3 are the queue's and 4 to 7 the idle time's.
    int row = 0;
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        for (TIntervalMethod method : IntervalMethods)
            SetFiguresRow(parts.table, row++, ComparisonCells(ComparisonOf(f, average)[method]), ComparisonTips);
    }
    parts.reading->setText(ComparisonReading(f));
    parts.skewness->setText(SkewnessReading(f));
    emit figuresShown();
}

void TCompareJob::Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> runsPerSeries,
                       std::optional<std::int64_t> resamples)
{
    if (!shown)
        return;
    const TIntervalComparisonFigures &c = *shown;
    // The number of series is kept in each coverage; the queue's Student entry is the one read for
    // the whole comparison.
    const std::int64_t series = c.queue[TIntervalMethod::Student].coverage.series;
    const bool same = asked.SeedIs(c.seed) && seriesCount == series && runsPerSeries == c.runsPerSeries && resamples == c.resamples
                      && asked.BoundsAre(c.maxService, c.maxInterval);
    // Without a mark the plain reading is written back, which clears a mark set earlier.
    const QString mark = same ? QString() : PreviousMark(Texts().place, c.seed, CheckRunsText(series, c.runsPerSeries));
    parts.reading->setText(mark + ComparisonReading(c));
}

void TCompareJob::btnCopyCompareTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(ComparisonTable(*shown));
}

void TCompareJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(ComparisonTable(*shown));
    // The label's own text is used, so a mark that Mark has put before the reading goes into the
    // report too.
    report.AddText(parts.reading->text());
    report.AddText(parts.skewness->text());
}
