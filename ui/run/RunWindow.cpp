// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunWindow.h"
#include "ui_RunWindow.h"

#include "ChartColours.h"
#include "Clipboard.h"
#include "Explanation.h"
#include "FrameFit.h"
#include "MomentText.h"
#include "QueueModel.h"
#include "QueueSteps.h"
#include "Report.h"
#include "ReportFile.h"
#include "RunLinkTexts.h"
#include "SeededRunDialog.h"
#include "ShopMoment.h"
#include "WithinArea.h"

#include <QAccessible>
#include <QActionGroup>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int RowPadding = 6;
// How strongly the row of the customer at the counter is tinted with the services' colour.
constexpr int InServiceAlpha = 70;
// The least share of the width the chart keeps beside a table as wide as its columns:
// two fifths, so that on a screen 1600 pixels wide the whole table stands beside it.
constexpr int ChartShareOf = 5;
constexpr int ChartShare = 2;
// Side by side, the picture and the chart share the width evenly.
constexpr int SceneShareOf = 2;
constexpr int SceneShare = 1;

const QString PlayText = QStringLiteral("Воспроизвести");
const QString PauseText = QStringLiteral("Пауза");

QString SpeedText(int minutesPerSecond)
{
    return QStringLiteral("%1\u00A0мин/с").arg(minutesPerSecond);
}

} // namespace

TRunWindow::TRunWindow(QWidget *parent)
    : QWidget(parent, KeptAboveMainWindow)
    , ui(std::make_unique<Ui::TRunWindow>())
{
    ui->setupUi(this);
    ui->table->setModel(&model);
    ui->table->installEventFilter(this);
    // The chart takes whatever width the table does not need.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    // Rows as high as their text needs, so that more of the run shows at once.
    ui->table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    // The chart scrolls where the window is too low for its lanes, never across: its area
    // is at least as wide as the chart's narrowest.
    ui->chartArea->setMinimumWidth(ui->chart->minimumSizeHint().width()
                                   + ui->chartArea->verticalScrollBar()->sizeHint().width());
    // The picture and its sentence above the chart or beside it, as the room allows; the
    // sentence as high as the longest of the run's, so that nothing moves while it plays.
    FitStageMinimum();
    ui->stage->installEventFilter(this);
    ui->lblMoment->installEventFilter(this);
    // The sums' customers, as the model counts them.
    ui->lblQueueSum->setText(ui->lblQueueSum->text().arg(AveragedCount));
    ui->lblIdleSum->setText(ui->lblIdleSum->text().arg(CustomerCount));
    // The size the window is fitted to once it is shown, and again once its frame is known.
    designedSize = size();
    new TFrameFit(this, [this](const QMargins &frame) { FitToScreen(frame); }, [this] { return KnownFrame(this); });  // the window owns it

    connect(ui->btnCopyTable, &QPushButton::clicked, this, &TRunWindow::btnCopyTableClick);
    connect(ui->btnCopyChart, &QPushButton::clicked, this, &TRunWindow::btnCopyChartClick);
    connect(ui->btnSaveReport, &QPushButton::clicked, this, &TRunWindow::btnSaveReportClick);
    ui->btnNewRun->setShortcut(QKeySequence(Qt::Key_F5));
    connect(ui->btnNewRun, &QPushButton::clicked, this, &TRunWindow::NewRunRequested);
    connect(ui->btnSeededRun, &QPushButton::clicked, this, &TRunWindow::btnSeededRunClick);
    connect(ui->btnCopyLink, &QPushButton::clicked, this, &TRunWindow::btnCopyLinkClick);

    // The player: its controls, the chart's time axis, and the keys on each of them.
    // The speeds in the speed button's menu, one of them checked: a menu rather than a
    // combo box, which the page's toolkit leaves out. A click opens it under the button
    // and returns at once: a button's own menu would wait in an event loop of its own,
    // which the page cannot run.
    speeds = new QMenu(ui->btnSpeed);  // the button owns it
    auto *speedGroup = new QActionGroup(speeds);
    for (const int speed : TRunPlayer::Speeds) {
        QAction *choice = speeds->addAction(SpeedText(speed));
        choice->setData(speed);
        choice->setCheckable(true);
        choice->setChecked(speed == TRunPlayer::DefaultSpeed);
        speedGroup->addAction(choice);
    }
    connect(ui->btnSpeed, &QToolButton::clicked, this, &TRunWindow::btnSpeedClick);
    // As wide as its widest text beside its arrow.
    ui->btnSpeed->setText(SpeedText(TRunPlayer::Speeds.back()));
    ui->btnSpeed->setMinimumWidth(ui->btnSpeed->sizeHint().width());
    ui->btnSpeed->setText(SpeedText(TRunPlayer::DefaultSpeed));
    connect(speedGroup, &QActionGroup::triggered, this, &TRunWindow::speedTriggered);
    ui->chart->setFocusPolicy(Qt::StrongFocus);
    // The play button as wide as the wider of its two texts, so that the row stays put.
    const QFontMetrics buttonFont = ui->btnPlay->fontMetrics();
    ui->btnPlay->setMinimumWidth(ui->btnPlay->sizeHint().width() + 2 * buttonFont.averageCharWidth()
                                 + std::max(0, buttonFont.horizontalAdvance(PauseText) - buttonFont.horizontalAdvance(PlayText)));
    connect(ui->btnPlay, &QPushButton::clicked, &player, &TRunPlayer::TogglePlaying);
    connect(ui->btnStart, &QPushButton::clicked, &player, &TRunPlayer::ToStart);
    connect(ui->btnBack, &QPushButton::clicked, &player, &TRunPlayer::StepBack);
    connect(ui->btnForward, &QPushButton::clicked, &player, &TRunPlayer::StepForward);
    connect(ui->sldMoment, &QSlider::valueChanged, &player, &TRunPlayer::SetMoment);
    connect(ui->spnMoment, &QSpinBox::valueChanged, &player, &TRunPlayer::SetMoment);
    connect(ui->chart, &TTimeChart::MomentPicked, &player, &TRunPlayer::SetMoment);
    connect(&player, &TRunPlayer::MomentChanged, this, &TRunWindow::playerMomentChange);
    connect(&player, &TRunPlayer::PlayingChanged, this, &TRunWindow::playerPlayingChange);
    for (QWidget *part : std::initializer_list<QWidget *>{ui->picture, ui->chart, ui->sldMoment, ui->btnPlay, ui->btnStart,
                                                          ui->btnBack, ui->btnForward})
        part->installEventFilter(this);
}

TRunWindow::~TRunWindow() = default;

void TRunWindow::ShowRun(const TSharedRun &run, TRunBounds runBounds, std::int32_t customerNo, TRunOrigin origin)
{
    const TSimulationResult &result = *run;
    bounds = runBounds;
    ui->lblSeed->setText(SeedCaption(origin));
    ui->edtSeed->setText(QString::number(result.seed));
    for (QWidget *part : std::initializer_list<QWidget *>{ui->lblSeed, ui->edtSeed})
        part->setToolTip(SeedExplanation(result.seed, origin));
    model.SetRun(run);
    FitColumns();
    ui->chart->SetRun(run, customerNo);
    ui->picture->SetRun(run);
    ui->sldMoment->setMaximum(static_cast<int>(LastShownMoment(result)));
    ui->spnMoment->setMaximum(static_cast<int>(LastShownMoment(result)));
    momentTexts.clear();
    for (const std::int64_t moment : EventMoments(result))
        for (const std::int64_t minute : {moment, moment + 1})
            if (minute <= LastShownMoment(result))
                momentTexts << MomentExplanation(ShopAt(result, minute));
    ReserveMomentHeight();
    FitStageMinimum();
    const TLittlesLaw law = LittlesLaw(result, QueueSteps(result));
    ui->lblLittle->setText(LittlesLawText(law));
    ui->lblLittle->setToolTip(LittlesLawExplanation(law));
    showingRun = true;
    player.SetRun(run);
    showingRun = false;
    ui->edtQueueSum->setText(MinutesInText(result.queueSum));
    ui->edtAvgQueue->setText(MinutesInText(result.avgQueue));
    ui->edtIdleSum->setText(MinutesInText(result.idleSum));
    ui->edtAvgIdle->setText(MinutesInText(result.avgIdle));
    // A sum and its average are explained together, as the main window explains the average.
    for (QLineEdit *field : {ui->edtQueueSum, ui->edtAvgQueue})
        field->setToolTip(QueueAverageExplanation(result));
    for (QLineEdit *field : {ui->edtIdleSum, ui->edtAvgIdle})
        field->setToolTip(IdleAverageExplanation(result));
    ShowCustomer(customerNo);
}

void TRunWindow::ShowCustomer(std::int32_t customerNo)
{
    ui->chart->SetMarked(customerNo);
    ShowLink();
    if (!IsGenerated(customerNo)) {
        ui->table->clearSelection();
        return;
    }
    const QModelIndex first = model.index(customerNo - 1, 0);
    ui->table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->table->scrollTo(first);
}

int TRunWindow::TableWidth() const
{
    return ui->table->horizontalHeader()->length() + ui->table->verticalScrollBar()->sizeHint().width()
           + 2 * ui->table->frameWidth();
}

void TRunWindow::SetClearOf(std::function<TClearOf()> keep)
{
    clearOf = std::move(keep);
}

QRect TRunWindow::KeptInView() const
{
    return QRect(ui->stage->mapToGlobal(QPoint()), ui->stage->size());
}

void TRunWindow::FitToScreen(const QMargins &frame)
{
    // The form file's size, wide enough for every column beside a chart of its share, within
    // the area.
    const QMargins margins = layout()->contentsMargins();
    const int chartBeside = (TableWidth() * ChartShare + (ChartShareOf - ChartShare) - 1) / (ChartShareOf - ChartShare);
    const int needed = margins.left() + TableWidth() + ui->splitter->handleWidth()
                       + std::max(chartBeside, ui->chartArea->minimumWidth()) + margins.right();
    const QRect area = AreaForWindows(this);
    const QSize wanted = designedSize.expandedTo({needed, 0}).grownBy(frame);
    const QSize smallest = UsableSize(wanted.boundedTo(area.size()).shrunkBy(frame).width()).grownBy(frame);

    // Beside the main window's fields and button, and beside our other window, where the
    // screen has room, and only where the picture and the chart's top show there together;
    // otherwise a strip of the main window stays in view (the page has no task bar to bring
    // it back, and a desktop's cannot raise it over this window), for which the window may
    // take its smallest size, both scrolled. At the far end of its room, so that the series
    // window, which takes the near end where the two must share it, covers the table rather
    // than the picture and the chart.
    QRect outer = WithinArea(QRect(area.topLeft(), wanted), area);
    if (clearOf) {
        TClearOf keep = clearOf();
        keep.toEnd = true;
        outer = PlaceOpened(wanted, smallest, smallest, area, keep, minimumSizeHint().grownBy(frame));
    }
    // The window's own place and size inside that frame: a move would place the frame by
    // the frame the toolkit knew last, which is none until the window is framed.
    setGeometry(outer.marginsRemoved(frame));
    SplitWidth();
}

void TRunWindow::SplitWidth()
{
    // The table as wide as its columns, as far as the chart keeps at least two fifths of the
    // width and its narrowest; the chart the rest. A narrower table scrolls its columns.
    const QMargins margins = layout()->contentsMargins();
    // In a window too low for the picture above the chart, the chart's side is wide enough
    // for the two side by side, and the table scrolls the more.
    const int room = width() - margins.left() - margins.right() - ui->splitter->handleWidth();
    const int stageHigh = height() - (minimumSizeHint().height() - ui->stage->minimumHeight());
    const int least = stageHigh < SceneHeight() + ui->stage->layout()->spacing() + ChartShownHeight()
                          ? SideBySideWidth()
                          : ui->chartArea->minimumWidth();
    const int chart = std::max({room - TableWidth(), (room * ChartShare + ChartShareOf - 1) / ChartShareOf, least});
    const int table = std::max(0, room - chart);
    ui->splitter->setSizes({table, room - table});
    ArrangeStage(room - table);
}

int TRunWindow::SideBySideWidth() const
{
    return ui->sceneArea->minimumWidth() + ui->stage->layout()->spacing() + ui->chartArea->minimumWidth();
}

QSize TRunWindow::UsableSize(int width) const
{
    // The least size with the picture and the chart side by side, as the stage puts them in
    // a window too low for one above the other; what lies above and below the stage (lines
    // that wrap) as high as it stands at `width`, or, without one, at the narrowest.
    const QSize least = minimumSizeHint(), stage = ui->stage->minimumSize();
    int around = least.height() - stage.height();
    if (width > 0) {
        const QMargins margins = layout()->contentsMargins();
        const int inside = width - margins.left() - margins.right();
        around = margins.top() + margins.bottom() + layout()->spacing() * (layout()->count() - 1);
        for (int i = 0; i < layout()->count(); ++i) {
            const QLayoutItem *item = layout()->itemAt(i);
            if (item->widget() == ui->splitter)
                continue;
            around += item->hasHeightForWidth() ? item->heightForWidth(inside) : item->sizeHint().height();
        }
    }
    return QSize(least.width() - stage.width() + SideBySideWidth(), around + std::max(SceneHeight(), ChartShownHeight()));
}

int TRunWindow::ChartShownHeight() const
{
    // The chart's top, what the picture shows in time: the seller's lane and the queue, as
    // high as it stands on the narrowest chart.
    return ui->chart->TopHeight(ui->chart->minimumSizeHint().width());
}

void TRunWindow::ArrangeStage(int width)
{
    // Above the chart where the stage is high enough for the picture, its sentence and the
    // chart's first lanes; beside the chart where it is not, but wide enough for both.
    auto *stage = static_cast<QBoxLayout *>(ui->stage->layout());
    const int spacing = stage->spacing();
    // (the picture and its sentence as high as they stand at that width, less a scroll bar)
    const int inside = width - ui->sceneArea->verticalScrollBar()->sizeHint().width();
    const int sceneHigh = ui->picture->heightForWidth(inside) + ui->scene->layout()->spacing() + MomentHeight(inside);
    const bool above = ui->stage->height() >= sceneHigh + spacing + ChartShownHeight() || width < SideBySideWidth();
    const QBoxLayout::Direction direction = above ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (stage->direction() != direction) {
        stage->setDirection(direction);
        stage->setStretch(0, above ? 0 : SceneShare);
        stage->setStretch(1, above ? 1 : SceneShareOf - SceneShare);
    }
    // Above the chart the picture's area is as high as the picture and its sentence, which
    // scroll only where the window is lower than that; beside it, as high as the chart's.
    if (above) {
        const int room = ui->stage->height() - spacing - ui->chartArea->minimumSizeHint().height();
        ui->sceneArea->setFixedHeight(std::max(std::min(sceneHigh, room), ui->sceneArea->minimumSizeHint().height()));
    } else {
        ui->sceneArea->setMinimumHeight(0);
        ui->sceneArea->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

int TRunWindow::MomentHeight(int width) const
{
    int highest = 0;
    for (const QString &text : std::as_const(momentTexts))
        highest = std::max(highest, ui->lblMoment->fontMetrics()
                                        .boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text)
                                        .height());
    const QMargins margins = ui->lblMoment->contentsMargins();
    return highest + margins.top() + margins.bottom() + 2 * ui->lblMoment->margin();
}

void TRunWindow::ReserveMomentHeight()
{
    // As high as the longest of the run's sentences at the label's width, and before the
    // label has one, at the width of the narrowest picture above it.
    const int reserved = MomentHeight(std::max(ui->lblMoment->width(), ui->picture->minimumSizeHint().width()));
    if (ui->lblMoment->minimumHeight() != reserved)
        ui->lblMoment->setMinimumHeight(reserved);
}

void TRunWindow::FitStageMinimum()
{
    // The same whichever way the stage is arranged, so that arranging it never makes the
    // window larger than it was fitted: as narrow as the wider of the picture and the chart,
    // as low as the higher of their two scrolled areas.
    // The picture's area is never narrower than the picture, which would then be cut.
    ui->sceneArea->setMinimumWidth(ui->picture->minimumSizeHint().width() + ui->sceneArea->verticalScrollBar()->sizeHint().width());
    ui->stage->setMinimumSize(std::max(ui->sceneArea->minimumWidth(), ui->chartArea->minimumWidth()),
                              std::max(ui->sceneArea->minimumSizeHint().height(), ui->chartArea->minimumSizeHint().height()));
}

int TRunWindow::SceneHeight() const
{
    // The narrowest picture, with the run's sentences at the picture's preferred width.
    const int narrowest = ui->picture->minimumSizeHint().width();
    return ui->picture->heightForWidth(narrowest) + ui->scene->layout()->spacing() + MomentHeight(ui->picture->sizeHint().width());
}

void TRunWindow::FitColumns()
{
    // As wide as the header or the widest text of the column, whichever is wider, as the
    // toolkit's own fit would make them; that fit asks for the size of every cell, which
    // takes longer than all the rest of a press.
    const int grid = ui->table->showGrid() ? 1 : 0;
    QHeaderView *header = ui->table->horizontalHeader();
    const QAbstractItemView *view = ui->table;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex longest = model.index(model.WidestRow(column, ui->table->fontMetrics()), column);
        header->resizeSection(column, std::max(header->sectionSizeHint(column), view->sizeHintForIndex(longest).width() + grid));
    }
}

void TRunWindow::btnCopyTableClick()
{
    CopyRows({});
}

QString TRunWindow::ChartCaption() const
{
    return RunChartCaption(bounds.maxService, bounds.maxInterval, ui->chart->Marked()) + u'\n'
           + MomentCaption(player.Moment());
}

QImage TRunWindow::ChartPicture() const
{
    const qreal ratio = 2 * ui->chart->devicePixelRatioF();
    return ui->chart->Picture(ChartCaption(), ratio, ui->picture->Picture(ui->chart->width(), ratio));
}

TReport TRunWindow::Report() const
{
    TReport report(windowTitle());
    if (!model.Run())
        return report;
    // The seed's line as the window shows it, its label's accelerator left out, as a sentence.
    QString seed = QString(ui->lblSeed->text()).remove(u'&');
    if (!seed.isEmpty())
        seed[0] = seed[0].toUpper();
    report.AddText(QStringLiteral("%1: %2.").arg(seed, ui->edtSeed->text()));
    report.AddTable(model.TabSeparated({}, RunTableCaption(*model.Run(), bounds.maxService, bounds.maxInterval,
                                                           ui->chart->Marked())));
    report.AddPicture(ChartPicture(), ChartCaption());
    report.AddText(ui->lblMoment->text());
    return report;
}

void TRunWindow::btnSaveReportClick()
{
    SaveReport(ui->btnSaveReport, QStringLiteral("Прогон s%1 g%2").arg(bounds.maxService).arg(bounds.maxInterval),
               [this] { return Report(); });
}

std::optional<TRunLink> TRunWindow::ShownLink() const
{
    const std::int32_t customerNo = ui->chart->Marked();
    if (!model.Run() || !IsGenerated(customerNo))
        return std::nullopt;
    return TRunLink{bounds.maxService, bounds.maxInterval, customerNo, model.Run()->seed};
}

void TRunWindow::ShowLink()
{
    const std::optional<TRunLink> link = ShownLink();
    ui->btnCopyLink->setEnabled(link.has_value());
    ui->btnCopyLink->setToolTip(link ? LinkButtonExplanation(RunLinkAddress(PageAddress(), *link))
                                     : NoLinkExplanation());
}

void TRunWindow::btnSeededRunClick()
{
    // Made once; it starts from the run shown, customer 1 where none is chosen.
    if (!seededRun) {
        seededRun = new TSeededRunDialog(this);
        connect(seededRun, &TSeededRunDialog::RunRequested, this, &TRunWindow::SeededRunRequested);
    }
    if (model.Run())
        seededRun->SetLink(ShownLink().value_or(TRunLink{bounds.maxService, bounds.maxInterval, 1, model.Run()->seed}));
    seededRun->open();
}

void TRunWindow::btnCopyLinkClick()
{
    if (const std::optional<TRunLink> link = ShownLink())
        QGuiApplication::clipboard()->setText(RunLinkAddress(PageAddress(), *link));
}

void TRunWindow::btnSpeedClick()
{
    speeds->popup(ui->btnSpeed->mapToGlobal(QPoint(0, ui->btnSpeed->height())));
}

void TRunWindow::speedTriggered(QAction *choice)
{
    player.SetSpeed(choice->data().toInt());
    ui->btnSpeed->setText(choice->text());
}

void TRunWindow::playerMomentChange(std::int64_t minute)
{
    ui->picture->SetMoment(minute);
    ui->chart->SetMoment(minute);
    {
        const QSignalBlocker sliderBlocker(ui->sldMoment), spinBlocker(ui->spnMoment);
        ui->sldMoment->setValue(static_cast<int>(minute));
        ui->spnMoment->setValue(static_cast<int>(minute));
    }
    const TShopMoment &shop = ui->picture->Shop();
    model.SetInService(shop.inService, Mixed(ui->table->palette().color(QPalette::Base),
                                             ChartColours(palette()).service, InServiceAlpha));
    // The table follows the player; a new run shows the chosen customer's row instead.
    if (shop.inService && !showingRun)
        ui->table->scrollTo(model.index(shop.inService - 1, 0), QAbstractItemView::EnsureVisible);
    ui->lblMoment->setText(MomentExplanation(shop));
    if (!player.IsPlaying())
        AnnounceMoment();
}

void TRunWindow::playerPlayingChange(bool playing)
{
    ui->btnPlay->setText(playing ? PauseText : PlayText);
    if (!playing)
        AnnounceMoment();
}

void TRunWindow::AnnounceMoment()
{
    const QString told = ui->lblMoment->text();
    if (ui->picture->accessibleDescription() == told)
        return;
    ui->picture->setAccessibleDescription(told);
    ui->lblMoment->setAccessibleDescription(told);
    // Told as the picture's description changing, which a screen reader speaks for the
    // focused picture.
    QAccessibleEvent changed(ui->picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TRunWindow::hideEvent(QHideEvent *event)
{
    player.Pause();
    QWidget::hideEvent(event);
}

bool TRunWindow::PlayerKey(QObject *watched, const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
        // A focused button takes its own Space.
        if (qobject_cast<QPushButton *>(watched))
            return false;
        player.TogglePlaying();
        return true;
    case Qt::Key_Left:
        player.StepBack();
        return true;
    case Qt::Key_Right:
        player.StepForward();
        return true;
    case Qt::Key_Home:
        player.ToStart();
        return true;
    case Qt::Key_End:
        player.ToEnd();
        return true;
    default:
        return false;
    }
}

void TRunWindow::btnCopyChartClick()
{
    QGuiApplication::clipboard()->setImage(ChartPicture());
}

bool TRunWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (watched == ui->stage)
            ArrangeStage(ui->stage->width());
        if (watched == ui->lblMoment && resize->size().width() != resize->oldSize().width())
            ReserveMomentHeight();
        return QWidget::eventFilter(watched, event);
    }
    // Ctrl+C in the table copies the selected rows whole, not the current cell alone.
    if (watched != ui->table && event->type() == QEvent::KeyPress
        && PlayerKey(watched, *static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == ui->table && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        QList<int> rows;
        for (const QModelIndex &index : ui->table->selectionModel()->selectedRows())
            rows << index.row();
        if (!rows.isEmpty())
            CopyRows(rows);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TRunWindow::CopyRows(const QList<int> &rows)
{
    // The whole table says what it is, as the copied picture does; rows picked by Ctrl+C
    // stay bare, to be pasted into a table.
    QString caption;
    if (rows.isEmpty() && model.Run())
        caption = RunTableCaption(*model.Run(), bounds.maxService, bounds.maxInterval, ui->chart->Marked());
    auto data = std::make_unique<QMimeData>();
    data->setText(model.TabSeparated(rows, caption));
    if (ClipboardTakesTables())
        data->setHtml(model.Html(rows, caption));
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it
}
