// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareSettingsJob.h"

#include "PairCustomerChart.h"
#include "PairHistogramChart.h"
#include "Report.h"
#include "SeriesComparison.h"
#include "SettingsTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

// Compares series at two settings for its tab and draws them in two histograms and a chart of
// customers. Start builds the work from both settings, Finish moves its figures into `shown` and
// passes them to the reading and the charts, and Drop gives up the work without touching `shown`.
// Mark, the copies and the report all depend on `shown` and return at once while it is null.
TCompareSettingsJob::TCompareSettingsJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(SettingsJobTexts, runner, parent)
    , parts(tabParts)
{
    parts.queueHistogram->SetAverage(TAverage::Queue);
    parts.idleHistogram->SetAverage(TAverage::Idle);
    connect(parts.copyTable, &QPushButton::clicked, this, &TCompareSettingsJob::btnCopySettingsTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TCompareSettingsJob::btnCopySettingsChartClick);
}

TCompareSettingsJob::~TCompareSettingsJob() = default;

void TCompareSettingsJob::Start(const TComparedSetting &first, const TComparedSetting &second, std::int64_t runs,
                                bool commonNumbers)
{
    work = std::make_unique<TSeriesComparison>(first, second, runs, commonNumbers);
    // The first setting's seed stands for the whole comparison: ShownSeed reports it and Mark
    // checks it against the one asked for.
    StartWork(*work, first.seed);
}

void TCompareSettingsJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TCompareSettingsJob::ShownSeed() const
{
    return shown ? std::optional(shown->first.seed) : std::nullopt;
}

void TCompareSettingsJob::Finish()
{
    // The figures must be read out before the reset, which destroys their source. The charts are
    // given the stored figures, not the work's.
    shown = std::make_unique<TSeriesComparisonFigures>(work->Figures());
    work.reset();
    parts.reading->setText(SettingsReading(*shown));
    parts.queueHistogram->SetComparison(*shown);
    parts.idleHistogram->SetComparison(*shown);
    parts.customers->SetComparison(*shown);
    emit figuresShown();
}

void TCompareSettingsJob::Mark(const TAsked &asked, std::optional<std::int64_t> secondService,
                               std::optional<std::int64_t> secondInterval, std::optional<std::int64_t> runs, bool commonNumbers)
{
    if (!shown)
        return;
    const TSeriesComparisonFigures &f = *shown;
    // The way of drawing the numbers counts as a setting too: switching commonNumbers alone is
    // enough to mark the result as previous.
    const bool same = asked.SeedIs(f.first.seed) && asked.BoundsAre(f.first.maxService, f.first.maxInterval)
                      && secondService == f.second.maxService && secondInterval == f.second.maxInterval && runs == f.runs
                      && commonNumbers == f.commonNumbers;
    const QString mark = same ? QString() : PreviousMark(Texts().place, f.first.seed, RunsText(f.runs));
    parts.reading->setText(mark + SettingsReading(f));
}

// Dereferences `shown` unchecked, so callers must make sure that there are figures; both callers
// here do.
QImage TCompareSettingsJob::Picture() const
{
    return TSeriesChart::Picture({parts.queueHistogram, parts.idleHistogram, parts.customers}, SettingsCaption(*shown));
}

void TCompareSettingsJob::btnCopySettingsTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(SettingsTable(*shown));
}

void TCompareSettingsJob::btnCopySettingsChartClick()
{
    if (shown)
        QGuiApplication::clipboard()->setImage(Picture());
}

void TCompareSettingsJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(SettingsTable(*shown));
    // Taken from the label, so the report says what the tab says, a mark included.
    report.AddText(parts.reading->text());
    report.AddPicture(Picture(), SettingsCaption(*shown));
}
