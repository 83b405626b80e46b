// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomersJob.h"

#include "CustomerChart.h"
#include "CustomerTexts.h"
#include "Report.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

// Holds one series' figures and passes them to the tab's label and chart, the clipboard and the
// report. Show stores them and fills the widgets; until then Mark, both copies and AddToReport do
// nothing. The figures are shared and read-only here, and the widgets are only pointed at, not
// owned.
TCustomersJob::TCustomersJob(const TParts &tabParts, QObject *parent)
    : QObject(parent)
    , parts(tabParts)
{
    connect(parts.copyTable, &QPushButton::clicked, this, &TCustomersJob::btnCopyCustomersTableClick);
    connect(parts.copyChart, &QPushButton::clicked, this, &TCustomersJob::btnCopyCustomersChartClick);
}

TCustomersJob::~TCustomersJob() = default;

void TCustomersJob::Show(std::shared_ptr<const TSeriesFigures> figures)
{
    // The pointer is dereferenced right after this, so the caller must not pass null.
    shown = std::move(figures);
    parts.reading->setText(CustomerReading(*shown));
    parts.chart->SetSeries(*shown);
}

void TCustomersJob::Mark(bool same)
{
    if (!shown)
        return;
    const TSeriesFigures &f = *shown;
    const QString mark = same ? QString() : PreviousMark(CustomerFiguresPlace, f.seed, RunsText(f.queue.count));
    // Built anew from the figures, not added to the label's text, so that repeated calls don't
    // pile up marks.
    parts.reading->setText(mark + CustomerReading(f));
}

void TCustomersJob::btnCopyCustomersTableClick()
{
    if (shown)
        QGuiApplication::clipboard()->setText(CustomerTable(*shown));
}

void TCustomersJob::btnCopyCustomersChartClick()
{
    if (shown)
        QGuiApplication::clipboard()->setImage(TSeriesChart::Picture({parts.chart}, CustomerCaption(*shown)));
}

void TCustomersJob::AddToReport(TReport &report, const QString &heading) const
{
    if (!shown)
        return;
    report.AddHeading(heading);
    report.AddTable(CustomerTable(*shown));
    // Read from the label, so a mark set by Mark goes into the report with it.
    report.AddText(parts.reading->text());
    report.AddPicture(TSeriesChart::Picture({parts.chart}, CustomerCaption(*shown)), CustomerCaption(*shown));
}
