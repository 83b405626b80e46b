// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesWindow.h"
#include "ui_SeriesWindow.h"

#include "CountEdit.h"
#include "CustomerTexts.h"
#include "Explanation.h"
#include "Expectation.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "FrameFit.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesChart.h"
#include "SeriesRunner.h"
#include "SeriesTexts.h"
#include "WithinArea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <limits>

namespace {

const QString NotRunSeries = QStringLiteral("; серия не проведена.");
const QString NotRunDependence = QStringLiteral("; зависимость не построена.");
const QString NotRunCheck = QStringLiteral("; проверка не проведена.");
const QString SeriesCancelled = QStringLiteral("Серия отменена");
const QString DependenceCancelled = QStringLiteral("Построение зависимости отменено");
const QString CheckCancelled = QStringLiteral("Проверка отменена");
const QString FiguresKept = QStringLiteral("; показаны прежние итоги.");
// The seed of the figures a tab shows, and of the work under way.
const QString SeriesSeed = QStringLiteral("зерно этой серии: %1");
const QString DependenceSeed = QStringLiteral("зерно этой зависимости: %1");
const QString CheckSeed = QStringLiteral("зерно этой проверки: %1");
const QString SeriesUnderWay = QStringLiteral("идёт серия с зерном %1");
const QString DependenceUnderWay = QStringLiteral("строится зависимость с зерном %1");
const QString CheckUnderWay = QStringLiteral("идёт проверка с зерном %1");
// Figures shown under fields that now hold other numbers: where they stand, then their seed
// and runs.
const QString PreviousFigures = QStringLiteral("%1 — прежние итоги (зерно %2, %3): в полях или в главном окне теперь другие числа. ");
const QString SeriesFiguresPlace = QStringLiteral("Таблица выше, этот текст и гистограммы ниже");
const QString DependenceFiguresPlace = QStringLiteral("Этот текст и графики ниже");
const QString CheckFiguresPlace = QStringLiteral("Таблица выше, этот текст и графики ниже");
const QString CustomerFiguresPlace = QStringLiteral("Этот текст и график ниже");

// Two lines each where the words are long, so that the table stays narrow.
const QStringList FigureColumns = {
    QStringLiteral("Среднее"),
    QStringLiteral("Стандартное\nотклонение"),
    QStringLiteral("Асимметрия"),
    QStringLiteral("95-процентный доверительный интервал\nдля математического ожидания"),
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
                   "симметрично, больше 0 — у разброса длинный хвост вправо. Чем дальше от нуля истинная асимметрия величины, "
                   "тем реже интервал небольшой серии накрывает математическое ожидание. По немногим прогонам эта оценка "
                   "грубая: даже у нормально распределённой величины её стандартная ошибка около √(6 / n), а по модулю она не бывает больше √n."),
    QStringLiteral("95-процентный доверительный интервал для математического ожидания по распределению Стьюдента: "
                   "среднее серии ± t · s / √n. "
                   "Он сужается с ростом числа прогонов n. Время не бывает отрицательным, поэтому нижний конец ниже нуля "
                   "обрезается до 0; если все прогоны дали одно значение, интервал по ним не строится."),
    QStringLiteral("Самое маленькое среднее одного прогона в серии."),
    QStringLiteral("Самое большое среднее одного прогона в серии."),
    QStringLiteral("Математическое ожидание среднего одного прогона, вычисленное моделью точно, без случайных чисел: "
                   "вокруг него ложатся средние серий."),
};

const QStringList CheckColumns = {
    QStringLiteral("Накрыл"),
    QStringLiteral("Доля"),
    QStringLiteral("95-процентный доверительный\nинтервал доли (Уилсона)"),
    QStringLiteral("Весь интервал\nниже"),
    QStringLiteral("Весь интервал\nвыше"),
    QStringLiteral("Все прогоны\nравны"),
    QStringLiteral("Математическое\nожидание"),
};

const QStringList CheckTips = {
    QStringLiteral("В скольких сериях 95-процентный доверительный интервал для математического ожидания накрыл его, из серий, где "
                   "интервал построен."),
    QStringLiteral("Доля таких серий среди серий с интервалом: для честного 95-процентного интервала около 95 %."),
    QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов. Проверка тоже "
                   "случайна: с другим зерном доля вышла бы другой, а такой интервал в 95 проверках из 100 накрывает ту долю, к "
                   "которой она подходила бы при всё большем числе серий."),
    QStringLiteral("В скольких сериях весь интервал лёг ниже математического ожидания."),
    QStringLiteral("В скольких сериях весь интервал лёг выше математического ожидания."),
    QStringLiteral("В скольких сериях все прогоны дали одно и то же значение: интервал там не строится, и в долю эти серии "
                   "не входят — ни накрывшими, ни промахнувшимися."),
    QStringLiteral("Математическое ожидание среднего одного прогона, вычисленное моделью точно."),
};

const QString NoExactNoCheck = QStringLiteral("При таких наибольшей длительности обслуживания s и наибольшем промежутке "
                                              "между приходами g математическое ожидание не вычисляется: проверять интервал не с чем.");

// The bounds a series takes, with how the model reads a bound of 0.
QString BoundsLine(TSeriesBounds bounds)
{
    return RunBoundsText(bounds.maxService, bounds.maxInterval);
}

// Why the bounds in force are refused: which of them is negative.
QString NegativeBoundsText(TSeriesBounds bounds, const QString &notRun)
{
    const bool service = !IsAcceptedBound(bounds.maxService), gaps = !IsAcceptedBound(bounds.maxInterval);
    const QString which = service && gaps ? QStringLiteral("Наибольшая длительность обслуживания s и наибольший промежуток между "
                                                           "приходами g в главном окне отрицательны: модель их не принимает")
                          : service ? QStringLiteral("Наибольшая длительность обслуживания s в главном окне отрицательна: "
                                                     "модель её не принимает")
                                    : QStringLiteral("Наибольший промежуток между приходами g в главном окне отрицателен: "
                                                     "модель его не принимает");
    return which + notRun;
}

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

// A table's fixed look: columns as wide as their contents, two rows, no scroll bars.
void SetUpTable(QTableWidget *table, const QStringList &columns, const QStringList &tips, const QStringList &rows)
{
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    for (int c = 0; c < tips.size(); ++c)
        table->horizontalHeaderItem(c)->setToolTip(tips[c]);
    table->setRowCount(static_cast<int>(rows.size()));
    table->setVerticalHeaderLabels(rows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setMaximumHeight(table->horizontalHeader()->sizeHint().height()
                            + static_cast<int>(rows.size()) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    // The table as wide as its columns, which the window then never cuts: a scroll bar
    // across it would hide its last row.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Minimum, table->sizePolicy().verticalPolicy());
}

void SetRow(QTableWidget *table, int row, const QStringList &cells, const QStringList &tips)
{
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(tips.value(c));
        table->setItem(row, c, item);  // the table takes it
    }
}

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
    : QWidget(parent, KeptAboveMainWindow)
    , ui(std::make_unique<Ui::TSeriesWindow>())
    , runner(given ? given : MakeSeriesRunner(this))
    , shownDependence(std::make_unique<TShownDependence>())
{
    ui->setupUi(this);
    checkPrompt = ui->lblCheckReading->text();
    // Each field is named as its label reads, in its refusals and for a screen reader.
    for (const QLabel *label : findChildren<QLabel *>()) {
        if (QWidget *field = label->buddy())
            field->setAccessibleName(NameOf(*label));
    }
    runner->setParent(this);
    ui->chartQueueHistogram->SetAverage(TAverage::Queue);
    ui->chartIdleHistogram->SetAverage(TAverage::Idle);
    ui->chartDependenceQueue->SetAverage(TAverage::Queue);
    ui->chartDependenceIdle->SetAverage(TAverage::Idle);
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
    ui->edtSeed->setToolTip(ui->edtSeed->toolTip().arg(NumberText(std::numeric_limits<std::uint32_t>::max())));
    ui->edtRuns->setToolTip(ui->edtRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostSeriesRuns)));
    ui->edtTop->setToolTip(ui->edtTop->toolTip().arg(NumberText(MostDependencePoints), NumberText(LargestExactService)));
    ui->edtPointRuns->setToolTip(ui->edtPointRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostPointRuns)));
    ui->edtCheckSeries->setToolTip(ui->edtCheckSeries->toolTip().arg(NumberText(MostCheckSeries)));
    ui->edtCheckRuns->setToolTip(ui->edtCheckRuns->toolTip().arg(NumberText(FewestSeriesRuns), NumberText(MostCheckRuns)));
    // Edits that no longer match the figures shown mark them as the previous ones'.
    for (QLineEdit *field : {static_cast<QLineEdit *>(ui->edtSeed), static_cast<QLineEdit *>(ui->edtRuns),
                             static_cast<QLineEdit *>(ui->edtTop), static_cast<QLineEdit *>(ui->edtPointRuns),
                             static_cast<QLineEdit *>(ui->edtCheckSeries), static_cast<QLineEdit *>(ui->edtCheckRuns)})
        connect(field, &QLineEdit::textEdited, this, &TSeriesWindow::FieldEdited);
    // A refusal goes once its field no longer holds what was refused.
    connect(ui->edtSeed, &QLineEdit::textChanged, this, &TSeriesWindow::edtSeedTextChanged);
    for (const auto &pair : {std::pair{ui->edtRuns, ui->lblSeriesRefusal}, {ui->edtTop, ui->lblDependenceRefusal},
                             {ui->edtPointRuns, ui->lblDependenceRefusal}, {ui->edtCheckSeries, ui->lblCheckRefusal},
                             {ui->edtCheckRuns, ui->lblCheckRefusal}}) {
        // (named apart: a structured binding cannot be captured by every compiler the page uses)
        auto *field = pair.first;
        auto *refusal = pair.second;
        connect(field, &QLineEdit::textChanged, this, [this, field, refusal] { ClearSettledRefusal(field, refusal); });
    }
    // The dependence's top follows the gap bound until the user types one.
    connect(ui->edtTop, &QLineEdit::textEdited, this, &TSeriesWindow::edtTopTextEdited);
    connect(ui->tabs, &QTabWidget::currentChanged, this, &TSeriesWindow::tabsCurrentChanged);
    const QStringList averages{AverageName(TAverage::Queue), AverageName(TAverage::Idle)};
    SetUpTable(ui->tblFigures, FigureColumns, FigureTips, averages);
    SetUpTable(ui->tblCheck, CheckColumns, CheckTips, averages);
    ui->chartCheckQueue->SetAverage(TAverage::Queue);
    ui->chartCheckIdle->SetAverage(TAverage::Idle);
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
    ui->lblSeedUsed->setText(DependenceUnderWay.arg(std::numeric_limits<std::uint32_t>::max()));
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
    connect(ui->btnCancel, &QPushButton::clicked, this, &TSeriesWindow::btnCancelClick);
    connect(ui->btnCopySeriesTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopySeriesTableClick);
    connect(ui->btnCopySeriesChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopySeriesChartClick);
    connect(ui->btnCopyDependenceTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopyDependenceTableClick);
    connect(ui->btnCopyDependenceChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopyDependenceChartClick);
    connect(ui->btnCheck, &QPushButton::clicked, this, &TSeriesWindow::btnCheckClick);
    connect(ui->btnCopyCheckTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopyCheckTableClick);
    connect(ui->btnCopyCheckChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopyCheckChartClick);
    connect(ui->btnCopyCustomersTable, &QPushButton::clicked, this, &TSeriesWindow::btnCopyCustomersTableClick);
    connect(ui->btnCopyCustomersChart, &QPushButton::clicked, this, &TSeriesWindow::btnCopyCustomersChartClick);
    connect(runner, &TSeriesRunner::progressed, this, &TSeriesWindow::RunnerProgressed);
    connect(runner, &TSeriesRunner::finished, this, &TSeriesWindow::RunnerFinished);
}

TSeriesWindow::~TSeriesWindow()
{
    // The work's objects go with the window: the runner stops touching them first.
    runner->Cancel();
}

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

void TSeriesWindow::OfferCheck()
{
    const bool exact = HasExactExpectation(boundsInForce.maxService, boundsInForce.maxInterval);
    ui->btnCheck->setEnabled(exact && !IsRunning());
    if (!shownCheck)
        ui->lblCheckReading->setText(exact ? checkPrompt : NoExactNoCheck);
}

bool TSeriesWindow::IsRunning() const
{
    return runner->IsRunning();
}

const std::vector<TDependencePoint> &TSeriesWindow::ShownPoints() const
{
    return shownDependence->points;
}

void TSeriesWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeCharts();
}

void TSeriesWindow::ArrangeCharts()
{
    for (QBoxLayout *pair : {static_cast<QBoxLayout *>(ui->histograms), static_cast<QBoxLayout *>(ui->checkCharts)}) {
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
    // Until a series is made, the bounds the next one would take; then those it took.
    if (!IsRunning() && !shownSeries && shownDependence->points.empty() && !shownCheck)
        ui->lblBounds->setText(BoundsLine(boundsInForce));
    FollowGapBound();
    OfferCheck();
    QWidget::showEvent(event);
}

std::optional<std::uint32_t> TSeriesWindow::SeedToUse(const QString &notRun)
{
    const QString text = ui->edtSeed->text().trimmed();
    if (!IsSeedText(text)) {
        // Beside the field, and in the status line under the tabs, until the field holds
        // a seed again.
        seedRefusal = QStringLiteral("«%1» — целое число от 0 до %2").arg(ui->edtSeed->accessibleName(),
                                                                         NumberText(std::numeric_limits<std::uint32_t>::max()))
                      + notRun;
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
    const QWidget *tab = ui->tabs->currentWidget();
    if (tab == ui->tabDependence) {
        if (dependence)
            return DependenceUnderWay.arg(seedUnderWay);
        return shownDependence->points.empty() ? QString() : DependenceSeed.arg(shownDependence->seed);
    }
    if (tab == ui->tabCheck) {
        if (check)
            return CheckUnderWay.arg(seedUnderWay);
        return shownCheck ? CheckSeed.arg(shownCheck->seed) : QString();
    }
    // «Серия» and «По покупателям» show one series.
    if (series)
        return SeriesUnderWay.arg(seedUnderWay);
    return shownSeries ? SeriesSeed.arg(shownSeries->seed) : QString();
}

void TSeriesWindow::tabsCurrentChanged()
{
    ShowSeedUsed();
}

std::optional<std::int64_t> TSeriesWindow::CountToUse(TCountEdit *field, QLabel *refusal, const QString &notRun)
{
    const std::optional<std::int64_t> count = field->Count();
    refusal->setText(count ? QString() : field->RangeText() + notRun);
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

void TSeriesWindow::FieldEdited()
{
    MarkPrevious();
}

void TSeriesWindow::MarkPrevious()
{
    // Empty, the seed field asks for a new seed: any seed belongs to it.
    const QString seedText = ui->edtSeed->text().trimmed();
    const auto seedIs = [&](std::uint32_t seed) { return seedText.isEmpty() || seedText == QString::number(seed); };
    const auto boundsAre = [&](std::int32_t maxService, std::int32_t maxInterval) {
        return boundsInForce.maxService == maxService && boundsInForce.maxInterval == maxInterval;
    };
    const auto mark = [](bool same, const QString &place, std::uint32_t seed, const QString &runs) {
        return same ? QString() : PreviousFigures.arg(place, QString::number(seed), runs);
    };
    if (shownSeries) {
        // «По покупателям» shows the same series.
        const TSeriesFigures &f = *shownSeries;
        const bool same = seedIs(f.seed) && ui->edtRuns->Count() == f.queue.count && boundsAre(f.maxService, f.maxInterval);
        const QString runs = RunsText(f.queue.count);
        ui->lblSeriesReading->setText(mark(same, SeriesFiguresPlace, f.seed, runs) + SeriesReading(f));
        ui->lblCustomersReading->setText(mark(same, CustomerFiguresPlace, f.seed, runs) + CustomerReading(f));
    }
    if (!shownDependence->points.empty()) {
        const TShownDependence &d = *shownDependence;
        const bool same = seedIs(d.seed) && ui->edtTop->Count() == d.topService && ui->edtPointRuns->Count() == d.runs
                          && boundsInForce.maxInterval == d.maxInterval;
        const QString runs = QStringLiteral("по %1 в точке").arg(RunsText(d.runs, TGoverned::Distributive));
        ui->lblDependenceReading->setText(mark(same, DependenceFiguresPlace, d.seed, runs)
                                          + DependenceReading(d.points, d.maxInterval, d.runs, d.seed));
    }
    if (shownCheck) {
        const TIntervalCheckFigures &c = *shownCheck;
        const bool same = seedIs(c.seed) && ui->edtCheckSeries->Count() == c.queue.series
                          && ui->edtCheckRuns->Count() == c.runsPerSeries && boundsAre(c.maxService, c.maxInterval);
        const QString runs = QStringLiteral("%1 по %2").arg(CountedText(c.queue.series, QStringLiteral("серия"), QStringLiteral("серии"),
                                                                        QStringLiteral("серий")),
                                                            RunsText(c.runsPerSeries, TGoverned::Distributive));
        ui->lblCheckReading->setText(mark(same, CheckFiguresPlace, c.seed, runs) + CheckReading(c));
    }
}

std::optional<TSeriesBounds> TSeriesWindow::BoundsToUse(const QString &notRun)
{
    const TSeriesBounds bounds = boundsInForce;
    if (!IsAcceptedBound(bounds.maxService) || !IsAcceptedBound(bounds.maxInterval)) {
        ui->lblStatus->setText(NegativeBoundsText(bounds, notRun));
        return std::nullopt;
    }
    ui->lblBounds->setText(BoundsLine(bounds));
    return bounds;
}

void TSeriesWindow::SetRunning(bool running)
{
    ui->progress->setVisible(running);
    ui->btnCancel->setVisible(running);
    ui->progress->setValue(0);
    ui->btnRunSeries->setEnabled(!running);
    ui->btnRunDependence->setEnabled(!running);
    ui->btnCheck->setEnabled(!running && HasExactExpectation(boundsInForce.maxService, boundsInForce.maxInterval));
    if (running)
        ui->lblStatus->clear();
}

void TSeriesWindow::btnRunSeriesClick()
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse(NotRunSeries);
    const std::optional<std::int64_t> runs = bounds ? CountToUse(ui->edtRuns, ui->lblSeriesRefusal, NotRunSeries) : std::nullopt;
    const std::optional<std::uint32_t> seed = runs ? SeedToUse(NotRunSeries) : std::nullopt;
    if (!seed)
        return;
    runner->Cancel();
    dependence.reset();
    check.reset();
    series = std::make_unique<TSeries>(bounds->maxService, bounds->maxInterval, *seed, *runs);
    seedUnderWay = *seed;
    SetRunning(true);
    ShowSeedUsed();
    TSeries *work = series.get();
    runner->Start({[work](std::int64_t runs) { return work->Advance(runs); }, [work] { return work->Done(); }});
}

void TSeriesWindow::btnRunDependenceClick()
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse(NotRunDependence);
    std::optional<std::int64_t> top = bounds ? CountToUse(ui->edtTop, ui->lblDependenceRefusal, NotRunDependence) : std::nullopt;
    const std::optional<std::int64_t> runs = top ? CountToUse(ui->edtPointRuns, ui->lblDependenceRefusal, NotRunDependence) : std::nullopt;
    const std::optional<std::uint32_t> seed = runs ? SeedToUse(NotRunDependence) : std::nullopt;
    if (!seed)
        return;
    runner->Cancel();
    series.reset();
    check.reset();
    dependence = std::make_unique<TDependence>(bounds->maxInterval, static_cast<std::int32_t>(*top), *runs, *seed);
    seedUnderWay = *seed;
    SetRunning(true);
    ShowSeedUsed();
    TDependence *work = dependence.get();
    runner->Start({[work](std::int64_t runs) { return work->Advance(runs); }, [work] { return work->Done(); }});
}

void TSeriesWindow::btnCheckClick()
{
    const std::optional<TSeriesBounds> bounds = BoundsToUse(NotRunCheck);
    std::optional<std::int64_t> count = bounds ? CountToUse(ui->edtCheckSeries, ui->lblCheckRefusal, NotRunCheck) : std::nullopt;
    const std::optional<std::int64_t> runs = count ? CountToUse(ui->edtCheckRuns, ui->lblCheckRefusal, NotRunCheck) : std::nullopt;
    const std::optional<std::uint32_t> seed = runs ? SeedToUse(NotRunCheck) : std::nullopt;
    if (!seed)
        return;
    if (!HasExactExpectation(bounds->maxService, bounds->maxInterval)) {
        ui->lblStatus->setText(NoExactNoCheck);
        return;
    }
    runner->Cancel();
    series.reset();
    dependence.reset();
    check = std::make_unique<TIntervalCheck>(bounds->maxService, bounds->maxInterval, *seed, *runs, *count);
    seedUnderWay = *seed;
    SetRunning(true);
    ShowSeedUsed();
    TIntervalCheck *work = check.get();
    runner->Start({[work](std::int64_t runs) { return work->Advance(runs); }, [work] { return work->Done(); }});
}

void TSeriesWindow::btnCancelClick()
{
    // Which work stops, and whether figures of its kind stay shown.
    const QString cancelled = series ? SeriesCancelled : dependence ? DependenceCancelled : CheckCancelled;
    const bool kept = series ? shownSeries != nullptr : dependence ? !shownDependence->points.empty() : shownCheck != nullptr;
    runner->Cancel();
    series.reset();
    dependence.reset();
    check.reset();
    SetRunning(false);
    ShowSeedUsed();
    ui->lblStatus->setText(cancelled + (kept ? FiguresKept : QStringLiteral(".")));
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
    else if (check)
        ShowCheck();
    // Fields edited while the work went on no longer give its figures.
    MarkPrevious();
    ShowSeedUsed();
}

void TSeriesWindow::ShowSeries()
{
    shownSeries = std::make_unique<TSeriesFigures>(series->Figures());
    series.reset();
    const TSeriesFigures &f = *shownSeries;
    const auto row = [&](int r, const TSampleStatistics &s, std::optional<double> exact) {
        SetRow(ui->tblFigures, r,
               {DecimalMinutesText(s.mean), DecimalMinutesText(s.deviation), SkewnessText(s), IntervalText(s),
                DecimalMinutesText(s.least), DecimalMinutesText(s.greatest),
                exact ? DecimalMinutesText(*exact) : QStringLiteral("не вычисляется")},
               FigureTips);
    };
    row(0, f.queue, f.exact ? std::optional(f.exact->avgQueue) : std::nullopt);
    row(1, f.idle, f.exact ? std::optional(f.exact->avgIdle) : std::nullopt);
    ui->lblSeriesReading->setText(SeriesReading(f));
    ui->chartQueueHistogram->SetSeries(f.queueHistogram, f.queue, f.exact ? std::optional(f.exact->avgQueue) : std::nullopt);
    ui->chartIdleHistogram->SetSeries(f.idleHistogram, f.idle, f.exact ? std::optional(f.exact->avgIdle) : std::nullopt);
    ui->lblCustomersReading->setText(CustomerReading(f));
    ui->chartCustomers->SetSeries(f);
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

void TSeriesWindow::ShowCheck()
{
    shownCheck = std::make_unique<TIntervalCheckFigures>(check->Figures());
    check.reset();
    const TIntervalCheckFigures &f = *shownCheck;
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TCoverage &c = average == TAverage::Queue ? f.queue : f.idle;
        const double exact = average == TAverage::Queue ? f.exact.avgQueue : f.exact.avgIdle;
        // The share is over the series with an interval; without any, there is none.
        const bool any = c.Checked() > 0;
        SetRow(ui->tblCheck, average == TAverage::Queue ? 0 : 1,
               {any ? QStringLiteral("%1 из %2").arg(NumberText(c.covered), NumberText(c.Checked())) : QStringLiteral("—"),
                any ? PercentText(c.Share()) : QStringLiteral("—"), any ? ShareRangeText(c) : QStringLiteral("—"),
                NumberText(c.below), NumberText(c.above), NumberText(c.agreed), DecimalMinutesText(exact)},
               CheckTips);
    }
    ui->lblCheckReading->setText(CheckReading(f));
    ui->chartCheckQueue->SetIntervals(f.queueIntervals, f.exact.avgQueue);
    ui->chartCheckIdle->SetIntervals(f.idleIntervals, f.exact.avgIdle);
    emit checkShown();
}

void TSeriesWindow::btnCopyCheckTableClick()
{
    if (shownCheck)
        QGuiApplication::clipboard()->setText(CheckTable(*shownCheck));
}

void TSeriesWindow::btnCopyCheckChartClick()
{
    if (shownCheck)
        QGuiApplication::clipboard()->setImage(
            TSeriesChart::Picture({ui->chartCheckQueue, ui->chartCheckIdle}, CheckCaption(*shownCheck)));
}

void TSeriesWindow::btnCopyCustomersTableClick()
{
    if (shownSeries)
        QGuiApplication::clipboard()->setText(CustomerTable(*shownSeries));
}

void TSeriesWindow::btnCopyCustomersChartClick()
{
    if (shownSeries)
        QGuiApplication::clipboard()->setImage(TSeriesChart::Picture({ui->chartCustomers}, CustomerCaption(*shownSeries)));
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
