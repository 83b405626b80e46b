// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class TDependence;
class TDependenceChart;
class TReport;
struct TDependencePoint;

// The tab «Зависимость от длительности обслуживания»: a series at each service bound up to
// a top, the gap bound in force held; its reading, the charts of both averages and their
// copies.
class TDependenceJob : public TWorkJob
{
    Q_OBJECT

public:
    // The tab's parts, the window's.
    struct TParts
    {
        QLabel *reading;
        TDependenceChart *queueChart;
        TDependenceChart *idleChart;
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    TDependenceJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TDependenceJob() override;

    // With `commonNumbers`, each point's run k on the same seed.
    void Start(std::int32_t maxInterval, std::int32_t topService, std::int64_t runsPerPoint, std::uint32_t seed,
               bool commonNumbers);
    // Marks the figures shown as the previous ones where the seed, the top, the runs per
    // point, the option of common numbers or the gap bound asked for no longer give them.
    void Mark(const TAsked &asked, std::optional<std::int64_t> topService, std::optional<std::int64_t> runsPerPoint,
              bool commonNumbers);
    // The points shown; none before the first dependence.
    const std::vector<TDependencePoint> &Points() const;

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, its reading, and its chart as its copy draws it.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopyDependenceTableClick();
    void btnCopyDependenceChartClick();

private:
    QString Reading() const;

    TParts parts;
    std::unique_ptr<TDependence> work;
    // What is shown.
    struct TShown;
    std::unique_ptr<TShown> shown;
};
