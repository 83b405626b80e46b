#include "FormFixture.h"
#include "PinnedClock.h"
#include "ProcessMemory.h"
#include "QueueTestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

constexpr qsizetype Megabyte = 1 << 20;

QString Rejection(const QString &text)
{
    return u'\'' + text + QStringLiteral("' is not a valid integer value.");
}

// Bytes per repeat of some work above which the memory left in use is a leak: a quarter of
// the smallest block an allocator hands out, so that a leak of one block every fourth
// repeat still shows, far above the few kilobytes the toolkit's caches and timers take
// and give back from one round to the next.
constexpr qint64 LeakPerRepeat = 4;

// How much more memory is in use after `work` than before it.
qint64 HeapGrowth(const std::function<void()> &work)
{
    const qint64 before = HeapBytesInUse();
    work();
    return HeapBytesInUse() - before;
}

} // namespace

// Input that no user types on purpose: huge pastes, invisible and foreign characters,
// numbers just out of range, and long runs of presses and edits.
class HostileInputTest : public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();

    void megabytePasteIsReportedInABoxThatFits_data();
    void megabytePasteIsReportedInABoxThatFits();
    void oddTextsGetTheRulesAnswer_data();
    void oddTextsGetTheRulesAnswer();
    void tenThousandPressesKeepMemoryFlat();
    void tenThousandAlternatingEditsKeepWorking();
};

void HostileInputTest::initTestCase()
{
    // The headless platform warns of every box it cannot size by hints; thousands of
    // boxes would bury the results.
    static QtMessageHandler testHandler = nullptr;
    testHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            testHandler(type, context, text);
    });
}

void HostileInputTest::megabytePasteIsReportedInABoxThatFits_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("digits") << QString(Megabyte, u'9');
    QTest::newRow("full-width letters") << QString(Megabyte, QChar(0xFF37));
    QTest::newRow("words") << QStringLiteral("очередь ").repeated(Megabyte / 8);
    QTest::newRow("lines") << QStringLiteral("1\n").repeated(Megabyte / 2);
    QTest::newRow("surrogate pairs") << QStringLiteral("😀").repeated(Megabyte / 2);
}

void HostileInputTest::megabytePasteIsReportedInABoxThatFits()
{
    QFETCH(QString, pasted);
    boxes->setOpenDetails(true);
    control("edt1")->setFocus();
    QTest::keyClick(control("edt1"), Qt::Key_7);
    QCOMPARE(maxService, 7);

    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(control("edt1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control("edt1"), Qt::Key_V, Qt::ControlModifier);

    // The field keeps the whole text and the stored value stays.
    QCOMPARE(control("edt1")->text(), pasted);
    QCOMPARE(maxService, 7);

    const QList<Box> seen = boxes->take();
    QCOMPARE(seen.size(), 1);
    const Box &box = seen[0];
    QVERIFY2(box.available.contains(box.frame),
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box.frame.x()).arg(box.frame.y())
                            .arg(box.frame.width()).arg(box.frame.height())));
    QVERIFY(box.okShown);
    QCOMPARE(box.buttons.first(), QStringLiteral("OK"));
    QCOMPARE(box.buttons.size(), 2);
    QCOMPARE(box.buttons.last(), QStringLiteral("Показать подробности..."));
    // The box quotes the text abridged, ending as the message ends; the whole message is
    // under the details button.
    QCOMPARE(box.details, Rejection(pasted));
    // The details show, their lines broken anywhere: laid out by word they took minutes for
    // a megabyte. (HostileInputBench times them.)
    QVERIFY(box.detailsShown);
    QCOMPARE(box.detailsWrap, QTextOption::WrapAnywhere);
    QVERIFY(box.text.size() < box.details.size() / 100);
    QVERIFY(box.text.contains(QChar(0x2026)));  // an ellipsis where text is left out
    // It begins and ends as the message does, across the lines the box breaks it into.
    const QString shown = QString(box.text).remove(u'\n');
    QVERIFY(shown.startsWith(u'\'' + pasted.left(1)));
    QVERIFY(shown.endsWith(QString(pasted.right(2)).remove(u'\n') + QStringLiteral("' is not a valid integer value.")));

    // The OK button closed the box and the window goes on working.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), control("edt1"));
    control("edt1")->clear();
    QCOMPARE(boxes->take().size(), 1);  // an empty field is not a number either
    QTest::keyClick(control("edt1"), Qt::Key_5);
    QCOMPARE(maxService, 5);
}

void HostileInputTest::oddTextsGetTheRulesAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");  // when accepted

    QTest::newRow("tab before") << "\t5" << false << 0;
    QTest::newRow("control character") << "5\x01" << false << 0;
    QTest::newRow("escape") << "\x1b[2J" << false << 0;
    QTest::newRow("NUL inside") << QStringLiteral("5") + QChar(0) + QStringLiteral("5") << false << 0;
    QTest::newRow("NUL alone") << QString(QChar(0)) << false << 0;
    QTest::newRow("line feed") << "1\n2" << false << 0;
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F42") << false << 0;
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E24") << false << 0;
    QTest::newRow("full-width digits") << QStringLiteral("４２") << false << 0;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٤٢") << false << 0;
    QTest::newRow("no-break space") << QStringLiteral("\u00A042") << false << 0;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'1' << false << 0;
    QTest::newRow("2147483648") << "2147483648" << false << 0;
    QTest::newRow("-2147483649") << "-2147483649" << false << 0;
    QTest::newRow("$100000000") << "$100000000" << false << 0;
    QTest::newRow("0x") << "0x" << false << 0;
    QTest::newRow("$") << "$" << false << 0;
    QTest::newRow("-2147483648") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("2147483647") << "2147483647" << true << 2147483647;
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << true << -1;
    QTest::newRow("$80000000") << "$80000000" << true << int(-2147483647 - 1);
    QTest::newRow("leading zeros") << "  -000000000000000042" << true << -42;
    QTest::newRow("0x00000000ff") << "0x00000000ff" << true << 255;
}

void HostileInputTest::oddTextsGetTheRulesAnswer()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);

    const struct { const char *name; std::int32_t *stored; } fields[] = {
        {"edt1", &maxService}, {"edt2", &maxInterval}, {"edt8", &customerNo}};
    for (const auto &f : fields) {
        control(f.name)->setText(QStringLiteral("42"));
        QCOMPARE(*f.stored, 42);
        control(f.name)->setText(text);
        QCOMPARE(control(f.name)->text(), text);
        const QList<Box> seen = boxes->take();
        if (accepted) {
            QCOMPARE(seen.size(), 0);
            QCOMPARE(*f.stored, value);
        } else {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, Rejection(text));
            QCOMPARE(seen[0].details, QString());
            QCOMPARE(*f.stored, 42);
        }
    }
}

void HostileInputTest::tenThousandPressesKeepMemoryFlat()
{
    control("edt1")->setText("2147483647");
    control("edt2")->setText("2147483647");
    control("edt8")->setText("72");
    const auto presses = [this](int count) {
        return [this, count] {
            for (int i = 0; i < count; ++i) {
                press();
                if (!control("edt3")->text().endsWith(QStringLiteral(" мин")))
                    QFAIL("a press left no average");
            }
        };
    };
    // Warm up: the first presses fill the toolkit's caches of glyphs and layouts.
    presses(500)();
    // Memory in use does not grow with the number of presses: four times as many leave no
    // more behind than a few kilobytes of the toolkit's own coming and going, while a leak
    // of even the smallest block, 16 bytes, per press would leave 96 000 bytes more.
    const qint64 shorter = HeapGrowth(presses(2000));
    const qint64 longer = HeapGrowth(presses(8000));
    qInfo("memory in use after 2000 presses %+lld bytes, after 8000 presses %+lld bytes", shorter, longer);
    QVERIFY2(longer - shorter < LeakPerRepeat * 6000, "the 6000 more presses left memory in use");
    QCOMPARE(boxes->take().size(), 0);
}

void HostileInputTest::tenThousandAlternatingEditsKeepWorking()
{
    PinnedClock clock(GrowingQueueClock());
    QLineEdit *edit = control("edt2");
    // Types a valid bound and one the rule rejects in turn, each over the whole field; the
    // last valid one stays stored.
    const auto typeEdits = [&](int count) {
        int reported = 0;
        for (int i = 0; i < count; ++i) {
            edit->selectAll();
            const bool valid = i % 2 == 0;
            QTest::keyClick(edit, valid ? Qt::Key_4 : Qt::Key_Q);
            if (maxInterval != 4)
                return -1;
            const QList<Box> seen = boxes->take();
            if (seen.size() != (valid ? 0 : 1) || (!valid && seen[0].text != Rejection("q")))
                return -1;
            reported += !valid;
        }
        // Setting the text drops the field's undo history of those edits. The field keeps
        // the history's room for the next edits, so the first round grows by that room.
        edit->setText("4");
        return reported;
    };

    // Warm up: the first round leaves the undo history's room behind, and the next one the
    // last of the toolkit's caches.
    QCOMPARE(typeEdits(10000), 5000);
    QCOMPARE(typeEdits(2500), 1250);
    // Memory in use then does not grow with the number of edits that fit the room: three
    // times as many leave no more behind, as with the presses above.
    const auto edits = [&](int count) { return [&, count] { QCOMPARE(typeEdits(count), count / 2); }; };
    const qint64 shorter = HeapGrowth(edits(2500));
    const qint64 longer = HeapGrowth(edits(7500));
    qInfo("memory in use after 2500 more edits %+lld bytes, after 7500 more edits %+lld bytes", shorter, longer);
    QVERIFY2(longer - shorter < LeakPerRepeat * 5000, "the 5000 more edits left memory in use");

    // Still working: the growing queue of bounds 10 and 4, where customer 2 waits 9.
    control("edt1")->setText("10");
    control("edt8")->setText("2");
    press();
    QCOMPARE(control("edt7")->text(), QStringLiteral("9 мин"));
}

QUEUE_TEST_MAIN(HostileInputTest)

#include "HostileInputTest.moc"
