// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "QueueTestMain.h"
#include "ShownForm.h"
#include "Unit1.h"

#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWindow>

// The icon the program hands to its window and to the window manager: the 32 x 32
// picture itself, and the larger renderings of it, each at its own size.
class IconTest : public QObject
{
    Q_OBJECT

private slots:
    void offersEverySize();
    void eachSizeIsItsOwnPicture_data();
    void eachSizeIsItsOwnPicture();
    void windowPassesTheIconOn();
};

namespace {

const QList<QSize> Sizes = {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

QList<QSize> sorted(QList<QSize> sizes)
{
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

// Pixels as a pixmap keeps them: premultiplied, so that every transparent pixel is alike.
QImage pixels(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void IconTest::offersEverySize()
{
    // The other sizes join the 32 x 32 picture once the event loop has run: the small ones
    // for title bars and lists, drawn for their size rather than shrunk from 32.
    QTRY_COMPARE(sorted(qApp->windowIcon().availableSizes()), Sizes);
}

void IconTest::eachSizeIsItsOwnPicture_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("32, the original") << 32 << QStringLiteral(RES_DIR "/MAINICON.png");
    for (const int size : {16, 20, 24, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size << QStringLiteral(RES_DIR "/queue-%1.png").arg(size);
}

void IconTest::eachSizeIsItsOwnPicture()
{
    QFETCH(int, size);
    QFETCH(QString, file);
    const QImage wanted = pixels(QImage(file));
    QCOMPARE(wanted.size(), QSize(size, size));
    // At a pixel ratio of 1 the icon must give the picture for this size untouched, not
    // one scaled from another size.
    QCOMPARE(pixels(qApp->windowIcon().pixmap(QSize(size, size), 1.0).toImage()), wanted);
}

void IconTest::windowPassesTheIconOn()
{
    const std::unique_ptr<TForm1> form = ShowForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The native window's icon is what the window manager receives.
    QTRY_COMPARE(sorted(form->windowHandle()->icon().availableSizes()), Sizes);
    const QIcon icon = form->windowHandle()->icon();
    QCOMPARE(pixels(icon.pixmap(QSize(32, 32), 1.0).toImage()), pixels(QImage(QStringLiteral(RES_DIR "/MAINICON.png"))));
}

QUEUE_TEST_MAIN(IconTest)

#include "IconTest.moc"
