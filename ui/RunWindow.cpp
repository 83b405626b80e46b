#include "RunWindow.h"
#include "ui_RunWindow.h"

#include "Clipboard.h"
#include "Explanation.h"
#include "QueueModel.h"

#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QScrollBar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int RowPadding = 6;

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
    // No larger than the screen's area for windows.
    resize(size().boundedTo(screen()->availableGeometry().size()));

    connect(ui->btnCopyTable, &QPushButton::clicked, this, &TRunWindow::btnCopyTableClick);
    connect(ui->btnCopyChart, &QPushButton::clicked, this, &TRunWindow::btnCopyChartClick);
}

TRunWindow::~TRunWindow() = default;

void TRunWindow::ShowRun(const TSharedRun &run, TRunBounds runBounds, std::int32_t customerNo)
{
    const TSimulationResult &result = *run;
    const bool first = model.rowCount() == 0;
    bounds = runBounds;
    model.SetRun(run);
    FitColumns();
    if (first)
        ShareWidth();
    ui->chart->SetRun(run, customerNo);
    ui->edtQueueSum->setText(MinutesText(result.queueSum));
    ui->edtAvgQueue->setText(MinutesText(result.avgQueue));
    ui->edtIdleSum->setText(MinutesText(result.idleSum));
    ui->edtAvgIdle->setText(MinutesText(result.avgIdle));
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

void TRunWindow::ShareWidth()
{
    // The table as wide as its columns, the chart the rest of the width, but never less
    // than half of it: a narrower table scrolls its columns.
    layout()->activate();
    const int whole = ui->splitter->width() - ui->splitter->handleWidth();
    const int table = ui->table->horizontalHeader()->length() + ui->table->verticalScrollBar()->sizeHint().width()
                      + 2 * ui->table->frameWidth();
    const int chart = std::max(whole - table, (whole + 1) / 2);
    ui->splitter->setSizes({whole - chart, chart});
}

void TRunWindow::FitColumns()
{
    // As wide as the header or the longest text of the column, whichever is wider, as the
    // toolkit's own fit would make them; that fit asks for the size of every cell, which
    // takes longer than all the rest of a press.
    const int grid = ui->table->showGrid() ? 1 : 0;
    QHeaderView *header = ui->table->horizontalHeader();
    const QAbstractItemView *view = ui->table;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex longest = model.index(model.LongestRow(column), column);
        header->resizeSection(column, std::max(header->sectionSizeHint(column), view->sizeHintForIndex(longest).width() + grid));
    }
}

void TRunWindow::btnCopyTableClick()
{
    CopyRows({});
}

QString TRunWindow::ChartCaption() const
{
    return RunChartCaption(bounds.maxService, bounds.maxInterval, ui->chart->Marked());
}

QImage TRunWindow::ChartPicture() const
{
    return ui->chart->Picture(ChartCaption(), 2 * ui->chart->devicePixelRatioF());
}

void TRunWindow::btnCopyChartClick()
{
    QGuiApplication::clipboard()->setImage(ChartPicture());
}

bool TRunWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in the table copies the selected rows whole, not the current cell alone.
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
    auto data = std::make_unique<QMimeData>();
    data->setText(model.TabSeparated(rows));
    if (ClipboardTakesTables())
        data->setHtml(model.Html(rows));
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it
}
