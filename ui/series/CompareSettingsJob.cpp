// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareSettingsJob.h"

#include "PairCustomerChart.h"
#include "PairHistogramChart.h"
#include "SeriesComparison.h"
#include "SettingsTexts.h"

#include <QLabel>

TCompareSettingsJob::TCompareSettingsJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(SettingsJobTexts, runner, parent)
    , parts(tabParts)
{
    parts.queueHistogram->SetAverage(TAverage::Queue);
    parts.idleHistogram->SetAverage(TAverage::Idle);
}

TCompareSettingsJob::~TCompareSettingsJob() = default;

void TCompareSettingsJob::Start(const TComparedSetting &first, const TComparedSetting &second, std::int64_t runs,
                                bool commonNumbers)
{
    work = std::make_unique<TSeriesComparison>(first, second, runs, commonNumbers);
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
    const bool same = asked.SeedIs(f.first.seed) && asked.BoundsAre(f.first.maxService, f.first.maxInterval)
                      && secondService == f.second.maxService && secondInterval == f.second.maxInterval && runs == f.runs
                      && commonNumbers == f.commonNumbers;
    const QString mark = same ? QString() : PreviousMark(Texts().place, f.first.seed, RunsText(f.runs));
    parts.reading->setText(mark + SettingsReading(f));
}
