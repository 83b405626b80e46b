// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TIntervalComparison;
class TReport;
struct TIntervalComparisonFigures;

// The tab «Четыре интервала»: the four 95 % intervals (t, Johnson's, BCa, bootstrap-t) on
// the same series of a check, scored against the exact expectation; its table, its reading,
// why t falls short, and the table's copy. Only bounds with an exact expectation.
class TCompareJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
        QLabel *skewness;
        QPushButton *copyTable;
    };

    TCompareJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TCompareJob() override;

    void Start(TSeriesBounds bounds, std::int64_t runsPerSeries, std::int64_t seriesCount, int resamples, std::uint32_t seed);
    void Offer(bool exact);
    void Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> runsPerSeries,
              std::optional<std::int64_t> resamples);
    const TIntervalComparisonFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, and its readings.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopyCompareTableClick();

private:
    TParts parts;
    QString prompt;
    std::unique_ptr<TIntervalComparison> work;
    std::unique_ptr<TIntervalComparisonFigures> shown;
};
