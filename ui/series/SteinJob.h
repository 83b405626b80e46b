// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QRadioButton;
class QLabel;
class QPushButton;
class QTableWidget;
class TSteinCheck;
class TReport;
struct TSeriesFigures;
struct TSteinFigures;

// The tab «Сколько прогонов»: the runs a precision ±h needs from the series shown in
// «Серия», with the range σ's uncertainty gives, and the check of Stein's two stages
// «До точности ±h» on the average chosen; its table, its reading and the table's copy.
class TSteinJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QLabel *runsNeeded;
        QRadioButton *idle;  // the idle time chosen, or else the wait
        QTableWidget *table;
        QLabel *reading;
        QPushButton *copyTable;
    };

    TSteinJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TSteinJob() override;

    void Start(TSeriesBounds bounds, std::int64_t firstStageRuns, double halfWidth, std::int64_t repetitions, std::uint32_t seed);
    // The runs ±h needs from the series shown, none before any.
    void ShowRunsNeeded(const TSeriesFigures *series, double halfWidth);
    void Offer(bool exact);
    void Mark(const TAsked &asked, std::optional<std::int64_t> firstStageRuns, std::optional<double> halfWidth,
              std::optional<std::int64_t> repetitions);
    const TSteinFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, and its readings.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopySteinTableClick();

private:
    TParts parts;
    QString prompt;
    std::unique_ptr<TSteinCheck> work;
    std::unique_ptr<TSteinFigures> shown;
};
