// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandWorkedRun.h"
#include "QueueTestMain.h"
#include "Report.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "SaveDialog.h"
#include "CountEdit.h"
#include "Series.h"
#include "SeriesComparison.h"
#include "SeriesTexts.h"
#include "SeriesWindow.h"
#include "SeriesWindowSteps.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <functional>
#include <optional>

namespace {

using TRows = QList<QStringList>;

// Every table of an HTML page as the toolkit's own HTML reader reads it back, cell by cell.
QList<TRows> HtmlTables(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<TRows> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        TRows rows;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// A CSV file read back as a spreadsheet reads it: UTF-8 after its byte-order mark, cells
// separated by semicolons, quoted where they hold one, rows by CR LF.
TRows CsvRows(const QByteArray &csv)
{
    TRows rows;
    if (!csv.startsWith("\xEF\xBB\xBF"))
        return rows;
    const QString text = QString::fromUtf8(csv.mid(3));
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

// The figures of each of the run's customers as the model worked them out, in the table's
// order of columns; empty for those it does not work out.
QList<QList<std::optional<std::int64_t>>> ModelRows(const TSimulationResult &r)
{
    QList<QList<std::optional<std::int64_t>>> rows;
    for (int k = 1; k <= CustomerCount; ++k) {
        const bool finished = IsFinished(k);
        const auto ifFinished = [finished](std::int64_t value) { return finished ? std::optional(value) : std::nullopt; };
        rows << QList<std::optional<std::int64_t>>{k,
                                                   k == 1 ? 0 : r.arrival[k] - r.arrival[k - 1],
                                                   r.service[k],
                                                   r.arrival[k],
                                                   r.serviceStart[k],
                                                   ifFinished(r.serviceEnd[k]),
                                                   ifFinished(r.timeInShop[k]),
                                                   ifFinished(r.timeInQueue[k]),
                                                   r.sellerIdle[k]};
    }
    return rows;
}

// Where the rows read back differ from the model's run; empty where they agree. `rows` are
// the customers' rows alone, the header left out.
QString RunDifference(const TRows &rows, const TSimulationResult &run)
{
    const auto expected = ModelRows(run);
    if (rows.size() != expected.size())
        return QStringLiteral("%1 rows, the run has %2").arg(rows.size()).arg(expected.size());
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (rows[k].size() != expected[k].size())
            return QStringLiteral("row %1 has %2 cells").arg(k + 1).arg(rows[k].size());
        for (qsizetype column = 0; column < rows[k].size(); ++column) {
            const QString cell = rows[k][column].trimmed();
            const std::optional<std::int64_t> value = expected[k][column];
            bool read = false;
            const qlonglong number = cell.toLongLong(&read);
            if (value ? (!read || number != *value) : !cell.isEmpty())
                return QStringLiteral("row %1 column %2: \"%3\", the model has %4")
                    .arg(k + 1).arg(column + 1).arg(cell, value ? QString::number(*value) : QStringLiteral("none"));
        }
    }
    return {};
}

// A number as the tables write it, with a decimal comma; empty where it is none.
std::optional<double> TableFigure(const QString &cell)
{
    bool read = false;
    const double value = QString(cell).replace(u',', u'.').toDouble(&read);
    return read ? std::optional(value) : std::nullopt;
}

// The text pdftotext reads from a PDF, its lines laid out as on the page; empty where the
// reader is not on this machine (under Wine, say). The PDF goes in on its standard input.
std::optional<QString> PdfText(const QByteArray &pdf)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(reader, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-"),
                           QStringLiteral("-")});
    if (!process.waitForStarted(60000))
        return QString();
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of a page's text that are a customer's row: whole numbers alone, the first of
// them its number, each after the one before.
TRows PdfRunRows(const QString &text)
{
    TRows rows;
    for (const QString &line : text.split(u'\n')) {
        const QStringList cells = line.simplified().split(u' ', Qt::SkipEmptyParts);
        bool numbers = !cells.isEmpty();
        for (const QString &cell : cells)
            numbers = numbers && !cell.isEmpty() && std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); });
        if (numbers && cells.size() >= 6 && cells[0].toInt() == rows.size() + 1)
            rows << cells;
    }
    return rows;
}

} // namespace

// The report of each window: what it shows, read back from its HTML, its PDF and its CSV,
// against the model's figures; and the dialog that saves it.
class ReportTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runReportHoldsTheModelsRun();
    void runReportHoldsItsPicturesAndSentences();
    void runReportPdfReadsBackAsTheRun();
    void seriesReportHoldsTheModelsFigures();
    void seriesReportHoldsTheComparisonOnceMade();
    void saveDialogWritesTheTypeChosen_data();
    void saveDialogWritesTheTypeChosen();
    void cancelledSaveWritesNothing();

private:
    QTemporaryDir folder;
};

void ReportTest::initTestCase()
{
    // The toolkit's own dialog on Linux, which a test can fill in, not a desktop's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder.isValid());
}

void ReportTest::runReportHoldsTheModelsRun()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    const TReport report = window->Report();
    const TSimulationResult run = HandWorkedRun();

    // The page: one table, its header, then every customer with the model's figures.
    const QList<TRows> tables = HtmlTables(report.Html());
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0].value(0).size(), 9);
    QString difference = RunDifference(tables[0].mid(1), run);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The CSV: the caption's lines, a cell each, then the header and the same rows.
    const TRows csv = CsvRows(report.Csv());
    const qsizetype header = std::find_if(csv.begin(), csv.end(), [](const QStringList &row) { return row.size() > 1; }) - csv.begin();
    QVERIFY2(header > 0 && header < csv.size(), qPrintable(csv.value(0).join(u'|')));
    QCOMPARE(csv[header], tables[0][0]);
    difference = RunDifference(csv.mid(header + 1), run);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The caption names the sums the model gives.
    QStringList captionLines;
    for (const QStringList &row : csv.mid(0, header))
        captionLines << row;
    const QString caption = captionLines.join(u' ');
    QVERIFY2(caption.contains(QString::number(run.queueSum)), qPrintable(caption));
    QVERIFY2(caption.contains(QString::number(run.idleSum)), qPrintable(caption));
}

void ReportTest::runReportHoldsItsPicturesAndSentences()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    window->Player().SetMoment(100);
    const TReport report = window->Report();
    const QString html = report.Html();
    QTextDocument document;
    document.setHtml(html);
    const QString text = document.toRawText();
    // The seed the run was made from, and the chart's caption at the player's moment.
    QVERIFY2(text.contains(QStringLiteral(": %1.").arg(HandWorkedRun().seed)), qPrintable(text.left(400)));
    for (const QString &line : window->ChartCaption().split(u'\n'))
        QVERIFY2(text.contains(line), qPrintable(line));
    // The picture inside the page, as the window copies it, pixel for pixel.
    const QString marker = QStringLiteral("src=\"data:image/png;base64,");
    const qsizetype start = html.indexOf(marker);
    QVERIFY(start >= 0);
    const qsizetype from = start + marker.size();
    const QByteArray png = QByteArray::fromBase64(html.mid(from, html.indexOf(u'"', from) - from).toLatin1());
    QImage picture;
    QVERIFY(picture.loadFromData(png, "PNG"));
    const QImage copied = window->ChartPicture();
    QCOMPARE(picture.size(), copied.size());
    picture.setDevicePixelRatio(copied.devicePixelRatio());
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), copied.convertToFormat(QImage::Format_ARGB32));
}

void ReportTest::runReportPdfReadsBackAsTheRun()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    const QByteArray pdf = window->Report().Pdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    const std::optional<QString> text = PdfText(pdf);
    if (!text)
        QSKIP("pdftotext is not on this machine (poppler-utils)");
    QVERIFY(!text->isEmpty());
    // Every customer's row, as the reader lays the page out: the empty cells of the last
    // customer leave its row shorter.
    TRows rows = PdfRunRows(*text);
    QCOMPARE(rows.size(), CustomerCount);
    const auto expected = ModelRows(HandWorkedRun());
    for (qsizetype k = 0; k < rows.size(); ++k) {
        QStringList cells;
        for (const std::optional<std::int64_t> &value : expected[k])
            if (value)
                cells << QString::number(*value);
        QCOMPARE(rows[k], cells);
    }
    QVERIFY(text->contains(QString::number(HandWorkedRun().seed)));
}

void ReportTest::seriesReportHoldsTheModelsFigures()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "2024", 1000));
    const TSeriesFigures &shown = *window->ShownSeries();
    const TReport report = window->Report();

    // The series' table, then its histograms, and the customers' table: in the page, in
    // the CSV and in the report's own tables alike.
    const QList<TRows> tables = HtmlTables(report.Html());
    QVERIFY(tables.size() >= 3);
    QCOMPARE(tables.size(), report.Tables().size());
    for (qsizetype t = 0; t < tables.size(); ++t)
        QCOMPARE(tables[t], report.Tables()[t].rows);
    TRows csvTables;
    for (const QStringList &row : CsvRows(report.Csv()))
        if (row.size() > 1)
            csvTables << row;
    TRows htmlRows;
    for (const TRows &table : tables)
        htmlRows << table;
    QCOMPARE(csvTables, htmlRows);

    // The series' figures as the model made them, to the table's four decimals: the stored
    // series of seed 2024 (1 165 386 minutes in the queue over 72 000), and the exact
    // expectation.
    const TRows &figures = tables[0];
    QCOMPARE(figures.size(), 3);
    const QStringList &queue = figures[1];
    const auto near = [](const QString &cell, double value) {
        const std::optional<double> read = TableFigure(cell);
        return read && std::abs(*read - value) <= 0.5e-4;
    };
    QCOMPARE(queue[1], QStringLiteral("1000"));
    QVERIFY2(near(queue[2], 1'165'386.0 / 72'000.0), qPrintable(queue[2]));
    QVERIFY2(near(queue[2], shown.queue.mean), qPrintable(queue[2]));
    QVERIFY2(near(queue[3], shown.queue.deviation), qPrintable(queue[3]));
    QVERIFY2(near(queue[5], shown.queue.low) && near(queue[6], shown.queue.high), qPrintable(queue.join(u' ')));
    QVERIFY2(near(queue.last(), shown.exact->avgQueue), qPrintable(queue.last()));
    QVERIFY2(near(figures[2][2], shown.idle.mean), qPrintable(figures[2][2]));
    QVERIFY2(near(figures[2].last(), shown.exact->avgIdle), qPrintable(figures[2].last()));
    // Each histogram's counts, bin by bin, as the model counted them.
    for (const auto &[table, histogram] : {std::pair{1, &shown.queueHistogram}, std::pair{2, &shown.idleHistogram}}) {
        const TRows &bins = tables[table];
        QCOMPARE(bins.size(), static_cast<qsizetype>(histogram->counts.size()) + 1);
        for (std::size_t bin = 0; bin < histogram->counts.size(); ++bin) {
            QVERIFY(near(bins[bin + 1][0], histogram->BinStart(bin)));
            QCOMPARE(bins[bin + 1][2].toLongLong(), histogram->counts[bin]);
        }
    }
    // The captions and readings as the window shows them.
    QTextDocument document;
    document.setHtml(report.Html());
    const QString text = document.toRawText();
    QVERIFY(text.contains(Part<QLabel>(window, "lblBounds")->text()));
    QVERIFY(text.contains(SeriesCaption(shown)));
    QVERIFY(text.contains(Part<QLabel>(window, "lblSeriesReading")->text().split(u'\n').first()));
    // The histograms and the customers' chart as pictures.
    QCOMPARE(report.Html().count(QStringLiteral("data:image/png;base64,")), 2);

    // Whatever has not been made stays out: no dependence before one is made.
    const QString dependence = QStringLiteral("Зависимость от длительности обслуживания");
    QVERIFY(!text.contains(dependence));

    // Once made, the dependence follows under its tab's name, a row for each of the
    // model's points.
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    const std::vector<TDependencePoint> &points = window->ShownPoints();
    const TReport withDependence = window->Report();
    document.setHtml(withDependence.Html());
    QVERIFY(document.toRawText().contains(dependence));
    const QList<TRows> after = HtmlTables(withDependence.Html());
    const auto found = std::find_if(after.begin(), after.end(), [](const TRows &table) {
        return table.value(0).value(0) == QStringLiteral("Наибольшая длительность обслуживания s, мин");
    });
    QVERIFY(found != after.end());
    QCOMPARE(found->size(), static_cast<qsizetype>(points.size()) + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QStringList &row = (*found)[static_cast<qsizetype>(i) + 1];
        QCOMPARE(row[0].toInt(), points[i].maxService);
        QVERIFY2(near(row[3], points[i].queue.mean) && near(row[7], points[i].idle.mean), qPrintable(row.join(u' ')));
    }
    QCOMPARE(withDependence.Html().count(QStringLiteral("data:image/png;base64,")), 3);
}

void ReportTest::seriesReportHoldsTheComparisonOnceMade()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QTextDocument document;
    const auto text = [&document](const TReport &report) {
        document.setHtml(report.Html());
        return document.toRawText();
    };
    const QString comparisonCaption = QStringLiteral("Сравнение двух настроек:");
    const QString checkCaption = QStringLiteral("Проверка сравнения:");
    // Nothing made: neither the comparison nor its check.
    const TReport before = window->Report();
    QVERIFY(before.Tables().isEmpty());
    QVERIFY(!text(before).contains(comparisonCaption) && !text(before).contains(checkCaption));

    // 10, 10 against 11, 10 on seed 7, 100 runs, common random numbers, as the model made it
    // once (RunSeriesComparison, stored): the differences, both intervals, the exact
    // difference and the correlation.
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QTest::keyClick(Part<TCountEdit>(window, "edtSecondService"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(window, "edtSecondService"), "11");
    Part<TCountEdit>(window, "edtSettingsRuns")->SetCount(100);
    Part<QCheckBox>(window, "chkCommonNumbers")->setChecked(true);
    QVERIFY(PressAndWait(*window, "btnCompareSettings", &TSeriesWindow::settingsShown));
    const TSeriesComparisonFigures model = RunSeriesComparison({10, 10, 7}, {11, 10, 8}, 100, true);
    const TReport compared = window->Report();
    const QList<TRows> tables = HtmlTables(compared.Html());
    // The averages' table and the customers' one, in the page and in the CSV alike.
    QCOMPARE(tables.size(), 2);
    TRows csvRows, htmlRows;
    for (const QStringList &row : CsvRows(compared.Csv()))
        if (row.size() > 1)
            csvRows << row;
    for (const TRows &table : tables)
        htmlRows << table;
    QCOMPARE(csvRows, htmlRows);
    const auto near = [](const QString &cell, double value) {
        const std::optional<double> read = TableFigure(cell);
        return read && std::abs(*read - value) <= 0.5e-4;
    };
    struct TStored
    {
        double first, second, difference, exact, low, high, paired, pairedLow, pairedHigh, correlation;
    };
    const TStored stored[] = {
        {model.firstSeries.queue.mean, model.secondSeries.queue.mean, 13.250555555555557, 11.537584486922633,
         9.8670371834708401, 16.634073927640276, 11.206527777777771, 10.111948482622401, 12.30110707293314, 0.96229523459384192},
        {model.firstSeries.idle.mean, model.secondSeries.idle.mean, -0.20694444444444465, -0.16831743547212744,
         -0.27794765853258019, -0.13594123035630912, -0.16513888888888895, -0.19220563022480691, -0.13807214755297098,
         0.91804687267777707},
    };
    QCOMPARE(tables[0].size(), 3);
    for (int row = 0; row < 2; ++row) {
        const QStringList &cells = tables[0][row + 1];
        const TStored &f = stored[row];
        QVERIFY2(near(cells[1], f.first) && near(cells[2], f.second) && near(cells[3], f.difference) && near(cells[4], f.exact),
                 qPrintable(cells.join(u' ')));
        QVERIFY2(near(cells[5], f.low) && near(cells[6], f.high), qPrintable(cells.join(u' ')));
        QVERIFY2(near(cells[8], f.paired) && near(cells[9], f.pairedLow) && near(cells[10], f.pairedHigh), qPrintable(cells.join(u' ')));
        QVERIFY2(near(cells[11], (f.high - f.low) / (f.pairedHigh - f.pairedLow)) && near(cells[12], f.correlation),
                 qPrintable(cells.join(u' ')));
    }
    // Each customer's mean wait and exact expectation at both settings, the model's.
    QCOMPARE(tables[1].size(), CustomerCount + 1);
    for (int n = 1; n <= CustomerCount; ++n) {
        const QStringList &cells = tables[1][n];
        const auto k = static_cast<std::size_t>(n);
        QVERIFY2(cells[0].toInt() == n && near(cells[1], model.firstSeries.customerWait[k].mean)
                     && near(cells[2], model.firstSeries.exact->customerWait[k])
                     && near(cells[3], model.secondSeries.customerWait[k].mean)
                     && near(cells[4], model.secondSeries.exact->customerWait[k]),
                 qPrintable(cells.join(u' ')));
    }
    // The reading as the window shows it, and the picture as the window copies it.
    const QString comparedText = text(compared);
    QVERIFY(comparedText.contains(comparisonCaption));
    for (const QString &paragraph : Part<QLabel>(window, "lblSettingsReading")->text().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(comparedText.contains(paragraph), qPrintable(paragraph));
    QVERIFY(!comparedText.contains(checkCaption));
    const QString html = compared.Html();
    QCOMPARE(html.count(QStringLiteral("data:image/png;base64,")), 1);
    const QString marker = QStringLiteral("src=\"data:image/png;base64,");
    const qsizetype from = html.indexOf(marker) + marker.size();
    QImage picture;
    QVERIFY(picture.loadFromData(QByteArray::fromBase64(html.mid(from, html.indexOf(u'"', from) - from).toLatin1()), "PNG"));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySettingsChart"), Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.size(), copied.size());
    picture.setDevicePixelRatio(copied.devicePixelRatio());
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), copied.convertToFormat(QImage::Format_ARGB32));

    // The check follows, its counts the model's (RunComparisonCheck at the same bounds).
    Part<TCountEdit>(window, "edtSettingsChecks")->SetCount(60);
    Part<TCountEdit>(window, "edtSettingsCheckRuns")->SetCount(10);
    QVERIFY(PressAndWait(*window, "btnCheckSettings", &TSeriesWindow::settingsCheckShown));
    const TComparisonCheckFigures check = RunComparisonCheck(10, 10, 11, 10, 7, 10, 60);
    const TReport checked = window->Report();
    const QList<TRows> after = HtmlTables(checked.Html());
    QCOMPARE(after.size(), 3);
    QCOMPARE(after.mid(0, 2), tables);
    const TRows &rows = after[2];
    QCOMPARE(rows.size(), 5);
    const TCoverage *coverages[] = {&check.queue.independent, &check.queue.common, &check.idle.independent, &check.idle.common};
    for (int row = 0; row < 4; ++row) {
        const QStringList &cells = rows[row + 1];
        const TCoverage &c = *coverages[row];
        QCOMPARE(cells[2].toLongLong(), c.series);
        QCOMPARE(cells[3].toLongLong(), c.agreed);
        QVERIFY2(near(cells[6], row < 2 ? check.exactQueue : check.exactIdle), qPrintable(cells.join(u' ')));
        QCOMPARE(cells[7].toLongLong(), c.covered);
        QCOMPARE(cells[11].toLongLong(), c.below);
        QCOMPARE(cells[12].toLongLong(), c.above);
    }
    QCOMPARE(check.queue.independent.series, 60);
    const QString checkedText = text(checked);
    QVERIFY(checkedText.contains(checkCaption));
    for (const QString &paragraph : Part<QLabel>(window, "lblSettingsCheckReading")->text().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(checkedText.contains(paragraph), qPrintable(paragraph));
    TRows checkedCsv;
    for (const QStringList &row : CsvRows(checked.Csv()))
        if (row.size() > 1)
            checkedCsv << row;
    QCOMPARE(checkedCsv.mid(htmlRows.size()), rows);
}

void ReportTest::saveDialogWritesTheTypeChosen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");  // chosen in the dialog's list; none keeps the first, HTML
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("begins");
    const QString pdf = QStringLiteral("Документ PDF");
    const QString csv = QStringLiteral("Таблицы CSV");
    QTest::newRow("html") << QStringLiteral("run.html") << QString() << QStringLiteral("run.html") << QByteArray("<!DOCTYPE html>");
    QTest::newRow("pdf") << QStringLiteral("run.pdf") << QString() << QStringLiteral("run.pdf") << QByteArray("%PDF-");
    QTest::newRow("csv") << QStringLiteral("run.csv") << QString() << QStringLiteral("run.csv") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("typed without a type") << QStringLiteral("run") << QString() << QStringLiteral("run.html")
                                          << QByteArray("<!DOCTYPE html>");
    QTest::newRow("typed without a type, PDF chosen") << QStringLiteral("run") << pdf << QStringLiteral("run.pdf")
                                                      << QByteArray("%PDF-");
    QTest::newRow("typed without a type, CSV chosen") << QStringLiteral("run") << csv << QStringLiteral("run.csv")
                                                      << QByteArray("\xEF\xBB\xBF");
    // The type chosen after the name replaces the one typed, as it replaces the suggested one.
    QTest::newRow("typed as HTML, PDF chosen") << QStringLiteral("run.html") << pdf << QStringLiteral("run.pdf")
                                               << QByteArray("%PDF-");
    QTest::newRow("typed as PDF, CSV chosen") << QStringLiteral("run.pdf") << csv << QStringLiteral("run.csv")
                                              << QByteArray("\xEF\xBB\xBF");
}

void ReportTest::saveDialogWritesTheTypeChosen()
{
    if (const QString missing = TSaveDialog::Unavailable(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, begins);
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    // The press returns with the dialog open: it waits in no event loop of its own.
    Part<QPushButton>(window, "btnSaveReport")->click();
    TSaveDialog dialog(window);
    QTRY_VERIFY(dialog.Find());
    QCOMPARE(dialog.Title(), QStringLiteral("Сохранить отчёт"));
    QVERIFY(dialog.BlocksWindow());
    const QStringList types = dialog.FileTypes();
    QCOMPARE(types.size(), 3);
    const QString typeNames[] = {QStringLiteral("Страница HTML ("), QStringLiteral("Документ PDF ("), QStringLiteral("Таблицы CSV (")};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(types[i].startsWith(typeNames[i]), qPrintable(types[i]));
    // A folder of the row's own, where no file stands yet.
    QDir rowFolder(folder.path());
    QVERIFY(rowFolder.mkpath(QString::fromLatin1(QTest::currentDataTag())) && rowFolder.cd(QString::fromLatin1(QTest::currentDataTag())));
    dialog.TypeName(QDir::toNativeSeparators(rowFolder.filePath(name)));
    if (!type.isEmpty())
        dialog.ChooseType(type);
    dialog.PressSave();
    const QString path = rowFolder.filePath(written);
    QTRY_VERIFY2(QFile::exists(path), qPrintable(rowFolder.entryList(QDir::Files).join(u' ')));
    QTRY_VERIFY(dialog.Closed());
    QCOMPARE(rowFolder.entryList(QDir::Files), QStringList{written});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY(contents.startsWith(begins));
    if (written.endsWith(QStringLiteral(".csv")))
        QCOMPARE(contents, window->Report().Csv());
    if (written.endsWith(QStringLiteral(".html")))
        QCOMPARE(contents, window->Report().Html().toUtf8());
    QVERIFY(dialog.WindowTakesInput());
}

void ReportTest::cancelledSaveWritesNothing()
{
    if (const QString missing = TSaveDialog::Unavailable(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    QDir cancelled(folder.path());
    QVERIFY(cancelled.mkpath(QStringLiteral("cancelled")) && cancelled.cd(QStringLiteral("cancelled")));
    auto *button = Part<QPushButton>(window, "btnSaveReport");
    {
        button->click();
        TSaveDialog dialog(window);
        QTRY_VERIFY(dialog.Find());
        // The name it suggests, of the run's bounds, takes the type chosen.
        QCOMPARE(dialog.Name(), QStringLiteral("Прогон s10 g10.html"));
        dialog.ChooseType(QStringLiteral("Документ PDF"));
        QCOMPARE(dialog.Name(), QStringLiteral("Прогон s10 g10.pdf"));
        dialog.TypeName(QDir::toNativeSeparators(cancelled.filePath(QStringLiteral("run.csv"))));
        dialog.PressCancel();
        QTRY_VERIFY(dialog.Closed());
        QTRY_VERIFY(dialog.WindowTakesInput());
    }
    // The window saves again; once that file is there, anything the cancelled dialog had
    // sent before it would have been written too.
    button->click();
    TSaveDialog dialog(window);
    QTRY_VERIFY(dialog.Find());
    QVERIFY(dialog.BlocksWindow());
    const QString saved = cancelled.filePath(QStringLiteral("saved.csv"));
    dialog.TypeName(QDir::toNativeSeparators(saved));
    dialog.PressSave();
    QTRY_VERIFY(QFile::exists(saved));
    QTRY_VERIFY(dialog.Closed());
    QCOMPARE(cancelled.entryList(QDir::Files), QStringList{QStringLiteral("saved.csv")});
    QVERIFY(dialog.WindowTakesInput());
}

QUEUE_TEST_MAIN(ReportTest)

#include "ReportTest.moc"
