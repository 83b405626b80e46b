// SPDX-License-Identifier: GPL-3.0-or-later
#include "DependenceJob.h"

#include "DependenceChart.h"
#include "Report.h"
#include "Series.h"
#include "SeriesTexts.h"
#include "SettingsTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

// Runs a series for each of a range of service bounds and shows the outcome in a reading and two
// charts. Start creates the work and hands it to the base class; Finish copies its results into
// this struct, frees the work and refreshes the widgets. The copies and the report read from the
// struct, so the figures shown outlast the work, and neither Start nor Drop changes them. An empty
// list of points means that there is nothing to show.
struct TDependenceJob::TShown
{
    std::vector<TDependencePoint> points;
    std::int32_t maxInterval = 0;
    std::int32_t topService = 0;
    std::int64_t runs = 0;
    std::uint32_t seed = 0;
    bool commonNumbers = false;
};

TDependenceJob::TDependenceJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(DependenceJobTexts, runner, parent)
    , parts(tabParts)
    , shown(std::make_unique<TShown>())
{
    parts.queueChart->SetAverage(TAverage::Queue);
    parts.idleChart->SetAverage(TAverage::Idle);
    connect(parts.copyTable, &QPushButton::clicked, this, &TDependenceJob::btnCopyDependenceTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TDependenceJob::btnCopyDependenceChartClick);
}

TDependenceJob::~TDependenceJob() = default;

void TDependenceJob::Start(std::int32_t maxInterval, std::int32_t topService, std::int64_t runsPerPoint, std::uint32_t seed,
                           bool commonNumbers)
{
    // This destroys any earlier work, so that must no longer be in use. StartWork gets a reference
    // only; the ownership stays here.
    work = std::make_unique<TDependence>(maxInterval, topService, runsPerPoint, seed, commonNumbers);
    StartWork(*work, seed);
}

void TDependenceJob::Drop()
{
    work.reset();
}

const std::vector<TDependencePoint> &TDependenceJob::Points() const
{
    return shown->points;
}

std::optional<std::uint32_t> TDependenceJob::ShownSeed() const
{
    // The seed field starts at 0, which is also a possible seed, so it is the points that tell
    // whether one is shown.
    return shown->points.empty() ? std::nullopt : std::optional(shown->seed);
}

// Made from the shown figures alone, so Finish and Mark get the same text, with the sentence on
// common numbers added where they were used.
QString TDependenceJob::Reading() const
{
    const QString reading = DependenceReading(shown->points, shown->maxInterval, shown->runs, shown->seed);
    return shown->commonNumbers ? reading + u' ' + DependenceCommonReading : reading;
}

void TDependenceJob::Finish()
{
    TShown &d = *shown;
    d.points = work->Points();
    d.maxInterval = work->MaxInterval();
    d.runs = work->RunsPerPoint();
    d.seed = work->Seed();
    d.commonNumbers = work->CommonNumbers();
    // Taken from the last point held, not from the bound asked for: if the points end at 18 where
    // 20 was asked, Mark compares the field's 20 with 18 and marks the figures.
    d.topService = d.points.empty() ? 0 : d.points.back().maxService;
    // Everything needed has been copied by now; the reading and the charts below use only the
    // copy.
    work.reset();
    parts.reading->setText(Reading());
    parts.queueChart->SetPoints(d.points, d.maxInterval);
    parts.idleChart->SetPoints(d.points, d.maxInterval);
    emit figuresShown();
}

void TDependenceJob::Mark(const TAsked &asked, std::optional<std::int64_t> topService, std::optional<std::int64_t> runsPerPoint,
                          bool commonNumbers)
{
    if (shown->points.empty())
        return;
    const TShown &d = *shown;
    // An empty optional equals no number, so a field without a value counts as changed. Every
    // setting must agree for the mark to go.
    const bool same = asked.SeedIs(d.seed) && topService == d.topService && runsPerPoint == d.runs
                      && commonNumbers == d.commonNumbers && asked.bounds.maxInterval == d.maxInterval;
    const QString mark = same ? QString() : PreviousMark(Texts().place, d.seed, PointRunsText(d.runs));
    // The reading is made afresh each time, so an old mark is replaced or removed, never doubled.
    parts.reading->setText(mark + Reading());
}

void TDependenceJob::btnCopyDependenceTableClick()
{
    if (!shown->points.empty())
        QGuiApplication::clipboard()->setText(DependenceTable(shown->points));
}

void TDependenceJob::btnCopyDependenceChartClick()
{
    const TShown &d = *shown;
    if (!d.points.empty())
        QGuiApplication::clipboard()->setImage(TSeriesChart::Picture(
            {parts.queueChart, parts.idleChart}, DependenceCaption(d.maxInterval, d.runs, d.seed, d.topService)));
}

void TDependenceJob::AddToReport(TReport &report, const QString &heading) const
{
    if (shown->points.empty())
        return;
    report.AddHeading(heading);
    const TShown &d = *shown;
    const QString caption = DependenceCaption(d.maxInterval, d.runs, d.seed, d.topService);
    // The table's copy has no caption of its own: the chart's names its points.
    report.AddTable(caption + u'\n' + DependenceTable(d.points));
    // The label's text carries the mark, if one is set, into the report.
    report.AddText(parts.reading->text());
    report.AddPicture(TSeriesChart::Picture({parts.queueChart, parts.idleChart}, caption), caption);
}
