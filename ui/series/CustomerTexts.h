// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TSeriesFigures;

// The texts of the tab «По покупателям»: the wait in the queue of each customer of a run,
// 1 to 73, over a series, beside its exact expectation.

extern const QString CustomerChartName;
// Where the tab's figures stand, for the mark over figures the fields no longer give.
extern const QString CustomerFiguresPlace;
extern const QString NoSeriesForCustomers;
extern const QString CustomerAxisTitle;      // "покупатель"
extern const QString CustomerWaitAxisTitle;  // "время в очереди, мин"
extern const QString LegendCustomerMean;     // "среднее серии"

// The reading of the curve: what the main window's average is over, and how the wait grows
// from an empty shop at the load of these bounds.
QString CustomerReading(const TSeriesFigures &figures);
// One customer's figures, for the chart's hover text.
QString CustomerText(const TSeriesFigures &figures, int customer);
QString CustomerCaption(const TSeriesFigures &figures);
QString CustomerTable(const TSeriesFigures &figures);
