// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveJob.h"

#include "ComparisonTexts.h"
#include "CoverageCurveChart.h"
#include "FiguresTable.h"
#include "IntervalCheckTexts.h"
#include "IntervalComparison.h"
#include "NumberText.h"
#include "Report.h"

#include <QClipboard>
#include <QRadioButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// Runs the calculation of coverage by runs per series and shows its result in widgets handed in
// from outside. Start creates the work and passes it to the runner; Finish takes its points and
// frees it, while Drop frees it without taking any. The points feed the table, reading, chart,
// copies and report, so switching the average needs no new run. The reading label's initial text
// is kept as the prompt, which Offer can put back while there are no points.
TCurveJob::TCurveJob(const TParts &tabParts, TSeriesRunner &runner, QObject *parent)
    : TWorkJob(CurveJobTexts, runner, parent)
    , parts(tabParts)
    , prompt(parts.reading->text())
{
    // Rows follow CurveRuns, and Show fills row i from points[i], so the two must keep the same
    // order.
    QStringList rows;
    for (std::int64_t runs : CurveRuns)
        rows << RunsText(runs);
    QStringList tips;
    for (TIntervalMethod method : IntervalMethods)
        tips << QStringLiteral("Доля серий, где интервал %1 накрыл математическое ожидание, и в скобках её 95-процентный доверительный "
                               "интервал (Уилсона).")
                    .arg(MethodName(method));
    tips << QStringLiteral("В скольких сериях все прогоны дали одно и то же значение: интервала там нет, и в доли эти серии не входят.");
    SetUpFiguresTable(parts.table, CurveColumns, tips, rows);
    connect(parts.idle, &QRadioButton::toggled, this, &TCurveJob::rdoCurveIdleToggled);
    connect(parts.copyTable, &QPushButton::clicked, this, &TCurveJob::btnCopyCurveTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TCurveJob::btnCopyCurveChartClick);
}

TCurveJob::~TCurveJob() = default;

TAverage TCurveJob::Chosen() const
{
    return parts.idle->isChecked() ? TAverage::Idle : TAverage::Queue;
}

void TCurveJob::Start(TSeriesBounds bounds, std::int64_t seriesCount, int resamples, std::uint32_t seed)
{
    // The points are left alone here, so earlier figures stay on show until Finish replaces them.
    work = std::make_unique<TIntervalCurve>(bounds.maxService, bounds.maxInterval, seed, seriesCount, resamples);
    StartSeriesWork(*work, seed);
}

void TCurveJob::Drop()
{
    work.reset();
}

std::optional<std::uint32_t> TCurveJob::ShownSeed() const
{
    return points.empty() ? std::nullopt : std::optional(points.front().seed);
}

void TCurveJob::Offer(bool exact)
{
    // Once there are figures, their reading is not overwritten by the prompt or the refusal.
    if (points.empty())
        parts.reading->setText(exact ? prompt : NoExactNoCheck);
}

void TCurveJob::Finish()
{
    // The points are copied out before the reset destroys their source. The mark is cleared before
    // Show, which puts it in front of the reading, and the signal goes last, when the new figures
    // are already in place.
    points = work->Points();
    work.reset();
    mark.clear();
    Show();
    emit figuresShown();
}

void TCurveJob::Show()
{
    const TAverage average = Chosen();
    for (std::size_t i = 0; i < points.size(); ++i)
        SetFiguresRow(parts.table, static_cast<int>(i), CurveCells(points[i], average), {});
    parts.reading->setText(mark + CurveReading(points, average));
    parts.chart->SetPoints(points, average);
}

void TCurveJob::Mark(const TAsked &asked, std::optional<std::int64_t> seriesCount, std::optional<std::int64_t> resamples)
{
    if (points.empty())
        return;
    const TIntervalComparisonFigures &c = points.front();
    const std::int64_t series = c.queue[TIntervalMethod::Student].coverage.series;
    // An empty optional equals no number, so a field that holds no valid count also marks the
    // figures as previous. With 1000 series shown, asking for 2000 sets the mark, and going back
    // to 1000 clears it. The chosen average takes no part.
    const bool same = asked.SeedIs(c.seed) && seriesCount == series && resamples == c.resamples
                      && asked.BoundsAre(c.maxService, c.maxInterval);
    mark = same ? QString() : PreviousMark(Texts().place, c.seed, CountedText(series, QStringLiteral("серия"), QStringLiteral("серии"),
                                                                               QStringLiteral("серий")));
    parts.reading->setText(mark + CurveReading(points, Chosen()));
}

// toggled fires both when the button is checked and when it is unchecked, so this one connection
// covers both averages.
void TCurveJob::rdoCurveIdleToggled()
{
    if (!points.empty())
        Show();
}

void TCurveJob::btnCopyCurveTableClick()
{
    if (!points.empty())
        QGuiApplication::clipboard()->setText(CurveTable(points, Chosen()));
}

void TCurveJob::btnCopyCurveChartClick()
{
    if (!points.empty())
        QGuiApplication::clipboard()->setImage(TSeriesChart::Picture({parts.chart}, CurveCaption(points, Chosen())));
}

void TCurveJob::AddToReport(TReport &report, const QString &heading) const
{
    if (points.empty())
        return;
    report.AddHeading(heading);
    report.AddTable(CurveTable(points, Chosen()));
    // Taken from the label, so a mark for previous figures goes into the report with the reading.
    report.AddText(parts.reading->text());
    report.AddPicture(TSeriesChart::Picture({parts.chart}, CurveCaption(points, Chosen())), CurveCaption(points, Chosen()));
}
