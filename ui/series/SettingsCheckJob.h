// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TComparisonCheck;
class TReport;
struct TComparisonCheckFigures;

// The check of the tab «Сравнение»: many comparisons of a few runs a series at both bounds,
// and how often Welch's and the paired interval contain the exact difference; its table and
// its reading and the table's copy. Only bounds that both have an exact expectation.
class TSettingsCheckJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
        QPushButton *copyTable;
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

    // The check, where made, in the report under `heading`: its table under the caption its
    // copy has, and its reading.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopySettingsCheckTableClick();

private:
    TParts parts;
    std::unique_ptr<TComparisonCheck> work;
    std::unique_ptr<TComparisonCheckFigures> shown;
};
