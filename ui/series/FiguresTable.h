// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTableWidget;

// The look of the window's tables of figures, the series' and the check's: columns as wide
// as their contents, a row for each of `rows`, no scroll bars; each column's tip on its
// header and on its cells.
void SetUpFiguresTable(QTableWidget *table, const QStringList &columns, const QStringList &tips, const QStringList &rows);
void SetFiguresRow(QTableWidget *table, int row, const QStringList &cells, const QStringList &tips);
