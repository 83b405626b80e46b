// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

#include <cstdint>

class QFontMetrics;

// Every customer of a run as a row: number, gap, service, arrival, start and end of
// service, time in the shop, time in the queue and the seller's idle time before it.
// Read-only; the figures a run does not work out are empty cells that say why.
class TRunTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TRunTableModel(QObject *parent = nullptr);
    ~TRunTableModel() override;

    // Shows this run in place of the one before.
    void SetRun(TSharedRun run);
    // Marks the row of the customer at the counter at the player's moment with this tint
    // behind it (0: nobody), apart from the selection, which marks the chosen customer.
    void SetInService(std::int32_t customerNo, const QColor &tint);
    std::int32_t InService() const { return inService; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The row of the column's widest text in the given font.
    int WidestRow(int column, const QFontMetrics &metrics) const;

    // The run shown; null before the first.
    const TSharedRun &Run() const { return result; }

    // The header line and the given rows (all when empty), a line each, cells separated
    // by tabs, as spreadsheets and word processors paste a table; under the caption's
    // lines and an empty line, where there is a caption.
    QString TabSeparated(QList<int> rows = {}, const QString &caption = {}) const;
    // The same as an HTML table, under the caption as a paragraph, for word processors
    // that take one.
    QString Html(QList<int> rows = {}, const QString &caption = {}) const;

private:
    QString Cell(int row, int column) const;

    TSharedRun result;
    std::int32_t inService = 0;
    QColor serviceTint;
};
