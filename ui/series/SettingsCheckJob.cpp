// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCheckJob.h"

#include "FiguresTable.h"
#include "IntervalCheckTexts.h"
#include "Report.h"
#include "SeriesComparison.h"
#include "SettingsTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs one check of how often the two intervals contain the exact difference, and puts the outcome
// in a table and a reading. Start hands a new work object to StartWork; Finish turns it into the
// figures kept in `shown`, which the marks, the copy and the report read, so these do nothing
// until a check has finished. `work` is held from Start until Finish or Drop, and IsUnderWay tells
// from it. Drop leaves `shown` alone, so the last figures outlive a dropped check.
TSettingsCheckJob::TSettingsCheckJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(SettingsCheckJobTexts, runner, parent)
    , parts(tabParts)
{
    SetUpFiguresTable(parts.table, SettingsCheckColumns, SettingsCheckTips, SettingsCheckRows());
    connect(parts.copyTable, &QPushButton::clicked, this, &TSettingsCheckJob::btnCopySettingsCheckTableClick);
}

TSettingsCheckJob::~TSettingsCheckJob() = default;

void TSettingsCheckJob::Start(TSeriesBounds first, TSeriesBounds second, std::int64_t runsPerSeries, std::int64_t comparisons,
                              std::uint32_t seed)
{
    // The member owns the work before StartWork gets a reference to it. The assignment destroys an
    // earlier work, so that one must have been stopped by then.
    work = std::make_unique<TComparisonCheck>(first.maxService, first.maxInterval, second.maxService, second.maxInterval, seed,
                                              runsPerSeries, comparisons);
    StartWork(*work, seed);
}

void TSettingsCheckJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TSettingsCheckJob::ShownSeed() const
{
    return shown ? std::optional(shown->seed) : std::nullopt;
}

void TSettingsCheckJob::Finish()
{
    // The figures are taken before the work goes; by figuresShown, IsUnderWay is already false.
    shown = std::make_unique<TComparisonCheckFigures>(work->Figures());
    work.reset();
    const TComparisonCheckFigures &f = *shown;
    int row = 0;
    // Rows 0 to 3 follow the order of SettingsCheckRows.
    for (const auto &[coverage, exact] : {std::pair{&f.queue, f.exactQueue}, std::pair{&f.idle, f.exactIdle}}) {
        SetFiguresRow(parts.table, row++, SettingsCheckCells(coverage->independent, exact), SettingsCheckTips);
        SetFiguresRow(parts.table, row++, SettingsCheckCells(coverage->common, exact), SettingsCheckTips);
    }
    parts.reading->setText(SettingsCheckReading(f));
    emit figuresShown();
}

void TSettingsCheckJob::Mark(const TAsked &asked, std::optional<std::int64_t> secondService,
                             std::optional<std::int64_t> secondInterval, std::optional<std::int64_t> comparisons,
                             std::optional<std::int64_t> runsPerSeries)
{
    if (!shown)
        return;
    const TComparisonCheckFigures &f = *shown;
    const std::int64_t made = f.queue.independent.series;
    // An empty optional equals no number, so a refused field marks the figures as previous. With
    // nothing made, the typed count is not compared.
    const bool same = asked.SeedIs(f.seed) && asked.BoundsAre(f.firstService, f.firstInterval)
                      && secondService == f.secondService && secondInterval == f.secondInterval
                      && runsPerSeries == f.runsPerSeries && (comparisons == made || made == 0);
    const QString mark = same ? QString() : PreviousMark(Texts().place, f.seed, ComparisonRunsText(made, f.runsPerSeries));
    parts.reading->setText(mark + SettingsCheckReading(f));
}

void TSettingsCheckJob::btnCopySettingsCheckTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(SettingsCheckTable(*shown));
}

void TSettingsCheckJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(SettingsCheckTable(*shown));
    // Taken from the label, so a mark of previous figures goes along.
    report.AddText(parts.reading->text());
}
