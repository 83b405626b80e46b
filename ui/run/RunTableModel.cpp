// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunTableModel.h"

#include "Explanation.h"
#include "QueueModel.h"

#include <QFontMetrics>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Presents one shared run as a read-only grid, a customer to a row. Row r is customer r + 1, and
// the order of these columns is also the order of the header texts and tips below, so the three
// must change together. The cells' text comes from Cell alone, for the view, the width search and
// both copies, so that they agree. Cell reads the run without a check, so its callers first make
// sure that one is set. The mark of the customer at the counter is kept apart from the run and
// outlasts a change of it.
enum Column { Customer, Gap, Service, Arrival, Start, End, InShop, InQueue, Idle, ColumnCount };

const QString Headers[ColumnCount] = {
    QStringLiteral("Покупатель"),         QStringLiteral("Промежуток"),         QStringLiteral("Обслуживание"),
    QStringLiteral("Приход"),             QStringLiteral("Начало обслуживания"), QStringLiteral("Конец обслуживания"),
    QStringLiteral("В магазине"),         QStringLiteral("В очереди"),          QStringLiteral("Простой продавца"),
};

// What each column holds, for the header's tooltip.
const QString HeaderTips[ColumnCount] = {
    QStringLiteral("Номер покупателя в порядке прихода, от 1 до %1.").arg(CustomerCount),
    QStringLiteral("Минуты от прихода предыдущего покупателя до прихода этого; у покупателя 1 — 0."),
    QStringLiteral("Длительность обслуживания в минутах."),
    QStringLiteral("Момент прихода: минута, считая от прихода покупателя 1."),
    QStringLiteral("Момент, когда продавец начал обслуживать покупателя: его приход или конец обслуживания "
                   "предыдущего, что позже."),
    QStringLiteral("Начало обслуживания плюс его длительность; у покупателя %1 конец обслуживания модель не вычисляет.").arg(CustomerCount),
    QStringLiteral("Время в магазине: конец обслуживания минус приход."),
    QStringLiteral("Время в очереди: время в магазине минус обслуживание, то есть начало обслуживания минус приход."),
    QStringLiteral("Простой продавца перед этим покупателем: начало его обслуживания минус конец обслуживания "
                   "предыдущего; у покупателя 1 — 0."),
};

// An empty list stands for the whole table. Rows given are sorted, since a selection may list them
// in the order they were picked: 4, 0, 2 comes out as 0, 2, 4. Duplicates stay.
QList<int> AllRowsOr(QList<int> rows)
{
    if (rows.isEmpty()) {
        rows.resize(CustomerCount);
        std::iota(rows.begin(), rows.end(), 0);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

TRunTableModel::TRunTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

TRunTableModel::~TRunTableModel() = default;

void TRunTableModel::SetRun(TSharedRun run)
{
    // Rows and columns stay; only the figures change.
    if (!result) {
        // The first run takes the row count from 0 to CustomerCount, which views must learn by a
        // reset.
        beginResetModel();
        result = std::move(run);
        endResetModel();
        return;
    }
    result = std::move(run);
    // With the shape unchanged, announcing new data is enough, and a view keeps its selection and
    // scroll position, which a reset would lose.
    emit dataChanged(index(0, 0), index(CustomerCount - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

int TRunTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no children, so a valid parent has no rows.
    return parent.isValid() || !result ? 0 : CustomerCount;
}

int TRunTableModel::columnCount(const QModelIndex &parent) const
{
    // Unlike the rows, the columns are there before the first run, so the headers can show over an
    // empty table.
    return parent.isValid() ? 0 : ColumnCount;
}

// Plain digits, as the copies carry them: a spreadsheet reads them as numbers, where grouped
// ones with a no-break space would paste as text.
QString TRunTableModel::Cell(int row, int column) const
{
    const int k = row + 1;
    const TSimulationResult &r = *result;
    // A customer whose service end is not worked out leaves these three cells empty; the other
    // columns are still filled. The tooltips in data rely on that emptiness.
    if (!IsFinished(k) && (column == End || column == InShop || column == InQueue))
        return {};
    switch (column) {
    case Customer: return QString::number(k);
    // Customer 1 has no one before, so the gap is 0 without reading element 0. Arrivals at 7 and
    // 12 give the later customer a gap of 5.
    case Gap: return QString::number(k == 1 ? 0 : r.arrival[k] - r.arrival[k - 1]);
    case Service: return QString::number(r.service[k]);
    case Arrival: return QString::number(r.arrival[k]);
    case Start: return QString::number(r.serviceStart[k]);
    case End: return QString::number(r.serviceEnd[k]);
    case InShop: return QString::number(r.timeInShop[k]);
    case InQueue: return QString::number(r.timeInQueue[k]);
    case Idle: return QString::number(r.sellerIdle[k]);
    }
    return {};
}

void TRunTableModel::SetInService(std::int32_t customerNo, const QColor &tint)
{
    const std::int32_t before = inService;
    // A number that is no customer of the run becomes 0, which matches no row.
    inService = IsGenerated(customerNo) ? customerNo : 0;
    serviceTint = tint;
    // The player may call this at every moment; while the same customer is served, no row is
    // announced again.
    if (before == inService)
        return;
    // The row left loses its tint and the row entered gains it: from customer 3 to 4, rows 2 and 3
    // are announced. A 0 has no row and is skipped.
    for (const std::int32_t k : {before, inService})
        if (k)
            emit dataChanged(index(k - 1, 0), index(k - 1, ColumnCount - 1), {Qt::BackgroundRole, Qt::AccessibleDescriptionRole});
}

QVariant TRunTableModel::data(const QModelIndex &index, int role) const
{
    // The run is tested first because Cell dereferences it; checkIndex then turns away indexes
    // that are invalid, out of range or another model's.
    if (!result || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return index.row() + 1 == inService ? QVariant(serviceTint) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return index.row() + 1 == inService ? QVariant(QStringLiteral("У прилавка в показанный момент")) : QVariant();
    case Qt::ToolTipRole:
        // Only an empty cell explains itself. It can only be in End, InShop or InQueue, so what
        // passes the two column tests below is End.
        if (!Cell(index.row(), index.column()).isEmpty())
            return {};
        if (index.column() == InShop)
            return TimeInShopExplanation(*result, index.row() + 1);
        if (index.column() == InQueue)
            return TimeInQueueExplanation(*result, index.row() + 1);
        return ServiceEndExplanation();
    default:
        return {};
    }
}

QVariant TRunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to the base class, which numbers them from 1, the same as the
    // customers.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        // Two words stand on two lines, so that the columns stay narrow and the chart beside
        // the table keeps half the width; copies keep the header on one line.
        QString shown = Headers[section];
        // Only the first space breaks the line, and not one after a single letter: «В очереди» has
        // its space at index 1 and stays whole.
        if (const qsizetype space = shown.indexOf(u' '); space > 1)
            shown[space] = u'\n';
        return shown;
    }
    if (role == Qt::ToolTipRole)
        return HeaderTips[section];
    // A screen reader reads the header as one line.
    if (role == Qt::AccessibleTextRole)
        return Headers[section];
    return {};
}

Qt::ItemFlags TRunTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int TRunTableModel::WidestRow(int column, const QFontMetrics &metrics) const
{
    // By the width of the text, not its length: in a font whose digits differ in width,
    // "108" is wider than "111".
    int widest = 0;
    // Starting below zero lets row 0 win even with an empty text. Ties keep the earlier row:
    // widths 14, 21, 21 give row 1. Without a run the answer is 0.
    int width = -1;
    for (int row = 0; result && row < CustomerCount; ++row) {
        if (const int advance = metrics.horizontalAdvance(Cell(row, column)); advance > width) {
            widest = row;
            width = advance;
        }
    }
    return widest;
}

QString TRunTableModel::TabSeparated(QList<int> rows, const QString &caption) const
{
    QStringList lines;
    // Each caption line becomes a line of its own, and the empty string after them makes the blank
    // line before the header.
    if (!caption.isEmpty())
        lines << caption.split(u'\n') << QString();
    lines << QStringList(std::begin(Headers), std::end(Headers)).join(u'\t');
    if (result) {
        // Without a run only the header line is copied, since Cell could not be called.
        for (int row : AllRowsOr(std::move(rows))) {
            QStringList cells;
            for (int column = 0; column < ColumnCount; ++column)
                cells << Cell(row, column);
            lines << cells.join(u'\t');
        }
    }
    return lines.join(u'\n') + u'\n';
}

QString TRunTableModel::Html(QList<int> rows, const QString &caption) const
{
    QString html;
    // Escaping comes before the line breaks are put in; the other way round, the br tags would be
    // escaped too and show as text.
    if (!caption.isEmpty())
        html = QStringLiteral("<p>%1</p>").arg(caption.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    html += QStringLiteral("<table><tr>");
    for (const QString &header : Headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    if (result) {
        for (int row : AllRowsOr(std::move(rows))) {
            html += QStringLiteral("<tr>");
            for (int column = 0; column < ColumnCount; ++column)
                html += QStringLiteral("<td align=\"right\">%1</td>").arg(Cell(row, column));
            html += QStringLiteral("</tr>");
        }
    }
    return html + QStringLiteral("</table>");
}
