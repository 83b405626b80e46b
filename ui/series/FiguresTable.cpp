// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiguresTable.h"

#include <QHeaderView>
#include <QTableWidget>

void SetUpFiguresTable(QTableWidget *table, const QStringList &columns, const QStringList &tips, const QStringList &rows)
{
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    for (int c = 0; c < tips.size(); ++c)
        table->horizontalHeaderItem(c)->setToolTip(tips[c]);
    table->setRowCount(static_cast<int>(rows.size()));
    table->setVerticalHeaderLabels(rows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As high as its rows, neither more nor less: it has no scroll bar of its own, so a tab
    // short of room scrolls its part rather than squeeze the table's last rows out of view.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height()
                          + static_cast<int>(rows.size()) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    // The table as wide as its columns, which the window then never cuts: a scroll bar
    // across it would hide its last row.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Minimum, table->sizePolicy().verticalPolicy());
}

void SetFiguresRow(QTableWidget *table, int row, const QStringList &cells, const QStringList &tips)
{
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(tips.value(c));
        table->setItem(row, c, item);  // the table takes it
    }
}
