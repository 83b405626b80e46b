// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesJob.h"

#include "CustomersJob.h"
#include "FiguresTable.h"
#include "HistogramChart.h"
#include "Report.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs a series, then shows its figures in a table, a reading and two histograms. Start builds the
// work and passes it to the base class; Finish turns the completed work into figures, while Drop
// discards it and leaves the earlier figures in place. `work` is held from Start until Finish or
// Drop, and `shown` stays empty until the first Finish. The figures shown are shared with the
// customers' job, and Mark, the copies and the report do nothing without them.
TSeriesJob::TSeriesJob(const TParts &tabParts, TCustomersJob &customersJob, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(SeriesJobTexts, runner, parent)
    , parts(tabParts)
    , customers(customersJob)
{
    parts.queueHistogram->SetAverage(TAverage::Queue);
    parts.idleHistogram->SetAverage(TAverage::Idle);
    SetUpFiguresTable(parts.table, FigureColumns, FigureTips, {AverageName(TAverage::Queue), AverageName(TAverage::Idle)});
    connect(parts.copyTable, &QPushButton::clicked, this, &TSeriesJob::btnCopySeriesTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TSeriesJob::btnCopySeriesChartClick);
}

TSeriesJob::~TSeriesJob() = default;

void TSeriesJob::Start(TSeriesBounds bounds, std::int64_t runs, std::uint32_t seed)
{
    work = std::make_unique<TSeries>(bounds.maxService, bounds.maxInterval, seed, runs);
    StartWork(*work, seed);
}

void TSeriesJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TSeriesJob::ShownSeed() const
{
    return shown ? std::optional(shown->seed) : std::nullopt;
}

void TSeriesJob::Finish()
{
    // A new constant object for each series, so that whoever still holds the previous one keeps it
    // unchanged. The figures have to be taken before the work that makes them is released.
    shown = std::make_shared<const TSeriesFigures>(work->Figures());
    work.reset();
    const TSeriesFigures &f = *shown;
    for (TAverage average : {TAverage::Queue, TAverage::Idle})
        SetFiguresRow(parts.table, average == TAverage::Queue ? 0 : 1, FigureCells(Of(f, average), Exact(f, average)), FigureTips);
    parts.reading->setText(SeriesReading(f));
    parts.queueHistogram->SetSeries(f.queueHistogram, f.queue, Exact(f, TAverage::Queue));
    parts.idleHistogram->SetSeries(f.idleHistogram, f.idle, Exact(f, TAverage::Idle));
    customers.Show(shown);
    emit figuresShown();
}

void TSeriesJob::Mark(const TAsked &asked, std::optional<std::int64_t> runs)
{
    if (!shown)
        return;
    const TSeriesFigures &f = *shown;
    // An empty `runs` equals no count, so a field without a valid number also marks the figures as
    // previous.
    const bool same = asked.SeedIs(f.seed) && runs == f.queue.count && asked.BoundsAre(f.maxService, f.maxInterval);
    const QString mark = same ? QString() : PreviousMark(Texts().place, f.seed, RunsText(f.queue.count));
    // The reading is built anew from the figures, not added to the label's text, so repeated calls
    // do not pile up marks and a matching request removes the mark.
    parts.reading->setText(mark + SeriesReading(f));
    customers.Mark(same);
}

void TSeriesJob::btnCopySeriesTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(SeriesTable(*shown));
}

void TSeriesJob::btnCopySeriesChartClick()
{
    if (shown)
        QGuiApplication::clipboard()->setImage(
            TSeriesChart::Picture({parts.queueHistogram, parts.idleHistogram}, SeriesCaption(*shown)));
}

void TSeriesJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(SeriesTable(*shown));
    // Taken from the label, so a mark that the figures are previous ones goes into the report too.
    report.AddText(parts.reading->text());
    report.AddPicture(TSeriesChart::Picture({parts.queueHistogram, parts.idleHistogram}, SeriesCaption(*shown)),
                      SeriesCaption(*shown));
}
