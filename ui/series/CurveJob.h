// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "WorkJob.h"

#include <memory>
#include <vector>

class QRadioButton;
class QLabel;
class QPushButton;
class QTableWidget;
class TCoverageCurveChart;
class TIntervalCurve;
class TReport;
struct TIntervalComparisonFigures;

// The tab «По числу прогонов»: the four intervals' coverage at 2, 3, 5 … 200 runs per series,
// the same series count and seed at each, for the average chosen; its table, its reading,
// its chart and their copies.
class TCurveJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
        TCoverageCurveChart *chart;
        QRadioButton *idle;  // the idle time chosen, or else the wait
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    TCurveJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TCurveJob() override;

    void Start(TSeriesBounds bounds, std::int64_t seriesCount, int resamples, std::uint32_t seed);
    void Offer(bool exact);
    void Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> resamples);
    const std::vector<TIntervalComparisonFigures> &Points() const { return points; }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, its reading, and its chart as its copy draws it.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void rdoCurveIdleToggled();
    void btnCopyCurveTableClick();
    void btnCopyCurveChartClick();

private:
    TAverage Chosen() const;
    void Show();

    TParts parts;
    QString prompt;
    QString mark;
    std::unique_ptr<TIntervalCurve> work;
    std::vector<TIntervalComparisonFigures> points;
};
