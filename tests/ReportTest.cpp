// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandWorkedRun.h"
#include "IntervalCheck.h"
#include "IntervalComparison.h"
#include "PdfText.h"
#include "QueueTestMain.h"
#include "Report.h"
#include "ReportFile.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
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

// Where the figures of a report's tables do not read back from its PDF's text: each row's
// numbers, whole and in their order, on one line, the rows one after another; empty where
// every one does.
QString PdfFiguresDifference(const QString &text, const QList<TReport::TTable> &tables)
{
    const QStringList lines = text.split(u'\n');
    qsizetype line = 0;
    for (const TReport::TTable &table : tables) {
        for (const QStringList &row : table.rows.mid(1)) {
            QStringList numbers;
            for (const QString &cell : row)
                if (TableFigure(cell))
                    numbers << cell;
            const auto holds = [&numbers](const QString &candidate) {
                qsizetype found = 0;
                for (const QString &word : candidate.simplified().split(u' '))
                    found += found < numbers.size() && word == numbers[found];
                return found == numbers.size();
            };
            while (line < lines.size() && !holds(lines[line]))
                ++line;
            if (line == lines.size())
                return QStringLiteral("the row \"%1\" is on no line of the PDF's after the row before").arg(row.join(u' '));
            ++line;
        }
    }
    return {};
}

// A report's page as one reader reads it back: its title, its visible text, its tables cell
// by cell and its pictures decoded; `failure` says what kept it from being read, or what the
// reader found amiss (an error the browser reported, a picture that did not decode).
struct TPageReading
{
    QString title;
    QString text;
    QList<TRows> tables;
    QList<QImage> pictures;
    QString failure;
};

// The page as the toolkit's own HTML reader reads it, its pictures from their data: addresses.
TPageReading ToolkitReading(const QString &html)
{
    TPageReading page;
    QTextDocument document;
    document.setHtml(html);
    page.title = document.metaInformation(QTextDocument::DocumentTitle);
    page.text = document.toRawText();
    page.tables = HtmlTables(html);
    const QString marker = QStringLiteral("src=\"data:image/png;base64,");
    for (qsizetype start = html.indexOf(marker); start >= 0; start = html.indexOf(marker, start + 1)) {
        const qsizetype from = start + marker.size();
        QImage picture;
        if (!picture.loadFromData(QByteArray::fromBase64(html.mid(from, html.indexOf(u'"', from) - from).toLatin1()), "PNG"))
            page.failure = QStringLiteral("picture %1 does not load").arg(page.pictures.size() + 1);
        page.pictures << picture;
    }
    return page;
}

#ifndef Q_OS_WIN
// The system's Python, with the packages that drive Chromium, and the script that opens a
// page in it (tests/web/read_report.py).
const QString SystemPython = QStringLiteral("/usr/bin/python3");
const QString PageReader = QStringLiteral(QUEUE_REPORT_READER);

// The page's file as headless Chromium shows it: what read_report.py prints. A picture
// counts only when the browser decoded it whole, at its own size, and laid it out
// unstretched; the page is in Russian, read as UTF-8, and the browser reports no error.
TPageReading BrowserReading(const QString &path)
{
    TPageReading page;
    QProcess process;
    process.start(SystemPython, {PageReader, path});
    // Chromium's own waits end within a minute each; this one only guards the test.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        page.failure = QStringLiteral("the browser did not read %1: %2").arg(path, QString::fromUtf8(process.readAllStandardError()));
        return page;
    }
    QJsonParseError error;
    const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput(), &error).object();
    if (error.error != QJsonParseError::NoError) {
        page.failure = QStringLiteral("the browser's reading is no JSON: %1").arg(error.errorString());
        return page;
    }
    QStringList faults;
    for (const QJsonValue &reported : read[u"errors"].toArray())
        faults << QStringLiteral("the browser reported \"%1\"").arg(reported.toString());
    if (read[u"lang"].toString() != u"ru" || read[u"charset"].toString() != u"UTF-8")
        faults << QStringLiteral("the page is read as %1 in %2").arg(read[u"charset"].toString(), read[u"lang"].toString());
    page.title = read[u"title"].toString();
    page.text = read[u"text"].toString();
    for (const QJsonValue &table : read[u"tables"].toArray()) {
        TRows rows;
        for (const QJsonValue &row : table.toArray()) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells << cell.toString();
            rows << cells;
        }
        page.tables << rows;
    }
    for (const QJsonValue &value : read[u"pictures"].toArray()) {
        const QJsonObject shown = value.toObject();
        const QSize natural(shown[u"naturalWidth"].toInt(), shown[u"naturalHeight"].toInt());
        const double width = shown[u"width"].toDouble();
        const double height = shown[u"height"].toDouble();
        QImage picture;
        const int number = static_cast<int>(page.pictures.size()) + 1;
        if (!shown[u"complete"].toBool() || !shown[u"decoded"].toBool() || natural.isEmpty()
            || !picture.loadFromData(QByteArray::fromBase64(shown[u"png"].toString().toLatin1()), "PNG"))
            faults << QStringLiteral("picture %1 is not decoded").arg(number);
        else if (picture.size() != natural)
            faults << QStringLiteral("picture %1 is drawn at another size than its own").arg(number);
        // Laid out at its own proportions, to the pixel.
        else if (std::abs(height - width * natural.height() / natural.width()) > 1)
            faults << QStringLiteral("picture %1 (%2 x %3) is laid out at %4 x %5")
                          .arg(number).arg(natural.width()).arg(natural.height()).arg(width).arg(height);
        page.pictures << picture;
    }
    page.failure = faults.join(QStringLiteral("; "));
    return page;
}
#endif

// Where a picture read back differs from the window's copy of it; empty where they agree
// pixel for pixel.
QString PictureDifference(QImage read, const QImage &copied)
{
    if (read.size() != copied.size())
        return QStringLiteral("%1 x %2, the window's %3 x %4")
            .arg(read.width()).arg(read.height()).arg(copied.width()).arg(copied.height());
    read.setDevicePixelRatio(copied.devicePixelRatio());
    if (read.convertToFormat(QImage::Format_ARGB32) != copied.convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("its pixels differ from the window's");
    return {};
}

// The picture that the button `button` of `window` copies.
QImage CopiedPicture(const QWidget *window, const char *button)
{
    QGuiApplication::clipboard()->clear();
    Part<QPushButton>(window, button)->click();
    return QGuiApplication::clipboard()->image();
}

} // namespace

// The report of each window: what it shows, read back from its HTML (by the toolkit, and by
// Chromium from the file the window writes), its PDF and its CSV, against the model's
// figures; and the dialog that saves it.
class ReportTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runReportHoldsTheModelsRun_data() { pageReaders(); }
    void runReportHoldsTheModelsRun();
    void runReportHoldsItsPicturesAndSentences_data() { pageReaders(); }
    void runReportHoldsItsPicturesAndSentences();
    void runReportPdfReadsBackAsTheRun();
    void seriesReportPdfReadsBackEveryFigure();
    void seriesReportHoldsTheModelsFigures_data() { pageReaders(); }
    void seriesReportHoldsTheModelsFigures();
    void seriesReportHoldsTheIntervalChecksOnceMade_data() { pageReaders(); }
    void seriesReportHoldsTheIntervalChecksOnceMade();
    void seriesReportHoldsTheComparisonOnceMade_data() { pageReaders(); }
    void seriesReportHoldsTheComparisonOnceMade();
    void saveDialogWritesTheTypeChosen_data();
    void saveDialogWritesTheTypeChosen();
    void cancelledSaveWritesNothing();

private:
    // A row for each reader of a report's page: the toolkit's HTML reader, and Chromium,
    // which opens the file the window writes.
    static void pageReaders();
    // The report's page as the row's reader reads it back; the browser reads the file that
    // `window` writes of it, as a save of it does.
    TPageReading readBack(bool inBrowser, QWidget *window, const TReport &report);

    QTemporaryDir folder;
    // Why Chromium cannot read the pages on this machine; empty where it can.
    QString browserMissing;
    int pagesWritten = 0;
};

void ReportTest::initTestCase()
{
    // The toolkit's own dialog on Linux, which a test can fill in, not a desktop's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(folder.isValid());
#ifdef Q_OS_WIN
    browserMissing = QStringLiteral("Chromium reads the pages on Linux alone");
#else
    if (!QFile::exists(SystemPython)) {
        browserMissing = QStringLiteral("the system's python3 is not on this machine");
        return;
    }
    QProcess ready;
    ready.start(SystemPython, {PageReader, QStringLiteral("--ready")});
    QVERIFY(ready.waitForFinished(60000) && ready.exitCode() == 0);
    browserMissing = QJsonDocument::fromJson(ready.readAllStandardOutput())[u"missing"].toString();
#endif
}

void ReportTest::pageReaders()
{
    QTest::addColumn<bool>("inBrowser");
    QTest::newRow("toolkit") << false;
    QTest::newRow("Chromium") << true;
}

TPageReading ReportTest::readBack(bool inBrowser, QWidget *window, const TReport &report)
{
    if (!inBrowser)
        return ToolkitReading(report.Html());
#ifdef Q_OS_WIN
    Q_UNUSED(window);
    return {QString(), QString(), {}, {}, browserMissing};
#else
    const QString path = folder.filePath(QStringLiteral("page-%1.html").arg(++pagesWritten));
    WriteReportFile(window, path, [&report] { return report; });
    if (!QFile::exists(path))
        return {QString(), QString(), {}, {}, QStringLiteral("%1 is not written").arg(path)};
    return BrowserReading(path);
#endif
}

void ReportTest::runReportHoldsTheModelsRun()
{
    QFETCH(bool, inBrowser);
    if (inBrowser && !browserMissing.isEmpty())
        QSKIP(qPrintable(browserMissing));
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    const TReport report = window->Report();
    const TSimulationResult run = HandWorkedRun();

    // The page under the window's title: one table, its header, then every customer with
    // the model's figures.
    const TPageReading page = readBack(inBrowser, window, report);
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    QCOMPARE(page.title, window->windowTitle());
    const QList<TRows> &tables = page.tables;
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
    // The page shows the same caption above its table, the averages worked from the
    // model's sums.
    for (const std::int64_t sum : {run.queueSum, run.idleSum}) {
        const QString worked = QStringLiteral("(целая часть от %1 / %2)").arg(sum).arg(AveragedCount);
        QVERIFY2(page.text.contains(worked), qPrintable(worked));
    }
}

void ReportTest::runReportHoldsItsPicturesAndSentences()
{
    QFETCH(bool, inBrowser);
    if (inBrowser && !browserMissing.isEmpty())
        QSKIP(qPrintable(browserMissing));
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    window->Player().SetMoment(100);
    const TPageReading page = readBack(inBrowser, window, window->Report());
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QString &text = page.text;
    // The seed the run was made from, the chart's caption and the reading at the player's
    // moment.
    QVERIFY2(text.contains(QStringLiteral(": %1.").arg(HandWorkedRun().seed)), qPrintable(text.left(400)));
    for (const QString &line : window->ChartCaption().split(u'\n'))
        QVERIFY2(text.contains(line), qPrintable(line));
    for (const QString &line : Part<QLabel>(window, "lblMoment")->text().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(text.contains(line), qPrintable(line));
    // The picture inside the page, as the window copies it, pixel for pixel.
    QCOMPARE(page.pictures.size(), 1);
    const QString difference = PictureDifference(page.pictures[0], window->ChartPicture());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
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

void ReportTest::seriesReportPdfReadsBackEveryFigure()
{
    // The series, the interval check, the four intervals and the two settings compared: the
    // widest tables of all.
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "7", 1000));
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(100);
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(100);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    QTest::keyClick(Part<TCountEdit>(window, "edtSecondService"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(window, "edtSecondService"), "7");
    Part<TCountEdit>(window, "edtSettingsRuns")->SetCount(100);
    QVERIFY(PressAndWait(*window, "btnCompareSettings", &TSeriesWindow::settingsShown));
    const TReport report = window->Report();
    QCOMPARE(report.Tables().size(), 10);
    const std::optional<QString> text = PdfText(report.Pdf());
    if (!text)
        QSKIP("pdftotext is not on this machine (poppler-utils)");
    QVERIFY(!text->isEmpty());
    // Every row of every table, its numbers whole, as the window's tables have them.
    const QString difference = PdfFiguresDifference(*text, report.Tables());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportTest::seriesReportHoldsTheModelsFigures()
{
    QFETCH(bool, inBrowser);
    if (inBrowser && !browserMissing.isEmpty())
        QSKIP(qPrintable(browserMissing));
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "2024", 1000));
    const TSeriesFigures &shown = *window->ShownSeries();
    const TReport report = window->Report();
    const TPageReading page = readBack(inBrowser, window, report);
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    QCOMPARE(page.title, window->windowTitle());

    // The series' table, then its histograms, and the customers' table: in the page, in
    // the CSV and in the report's own tables alike.
    const QList<TRows> &tables = page.tables;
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
    const QString &text = page.text;
    QVERIFY(text.contains(Part<QLabel>(window, "lblBounds")->text()));
    QVERIFY(text.contains(SeriesCaption(shown)));
    QVERIFY(text.contains(Part<QLabel>(window, "lblSeriesReading")->text().split(u'\n').first()));
    // The histograms and the customers' chart as pictures, as their tabs copy them.
    QCOMPARE(page.pictures.size(), 2);
    QString difference = PictureDifference(page.pictures[0], CopiedPicture(window, "btnCopySeriesChart"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = PictureDifference(page.pictures[1], CopiedPicture(window, "btnCopyCustomersChart"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Whatever has not been made stays out: no dependence before one is made.
    const QString dependence = QStringLiteral("Зависимость от длительности обслуживания");
    QVERIFY(!text.contains(dependence));

    // Once made, the dependence follows under its tab's name, a row for each of the
    // model's points.
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    const std::vector<TDependencePoint> &points = window->ShownPoints();
    const TPageReading withDependence = readBack(inBrowser, window, window->Report());
    QVERIFY2(withDependence.failure.isEmpty(), qPrintable(withDependence.failure));
    QVERIFY(withDependence.text.contains(dependence));
    const QList<TRows> &after = withDependence.tables;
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
    QCOMPARE(withDependence.pictures.size(), 3);
    difference = PictureDifference(withDependence.pictures[2], CopiedPicture(window, "btnCopyDependenceChart"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportTest::seriesReportHoldsTheIntervalChecksOnceMade()
{
    QFETCH(bool, inBrowser);
    if (inBrowser && !browserMissing.isEmpty())
        QSKIP(qPrintable(browserMissing));
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    const QString heading = QStringLiteral("Проверка интервала");
    // Not made: not in the report.
    const TPageReading before = readBack(inBrowser, window, window->Report());
    QVERIFY2(before.failure.isEmpty(), qPrintable(before.failure));
    QVERIFY(!before.text.contains(heading));

    // 400 series of 5 runs at 6, 5 on seed 7, as the model makes them.
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(400);
    Part<TCountEdit>(window, "edtCheckRuns")->SetCount(5);
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    const TIntervalCheckFigures model = RunIntervalCheck(6, 5, 7, 5, 400);
    const TPageReading page = readBack(inBrowser, window, window->Report());
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    QCOMPARE(page.title, window->windowTitle());
    QVERIFY(page.text.contains(heading));
    const auto near = [](const QString &cell, double value) {
        const std::optional<double> read = TableFigure(cell);
        return read && std::abs(*read - value) <= 0.5e-4;
    };
    // The coverage of each average: its counts, the exact expectation, the share of the
    // series with an interval that covered it and Wilson's interval of that share.
    QCOMPARE(page.tables.size(), 3);
    const TRows &coverage = page.tables[0];
    QCOMPARE(coverage.size(), 3);
    for (int row = 0; row < 2; ++row) {
        const QStringList &cells = coverage[row + 1];
        const TCoverage &c = row == 0 ? model.queue : model.idle;
        const double exact = row == 0 ? model.exact.avgQueue : model.exact.avgIdle;
        QCOMPARE(cells.size(), 12);
        QCOMPARE(cells[1].toLongLong(), 400);
        QCOMPARE(cells[2].toLongLong(), c.agreed);
        QCOMPARE(cells[3].toLongLong(), 400 - c.agreed);
        QCOMPARE(cells[4].toLongLong(), 5);
        QVERIFY2(near(cells[5], exact), qPrintable(cells.join(u' ')));
        QCOMPARE(cells[6].toLongLong(), c.covered);
        QVERIFY2(near(cells[7], static_cast<double>(c.covered) / static_cast<double>(400 - c.agreed)), qPrintable(cells.join(u' ')));
        QVERIFY2(near(cells[8], c.ShareLow()) && near(cells[9], c.ShareHigh()), qPrintable(cells.join(u' ')));
        QCOMPARE(cells[10].toLongLong(), c.below);
        QCOMPARE(cells[11].toLongLong(), c.above);
    }
    // The first series' intervals of each average, as the model kept them: the series' seed,
    // its mean and interval, and whether it holds the exact expectation.
    for (int table = 1; table <= 2; ++table) {
        const std::vector<TCheckedInterval> &kept = table == 1 ? model.queueIntervals : model.idleIntervals;
        const double exact = table == 1 ? model.exact.avgQueue : model.exact.avgIdle;
        const TRows &rows = page.tables[table];
        QCOMPARE(rows.size(), static_cast<qsizetype>(KeptIntervals) + 1);
        QCOMPARE(kept.size(), KeptIntervals);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const QStringList &cells = rows[static_cast<qsizetype>(i) + 1];
            const TCheckedInterval &c = kept[i];
            QVERIFY2(cells.size() == 6 && cells[0].toULongLong() == i + 1 && cells[1].toULongLong() == c.seed && near(cells[2], c.mean),
                     qPrintable(cells.join(u' ')));
            if (c.agrees)
                QVERIFY2(cells[3].isEmpty() && cells[4].isEmpty(), qPrintable(cells.join(u' ')));
            else
                QVERIFY2(near(cells[3], c.low) && near(cells[4], c.high)
                             && cells[5] == (c.low <= exact && exact <= c.high ? QStringLiteral("да") : QStringLiteral("нет")),
                         qPrintable(cells.join(u' ')));
        }
    }
    // The reading as the window shows it, and the picture as the tab copies it.
    for (const QString &paragraph : Part<QLabel>(window, "lblCheckReading")->text().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(page.text.contains(paragraph), qPrintable(paragraph));
    QCOMPARE(page.pictures.size(), 1);
    const QString difference = PictureDifference(page.pictures[0], CopiedPicture(window, "btnCopyCheckChart"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The four intervals follow under their tab's name: 100 series of 5 runs on the same
    // seed, 999 resamples each, as the model compares them, a row for each average and method.
    const QString fourHeading = QStringLiteral("Четыре интервала");
    QVERIFY(!page.text.contains(fourHeading));
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(100);
    QCOMPARE(Part<TCountEdit>(window, "edtCompareRuns")->Count(), 5);
    QCOMPARE(Part<TCountEdit>(window, "edtResamples")->Count(), 999);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures four = RunIntervalComparison(6, 5, 7, 5, 100, 999);
    const TPageReading compared = readBack(inBrowser, window, window->Report());
    QVERIFY2(compared.failure.isEmpty(), qPrintable(compared.failure));
    QVERIFY(compared.text.contains(fourHeading));
    QCOMPARE(compared.tables.size(), 4);
    QCOMPARE(compared.tables.mid(0, 3), page.tables);
    const TRows &methods = compared.tables[3];
    QCOMPARE(methods.size(), 2 * static_cast<qsizetype>(IntervalMethods.size()) + 1);
    for (int average = 0; average < 2; ++average) {
        const TAverageComparison &a = average == 0 ? four.queue : four.idle;
        const double exact = average == 0 ? four.exact.avgQueue : four.exact.avgIdle;
        for (std::size_t method = 0; method < IntervalMethods.size(); ++method) {
            const QStringList &cells = methods[average * static_cast<qsizetype>(IntervalMethods.size()) + static_cast<qsizetype>(method) + 1];
            const TMethodCoverage &m = a[IntervalMethods[method]];
            const TCoverage &c = m.coverage;
            QCOMPARE(cells.size(), 19);
            QVERIFY2(cells[2].toLongLong() == 100 && cells[3].toLongLong() == c.agreed && cells[5].toLongLong() == 5
                         && near(cells[6], exact) && cells[7].toLongLong() == c.covered
                         && near(cells[8], static_cast<double>(c.covered) / static_cast<double>(100 - c.agreed))
                         && cells[11].toLongLong() == c.below && cells[12].toLongLong() == c.above
                         && cells[14].toLongLong() == m.unbounded,
                     qPrintable(cells.join(u' ')));
            QVERIFY2(near(cells[15], a.skewness.skewness) && near(cells[16], a.skewness.error), qPrintable(cells.join(u' ')));
        }
    }
    // Its reading and the skewness' as the window shows them.
    for (const char *label : {"lblCompareReading", "lblSkewness"})
        for (const QString &paragraph : Part<QLabel>(window, label)->text().split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(compared.text.contains(paragraph), qPrintable(paragraph));
}

void ReportTest::seriesReportHoldsTheComparisonOnceMade()
{
    QFETCH(bool, inBrowser);
    if (inBrowser && !browserMissing.isEmpty())
        QSKIP(qPrintable(browserMissing));
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    const QString comparisonCaption = QStringLiteral("Сравнение двух настроек:");
    const QString checkCaption = QStringLiteral("Проверка сравнения:");
    // Nothing made: neither the comparison nor its check.
    const TReport before = window->Report();
    QVERIFY(before.Tables().isEmpty());
    const TPageReading empty = readBack(inBrowser, window, before);
    QVERIFY2(empty.failure.isEmpty(), qPrintable(empty.failure));
    QCOMPARE(empty.title, window->windowTitle());
    QVERIFY(empty.tables.isEmpty() && empty.pictures.isEmpty());
    QVERIFY(empty.text.contains(Part<QLabel>(window, "lblBounds")->text()));
    QVERIFY(!empty.text.contains(comparisonCaption) && !empty.text.contains(checkCaption));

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
    const TPageReading comparedPage = readBack(inBrowser, window, compared);
    QVERIFY2(comparedPage.failure.isEmpty(), qPrintable(comparedPage.failure));
    const QList<TRows> &tables = comparedPage.tables;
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
    const QString &comparedText = comparedPage.text;
    QVERIFY(comparedText.contains(comparisonCaption));
    for (const QString &paragraph : Part<QLabel>(window, "lblSettingsReading")->text().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(comparedText.contains(paragraph), qPrintable(paragraph));
    QVERIFY(!comparedText.contains(checkCaption));
    QCOMPARE(comparedPage.pictures.size(), 1);
    const QString difference = PictureDifference(comparedPage.pictures[0], CopiedPicture(window, "btnCopySettingsChart"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The check follows, its counts the model's (RunComparisonCheck at the same bounds).
    Part<TCountEdit>(window, "edtSettingsChecks")->SetCount(60);
    Part<TCountEdit>(window, "edtSettingsCheckRuns")->SetCount(10);
    QVERIFY(PressAndWait(*window, "btnCheckSettings", &TSeriesWindow::settingsCheckShown));
    const TComparisonCheckFigures check = RunComparisonCheck(10, 10, 11, 10, 7, 10, 60);
    const TReport checked = window->Report();
    const TPageReading checkedPage = readBack(inBrowser, window, checked);
    QVERIFY2(checkedPage.failure.isEmpty(), qPrintable(checkedPage.failure));
    const QList<TRows> &after = checkedPage.tables;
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
    const QString &checkedText = checkedPage.text;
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
        // The name it suggests, of the run's bounds.
        QCOMPARE(dialog.Name(), QStringLiteral("Прогон s10 g10.html"));
        dialog.ChooseType(QStringLiteral("Документ PDF"));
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
