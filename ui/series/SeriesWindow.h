// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class TCountEdit;
class TDependence;
class TIntervalCheck;
class TSeries;
class TSeriesRunner;
struct TClearOf;
struct TDependencePoint;
struct TIntervalCheckFigures;
struct TSeriesFigures;

namespace Ui {
class TSeriesWindow;
}

// The bounds a series is run with: those in force in the main window when it starts.
struct TSeriesBounds
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
};

// Many runs beside the exact expectation, in a window of its own beside the main window:
// a series of runs on the bounds in force, with the statistics of both averages and their
// histograms, each customer's wait, a check of how often the 95 % interval covers the exact
// expectation, and the dependence of both on the service bound, the gap bound held. The work
// goes on away from the handlers, with a progress bar and a button to cancel it; the series
// draw from a source of their own, so the main window's runs are untouched. Layout and
// texts come from SeriesWindow.ui and SeriesTexts.
class TSeriesWindow : public QWidget
{
    Q_OBJECT

public:
    // With this platform's runner of the work, or with `runner`, which the window takes.
    explicit TSeriesWindow(QWidget *parent = nullptr, TSeriesRunner *runner = nullptr);
    ~TSeriesWindow() override;

    // The bounds in force in the main window, which the next series or dependence takes.
    void SetBounds(TSeriesBounds bounds);
    // What the window stands clear of where the screen has room, on the screen: the main
    // window's fields and its button, and the run window.
    void SetClearOf(std::function<TClearOf()> keep);

    // The smallest size at which no tab needs scrolling: what the window takes, where the
    // screen has room, beside the main window's fields.
    QSize UnscrolledSize() const;

    // Whether a series or a dependence is under way.
    bool IsRunning() const;
    // What the window shows: the last series and the last dependence, once made.
    const TSeriesFigures *ShownSeries() const { return shownSeries.get(); }
    const TIntervalCheckFigures *ShownCheck() const { return shownCheck.get(); }
    const std::vector<TDependencePoint> &ShownPoints() const;

signals:
    // A series or a dependence has been made and shown.
    void seriesShown();
    void dependenceShown();
    void checkShown();

private slots:
    void btnRunSeriesClick();
    void btnRunDependenceClick();
    void btnCancelClick();
    void btnCopySeriesTableClick();
    void btnCopySeriesChartClick();
    void btnCopyDependenceTableClick();
    void btnCopyDependenceChartClick();
    void btnCheckClick();
    void btnCopyCheckTableClick();
    void btnCopyCheckChartClick();
    void btnCopyCustomersTableClick();
    void btnCopyCustomersChartClick();
    void RunnerProgressed(double done);
    void RunnerFinished();
    void FieldEdited();
    void edtSeedTextChanged();
    void edtTopTextEdited();
    void tabsCurrentChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The seed typed, or a new one where none is; empty, with the refusal shown beside the
    // field until it holds a seed, for a text that is not one. `notRun` says what was not done.
    std::optional<std::uint32_t> SeedToUse(const QString &notRun);
    // The bounds in force, shown; empty, with the reason shown, when the model refuses them.
    std::optional<TSeriesBounds> BoundsToUse(const QString &notRun);
    // The count typed in `field`; empty, with the refusal beside it, for one out of range.
    std::optional<std::int64_t> CountToUse(TCountEdit *field, QLabel *refusal, const QString &notRun);
    // Takes back the refusal of `field` once it holds a count it takes.
    void ClearSettledRefusal(TCountEdit *field, QLabel *refusal);
    // Beside the seed field: the seed of the figures the tab in view shows, or of its work
    // under way; a refusal of the seed typed instead, while the field holds it.
    void ShowSeedUsed();
    QString SeedOfTab() const;
    // The dependence's top, twice the gap bound in force until the user types their own.
    void FollowGapBound();
    // Marks the figures shown as the previous ones where the fields or the bounds in force
    // no longer give them.
    void MarkPrevious();
    void SetRunning(bool running);
    // Charts side by side where the window is wide enough for both at their smallest, one
    // under the other (the tab's part scrolling) where it is narrow, as on a phone.
    void ArrangeCharts();
    void ShowSeries();
    void ShowDependence();
    void ShowCheck();
    // The check is offered only where there is an exact expectation to check against.
    void OfferCheck();

    std::unique_ptr<Ui::TSeriesWindow> ui;
    TSeriesBounds boundsInForce;
    std::function<TClearOf()> clearOf;
    QString checkPrompt;  // what the check's reading says before the first check
    bool topTyped = false;  // whether the user has typed the dependence's top
    QString seedRefusal;  // the refusal of the seed field's text, while it holds it
    std::uint32_t seedUnderWay = 0;  // the seed of the work under way
    TSeriesRunner *runner;  // a child of the window
    // The work under way, if any.
    std::unique_ptr<TSeries> series;
    std::unique_ptr<TDependence> dependence;
    std::unique_ptr<TIntervalCheck> check;
    // What is shown.
    std::unique_ptr<TSeriesFigures> shownSeries;
    std::unique_ptr<TIntervalCheckFigures> shownCheck;
    struct TShownDependence;
    std::unique_ptr<TShownDependence> shownDependence;
};
