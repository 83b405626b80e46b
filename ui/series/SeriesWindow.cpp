// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesWindow.h"
#include "ui_SeriesWindow.h"

#include "Explanation.h"
#include "FrameFit.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesRunner.h"
#include "SeriesTexts.h"
#include "WithinArea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QScreen>

#include <limits>

namespace {

const QString NegativeBound = QStringLiteral("Граница в главном окне отрицательна: модель её не принимает, серия не проведена.");
const QString BadSeed = QStringLiteral("Зерно серии — целое число от 0 до %1; серия не проведена.")
                            .arg(NumberText(std::numeric_limits<std::uint32_t>::max()));
const QString Cancelled = QStringLiteral("Серия отменена; показаны прежние итоги.");
const QString SeedUsed = QStringLiteral("зерно этой серии: %1");

// Two lines each where the words are long, so that the table stays narrow.
const QStringList FigureColumns = {
    QStringLiteral("Среднее"),
    QStringLiteral("Стандартное\nотклонение"),
    QStringLiteral("Асимметрия"),
    QStringLiteral("95-процентный доверительный\nинтервал среднего"),
    QStringLiteral("Наименьшее"),
    QStringLiteral("Наибольшее"),
    QStringLiteral("Математическое\nожидание"),
};

// What each column means, for its header and its cells.
const QStringList FigureTips = {
    QStringLiteral("Среднее серии: сумма средних всех прогонов, делённая на их число."),
    QStringLiteral("Стандартное отклонение одного прогона: насколько средние отдельных прогонов разбросаны вокруг "
                   "среднего серии (с делителем n − 1). С числом прогонов оно не убывает."),
    QStringLiteral("Асимметрия одного прогона (скорректированный коэффициент G1): 0 — средние прогонов разбросаны "
                   "симметрично, больше 0 — у разброса длинный хвост вправо. Чем она больше, тем реже интервал небольшой "
                   "серии накрывает математическое ожидание."),
    QStringLiteral("95-процентный доверительный интервал среднего серии по распределению Стьюдента: среднее ± t · s / √n. "
                   "Он сужается с ростом числа прогонов n. Время не бывает отрицательным, поэтому нижний конец ниже нуля "
                   "обрезается до 0; если все прогоны дали одно значение, интервал по ним не строится."),
    QStringLiteral("Самое маленькое среднее одного прогона в серии."),
    QStringLiteral("Самое большое среднее одного прогона в серии."),
    QStringLiteral("Математическое ожидание среднего одного прогона, вычисленное моделью точно, без случайных чисел: "
                   "вокруг него ложатся средние серий."),
};

} // namespace

struct TSeriesWindow::TShownDependence
{
    std::vector<TDependencePoint> points;
    std::int32_t maxInterval = 0;
    std::int32_t topService = 0;
    std::int64_t runs = 0;
    std::uint32_t seed = 0;
};

TSeriesWindow::TSeriesWindow(QWidget *parent, TSeriesRunner *given)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TSeriesWindow>())
    , runner(given ? given : MakeSeriesRunner(this))
    , shownDependence(std::make_unique<TShownDependence>())
{
    ui->setupUi(this);
    runner->setParent(this);
    ui->chartQueueHistogram->SetAverage(TAverage::Queue);
    ui->chartIdleHistogram->SetAverage(TAverage::Idle);
    ui->chartDependenceQueue->SetAverage(TAverage::Queue);
    ui->chartDependenceIdle->SetAverage(TAverage::Idle);
    // Counts grouped as Russian writes them.
    for (QWidget *spin : {static_cast<QWidget *>(ui->spnRuns), static_cast<QWidget *>(ui->spnTop),
                          static_cast<QWidget *>(ui->spnPointRuns)})
        spin->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    // The limits the tooltips name are the model's.
    ui->edtSeed->setToolTip(ui->edtSeed->toolTip().arg(NumberText(std::numeric_limits<std::uint32_t>::max())));
    ui->spnRuns->setToolTip(ui->spnRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostSeriesRuns)));
    ui->spnTop->setToolTip(ui->spnTop->toolTip().arg(NumberText(MostDependencePoints)));
    ui->spnPointRuns->setToolTip(ui->spnPointRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostPointRuns)));
    ui->spnRuns->setRange(static_cast<int>(FewestSeriesRuns), static_cast<int>(MostSeriesRuns));
    ui->spnRuns->setValue(static_cast<int>(DefaultSeriesRuns));
    ui->spnPointRuns->setRange(static_cast<int>(FewestSeriesRuns), static_cast<int>(MostPointRuns));
    ui->spnPointRuns->setValue(static_cast<int>(DefaultPointRuns));

    ui->tblFigures->setColumnCount(static_cast<int>(FigureColumns.size()));
    ui->tblFigures->setHorizontalHeaderLabels(FigureColumns);
    for (int c = 0; c < FigureTips.size(); ++c)
        ui->tblFigures->horizontalHeaderItem(c)->setToolTip(FigureTips[c]);
    ui->tblFigures->setRowCount(2);
    ui->tblFigures->setVerticalHeaderLabels({AverageName(TAverage::Queue), AverageName(TAverage::Idle)});
    ui->tblFigures->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tblFigures->setMaximumHeight(ui->tblFigures->horizontalHeader()->sizeHint().height()
                                     + 2 * ui->tblFigures->verticalHeader()->defaultSectionSize()
                                     + 2 * ui->tblFigures->frameWidth());
    // The table as wide as its columns, which the window then never cuts: a scroll bar
    // across it would hide its second row.
    ui->tblFigures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ui->tblFigures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->tblFigures->setSizePolicy(QSizePolicy::Minimum, ui->tblFigures->sizePolicy().verticalPolicy());
    SetRunning(false);
    // No larger than the screen's area for windows, frame included, once shown and again
    // once the frame is known; beside or below the main window's fields and button where the
    // screen has room, unless the main window fills the screen, which the window then stands
    // over as before.
    new TFrameFit(this, [this, designed = size()](const QMargins &frame) {
        const QRect area = screen()->availableGeometry();
        const QWidget *main = parentWidget();
        if (clearOf && !(main && FillsScreen(main))) {
            const QRect outer = ClearOf(designed.grownBy(frame), minimumSizeHint().grownBy(frame), area, clearOf());
            setGeometry(outer.marginsRemoved(frame));
            return;
        }
        resize(designed.grownBy(frame).boundedTo(area.size()).shrunkBy(frame));
    }, [this] { return KnownFrame(this); });  // the window owns it

    connect(ui->btnRunSeries, &QPushButton::clicked, this, &TSeriesWindow::btnRunSeriesClick);
    connect(ui->btnRunDependence, &QPushButton::clicked, this, &TSeriesWindow::btnRunDependenceClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TSeriesWindow::btnCancelClick);
    connect(ui->btnCopySeriesTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopySeriesTableClick);
    connect(ui->btnCopySeriesChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopySeriesChartClick);
    connect(ui->btnCopyDependenceTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopyDependenceTableClick);
    connect(ui->btnCopyDependenceChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopyDependenceChartClick);
    connect(runner, &TSeriesRunner::progressed, this, &TSeriesWindow::RunnerProgressed);
    connect(runner, &TSeriesRunner::finished, this, &TSeriesWindow::RunnerFinished);
}

TSeriesWindow::~TSeriesWindow()
{
    // The work's objects go with the window: the runner stops touching them first.
    runner->Cancel();
}

void TSeriesWindow::SetClearOf(std::function<QRect()> controls)
{
    clearOf = std::move(controls);
}

void TSeriesWindow::SetBounds(TSeriesBounds bounds)
{
    boundsInForce = bounds;
}

bool TSeriesWindow::IsRunning() const
{
    return runner->IsRunning();
}

const std::vector<TDependencePoint> &TSeriesWindow::ShownPoints() const
{
    return shownDependence->points;
}

void TSeriesWindow::showEvent(QShowEvent *event)
{
    // Until a series is made, the bounds the next one would take; then those it took.
    if (!IsRunning() && !shownSeries && shownDependence->points.empty()) {
        const TSeriesBounds bounds = boundsInForce;
        ui->lblBounds->setText(BoundsText(bounds.maxService, bounds.maxInterval));
        ui->spnTop->setValue(DefaultTopService(bounds.maxInterval));
    }
    QWidget::showEvent(event);
}

std::optional<std::uint32_t> TSeriesWindow::SeedToUse()
{
    const QString text = ui->edtSeed->text().trimmed();
    if (text.isEmpty())
        return QRandomGenerator::system()->generate();
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !digits || seed > std::numeric_limits<std::uint32_t>::max()) {
        ui->lblStatus->setText(BadSeed);
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(seed);
}

std::optional<TSeriesBounds> TSeriesWindow::BoundsToUse()
{
    const TSeriesBounds bounds = boundsInForce;
    if (!IsAcceptedBound(bounds.maxService) || !IsAcceptedBound(bounds.maxInterval)) {
        ui->lblStatus->setText(NegativeBound);
        return std::nullopt;
    }
    ui->lblBounds->setText(BoundsText(bounds.maxService, bounds.maxInterval));
    return bounds;
}

void TSeriesWindow::SetRunning(bool running)
{
    ui->progress->setVisible(running);
    ui->btnCancel->setVisible(running);
    ui->progress->setValue(0);
    ui->btnRunSeries->setEnabled(!running);
    ui->btnRunDependence->setEnabled(!running);
    if (running)
        ui->lblStatus->clear();
}

void TSeriesWindow::btnRunSeriesClick()
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse();
    const std::optional<std::uint32_t> seed = bounds ? SeedToUse() : std::nullopt;
    if (!seed)
        return;
    runner->Cancel();
    dependence.reset();
    series = std::make_unique<TSeries>(bounds->maxService, bounds->maxInterval, *seed, ui->spnRuns->value());
    ui->lblSeedUsed->setText(SeedUsed.arg(*seed));
    SetRunning(true);
    TSeries *work = series.get();
    runner->Start({[work](std::int64_t runs) { return work->Advance(runs); }, [work] { return work->Done(); }});
}

void TSeriesWindow::btnRunDependenceClick()
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse();
    const std::optional<std::uint32_t> seed = bounds ? SeedToUse() : std::nullopt;
    if (!seed)
        return;
    runner->Cancel();
    series.reset();
    dependence = std::make_unique<TDependence>(bounds->maxInterval, ui->spnTop->value(), ui->spnPointRuns->value(), *seed);
    ui->lblSeedUsed->setText(SeedUsed.arg(*seed));
    SetRunning(true);
    TDependence *work = dependence.get();
    runner->Start({[work](std::int64_t runs) { return work->Advance(runs); }, [work] { return work->Done(); }});
}

void TSeriesWindow::btnCancelClick()
{
    runner->Cancel();
    series.reset();
    dependence.reset();
    SetRunning(false);
    ui->lblStatus->setText(Cancelled);
}

void TSeriesWindow::RunnerProgressed(double done)
{
    ui->progress->setValue(static_cast<int>(done * ui->progress->maximum()));
}

void TSeriesWindow::RunnerFinished()
{
    SetRunning(false);
    if (series)
        ShowSeries();
    else if (dependence)
        ShowDependence();
}

void TSeriesWindow::ShowSeries()
{
    shownSeries = std::make_unique<TSeriesFigures>(series->Figures());
    series.reset();
    const TSeriesFigures &f = *shownSeries;
    const auto row = [&](int r, const TSampleStatistics &s, std::optional<double> exact) {
        const QStringList cells = {DecimalMinutesText(s.mean),
                                   DecimalMinutesText(s.deviation),
                                   SkewnessText(s),
                                   IntervalText(s),
                                   DecimalMinutesText(s.least),
                                   DecimalMinutesText(s.greatest),
                                   exact ? DecimalMinutesText(*exact) : QStringLiteral("не вычисляется")};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(FigureTips.value(c));
            ui->tblFigures->setItem(r, c, item);  // the table takes it
        }
    };
    row(0, f.queue, f.exact ? std::optional(f.exact->avgQueue) : std::nullopt);
    row(1, f.idle, f.exact ? std::optional(f.exact->avgIdle) : std::nullopt);
    ui->lblSeriesReading->setText(SeriesReading(f));
    ui->chartQueueHistogram->SetSeries(f.queueHistogram, f.queue, f.exact ? std::optional(f.exact->avgQueue) : std::nullopt);
    ui->chartIdleHistogram->SetSeries(f.idleHistogram, f.idle, f.exact ? std::optional(f.exact->avgIdle) : std::nullopt);
    emit seriesShown();
}

void TSeriesWindow::ShowDependence()
{
    TShownDependence &shown = *shownDependence;
    shown.points = dependence->Points();
    shown.maxInterval = dependence->MaxInterval();
    shown.runs = dependence->RunsPerPoint();
    shown.seed = dependence->Seed();
    shown.topService = shown.points.empty() ? 0 : shown.points.back().maxService;
    dependence.reset();
    ui->lblDependenceReading->setText(DependenceReading(shown.points, shown.maxInterval, shown.runs, shown.seed));
    ui->chartDependenceQueue->SetPoints(shown.points, shown.maxInterval);
    ui->chartDependenceIdle->SetPoints(shown.points, shown.maxInterval);
    emit dependenceShown();
}

void TSeriesWindow::btnCopySeriesTableClick()
{
    if (shownSeries)
        QGuiApplication::clipboard()->setText(SeriesTable(*shownSeries));
}

void TSeriesWindow::btnCopySeriesChartClick()
{
    if (shownSeries)
        QGuiApplication::clipboard()->setImage(
            TSeriesChart::Picture({ui->chartQueueHistogram, ui->chartIdleHistogram}, SeriesCaption(*shownSeries)));
}

void TSeriesWindow::btnCopyDependenceTableClick()
{
    if (!shownDependence->points.empty())
        QGuiApplication::clipboard()->setText(DependenceTable(shownDependence->points));
}

void TSeriesWindow::btnCopyDependenceChartClick()
{
    const TShownDependence &shown = *shownDependence;
    if (!shown.points.empty())
        QGuiApplication::clipboard()->setImage(
            TSeriesChart::Picture({ui->chartDependenceQueue, ui->chartDependenceIdle},
                                  DependenceCaption(shown.maxInterval, shown.runs, shown.seed, shown.topService)));
}
