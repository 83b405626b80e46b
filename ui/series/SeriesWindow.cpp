// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesWindow.h"
#include "ui_SeriesWindow.h"

#include "CheckJob.h"
#include "CompareJob.h"
#include "CompareSettingsJob.h"
#include "CoverageCurveChart.h"
#include "CountEdit.h"
#include "CurveJob.h"
#include "CustomersJob.h"
#include "DependenceJob.h"
#include "Expectation.h"
#include "Explanation.h"
#include "FrameFit.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "IntervalComparison.h"
#include "NumberText.h"
#include "PrecisionTexts.h"
#include "QueueModel.h"
#include "RunsNeeded.h"
#include "Series.h"
#include "SeriesChart.h"
#include "SeriesJob.h"
#include "SeriesComparison.h"
#include "SeriesRunner.h"
#include "SeriesTexts.h"
#include "SettingsCheckJob.h"
#include "SettingsTexts.h"
#include "SteinJob.h"
#include "WithinArea.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

// A field's name as its label reads, for its refusals and a screen reader: the label's
// text without its shortcut's mark and its colon.
QString NameOf(const QLabel &label)
{
    const QString text = label.text();
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;  // the next character stands for itself, a second '&' too
        name += text[i];
    }
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

// A wrapped label no wider than its text on one line: its row gives it room up to that
// first, and it wraps only where the row is narrower.
void KeepToOneLine(QLabel *label)
{
    label->setWordWrap(false);
    label->setMaximumWidth(label->sizeHint().width());
    label->setWordWrap(true);
}

// Whether a text is a seed the window takes: empty for a new one, or digits up to the
// largest seed.
bool IsSeedText(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return ok && digits && seed <= std::numeric_limits<std::uint32_t>::max();
}

} // namespace

TSeriesWindow::TSeriesWindow(QWidget *parent, TSeriesRunner *given)
    : QWidget(parent, KeptAboveMainWindow)
    , ui(std::make_unique<Ui::TSeriesWindow>())
    , runner(given ? given : MakeSeriesRunner(this))
{
    ui->setupUi(this);
    // Each field is named as its label reads, in its refusals and for a screen reader.
    for (const QLabel *label : findChildren<QLabel *>()) {
        if (QWidget *field = label->buddy())
            field->setAccessibleName(NameOf(*label));
    }
    runner->setParent(this);
    // Each tab's job fills its table, its reading and its charts, and answers its copy buttons.
    customersJob = new TCustomersJob({ui->lblCustomersReading, ui->chartCustomers, ui->btnCopyCustomersTable,
                                      ui->btnCopyCustomersChart}, this);
    seriesJob = new TSeriesJob({ui->tblFigures, ui->lblSeriesReading, ui->chartQueueHistogram, ui->chartIdleHistogram,
                                ui->btnCopySeriesTable, ui->btnCopySeriesChart}, *customersJob, *runner, this);
    dependenceJob = new TDependenceJob({ui->lblDependenceReading, ui->chartDependenceQueue, ui->chartDependenceIdle,
                                        ui->btnCopyDependenceTable, ui->btnCopyDependenceChart}, *runner, this);
    checkJob = new TCheckJob({ui->tblCheck, ui->lblCheckReading, ui->chartCheckQueue, ui->chartCheckIdle, ui->btnCopyCheckTable,
                              ui->btnCopyCheckChart}, *runner, this);
    connect(seriesJob, &TWorkJob::figuresShown, this, &TSeriesWindow::seriesShown);
    connect(dependenceJob, &TWorkJob::figuresShown, this, &TSeriesWindow::dependenceShown);
    compareJob = new TCompareJob({ui->tblCompare, ui->lblCompareReading, ui->lblSkewness, ui->btnCopyCompareTable}, *runner, this);
    curveJob = new TCurveJob({ui->tblCurve, ui->lblCurveReading, ui->chartCurve, ui->rdoCurveIdle, ui->btnCopyCurveTable,
                              ui->btnCopyCurveChart}, *runner, this);
    connect(checkJob, &TWorkJob::figuresShown, this, &TSeriesWindow::checkShown);
    connect(compareJob, &TWorkJob::figuresShown, this, &TSeriesWindow::comparisonShown);
    steinJob = new TSteinJob({ui->lblRunsNeeded, ui->rdoSteinIdle, ui->tblStein, ui->lblSteinReading, ui->btnCopySteinTable},
                             *runner, this);
    connect(curveJob, &TWorkJob::figuresShown, this, &TSeriesWindow::curveShown);
    connect(steinJob, &TWorkJob::figuresShown, this, &TSeriesWindow::steinShown);
    connect(ui->btnSaveReport, &QPushButton::clicked, this, &TSeriesWindow::btnSaveReportClick);
    settingsJob = new TCompareSettingsJob({ui->lblSettingsReading, ui->chartSettingsQueue, ui->chartSettingsIdle,
                                           ui->chartSettingsCustomers, ui->btnCopySettingsTable, ui->btnCopySettingsChart},
                                          *runner, this);
    connect(settingsJob, &TWorkJob::figuresShown, this, &TSeriesWindow::settingsShown);
    settingsCheckJob = new TSettingsCheckJob({ui->tblSettingsCheck, ui->lblSettingsCheckReading, ui->btnCopySettingsCheckTable},
                                             *runner, this);
    connect(settingsCheckJob, &TWorkJob::figuresShown, this, &TSeriesWindow::settingsCheckShown);
    for (TWorkJob *job : {static_cast<TWorkJob *>(settingsJob), static_cast<TWorkJob *>(settingsCheckJob)})
        connect(job, &TWorkJob::figuresShown, this, &TSeriesWindow::FitReadings);
    for (QLabel *reading : {ui->lblSettingsReading, ui->lblSettingsCheckReading})
        reading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QScrollArea *area : ui->tabs->findChildren<QScrollArea *>()) {
        area->installEventFilter(this);
        area->widget()->installEventFilter(this);
    }
    // The runs a precision needs follow the series shown and the precision typed.
    steinJob->ShowRunsNeeded(nullptr, DefaultPrecision);
    connect(seriesJob, &TWorkJob::figuresShown, this, &TSeriesWindow::edtPrecisionTextChanged);
    connect(ui->edtPrecision, &QLineEdit::textChanged, this, &TSeriesWindow::edtPrecisionTextChanged);
    // The counts' ranges are the model's, and their tooltips name them.
    const auto count = [](TCountEdit *field, std::int64_t least, std::int64_t most, std::int64_t value) {
        field->SetRange(least, most);
        field->SetCount(value);
    };
    count(ui->edtRuns, FewestSeriesRuns, MostSeriesRuns, DefaultSeriesRuns);
    // The top of the dependence: up to the largest bound with an exact expectation, whose
    // load the axes show.
    count(ui->edtTop, 1, LargestExactService, DefaultTopService(0));
    count(ui->edtPointRuns, FewestSeriesRuns, MostPointRuns, DefaultPointRuns);
    count(ui->edtCheckSeries, 1, MostCheckSeries, DefaultCheckSeries);
    count(ui->edtCheckRuns, FewestSeriesRuns, MostCheckRuns, DefaultCheckRuns);
    count(ui->edtCompareSeries, 1, MostCheckSeries, DefaultCheckSeries);
    count(ui->edtCompareRuns, FewestSeriesRuns, MostCheckRuns, DefaultCheckRuns);
    count(ui->edtResamples, FewestResamples, MostResamples, DefaultResamples);
    count(ui->edtCurveSeries, 1, MostCheckSeries, DefaultCheckSeries);
    count(ui->edtCurveResamples, FewestResamples, MostResamples, DefaultResamples);
    count(ui->edtFirstStage, FewestFirstStageRuns, MostCheckRuns, DefaultFirstStageRuns);
    count(ui->edtSteinRepetitions, 1, MostCheckSeries, DefaultCheckSeries);
    constexpr std::int64_t largestBound = std::numeric_limits<std::int32_t>::max();
    count(ui->edtSecondService, 0, largestBound, 0);
    count(ui->edtSecondInterval, 0, largestBound, 0);
    count(ui->edtSettingsRuns, FewestSeriesRuns, MostSeriesRuns, DefaultSeriesRuns);
    count(ui->edtSettingsChecks, 1, MostCheckSeries, DefaultCheckSeries);
    count(ui->edtSettingsCheckRuns, FewestSeriesRuns, MostCheckRuns, DefaultComparisonRuns);
    // The precision's field no wider than a count's.
    ui->edtPrecision->setMaximumWidth(ui->edtFirstStage->sizeHint().width());
    ui->edtSeed->setToolTip(ui->edtSeed->toolTip().arg(NumberText(std::numeric_limits<std::uint32_t>::max())));
    ui->edtRuns->setToolTip(ui->edtRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostSeriesRuns)));
    ui->edtTop->setToolTip(ui->edtTop->toolTip().arg(NumberText(MostDependencePoints), NumberText(LargestExactService)));
    ui->edtPointRuns->setToolTip(ui->edtPointRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostPointRuns)));
    ui->edtCheckSeries->setToolTip(ui->edtCheckSeries->toolTip().arg(NumberText(MostCheckSeries)));
    ui->edtCheckRuns->setToolTip(ui->edtCheckRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostCheckRuns)));
    ui->edtCompareSeries->setToolTip(ui->edtCompareSeries->toolTip().arg(NumberText(MostCheckSeries)));
    ui->edtCompareRuns->setToolTip(ui->edtCompareRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostCheckRuns)));
    ui->edtCurveSeries->setToolTip(ui->edtCurveSeries->toolTip().arg(NumberText(MostCheckSeries)));
    ui->edtFirstStage->setToolTip(ui->edtFirstStage->toolTip().arg(NumberText(FewestFirstStageRuns), NumberText(MostCheckRuns)));
    ui->edtSteinRepetitions->setToolTip(ui->edtSteinRepetitions->toolTip().arg(NumberText(MostCheckSeries)));
    for (TCountEdit *field : {ui->edtSecondService, ui->edtSecondInterval})
        field->setToolTip(field->toolTip().arg(NumberText(largestBound)));
    ui->edtSettingsRuns->setToolTip(ui->edtSettingsRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostSeriesRuns)));
    ui->edtSettingsChecks->setToolTip(ui->edtSettingsChecks->toolTip().arg(NumberText(MostCheckSeries)));
    ui->edtSettingsCheckRuns->setToolTip(
        ui->edtSettingsCheckRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostCheckRuns)));
    for (TCountEdit *field : {ui->edtResamples, ui->edtCurveResamples})
        field->setToolTip(field->toolTip().arg(NumberText(FewestResamples), NumberText(MostResamples)));
    // Edits that no longer match the figures shown mark them as the previous ones'.
    for (QLineEdit *field : {static_cast<QLineEdit *>(ui->edtSeed), static_cast<QLineEdit *>(ui->edtRuns),
                             static_cast<QLineEdit *>(ui->edtTop), static_cast<QLineEdit *>(ui->edtPointRuns),
                             static_cast<QLineEdit *>(ui->edtCheckSeries), static_cast<QLineEdit *>(ui->edtCheckRuns),
                             static_cast<QLineEdit *>(ui->edtCompareSeries), static_cast<QLineEdit *>(ui->edtCompareRuns),
                             static_cast<QLineEdit *>(ui->edtResamples), static_cast<QLineEdit *>(ui->edtCurveSeries),
                             static_cast<QLineEdit *>(ui->edtCurveResamples), ui->edtPrecision,
                             static_cast<QLineEdit *>(ui->edtFirstStage), static_cast<QLineEdit *>(ui->edtSteinRepetitions),
                             static_cast<QLineEdit *>(ui->edtSecondService), static_cast<QLineEdit *>(ui->edtSecondInterval),
                             static_cast<QLineEdit *>(ui->edtSettingsRuns), static_cast<QLineEdit *>(ui->edtSettingsChecks),
                             static_cast<QLineEdit *>(ui->edtSettingsCheckRuns)})
        connect(field, &QLineEdit::textEdited, this, &TSeriesWindow::FieldEdited);
    for (QCheckBox *option : {ui->chkCommonNumbers, ui->chkDependenceCommon})
        connect(option, &QCheckBox::toggled, this, &TSeriesWindow::FieldEdited);
    ui->lblDependenceCommonNote->setText(DependenceCommonNote);
    // A refusal goes once its field no longer holds what was refused.
    connect(ui->edtSeed, &QLineEdit::textChanged, this, &TSeriesWindow::edtSeedTextChanged);
    for (const auto &pair : {std::pair{ui->edtRuns, ui->lblSeriesRefusal}, {ui->edtTop, ui->lblDependenceRefusal},
                             {ui->edtPointRuns, ui->lblDependenceRefusal}, {ui->edtCheckSeries, ui->lblCheckRefusal},
                             {ui->edtCheckRuns, ui->lblCheckRefusal}, {ui->edtCompareSeries, ui->lblCompareRefusal},
                             {ui->edtCompareRuns, ui->lblCompareRefusal}, {ui->edtResamples, ui->lblCompareRefusal},
                             {ui->edtCurveSeries, ui->lblCurveRefusal}, {ui->edtCurveResamples, ui->lblCurveRefusal},
                             {ui->edtFirstStage, ui->lblSteinRefusal}, {ui->edtSteinRepetitions, ui->lblSteinRefusal},
                             {ui->edtSecondService, ui->lblSettingsRefusal}, {ui->edtSecondInterval, ui->lblSettingsRefusal},
                             {ui->edtSettingsRuns, ui->lblSettingsRefusal}, {ui->edtSettingsChecks, ui->lblSettingsCheckRefusal},
                             {ui->edtSettingsCheckRuns, ui->lblSettingsCheckRefusal}}) {
        // (named apart: a structured binding cannot be captured by every compiler the page uses)
        auto *field = pair.first;
        auto *refusal = pair.second;
        connect(field, &QLineEdit::textChanged, this, [this, field, refusal] { ClearSettledRefusal(field, refusal); });
    }
    // The dependence's top follows the gap bound until the user types one.
    connect(ui->edtTop, &QLineEdit::textEdited, this, &TSeriesWindow::edtTopTextEdited);
    // The second setting's bounds follow those in force until the user types one.
    for (QLineEdit *field : {static_cast<QLineEdit *>(ui->edtSecondService), static_cast<QLineEdit *>(ui->edtSecondInterval)})
        connect(field, &QLineEdit::textEdited, this, &TSeriesWindow::edtSecondBoundTextEdited);
    connect(ui->tabs, &QTabWidget::currentChanged, this, &TSeriesWindow::tabsCurrentChanged);
    // Where the tabs need their scroll arrows, the arrows stay out of the Tab key's way: from
    // the tabs it goes on to the tab's first field, as it does where every tab fits.
    for (QToolButton *arrow : ui->tabs->tabBar()->findChildren<QToolButton *>())
        arrow->setFocusPolicy(Qt::NoFocus);
    // In a tab's scrolled part a chart takes the height left, down to its smallest: were its
    // preferred height counted, the wrapped sentence above it would make the part scroll
    // where it need not.
    for (TSeriesChart *chart : findChildren<TSeriesChart *>()) {
        chart->setMinimumHeight(chart->minimumSizeHint().height());
        QSizePolicy policy = chart->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Ignored);
        chart->setSizePolicy(policy);
    }
    // The dependence's long label for its top on one line where the row has room, wrapped
    // where it has not, as on a phone.
    KeepToOneLine(ui->lblTop);
    // Beside the seed field, room for the longest seed's text on one line, the same on every
    // tab, so that the field keeps its width; a refusal wraps.
    ui->lblSeedUsed->setText(DependenceJobTexts.underWay.arg(std::numeric_limits<std::uint32_t>::max()));
    KeepToOneLine(ui->lblSeedUsed);
    ui->lblSeedUsed->clear();
    SetRunning(false);
    // No larger than the screen's area for windows, frame included, once shown and again
    // once the frame is known; beside the main window's fields and button, and beside the
    // run window, where the screen has room, or else leaving a strip of a main window that
    // fills the screen in view, as the run window does.
    new TFrameFit(this, [this, designed = size()](const QMargins &frame) {
        const QRect area = AreaForWindows(this);
        const QSize wanted = designed.grownBy(frame);
        const QSize smallest = UnscrolledSize().grownBy(frame).boundedTo(area.size());
        if (!clearOf) {
            resize(wanted.boundedTo(area.size()).shrunkBy(frame));
            return;
        }
        // Where no side has room for every tab unscrolled, where one has for its scrolled size.
        const QSize least = minimumSizeHint().grownBy(frame).boundedTo(area.size());
        setGeometry(PlaceOpened(wanted, smallest, least, area, clearOf(), least).marginsRemoved(frame));
    }, [this] { return KnownFrame(this); });  // the window owns it

    connect(ui->btnRunSeries, &QPushButton::clicked, this, &TSeriesWindow::btnRunSeriesClick);
    connect(ui->btnRunDependence, &QPushButton::clicked, this, &TSeriesWindow::btnRunDependenceClick);
    connect(ui->btnCheck, &QPushButton::clicked, this, &TSeriesWindow::btnCheckClick);
    connect(ui->btnCompare, &QPushButton::clicked, this, &TSeriesWindow::btnCompareClick);
    connect(ui->btnCurve, &QPushButton::clicked, this, &TSeriesWindow::btnCurveClick);
    connect(ui->btnStein, &QPushButton::clicked, this, &TSeriesWindow::btnSteinClick);
    connect(ui->btnCompareSettings, &QPushButton::clicked, this, &TSeriesWindow::btnCompareSettingsClick);
    connect(ui->btnCheckSettings, &QPushButton::clicked, this, &TSeriesWindow::btnCheckSettingsClick);
    connect(ui->rdoSteinIdle, &QRadioButton::toggled, this, &TSeriesWindow::FieldEdited);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TSeriesWindow::btnCancelClick);
    connect(runner, &TSeriesRunner::progressed, this, &TSeriesWindow::RunnerProgressed);
    connect(runner, &TSeriesRunner::finished, this, &TSeriesWindow::RunnerFinished);
}

// The members holding the work are destroyed before the base class deletes the runner as a child,
// so without the call the runner's closures would for a moment point to freed objects.
TSeriesWindow::~TSeriesWindow()
{
    // The work's objects go with the window: the runner stops touching them first.
    runner->Cancel();
}

// The window size at which no tab would need to scroll. With a window of 900 × 700 and a shown
// scroll area of 880 × 560, 20 × 140 lies around it; contents that need 860 × 620 then ask for 880
// × 760. The current tab must contain a QScrollArea, as the result of the search is used directly.
QSize TSeriesWindow::UnscrolledSize() const
{
    // What lies around a tab's scrolled part, from the tab shown; the same on every tab but
    // for its row of fields, which the largest part then counts once more than it needs.
    const auto *shown = ui->tabs->currentWidget()->findChild<QScrollArea *>();
    const QSize around = size() - shown->size();
    QSize unscrolled = minimumSizeHint();
    for (const QScrollArea *area : findChildren<QScrollArea *>())
        unscrolled = unscrolled.expandedTo(area->widget()->minimumSizeHint() + around);
    return unscrolled;
}

void TSeriesWindow::SetClearOf(std::function<TClearOf()> keep)
{
    clearOf = std::move(keep);
}

void TSeriesWindow::SetBounds(TSeriesBounds bounds)
{
    boundsInForce = bounds;
    FollowGapBound();
    FollowFirstBounds();
    OfferCheck();
    MarkPrevious();
}

void TSeriesWindow::FollowGapBound()
{
    if (!topTyped)
        ui->edtTop->SetCount(std::min(DefaultTopService(boundsInForce.maxInterval), LargestExactService));
}

void TSeriesWindow::edtTopTextEdited()
{
    topTyped = true;
}

void TSeriesWindow::FollowFirstBounds()
{
    if (secondTyped)
        return;
    ui->edtSecondService->SetCount(boundsInForce.maxService);
    ui->edtSecondInterval->SetCount(boundsInForce.maxInterval);
}

void TSeriesWindow::edtSecondBoundTextEdited()
{
    secondTyped = true;
}

void TSeriesWindow::OfferCheck()
{
    const bool exact = HasExactExpectation(boundsInForce.maxService, boundsInForce.maxInterval);
    for (QPushButton *button : {ui->btnCheck, ui->btnCompare, ui->btnCurve, ui->btnStein})
        button->setEnabled(exact && !IsRunning());
    checkJob->Offer(exact);
    steinJob->Offer(exact);
    compareJob->Offer(exact);
    curveJob->Offer(exact);
}

bool TSeriesWindow::IsRunning() const
{
    return runner->IsRunning();
}

const TSeriesFigures *TSeriesWindow::ShownSeries() const
{
    return seriesJob->Shown();
}

const TIntervalCheckFigures *TSeriesWindow::ShownCheck() const
{
    return checkJob->Shown();
}

const std::vector<TDependencePoint> &TSeriesWindow::ShownPoints() const
{
    return dependenceJob->Points();
}

const TIntervalComparisonFigures *TSeriesWindow::ShownComparison() const
{
    return compareJob->Shown();
}

const std::vector<TIntervalComparisonFigures> &TSeriesWindow::ShownCurve() const
{
    return curveJob->Points();
}

const TSteinFigures *TSeriesWindow::ShownStein() const
{
    return steinJob->Shown();
}

const TSeriesComparisonFigures *TSeriesWindow::ShownSettings() const
{
    return settingsJob->Shown();
}

const TComparisonCheckFigures *TSeriesWindow::ShownSettingsCheck() const
{
    return settingsCheckJob->Shown();
}

std::array<TWorkJob *, 8> TSeriesWindow::Jobs() const
{
    return {seriesJob, dependenceJob, checkJob, compareJob, curveJob, steinJob, settingsJob, settingsCheckJob};
}

void TSeriesWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeCharts();
    FitReadings();
}

void TSeriesWindow::FitReadings()
{
    // A hidden tab's part keeps a stale size until it is shown, and is fitted then.
    for (const QScrollArea *area : ui->tabs->findChildren<QScrollArea *>()) {
        if (!area->isVisible())
            continue;
        // Less the scroll bar whether shown or not, so that it coming and going never
        // changes the heights.
        const int room = area->width() - area->verticalScrollBar()->sizeHint().width();
        for (QLabel *reading : area->widget()->findChildren<QLabel *>()) {
            if (reading->wordWrap())
                reading->setMinimumHeight(reading->text().isEmpty() ? 0 : reading->heightForWidth(room));
        }
    }
}

bool TSeriesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A label's new text asks its part for a new layout (an unchanged height asks no more);
    // a part shown or resized has new room.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        FitReadings();
    return QWidget::eventFilter(watched, event);
}

void TSeriesWindow::ArrangeCharts()
{
    for (QBoxLayout *pair : {static_cast<QBoxLayout *>(ui->histograms), static_cast<QBoxLayout *>(ui->checkCharts),
                             static_cast<QBoxLayout *>(ui->settingsCharts)}) {
        const QWidget *first = pair->itemAt(0)->widget(), *second = pair->itemAt(1)->widget();
        const int both = first->minimumSizeHint().width() + second->minimumSizeHint().width() + pair->spacing();
        // The room a row of charts has: the shown tab's scrolled part, which every tab shares,
        // less its scroll bar whether shown or not, so that a scroll bar coming and going
        // never turns the row back and forth.
        const QScrollArea *area = ui->tabs->currentWidget()->findChild<QScrollArea *>();
        const int room = area->width() - area->verticalScrollBar()->sizeHint().width();
        const auto direction = room >= both ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (pair->direction() != direction)
            pair->setDirection(direction);
    }
}

void TSeriesWindow::showEvent(QShowEvent *event)
{
    // Until a work is made, the bounds the next one would take; then those it took.
    const std::array<TWorkJob *, 8> jobs = Jobs();
    if (!IsRunning() && std::none_of(jobs.begin(), jobs.end(), [](const TWorkJob *job) { return job->ShownSeed().has_value(); }))
        ui->lblBounds->setText(RunBoundsText(boundsInForce.maxService, boundsInForce.maxInterval));
    FollowGapBound();
    FollowFirstBounds();
    OfferCheck();
    QWidget::showEvent(event);
}

std::optional<std::uint32_t> TSeriesWindow::SeedToUse(const QString &notRun)
{
    const QString text = ui->edtSeed->text().trimmed();
    if (!IsSeedText(text)) {
        // Beside the field, and in the status line under the tabs, until the field holds
        // a seed again.
        seedRefusal = SeedRefusal(ui->edtSeed->accessibleName(), notRun);
        ui->edtSeed->setAccessibleDescription(seedRefusal);
        ui->lblStatus->setText(seedRefusal);
        ShowSeedUsed();
        MarkPrevious();
        return std::nullopt;
    }
    if (text.isEmpty())
        return QRandomGenerator::system()->generate();
    return static_cast<std::uint32_t>(text.toULongLong());
}

void TSeriesWindow::edtSeedTextChanged()
{
    if (seedRefusal.isEmpty() || !IsSeedText(ui->edtSeed->text()))
        return;
    if (ui->lblStatus->text() == seedRefusal)
        ui->lblStatus->clear();
    seedRefusal.clear();
    ui->edtSeed->setAccessibleDescription(QString());
    ShowSeedUsed();
}

void TSeriesWindow::ShowSeedUsed()
{
    ui->lblSeedUsed->setText(seedRefusal.isEmpty() ? SeedOfTab() : seedRefusal);
}

QString TSeriesWindow::SeedOfTab() const
{
    // «Серия» and «По покупателям» show one series.
    const QWidget *tab = ui->tabs->currentWidget();
    const TWorkJob *job = seriesJob;
    if (tab == ui->tabDependence)
        job = dependenceJob;
    else if (tab == ui->tabCheck)
        job = checkJob;
    else if (tab == ui->tabCompare)
        job = compareJob;
    else if (tab == ui->tabCurve)
        job = curveJob;
    else if (tab == ui->tabPrecision)
        job = steinJob;
    else if (tab == ui->tabSettings) {
        // The comparison's seed, unless only its check is under way or made.
        const bool check = settingsCheckJob->IsUnderWay() || (!settingsJob->IsUnderWay() && !settingsJob->ShownSeed());
        job = check ? static_cast<const TWorkJob *>(settingsCheckJob) : settingsJob;
    }
    return job->SeedText();
}

void TSeriesWindow::tabsCurrentChanged()
{
    ShowSeedUsed();
}

// Reads a count and, on refusal, says why beside the field. A good value clears the label, which
// matters where two fields share one: the callers read the second field only if the first passed,
// so the first refusal is not wiped out.
std::optional<std::int64_t> TSeriesWindow::CountToUse(TCountEdit *field, QLabel *refusal, const QString &notRun)
{
    const std::optional<std::int64_t> count = field->Count();
    refusal->setText(count ? QString() : field->RangeText() + notRun);
    // The refusal is also attached to the field itself, so that a screen reader announces it
    // there; a good value removes it.
    field->setAccessibleDescription(count ? QString() : refusal->text());
    if (!count)
        MarkPrevious();
    return count;
}

void TSeriesWindow::ClearSettledRefusal(TCountEdit *field, QLabel *refusal)
{
    if (field->accessibleDescription().isEmpty() || !field->Count())
        return;
    if (refusal->text() == field->accessibleDescription())
        refusal->clear();
    field->setAccessibleDescription(QString());
}

// Connected to textEdited, which Qt emits for the user's typing but not for text set from code, so
// filling a field in the program does not come through here.
void TSeriesWindow::FieldEdited()
{
    MarkPrevious();
}

void TSeriesWindow::MarkPrevious()
{
    const TAsked asked{ui->edtSeed->text().trimmed(), boundsInForce};
    seriesJob->Mark(asked, ui->edtRuns->Count());
    dependenceJob->Mark(asked, ui->edtTop->Count(), ui->edtPointRuns->Count(), ui->chkDependenceCommon->isChecked());
    checkJob->Mark(asked, ui->edtCheckSeries->Count(), ui->edtCheckRuns->Count());
    compareJob->Mark(asked, ui->edtCompareSeries->Count(), ui->edtCompareRuns->Count(), ui->edtResamples->Count());
    curveJob->Mark(asked, ui->edtCurveSeries->Count(), ui->edtCurveResamples->Count());
    steinJob->Mark(asked, ui->edtFirstStage->Count(), PrecisionOf(ui->edtPrecision->text()), ui->edtSteinRepetitions->Count());
    settingsJob->Mark(asked, ui->edtSecondService->Count(), ui->edtSecondInterval->Count(), ui->edtSettingsRuns->Count(),
                      ui->chkCommonNumbers->isChecked());
    settingsCheckJob->Mark(asked, ui->edtSecondService->Count(), ui->edtSecondInterval->Count(), ui->edtSettingsChecks->Count(),
                           ui->edtSettingsCheckRuns->Count());
    FitReadings();
}

std::optional<TSeriesBounds> TSeriesWindow::BoundsToUse(const QString &notRun)
{
    const TSeriesBounds bounds = boundsInForce;
    if (!IsAcceptedBound(bounds.maxService) || !IsAcceptedBound(bounds.maxInterval)) {
        ui->lblStatus->setText(NegativeBoundsText(bounds.maxService, bounds.maxInterval, notRun));
        return std::nullopt;
    }
    ui->lblBounds->setText(RunBoundsText(bounds.maxService, bounds.maxInterval));
    return bounds;
}

void TSeriesWindow::SetRunning(bool running)
{
    ui->progress->setVisible(running);
    ui->btnCancel->setVisible(running);
    ui->progress->setValue(0);
    ui->btnRunSeries->setEnabled(!running);
    ui->btnRunDependence->setEnabled(!running);
    ui->btnCompareSettings->setEnabled(!running);
    const bool exact = HasExactExpectation(boundsInForce.maxService, boundsInForce.maxInterval);
    for (QPushButton *button : {ui->btnCheck, ui->btnCompare, ui->btnCurve, ui->btnStein})
        button->setEnabled(!running && exact);
    ui->btnCheckSettings->setEnabled(!running);
    if (running)
        ui->lblStatus->clear();
}

void TSeriesWindow::StopWork()
{
    runner->Cancel();
    for (TWorkJob *job : Jobs())
        job->Drop();
}

void TSeriesWindow::WorkStarted()
{
    SetRunning(true);
    ShowSeedUsed();
}

std::optional<TSeriesWindow::TStartFields> TSeriesWindow::FieldsToStart(const QString &notRun, QLabel *refusal,
                                                                     std::initializer_list<TCountEdit *> fields,
                                                                     bool needsExact,
                                                                     const std::function<bool()> &afterBounds)
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse(notRun);
    if (!bounds || (afterBounds && !afterBounds()))
        return std::nullopt;
    TStartFields start{*bounds, {}, 0};
    for (TCountEdit *field : fields) {
        const std::optional<std::int64_t> count = CountToUse(field, refusal, notRun);
        if (!count)
            return std::nullopt;
        start.counts.push_back(*count);
    }
    const std::optional<std::uint32_t> seed = SeedToUse(notRun);
    if (!seed)
        return std::nullopt;
    start.seed = *seed;
    if (needsExact && !HasExactExpectation(bounds->maxService, bounds->maxInterval)) {
        ui->lblStatus->setText(NoExactNoCheck);
        return std::nullopt;
    }
    return start;
}

void TSeriesWindow::btnRunSeriesClick()
{
    const auto f = FieldsToStart(seriesJob->Texts().notRun, ui->lblSeriesRefusal, {ui->edtRuns}, false);
    if (!f)
        return;
    StopWork();
    seriesJob->Start(f->bounds, f->counts[0], f->seed);
    WorkStarted();
}

void TSeriesWindow::btnRunDependenceClick()
{
    const auto f = FieldsToStart(dependenceJob->Texts().notRun, ui->lblDependenceRefusal, {ui->edtTop, ui->edtPointRuns}, false);
    if (!f)
        return;
    StopWork();
    dependenceJob->Start(f->bounds.maxInterval, static_cast<std::int32_t>(f->counts[0]), f->counts[1], f->seed,
                         ui->chkDependenceCommon->isChecked());
    WorkStarted();
}

void TSeriesWindow::btnCheckClick()
{
    const auto f = FieldsToStart(checkJob->Texts().notRun, ui->lblCheckRefusal, {ui->edtCheckSeries, ui->edtCheckRuns}, true);
    if (!f)
        return;
    StopWork();
    checkJob->Start(f->bounds, f->counts[1], f->counts[0], f->seed);
    WorkStarted();
}

void TSeriesWindow::btnCompareClick()
{
    const auto f = FieldsToStart(compareJob->Texts().notRun, ui->lblCompareRefusal,
                                 {ui->edtCompareSeries, ui->edtCompareRuns, ui->edtResamples}, true);
    if (!f)
        return;
    StopWork();
    compareJob->Start(f->bounds, f->counts[1], f->counts[0], static_cast<int>(f->counts[2]), f->seed);
    WorkStarted();
}

void TSeriesWindow::btnCurveClick()
{
    const auto f = FieldsToStart(curveJob->Texts().notRun, ui->lblCurveRefusal, {ui->edtCurveSeries, ui->edtCurveResamples}, true);
    if (!f)
        return;
    StopWork();
    curveJob->Start(f->bounds, f->counts[0], static_cast<int>(f->counts[1]), f->seed);
    WorkStarted();
}

void TSeriesWindow::btnSteinClick()
{
    const QString &notRun = steinJob->Texts().notRun;
    QLabel *refusal = ui->lblSteinRefusal;
    std::optional<double> precision;
    const auto readPrecision = [&] {
        precision = PrecisionOf(ui->edtPrecision->text());
        refusal->setText(precision ? QString() : PrecisionRefusal(ui->edtPrecision->accessibleName(), notRun));
        ui->edtPrecision->setAccessibleDescription(precision ? QString() : refusal->text());
        if (!precision)
            MarkPrevious();
        return precision.has_value();
    };
    const auto f = FieldsToStart(notRun, refusal, {ui->edtFirstStage, ui->edtSteinRepetitions}, true, readPrecision);
    if (!f)
        return;
    StopWork();
    steinJob->Start(f->bounds, f->counts[0], *precision, f->counts[1], f->seed);
    WorkStarted();
}

void TSeriesWindow::btnCompareSettingsClick()
{
    const auto f = FieldsToStart(settingsJob->Texts().notRun, ui->lblSettingsRefusal,
                                 {ui->edtSecondService, ui->edtSecondInterval, ui->edtSettingsRuns}, false);
    if (!f)
        return;
    StopWork();
    const TComparedSetting first{f->bounds.maxService, f->bounds.maxInterval, f->seed};
    const TComparedSetting second{static_cast<std::int32_t>(f->counts[0]), static_cast<std::int32_t>(f->counts[1]),
                                  SecondSeed(f->seed)};
    settingsJob->Start(first, second, f->counts[2], ui->chkCommonNumbers->isChecked());
    WorkStarted();
}

void TSeriesWindow::btnCheckSettingsClick()
{
    const auto f = FieldsToStart(settingsCheckJob->Texts().notRun, ui->lblSettingsCheckRefusal,
                                 {ui->edtSecondService, ui->edtSecondInterval, ui->edtSettingsChecks, ui->edtSettingsCheckRuns}, false);
    if (!f)
        return;
    StopWork();
    const TSeriesBounds second{static_cast<std::int32_t>(f->counts[0]), static_cast<std::int32_t>(f->counts[1])};
    settingsCheckJob->Start(f->bounds, second, f->counts[3], f->counts[2], f->seed);
    WorkStarted();
}

void TSeriesWindow::edtPrecisionTextChanged()
{
    const std::optional<double> precision = PrecisionOf(ui->edtPrecision->text());
    if (precision) {
        steinJob->ShowRunsNeeded(seriesJob->Shown(), *precision);
        // A refusal of the precision goes once the field holds one.
        if (!ui->edtPrecision->accessibleDescription().isEmpty()) {
            if (ui->lblSteinRefusal->text() == ui->edtPrecision->accessibleDescription())
                ui->lblSteinRefusal->clear();
            ui->edtPrecision->setAccessibleDescription(QString());
        }
    }
}

void TSeriesWindow::btnCancelClick()
{
    // Which work stops, and whether figures of its kind stay shown.
    QString cancelled;
    for (const TWorkJob *job : Jobs()) {
        if (job->IsUnderWay())
            cancelled = job->CancelledText();
    }
    StopWork();
    SetRunning(false);
    ShowSeedUsed();
    ui->lblStatus->setText(cancelled);
}

void TSeriesWindow::RunnerProgressed(double done)
{
    // The fraction done is scaled to the bar's own maximum and truncated: with a maximum of 100,
    // 0.557 shows as 55.
    ui->progress->setValue(static_cast<int>(done * ui->progress->maximum()));
}

void TSeriesWindow::RunnerFinished()
{
    SetRunning(false);
    for (TWorkJob *job : Jobs()) {
        if (job->IsUnderWay())
            job->Finish();
    }
    // Fields edited while the work went on no longer give its figures.
    MarkPrevious();
    ShowSeedUsed();
}
