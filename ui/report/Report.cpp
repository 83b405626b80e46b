// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The PDF's resolution: fine enough for the pictures, which are copied at twice the
// screen's.
constexpr int PdfResolution = 300;
// The page's own look, which a browser takes; the PDF's layout reads the tables'
// attributes instead.
const QString PageStyle = QStringLiteral(
    "body{font-family:sans-serif;max-width:70em}"
    "table{border-collapse:collapse;margin-bottom:1em}"
    "th,td{border:1px solid #888;padding:2px 6px}td{text-align:right}"
    "img{max-width:100%;height:auto}");

// The PDF's tables: a smaller type, smaller still in the headers, and cells that keep each
// figure on one line, so that a table of many columns fits the page's width with its numbers
// whole (the narrowest columns' headers break within words instead).
const QString PdfTableStyle = QStringLiteral("table{font-size:7pt}td{white-space:nowrap}th{font-size:6pt}");

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString CsvCell(const QString &cell)
{
    if (!cell.contains(u';') && !cell.contains(u'"') && !cell.contains(u'\n'))
        return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

TReport::TReport(QString reportTitle)
    : title(std::move(reportTitle))
{
}

void TReport::AddHeading(const QString &text)
{
    parts << TPart{TKind::Heading, text};
}

void TReport::AddText(const QString &text)
{
    parts << TPart{TKind::Text, text};
}

void TReport::AddTable(const QString &copied)
{
    // A caption stands apart from its table by an empty line, as the run's table is
    // copied, or right above it.
    TTable table;
    const auto close = [&] {
        if (table.rows.isEmpty())
            return;
        parts << TPart{TKind::Table, {}, static_cast<int>(tables.size())};
        tables << table;
        table = {};
    };
    for (const QString &line : copied.split(u'\n')) {
        if (line.isEmpty())
            close();
        else if (!line.contains(u'\t') && table.rows.isEmpty())
            table.caption << line;
        else
            table.rows << line.split(u'\t');
    }
    close();
    // Lines with no table under them are sentences.
    if (!table.caption.isEmpty())
        AddText(table.caption.join(u'\n'));
}

void TReport::AddPicture(const QImage &picture, const QString &caption, qreal ratio)
{
    parts << TPart{TKind::Picture, caption, static_cast<int>(pictures.size())};
    pictures << TPicture{picture, ratio};
}

QString TReport::Page(const std::function<QString(int)> &source) const
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>%1</title>"
                                  "<style>%2</style></head><body>\n<h1>%1</h1>\n")
                       .arg(Escaped(title), PageStyle);
    const auto paragraphs = [&page](const QStringList &lines) {
        for (const QString &line : lines)
            page += QStringLiteral("<p>%1</p>\n").arg(Escaped(line));
    };
    for (const TPart &part : parts) {
        switch (part.kind) {
        case TKind::Heading:
            page += QStringLiteral("<h2>%1</h2>\n").arg(Escaped(part.text));
            break;
        case TKind::Text:
            paragraphs(part.text.split(u'\n'));
            break;
        case TKind::Table: {
            const TTable &table = tables[part.index];
            paragraphs(table.caption);
            page += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
            for (qsizetype row = 0; row < table.rows.size(); ++row) {
                const QString cell = row == 0 ? QStringLiteral("th") : QStringLiteral("td");
                // The header repeats on each page a long table takes.
                page += row == 0 ? QStringLiteral("<thead><tr>") : QStringLiteral("<tr>");
                for (const QString &text : table.rows[row])
                    page += QStringLiteral("<%1%2>%3</%1>")
                                .arg(cell, row == 0 ? QString() : QStringLiteral(" align=\"right\""), Escaped(text));
                page += row == 0 ? QStringLiteral("</tr></thead>\n") : QStringLiteral("</tr>\n");
            }
            page += QStringLiteral("</table>\n");
            break;
        }
        case TKind::Picture: {
            const TPicture &picture = pictures[part.index];
            paragraphs(part.text.split(u'\n'));
            page += QStringLiteral("<p><img src=\"%1\" width=\"%2\" alt=\"%3\"></p>\n")
                        .arg(source(part.index))
                        .arg(qRound(picture.image.width() / picture.ratio))
                        .arg(Escaped(part.text));
            break;
        }
        }
    }
    return page + QStringLiteral("</body></html>\n");
}

QString TReport::Html() const
{
    return Page([this](int index) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictures[index].image.save(&buffer, "PNG");
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    });
}

QByteArray TReport::Pdf() const
{
    // The document takes the pictures as resources of its own: its layout loads no data:
    // addresses.
    QTextDocument document;
    const auto name = [](int index) { return QStringLiteral("report-picture:%1").arg(index); };
    for (qsizetype index = 0; index < pictures.size(); ++index)
        document.addResource(QTextDocument::ImageResource, QUrl(name(static_cast<int>(index))), pictures[index].image);
    document.setDefaultStyleSheet(PdfTableStyle);
    document.setHtml(Page(name));

    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Queue"));
    writer.setResolution(PdfResolution);
    // No margins of the page's own: the document's printing sets 2 cm around its text.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    return pdf;
}

QByteArray TReport::Csv() const
{
    QStringList lines;
    for (const TTable &table : tables) {
        if (!lines.isEmpty())
            lines << QString();
        for (const QString &line : table.caption)
            lines << CsvCell(line);
        for (const QStringList &row : table.rows) {
            QStringList cells;
            for (const QString &cell : row)
                cells << CsvCell(cell);
            lines << cells.join(u';');
        }
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QByteArray TReport::Contents(TReportFormat format) const
{
    switch (format) {
    case TReportFormat::Pdf: return Pdf();
    case TReportFormat::Csv: return Csv();
    case TReportFormat::Html: break;
    }
    return Html().toUtf8();
}

TReportFormat FormatOfName(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return TReportFormat::Pdf;
    if (fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return TReportFormat::Csv;
    return TReportFormat::Html;
}
