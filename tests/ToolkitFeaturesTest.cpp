// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractTableModel>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>

namespace {

// A table of products, row × column, with headers.
class TProducts : public QAbstractTableModel
{
public:
    // A valid parent is a cell, and the cells of a flat table have no children, hence 0 rows and
    // columns beneath them.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Views also ask for fonts, colours, alignment and more through this method. An invalid
        // QVariant leaves them their defaults, where a number could be taken for a setting.
        if (role != Qt::DisplayRole)
            return {};
        // Counting from 1, so row 2, column 1 holds 3 * 2 = 6, the value that the table test reads
        // back.
        return (index.row() + 1) * (index.column() + 1);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The QVariant around the number gives both arms of the conditional a common type; a
        // QString and an int have none.
        return orientation == Qt::Horizontal ? QStringLiteral("столбец %1").arg(section + 1) : QVariant(section + 1);
    }
};

// Sums 1..n on the thread it is moved to and reports the sum and that thread.
class TSummer : public QObject
{
    Q_OBJECT

public:
    void Sum(int n)
    {
        // 64 bits, because the sum up to 1000000 is 500000500000, beyond a 32-bit int.
        qint64 sum = 0;
        for (int i = 1; i <= n; ++i)
            sum += i;
        // currentThread is the thread that executes Sum, wherever the signal is received, so it
        // tells the test where the work was done.
        emit summed(sum, QThread::currentThread());
    }

signals:
    void summed(qint64 sum, QThread *thread);
};

} // namespace

// The toolkit's features that the program uses or is about to use, as they work: the
// toolkits built for Windows and for the page leave out what the program does not use, and
// this fails where a feature it needs was left out with them.
class ToolkitFeaturesTest : public QObject
{
    Q_OBJECT

private slots:
    void tabsSwitchWithTheKeyboard();
    void spinBoxStepsAndClamps();
    void progressBarShowsItsShare();
    void tableShowsItsModel();
    void paintedImageGoesThroughTheClipboardAsPng();
    void menuTakesItsActions();
    void stylesOfThePlatformsAreThere();
    void jobRunsOnAThreadOfItsOwn();
};

void ToolkitFeaturesTest::tabsSwitchWithTheKeyboard()
{
    QTabWidget tabs;
    // The tab widget takes ownership of its pages, so they are made with new and not deleted here.
    tabs.addTab(new QLabel(QStringLiteral("первая")), QStringLiteral("Таблица"));
    auto *page = new QScrollArea;
    page->setWidget(new QLabel(QStringLiteral("вторая")));
    tabs.addTab(page, QStringLiteral("График"));
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(tabs.currentIndex(), 0);
    QTest::keyClick(&tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs.currentIndex(), 1);
    // A tab widget shows only its current page, so this proves that the switch reached the page
    // and not just the index.
    QVERIFY(page->isVisible());
}

void ToolkitFeaturesTest::spinBoxStepsAndClamps()
{
    QSpinBox box;
    box.setRange(1, 100);
    box.setValue(99);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.value(), 100);
    // The value is already at the maximum of 100: another step must stay there and not wrap round
    // to 1.
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.value(), 100);
    // With the old text selected, the typed digits replace 100 instead of being added to it.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("42"));
    QCOMPARE(box.value(), 42);
    // Screen readers get its value, as they do every control's.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
    // Qt keeps the interface and deletes it with its widget; the test must not.
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QVERIFY(accessible->valueInterface());
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 42);
}

void ToolkitFeaturesTest::progressBarShowsItsShare()
{
    QProgressBar bar;
    bar.setRange(0, 72);
    bar.setValue(18);
    // 18 of 72 is a quarter, and the default format shows the share in per cent.
    QCOMPARE(bar.text(), QStringLiteral("25%"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
}

void ToolkitFeaturesTest::tableShowsItsModel()
{
    TProducts products;
    QTableView table;
    table.setModel(&products);
    table.resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.horizontalHeader()->count(), 2);
    // visualRect and indexAt both work in the viewport's coordinates, so the centre of a cell's
    // rectangle must lead back to the same cell.
    const QRect cell = table.visualRect(products.index(2, 1));
    QVERIFY(!cell.isEmpty());
    QCOMPARE(table.indexAt(cell.center()), products.index(2, 1));
    QCOMPARE(table.indexAt(cell.center()).data().toInt(), 6);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QVERIFY(accessible->tableInterface());
    QCOMPARE(accessible->tableInterface()->rowCount(), 3);
}

void ToolkitFeaturesTest::paintedImageGoesThroughTheClipboardAsPng()
{
    // A chart's kind of drawing: lines, a filled rectangle and text.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read; an image should not be read or
        // copied while a painter is active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(10, 70, 110, 10);
        painter.fillRect(QRect(20, 40, 30, 30), QColor(0, 128, 255));
        painter.drawText(QRect(0, 0, 120, 20), Qt::AlignCenter, QStringLiteral("мин"));
    }
    // The line from (10, 70) to (110, 10) passes through this very point: 25 pixels along it has
    // risen 15. The rectangle is painted later, so its colour must be the one on top.
    QCOMPARE(image.pixelColor(35, 55), QColor(0, 128, 255));

    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    }
    // The escape ends before the P, which is no hexadecimal digit, so these are the first four
    // bytes of the PNG signature.
    QVERIFY(png.startsWith("\x89PNG"));
    QBuffer readBack(&png);
    QImageReader reader(&readBack, "png");
    // The reader may choose another pixel format, so the picture is converted before it is
    // compared. PNG loses nothing, so the pixels must be equal.
    QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), image);

    auto *data = new QMimeData;
    data->setImageData(image);
    data->setText(QStringLiteral("таблица"));
    // The clipboard takes ownership of data, which is why it is on the heap and never deleted
    // here.
    QGuiApplication::clipboard()->setMimeData(data);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), QStringLiteral("таблица"));
    QVERIFY(copied->hasImage());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32), image);
}

void ToolkitFeaturesTest::menuTakesItsActions()
{
    QPushButton button(QStringLiteral("Копировать рисунок"));
    QMenu menu(&button);
    QAction *copy = menu.addAction(QStringLiteral("Копировать"));
    QSignalSpy triggered(copy, &QAction::triggered);
    // popup returns at once, where exec would block until the menu closed and the keys below could
    // not be sent.
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // No item is current in a menu just opened; Down moves to the first, and Return triggers it
    // and closes the menu.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!menu.isVisible());
}

void ToolkitFeaturesTest::stylesOfThePlatformsAreThere()
{
    const QStringList styles = QStyleFactory::keys();
    for (const QString &name : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
        QVERIFY2(styles.contains(name, Qt::CaseInsensitive), qPrintable(styles.join(u',')));
}

void ToolkitFeaturesTest::jobRunsOnAThreadOfItsOwn()
{
    QThread worker;
    TSummer summer;
    // Only an object without a parent can be moved to another thread. From here on, calls queued
    // to summer run in worker's event loop.
    summer.moveToThread(&worker);
    worker.start();
    // The spy listens before the job is queued, so even a very quick result is not missed.
    QSignalSpy summed(&summer, &TSummer::summed);
    // Queued to the worker; the result comes back to this thread through its event loop.
    QMetaObject::invokeMethod(&summer, [&summer] { summer.Sum(1000000); }, Qt::QueuedConnection);
    QVERIFY(summed.wait(10000));
    // 1000000 * 1000001 / 2.
    QCOMPARE(summed.at(0).at(0).toLongLong(), 500000500000LL);
    QCOMPARE(summed.at(0).at(1).value<QThread *>(), &worker);
    QVERIFY(&worker != QThread::currentThread());
    // quit ends the worker's event loop and wait lets the thread finish; destroying a QThread that
    // still runs would abort the program.
    worker.quit();
    QVERIFY(worker.wait(10000));
}

QTEST_MAIN(ToolkitFeaturesTest)
#include "ToolkitFeaturesTest.moc"
