// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckJob.h"

#include "FiguresTable.h"
#include "IntervalChart.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "Report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs an interval check for its tab and shows the outcome. Start creates the work and hands it to
// the base class; Finish turns it into figures, frees it and fills the table, the reading and both
// charts; Drop discards it and leaves earlier figures in place. Mark, the copies and the report
// read `shown`, which is null until the first Finish, and do nothing before that. The prompt is
// taken from the label at construction, before Offer or Finish can overwrite it.
TCheckJob::TCheckJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(CheckJobTexts, runner, parent)
    , parts(tabParts)
    , prompt(parts.reading->text())
{
    // The row order is the one Finish writes by: 0 for the queue, 1 for the idle time.
    SetUpFiguresTable(parts.table, CheckColumns, CheckTips, {AverageName(TAverage::Queue), AverageName(TAverage::Idle)});
    parts.queueChart->SetAverage(TAverage::Queue);
    parts.idleChart->SetAverage(TAverage::Idle);
    connect(parts.copyTable, &QPushButton::clicked, this, &TCheckJob::btnCopyCheckTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TCheckJob::btnCopyCheckChartClick);
}

// Defaulted here, where the types held by both unique_ptrs are complete; the header only declares
// them.
TCheckJob::~TCheckJob() = default;

void TCheckJob::Start(TSeriesBounds bounds, std::int64_t runsPerSeries, std::int64_t seriesCount, std::uint32_t seed)
{
    work = std::make_unique<TIntervalCheck>(bounds.maxService, bounds.maxInterval, seed, runsPerSeries, seriesCount);
    StartWork(*work, seed);
}

void TCheckJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TCheckJob::ShownSeed() const
{
    return shown ? std::optional(shown->seed) : std::nullopt;
}

void TCheckJob::Offer(bool exact)
{
    if (!shown)
        parts.reading->setText(exact ? prompt : NoExactNoCheck);
}

void TCheckJob::Finish()
{
    // The figures are taken before the work that yields them is destroyed. With `work` null,
    // IsUnderWay() is already false when figuresShown is emitted.
    shown = std::make_unique<TIntervalCheckFigures>(work->Figures());
    work.reset();
    const TIntervalCheckFigures &f = *shown;
    SetFiguresRow(parts.table, 0, CheckCells(f.queue, f.exact.avgQueue), CheckTips);
    SetFiguresRow(parts.table, 1, CheckCells(f.idle, f.exact.avgIdle), CheckTips);
    parts.reading->setText(CheckReading(f));
    parts.queueChart->SetIntervals(f.queueIntervals, f.exact.avgQueue);
    parts.idleChart->SetIntervals(f.idleIntervals, f.exact.avgIdle);
    emit figuresShown();
}

void TCheckJob::Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> runsPerSeries)
{
    if (!shown)
        return;
    const TIntervalCheckFigures &c = *shown;
    // An empty optional equals no number, so a field without a valid count also marks the figures
    // as previous.
    const bool same = asked.SeedIs(c.seed) && seriesCount == c.queue.series && runsPerSeries == c.runsPerSeries
                      && asked.BoundsAre(c.maxService, c.maxInterval);
    // The text is built anew from the figures, so marks do not pile up, and the mark goes away
    // once the fields match again.
    const QString mark = same ? QString() : PreviousMark(Texts().place, c.seed, CheckRunsText(c.queue.series, c.runsPerSeries));
    parts.reading->setText(mark + CheckReading(c));
}

void TCheckJob::btnCopyCheckTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(CheckTable(*shown));
}

void TCheckJob::btnCopyCheckChartClick()
{
    if (shown)
        QGuiApplication::clipboard()->setImage(TSeriesChart::Picture({parts.queueChart, parts.idleChart}, CheckCaption(*shown)));
}

void TCheckJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(CheckTable(*shown));
    report.AddText(parts.reading->text());
    report.AddPicture(TSeriesChart::Picture({parts.queueChart, parts.idleChart}, CheckCaption(*shown)), CheckCaption(*shown));
}
