// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class QLabel;
class QPushButton;
class TCustomerChart;
class TReport;
struct TSeriesFigures;

// The tab «По покупателям»: each customer's wait over the series the tab «Серия» made,
// which starts it and shows it here too; its reading, its chart and their copies.
class TCustomersJob : public QObject
{
    Q_OBJECT

public:
    // The tab's parts, the window's.
    struct TParts
    {
        QLabel *reading;
        TCustomerChart *chart;
        QPushButton *copyTable;
        QPushButton *copyChart;
    };

    TCustomersJob(const TParts &parts, QObject *parent);
    ~TCustomersJob() override;

    void Show(std::shared_ptr<const TSeriesFigures> figures);
    // The reading, marked as the previous figures' where `same` is false.
    void Mark(bool same);

    // The tab's figures, where made, in the report under `heading`: its table under the
    // caption its copy has, its reading, and its chart as its copy draws it.
    void AddToReport(TReport &report, const QString &heading) const;

private slots:
    void btnCopyCustomersTableClick();
    void btnCopyCustomersChartClick();

private:
    TParts parts;
    std::shared_ptr<const TSeriesFigures> shown;
};
