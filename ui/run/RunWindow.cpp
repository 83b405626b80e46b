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
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int RowPadding = 6;
// How much of a main window that fills the screen stays in view, in logical pixels: its
// first row of fields with their labels.
constexpr int MainWindowStrip = 96;
// How strongly the row of the customer at the counter is tinted with the services' colour.
constexpr int InServiceAlpha = 70;
// The least share of the width the chart keeps beside a table as wide as its columns:
// two fifths, so that on a screen 1600 pixels wide the whole table stands beside it.
constexpr int ChartShareOf = 5;
constexpr int ChartShare = 2;

const QString PlayText = QStringLiteral("Воспроизвести");
const QString PauseText = QStringLiteral("Пауза");

QString SpeedText(int minutesPerSecond)
{
    return QStringLiteral("%1\u00A0мин/с").arg(minutesPerSecond);
}

} // namespace

TRunWindow::TRunWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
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
    // The sums' customers, as the model counts them.
    ui->lblQueueSum->setText(ui->lblQueueSum->text().arg(AveragedCount));
    ui->lblIdleSum->setText(ui->lblIdleSum->text().arg(CustomerCount));
    // The size the window is fitted to once it is shown, and again once its frame is known.
    designedSize = size();
    new TFrameFit(this, [this](const QMargins &frame) { FitToScreen(frame); }, [this] { return KnownFrame(this); });  // the window owns it

    connect(ui->btnCopyTable, &QPushButton::clicked, this, &TRunWindow::btnCopyTableClick);
    connect(ui->btnCopyChart, &QPushButton::clicked, this, &TRunWindow::btnCopyChartClick);
    ui->btnNewRun->setShortcut(QKeySequence(Qt::Key_F5));
    connect(ui->btnNewRun, &QPushButton::clicked, this, &TRunWindow::NewRunRequested);

    // The player: its controls, the chart's time axis, and the keys on each of them.
    // The speeds in the speed button's menu, one of them checked: a menu rather than a
    // combo box, which the page's toolkit leaves out.
    auto *speeds = new QMenu(ui->btnSpeed);  // the button owns it
    auto *speedGroup = new QActionGroup(speeds);
    for (const int speed : TRunPlayer::Speeds) {
        QAction *choice = speeds->addAction(SpeedText(speed));
        choice->setData(speed);
        choice->setCheckable(true);
        choice->setChecked(speed == TRunPlayer::DefaultSpeed);
        speedGroup->addAction(choice);
    }
    ui->btnSpeed->setMenu(speeds);
    // As wide as its widest text beside the arrow its menu shows, which its size leaves out.
    ui->btnSpeed->setText(SpeedText(TRunPlayer::Speeds.back()));
    ui->btnSpeed->setMinimumWidth(ui->btnSpeed->sizeHint().width()
                                  + ui->btnSpeed->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, ui->btnSpeed));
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

void TRunWindow::ShowRun(const TSharedRun &run, TRunBounds runBounds, std::int32_t customerNo)
{
    const TSimulationResult &result = *run;
    bounds = runBounds;
    model.SetRun(run);
    FitColumns();
    ui->chart->SetRun(run, customerNo);
    ui->picture->SetRun(run);
    ui->sldMoment->setMaximum(static_cast<int>(LastShownMoment(result)));
    ui->spnMoment->setMaximum(static_cast<int>(LastShownMoment(result)));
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

void TRunWindow::SetClearOf(std::function<QRect()> controls)
{
    clearOf = std::move(controls);
}

void TRunWindow::FitToScreen(const QMargins &frame)
{
    // The form file's size, wide enough for every column beside a chart of its share, within
    // the area.
    const QMargins margins = layout()->contentsMargins();
    const int chartBeside = (TableWidth() * ChartShare + (ChartShareOf - ChartShare) - 1) / (ChartShareOf - ChartShare);
    const int needed = margins.left() + TableWidth() + ui->splitter->handleWidth()
                       + std::max(chartBeside, ui->chartArea->minimumWidth()) + margins.right();
    const QRect area = screen()->availableGeometry();
    const QSize wanted = designedSize.expandedTo({needed, 0}).grownBy(frame);
    const QSize smallest = minimumSizeHint().grownBy(frame);
    QRect outer = WithinArea(QRect(area.topLeft(), wanted), area);
    const QWidget *main = parentWidget();
    if (main && main->windowHandle() && FillsScreen(main)) {
        // A main window that fills the screen (as it always does in the page, which has no
        // task bar to bring it back) keeps a strip along its top in view, to be clicked;
        // where the window is too low for that, the strip another side leaves.
        const QRect mainFrame = main->windowHandle()->frameGeometry() & area;
        QRect below = area;
        below.setTop(mainFrame.top() + MainWindowStrip);
        outer = below.height() >= smallest.height()
                    ? WithinArea(QRect(below.topLeft(), wanted), below)
                    : LeavingInView(outer, mainFrame, MainWindowStrip, smallest);
    } else if (clearOf) {
        // Beside or below the main window's fields and button where the screen has room.
        outer = ClearOf(wanted, smallest, area, clearOf());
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
    const int room = width() - margins.left() - margins.right() - ui->splitter->handleWidth();
    const int chart = std::max({room - TableWidth(), (room * ChartShare + ChartShareOf - 1) / ChartShareOf,
                                ui->chartArea->minimumWidth()});
    const int table = std::max(0, room - chart);
    ui->splitter->setSizes({table, room - table});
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
