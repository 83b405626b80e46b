// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TCustomersJob;
class THistogramChart;
class TSeries;
class TReport;
struct TSeriesFigures;

// The tab «Серия»: a series of runs on the bounds in force, its table of figures, its
// reading, the histograms of both averages and their copies; the series it shows, the tab
// «По покупателям» shows too.
class TSeriesJob : public TWorkJob
{
    Q_OBJECT

public:
    // The tab's parts, the window's.
    struct TParts
    {
        QTableWidget *table;
        QLabel *reading;
        THistogramChart *queueHistogram;
        THistogramChart *idleHistogram;
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    TSeriesJob(const TParts &parts, TCustomersJob &customers, TSeriesRunner &runner, QObject *parent);
    ~TSeriesJob() override;

    void Start(TSeriesBounds bounds, std::int64_t runs, std::uint32_t seed);
    // Marks the figures shown, here and by the customers, as the previous ones where the
    // seed, the runs or the bounds asked for no longer give them.
    void Mark(const TAsked &asked, std::optional<std::int64_t> runs);
    const TSeriesFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, its reading, and its chart as its copy draws it.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopySeriesTableClick();
    void btnCopySeriesChartClick();

private:
    TParts parts;
    TCustomersJob &customers;
    std::unique_ptr<TSeries> work;
    std::shared_ptr<const TSeriesFigures> shown;
};
