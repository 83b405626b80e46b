// SPDX-License-Identifier: GPL-3.0-or-later
#include "SteinJob.h"

#include "FiguresTable.h"
#include "IntervalCheckTexts.h"
#include "PrecisionTexts.h"
#include "Report.h"
#include "RunsNeeded.h"

#include <QClipboard>
#include <QRadioButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs the check of Stein's two stages on the series runner and shows what it found. Start hands
// the work to the runner, Finish turns it into the figures held in `shown`, and the table, the
// reading, the copy and the report are made from those. `work` and `shown` are kept apart, so
// earlier figures stay while a new check runs or is dropped. The prompt is the reading's first
// text, read through `parts`, which is therefore declared before it.
TSteinJob::TSteinJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(SteinJobTexts, runner, parent)
    , parts(tabParts)
    , prompt(parts.reading->text())
{
    SetUpFiguresTable(parts.table, SteinColumns, SteinTips, {AverageName(TAverage::Queue)});
    connect(parts.copyTable, &QPushButton::clicked, this, &TSteinJob::btnCopySteinTableClick);
}

// Defined here because the header leaves the types of `work` and `shown` incomplete, and
// unique_ptr needs them complete to destroy them.
TSteinJob::~TSteinJob() = default;

void TSteinJob::Start(TSeriesBounds bounds, std::int64_t firstStageRuns, double halfWidth, std::int64_t repetitions,
                      std::uint32_t seed)
{
    const TAverageKind average = parts.idle->isChecked() ? TAverageKind::Idle : TAverageKind::Queue;
    work = std::make_unique<TSteinCheck>(bounds.maxService, bounds.maxInterval, average, firstStageRuns, halfWidth, seed,
                                         repetitions);
    StartWork(*work, seed);
}

void TSteinJob::ShowRunsNeeded(const TSeriesFigures *series, double halfWidth)
{
    parts.runsNeeded->setText(RunsNeededReading(series, halfWidth));
}

void TSteinJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TSteinJob::ShownSeed() const
{
    return shown ? std::optional(shown->seed) : std::nullopt;
}

void TSteinJob::Offer(bool exact)
{
    if (!shown)
        parts.reading->setText(exact ? prompt : NoExactNoCheck);
}

void TSteinJob::Finish()
{
    // The figures are taken before the work goes, and the work goes before the signal, so that a
    // listener finds IsUnderWay() false and the new figures in place.
    shown = std::make_unique<TSteinFigures>(work->Figures());
    work.reset();
    parts.table->setVerticalHeaderLabels({SteinRowName(*shown)});
    SetFiguresRow(parts.table, 0, SteinCells(*shown), SteinTips);
    parts.reading->setText(SteinReading(*shown));
    emit figuresShown();
}

void TSteinJob::Mark(const TAsked &asked, std::optional<std::int64_t> firstStageRuns, std::optional<double> halfWidth,
                     std::optional<std::int64_t> repetitions)
{
    if (!shown)
        return;
    const TSteinFigures &c = *shown;
    const TAverageKind average = parts.idle->isChecked() ? TAverageKind::Idle : TAverageKind::Queue;
    // An empty optional equals no figure, so a field without a number marks the figures as
    // previous; an empty seed field does not.
    const bool same = asked.SeedIs(c.seed) && firstStageRuns == c.firstStageRuns && halfWidth == c.halfWidth
                      && repetitions == c.coverage.series && average == c.average && asked.BoundsAre(c.maxService, c.maxInterval);
    const QString mark = same ? QString() : PreviousMark(Texts().place, c.seed, RunsText(c.firstStageRuns) + QStringLiteral(" в первом этапе"));
    // Made anew from the figures, so marks do not pile up and the mark goes once the fields match
    // again.
    parts.reading->setText(mark + SteinReading(c));
}

void TSteinJob::btnCopySteinTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(SteinTable(*shown));
}

void TSteinJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(SteinTable(*shown));
    report.AddText(parts.runsNeeded->text());
    report.AddText(parts.reading->text());
}
