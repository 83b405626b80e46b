// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkJob.h"

#include "SeriesTexts.h"

// Compares the figures shown with the numbers asked for, and words a job's seed and its cancelled
// status. The seed of work under way goes before that of the figures shown, which may still be on
// the tab from earlier work.
bool TAsked::SeedIs(std::uint32_t shown) const
{
    return seed.isEmpty() || seed == QString::number(shown);
}

bool TAsked::BoundsAre(std::int32_t maxService, std::int32_t maxInterval) const
{
    return bounds.maxService == maxService && bounds.maxInterval == maxInterval;
}

TWorkJob::TWorkJob(const TJobTexts &jobTexts, TSeriesRunner &workRunner, QObject *parent)
    : QObject(parent)
    , texts(jobTexts)
    , runner(workRunner)
{
}

QString TWorkJob::SeedText() const
{
    if (IsUnderWay())
        return texts.underWay.arg(seedUnderWay);
    const std::optional<std::uint32_t> seed = ShownSeed();
    return seed ? texts.seed.arg(*seed) : QString();
}

QString TWorkJob::CancelledText() const
{
    return ::CancelledText(texts, ShownSeed().has_value());
}
