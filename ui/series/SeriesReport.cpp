// SPDX-License-Identifier: GPL-3.0-or-later
// The series window's report: what each tab shows, as each tab's job copies it.
#include "SeriesWindow.h"
#include "ui_SeriesWindow.h"

#include "CheckJob.h"
#include "CompareJob.h"
#include "CompareSettingsJob.h"
#include "CurveJob.h"
#include "CustomersJob.h"
#include "DependenceJob.h"
#include "Report.h"
#include "ReportFile.h"
#include "SeriesJob.h"
#include "SettingsCheckJob.h"
#include "SettingsTexts.h"
#include "SteinJob.h"

TReport TSeriesWindow::Report() const
{
    TReport report(windowTitle());
    report.AddText(ui->lblBounds->text());
    // Each tab under its name, in the order of the tabs; the customers' wait follows the
    // series it comes from.
    const auto name = [this](QWidget *tab) { return ui->tabs->tabText(ui->tabs->indexOf(tab)).remove(u'&'); };
    seriesJob->AddToReport(report, name(ui->tabSeries));
    customersJob->AddToReport(report, name(ui->tabCustomers));
    dependenceJob->AddToReport(report, name(ui->tabDependence));
    checkJob->AddToReport(report, name(ui->tabCheck));
    compareJob->AddToReport(report, name(ui->tabCompare));
    curveJob->AddToReport(report, name(ui->tabCurve));
    steinJob->AddToReport(report, name(ui->tabPrecision));
    settingsJob->AddToReport(report, name(ui->tabSettings));
    settingsCheckJob->AddToReport(report, SettingsCheckHeading(name(ui->tabSettings)));
    return report;
}

void TSeriesWindow::btnSaveReportClick()
{
    SaveReport(ui->btnSaveReport, QStringLiteral("Серия s%1 g%2").arg(boundsInForce.maxService).arg(boundsInForce.maxInterval),
               [this] { return Report(); });
}
