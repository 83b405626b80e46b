// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesBounds.h"
#include "SeriesRunner.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

struct TJobTexts;

// What the window's fields and the main window ask for now: figures made for other numbers
// are marked as the previous ones.
struct TAsked
{
    QString seed;  // the seed field's text, trimmed: empty asks for a new seed, which any seed is
    TSeriesBounds bounds;

    bool SeedIs(std::uint32_t seed) const;
    bool BoundsAre(std::int32_t maxService, std::int32_t maxInterval) const;
};

// A job of the series window whose work the runner makes piece by piece: a series, a
// dependence or a check. Each starts its work, shows its figures on its tab once the work
// is done, copies them, and says what it shows; the window checks the fields first, and
// has one work under way at most.
class TWorkJob : public QObject
{
    Q_OBJECT

public:
    TWorkJob(const TJobTexts &texts, TSeriesRunner &runner, QObject *parent);

    const TJobTexts &Texts() const { return texts; }

    virtual bool IsUnderWay() const = 0;
    // Forgets the work under way, if any; the runner no longer touches it.
    virtual void Drop() = 0;
    // Shows the figures of the work the runner has finished, then signals figuresShown().
    virtual void Finish() = 0;
    // The seed of the figures shown; empty before any.
    virtual std::optional<std::uint32_t> ShownSeed() const = 0;

    // Beside the seed field on the job's tab: the seed of its work under way, or else of its
    // figures shown; empty before any.
    QString SeedText() const;
    // The status once its work is cancelled, which says whether its figures stay shown.
    QString CancelledText() const;

signals:
    void figuresShown();

protected:
    // Starts `work` (a TSeries, TDependence or TIntervalCheck that the job holds until it
    // is dropped or finished) on the runner: the one way the window's work begins.
    template <typename Work>
    void StartWork(Work &work, std::uint32_t seed)
    {
        seedUnderWay = seed;
        runner.Start({[&work](std::int64_t runs) { return work.Advance(runs); }, [&work] { return work.Done(); }});
    }
    // The same for a work made series by series (TIntervalComparison, TIntervalCurve): one
    // series a piece, whatever its runs, so that a piece stays short.
    template <typename Work>
    void StartSeriesWork(Work &work, std::uint32_t seed)
    {
        seedUnderWay = seed;
        runner.Start({[&work](std::int64_t) { return work.Advance(1); }, [&work] { return work.Done(); }});
    }

private:
    const TJobTexts &texts;
    TSeriesRunner &runner;
    std::uint32_t seedUnderWay = 0;
};
