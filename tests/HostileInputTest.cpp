// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "PinnedClock.h"
#include "ProcessMemory.h"
#include "QueueTestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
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

// Equal rounds of work whose growth is measured each on its own.
constexpr int Rounds = 5;

// How much more memory is in use after a round of `work` than before it, over `Rounds`
// rounds: the median of the rounds' growths. A leak grows every round alike. What the
// toolkit takes or gives back of its own (a cache its timer empties, a pool it frees)
// lands in one round or another, at moments that depend on the machine's speed, and moves
// only that round's figure: it cannot pass for a leak, nor hide one, unless it comes in
// most of the rounds.
qint64 MedianGrowth(const std::function<void()> &work, QList<qint64> &growths)
{
    growths.clear();
    for (int round = 0; round < Rounds; ++round) {
        const qint64 before = HeapBytesInUse();
        work();
        growths << HeapBytesInUse() - before;
    }
    QList<qint64> sorted = growths;
    std::sort(sorted.begin(), sorted.end());
    return sorted[Rounds / 2];
}

QByteArray GrowthsText(const QList<qint64> &growths)
{
    QStringList texts;
    for (const qint64 growth : growths)
        texts << QString::asprintf("%+lld", growth);
    return texts.join(QStringLiteral(", ")).toUtf8();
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

    // The rule itself is StrToIntTest's; these rows check that each field takes its
    // answer: refused text, the box and the value kept, or the value stored.
    QTest::newRow("tab before") << "\t5" << false << 0;
    QTest::newRow("full-width digits") << QStringLiteral("４２") << false << 0;
    QTest::newRow("2147483648") << "2147483648" << false << 0;
    QTest::newRow("-2147483648") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << true << -1;
    QTest::newRow("leading zeros") << "  -000000000000000042" << true << -42;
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
    // Memory in use does not grow with the presses: a round of 2000 leaves no more behind
    // than a few kilobytes of the toolkit's own coming and going, while a leak of even the
    // smallest block, 16 bytes, per press would leave 32 000 bytes in every round.
    QList<qint64> growths;
    const qint64 median = MedianGrowth(presses(2000), growths);
    qInfo("memory in use after each round of 2000 presses: %s bytes", GrowthsText(growths).constData());
    QVERIFY2(median < LeakPerRepeat * 2000, "each round of 2000 presses left memory in use");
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
    // Memory in use then does not grow with the edits that fit the room, as with the
    // presses above.
    const auto edits = [&](int count) { return [&, count] { QCOMPARE(typeEdits(count), count / 2); }; };
    QList<qint64> growths;
    const qint64 median = MedianGrowth(edits(2500), growths);
    qInfo("memory in use after each round of 2500 edits: %s bytes", GrowthsText(growths).constData());
    QVERIFY2(median < LeakPerRepeat * 2500, "each round of 2500 edits left memory in use");

    // Still working: the growing queue of bounds 10 and 4, where customer 2 waits 9.
    control("edt1")->setText("10");
    control("edt8")->setText("2");
    press();
    QCOMPARE(control("edt7")->text(), QStringLiteral("9 мин"));
}

QUEUE_TEST_MAIN(HostileInputTest)

#include "HostileInputTest.moc"
