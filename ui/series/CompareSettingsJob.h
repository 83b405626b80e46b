// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkJob.h"

#include <memory>

class QImage;
class QLabel;
class QPushButton;
class TPairCustomerChart;
class TPairHistogramChart;
class TReport;
class TSeriesComparison;
struct TComparedSetting;
struct TSeriesComparisonFigures;

// The tab «Сравнение»: a second series at other bounds, or the same bounds on another seed,
// beside the first, and with common random numbers a third at the second bounds paired run
// by run with the first; the difference of the means with its intervals, the reading, both
// histograms of each average in one chart and both per-customer curves, and their copies.
class TCompareSettingsJob : public TWorkJob
{
    Q_OBJECT

public:
    struct TParts
    {
        QLabel *reading;
        TPairHistogramChart *queueHistogram;
        TPairHistogramChart *idleHistogram;
        TPairCustomerChart *customers;
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    TCompareSettingsJob(const TParts &parts, TSeriesRunner &runner, QObject *parent);
    ~TCompareSettingsJob() override;

    void Start(const TComparedSetting &first, const TComparedSetting &second, std::int64_t runs, bool commonNumbers);
    // Marks the figures shown as the previous ones where the fields no longer give them.
    void Mark(const TAsked &asked, std::optional<std::int64_t> secondService, std::optional<std::int64_t> secondInterval,
              std::optional<std::int64_t> runs, bool commonNumbers);
    const TSeriesComparisonFigures *Shown() const { return shown.get(); }

    bool IsUnderWay() const override { return work != nullptr; }
    void Drop() override;
    void Finish() override;
    std::optional<std::uint32_t> ShownSeed() const override;

    // The comparison, where made, in the report under `heading`: its table under the caption
    // its copy has, its reading, and its charts as its copy draws them.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopySettingsTableClick();
    void btnCopySettingsChartClick();

private:
    // The histograms and the per-customer curves under the caption, as the copy draws them.
    QImage Picture() const;

    TParts parts;
    std::unique_ptr<TSeriesComparison> work;
    std::unique_ptr<TSeriesComparisonFigures> shown;
};
