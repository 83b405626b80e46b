// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TIntervalCheck;
class TIntervalChart;
class TReport;
struct TIntervalCheckFigures;

// The tab «Проверка интервала»: many series of a few runs on the bounds in force, and how
// often their 95 % intervals cover the exact expectation; its table, its reading, the
// charts of the first intervals and their copies. Only bounds with an exact expectation
// are checked.
class TCheckJob : public TWorkJob
{
    Q_OBJECT

public:
    // The tab's parts, the window's.
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
        TIntervalChart *queueChart;
        TIntervalChart *idleChart;
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    // The reading's text as the form has it is its prompt before the first check.
    TCheckJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TCheckJob() override;

    void Start(TSeriesBounds bounds, std::int64_t runsPerSeries, std::int64_t seriesCount, std::uint32_t seed);
    // Before the first check, the reading says whether the bounds in force have an exact
    // expectation to check against.
    void Offer(bool exact);
    // Marks the figures shown as the previous ones where the seed, the counts or the
    // bounds asked for no longer give them.
    void Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> runsPerSeries);
    const TIntervalCheckFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, its reading, and its chart as its copy draws it.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopyCheckTableClick();
    void btnCopyCheckChartClick();

private:
    TParts parts;
    QString prompt;
    std::unique_ptr<TIntervalCheck> work;
    std::unique_ptr<TIntervalCheckFigures> shown;
};
