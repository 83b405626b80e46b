// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesBounds.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class TCheckJob;
class TReport;
class TCompareJob;
class TCompareSettingsJob;
class TCurveJob;
class TCountEdit;
class TCustomersJob;
class TDependenceJob;
class TSeriesJob;
class TSeriesRunner;
class TSettingsCheckJob;
class TSteinJob;
class TWorkJob;
struct TClearOf;
struct TDependencePoint;
struct TComparisonCheckFigures;
struct TIntervalCheckFigures;
struct TIntervalComparisonFigures;
struct TSeriesComparisonFigures;
struct TSeriesFigures;
struct TSteinFigures;

namespace Ui {
class TSeriesWindow;
}

// Many runs beside the exact expectation, in a window of its own beside the main window:
// a series of runs on the bounds in force, with the statistics of both averages and their
// histograms, each customer's wait, a check of how often the 95 % interval covers the exact
// expectation, four intervals scored against it and their coverage as the runs grow, how
// many runs a precision needs, and the dependence of both on the service bound, the gap bound held. The
// window keeps the tabs and the fields, checks what they hold and starts one work at a
// time; each tab's job (TSeriesJob, TCustomersJob, TDependenceJob, TCheckJob, TCompareJob,
// TCurveJob, TSteinJob, TCompareSettingsJob, TSettingsCheckJob) starts its
// work, shows it and copies it. The work goes on away from the handlers, with a progress
// bar and a button to cancel it; the series draw from a source of their own, so the main
// window's runs are untouched. Layout comes from SeriesWindow.ui, texts from SeriesTexts,
// CustomerTexts and IntervalCheckTexts.
class TSeriesWindow : public QWidget
{
    Q_OBJECT

public:
    // With this platform's runner of the work, or with `runner`, which the window takes.
    explicit TSeriesWindow(QWidget *parent = nullptr, TSeriesRunner *runner = nullptr);
    ~TSeriesWindow() override;

    // The bounds in force in the main window, which the next series, dependence or check
    // takes.
    void SetBounds(TSeriesBounds bounds);
    // What the window stands clear of where the screen has room, on the screen: the main
    // window's fields and its button, and the run window.
    void SetClearOf(std::function<TClearOf()> keep);

    // The smallest size at which no tab needs scrolling: what the window takes, where the
    // screen has room, beside the main window's fields.
    QSize UnscrolledSize() const;

    // Whether a series, a dependence or a check is under way.
    bool IsRunning() const;
    // What the window shows: the last series, dependence and check, once made.
    const TSeriesFigures *ShownSeries() const;
    const TIntervalCheckFigures *ShownCheck() const;
    const std::vector<TDependencePoint> &ShownPoints() const;
    const TIntervalComparisonFigures *ShownComparison() const;
    const std::vector<TIntervalComparisonFigures> &ShownCurve() const;
    const TSteinFigures *ShownStein() const;
    // The report of what the window shows: the bounds, and each tab's figures, where made,
    // under the tab's name (SeriesReport.cpp).
    TReport Report() const;
    const TSeriesComparisonFigures *ShownSettings() const;
    const TComparisonCheckFigures *ShownSettingsCheck() const;

signals:
    // A series, a dependence or a check has been made and shown.
    void seriesShown();
    void dependenceShown();
    void checkShown();
    void comparisonShown();
    void curveShown();
    void steinShown();
    void settingsShown();
    void settingsCheckShown();

private slots:
    void btnRunSeriesClick();
    void btnRunDependenceClick();
    void btnCheckClick();
    void btnCompareClick();
    void btnCurveClick();
    void btnSteinClick();
    void btnCompareSettingsClick();
    void btnCheckSettingsClick();
    void edtPrecisionTextChanged();
    void btnCancelClick();
    void btnSaveReportClick();
    void RunnerProgressed(double done);
    void RunnerFinished();
    void FieldEdited();
    void edtSeedTextChanged();
    void edtTopTextEdited();
    void edtSecondBoundTextEdited();
    void tabsCurrentChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A reading of a scrolled part changed its text, or a part its size: the readings'
    // heights follow (FitReadings).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The seed typed, or a new one where none is; empty, with the refusal shown beside the
    // field until it holds a seed, for a text that is not one. `notRun` says what was not done.
    std::optional<std::uint32_t> SeedToUse(const QString &notRun);
    // The bounds in force, shown; empty, with the reason shown, when the model refuses them.
    std::optional<TSeriesBounds> BoundsToUse(const QString &notRun);
    // The count typed in `field`; empty, with the refusal beside it, for one out of range.
    std::optional<std::int64_t> CountToUse(TCountEdit *field, QLabel *refusal, const QString &notRun);
    // What a start takes from the fields: the bounds, the counts of the fields given, in
    // their order, and the seed, each read and refused in that order (`afterBounds`, where
    // given, reads a field of its own between the bounds and the counts); with
    // `needsExact`, only for bounds with an exact expectation. Empty where one is refused.
    struct TStartFields
    {
        TSeriesBounds bounds;
        std::vector<std::int64_t> counts;
        std::uint32_t seed = 0;
    };
    std::optional<TStartFields> FieldsToStart(const QString &notRun, QLabel *refusal,
                                              std::initializer_list<TCountEdit *> fields, bool needsExact,
                                              const std::function<bool()> &afterBounds = {});
    // Takes back the refusal of `field` once it holds a count it takes.
    void ClearSettledRefusal(TCountEdit *field, QLabel *refusal);
    // Beside the seed field: the seed of the figures the tab in view shows, or of its work
    // under way; a refusal of the seed typed instead, while the field holds it.
    void ShowSeedUsed();
    QString SeedOfTab() const;
    // The dependence's top, twice the gap bound in force until the user types their own.
    void FollowGapBound();
    // The second setting's bounds, those in force until the user types their own.
    void FollowFirstBounds();
    // Marks the figures shown as the previous ones where the fields or the bounds in force
    // no longer give them.
    void MarkPrevious();
    void SetRunning(bool running);
    // Stops the work under way, if any, and forgets it: before another starts.
    void StopWork();
    // The progress shown, and the seed, once a job has started its work.
    void WorkStarted();
    std::array<TWorkJob *, 8> Jobs() const;
    // Charts side by side where the window is wide enough for both at their smallest, one
    // under the other (the tab's part scrolling) where it is narrow, as on a phone.
    void ArrangeCharts();
    // The wrapped readings of every tab's scrolled part at their full height for the room
    // the part gives them, so that the tables and charts under them scroll rather than cut
    // or overlap them.
    void FitReadings();
    // The check is offered only where there is an exact expectation to check against.
    void OfferCheck();

    std::unique_ptr<Ui::TSeriesWindow> ui;
    TSeriesBounds boundsInForce;
    std::function<TClearOf()> clearOf;
    bool topTyped = false;  // whether the user has typed the dependence's top
    bool secondTyped = false;  // whether the user has typed a bound of the second setting
    QString seedRefusal;  // the refusal of the seed field's text, while it holds it
    TSeriesRunner *runner;  // a child of the window
    // The tabs' jobs, children of the window.
    TCustomersJob *customersJob;
    TSeriesJob *seriesJob;
    TDependenceJob *dependenceJob;
    TCheckJob *checkJob;
    TCompareJob *compareJob;
    TCurveJob *curveJob;
    TSteinJob *steinJob;
    TCompareSettingsJob *settingsJob;
    TSettingsCheckJob *settingsCheckJob;
};
