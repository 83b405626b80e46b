// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QLabel;
class QTableWidget;
class TComparisonCheck;
struct TComparisonCheckFigures;

// The check of the tab «Сравнение»: many comparisons of a few runs a series at both bounds,
// and how often Welch's and the paired interval contain the exact difference; its table and
// its reading. Only bounds that both have an exact expectation.
class TSettingsCheckJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
    };

    TSettingsCheckJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TSettingsCheckJob() override;

    void Start(TSeriesBounds first, TSeriesBounds second, std::int64_t runsPerSeries, std::int64_t comparisons,
               std::uint32_t seed);
    // Marks the figures shown as the previous ones where the fields no longer give them.
    void Mark(const TAsked &asked, std::optional<std::int64_t> secondService, std::optional<std::int64_t> secondInterval,
              std::optional<std::int64_t> comparisons, std::optional<std::int64_t> runsPerSeries);
    const TComparisonCheckFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

private:
    TParts parts;
    std::unique_ptr<TComparisonCheck> work;
    std::unique_ptr<TComparisonCheckFigures> shown;
};
