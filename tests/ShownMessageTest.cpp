// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownMessage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

// How the error box abridges a message for the room it has: wrapped to a width, its middle
// lines left out when it takes more lines than the room, huge paragraphs cut before they
// are laid out.
class ShownMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheRoom_data();
    void fitsTheRoom();
};

namespace {

constexpr QChar Ellipsis(0x2026);
// Wide enough that no line of these messages wraps.
constexpr int Unbounded = 1000000;

QFont BoxFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// Room for exactly `count` letters w in a line.
int WidthOfWs(int count)
{
    return int(std::ceil(QFontMetricsF(BoxFont()).horizontalAdvance(QString(count, u'w')))) + 1;
}

} // namespace

void ShownMessageTest::fitsTheRoom_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("abridged");
    QTest::addColumn<bool>("brokenWord");

    const QString rejection = QStringLiteral("'12a' is not a valid integer value.");
    QTest::newRow("short message unchanged") << rejection << Unbounded << 12 << rejection << false << false;
    QTest::newRow("lines up to the room") << "1\n2\n3\n4\n5" << Unbounded << 5 << "1\n2\n3\n4\n5" << false << false;
    // Five lines of room: two from the head, the ellipsis, two from the tail.
    QTest::newRow("more lines than the room") << "1\n2\n3\n4\n5\n6\n7" << Unbounded << 5
                                              << QStringLiteral("1\n2\n…\n6\n7") << true << false;
    QTest::newRow("LF") << "a\nb" << Unbounded << 12 << "a\nb" << false << false;
    QTest::newRow("CR") << "a\rb" << Unbounded << 12 << "a\nb" << false << false;
    QTest::newRow("CR LF is one break") << "a\r\nb" << Unbounded << 12 << "a\nb" << false << false;
    QTest::newRow("CR LF over the room") << "1\r\n2\r\n3\r\n4\r\n5\r\n6" << Unbounded << 5
                                         << QStringLiteral("1\n2\n…\n5\n6") << true << false;
    QTest::newRow("empty lines kept") << "a\n\nb" << Unbounded << 12 << "a\n\nb" << false << false;
    // The smallest rooms: the ellipsis alone, then nothing at all.
    QTest::newRow("room of one line") << "1\n2" << Unbounded << 1 << QStringLiteral("…") << true << false;
    QTest::newRow("room of one line, one line") << "1" << Unbounded << 1 << "1" << false << false;
    QTest::newRow("room of no lines") << "1" << Unbounded << 0 << "" << true << false;
    QTest::newRow("room of no lines, empty message") << "" << Unbounded << 0 << "" << false << false;
    QTest::newRow("negative room") << "1\n2\n3" << Unbounded << -1 << "" << true << false;

    QTest::newRow("over-long word broken inside") << QString(40, u'w') << WidthOfWs(10) << 12
                                                  << QStringList(4, QString(10, u'w')).join(u'\n')
                                                  << false << true;
    QTest::newRow("words wrap between them") << "www www" << WidthOfWs(4) << 12 << "www \nwww" << false << false;

    // A paragraph over twice the laid-out limit keeps 2000 characters at either end.
    const QString huge = QString(2000, u'a') + QString(3000, u'b') + QString(2000, u'c');
    QTest::newRow("paragraph larger than the laid-out limit")
        << huge << Unbounded << 12 << QString(2000, u'a') + Ellipsis + QString(2000, u'c') << true << false;
    // A cut that would fall inside a surrogate pair moves out of it, at either end.
    const QString pairs = u'a' + QStringLiteral("😀").repeated(2500) + u'b';
    QTest::newRow("surrogate pairs at the cut")
        << pairs << Unbounded << 12 << pairs.first(1999) + Ellipsis + pairs.sliced(3003) << true << false;
}

void ShownMessageTest::fitsTheRoom()
{
    QFETCH(QString, message);
    QFETCH(int, width);
    QFETCH(int, maxLines);
    QFETCH(QString, shown);
    QFETCH(bool, abridged);
    QFETCH(bool, brokenWord);

    const TShownMessage result = ShownMessage(message, BoxFont(), width, maxLines);
    QCOMPARE(result.text, shown);
    QCOMPARE(result.abridged, abridged);
    QCOMPARE(result.brokenWord, brokenWord);
    QVERIFY(result.text.isEmpty() || result.text.count(u'\n') < maxLines);
    for (qsizetype i = 0; i < result.text.size(); ++i) {
        const QChar c = result.text[i];
        QVERIFY2(!c.isHighSurrogate() || (i + 1 < result.text.size() && result.text[i + 1].isLowSurrogate()),
                 "a lone high surrogate");
        QVERIFY2(!c.isLowSurrogate() || (i > 0 && result.text[i - 1].isHighSurrogate()), "a lone low surrogate");
    }
}

QTEST_MAIN(ShownMessageTest)

#include "ShownMessageTest.moc"
