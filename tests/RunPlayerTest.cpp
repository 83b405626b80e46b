// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "HandWorkedRun.h"
#include "MomentText.h"
#include "PinnedClock.h"
#include "PlayTimer.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "RunPlayer.h"
#include "RunTableModel.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "ShopPicture.h"
#include "TimeChart.h"
#include "TimeChartGeometry.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace {

// A timer the test fires itself, by as many milliseconds as it likes.
class ManualTimer : public TPlayTimer
{
public:
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    void Fire(qint64 milliseconds)
    {
        if (active)
            emit Elapsed(milliseconds);
    }

private:
    bool active = false;
};

} // namespace

// The run window's player on the hand-worked run (bounds 10 and 10, customer 10 chosen):
// what it says and draws at each moment, its steps, keys, slider and axis, playing on a
// timer the test fires, and Little's law beside the sums.
class RunPlayerTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void saysWhatHappensAtEachMoment_data();
    void saysWhatHappensAtEachMoment();
    void stepsVisitEveryEventInTimeOrder();
    void keysPlayStepAndJump();
    void playsOnTheTimerAndStopsAtTheEnd();
    void sliderSpinBoxAndAxisPickTheMoment();
    void aNewRunStartsPausedAndClosingStops();
    void littlesLawStandsBesideTheSums();
    void picturePlacesEveryoneWaiting();
    void chartStaysPutWhileThePlayerMoves_data();
    void chartStaysPutWhileThePlayerMoves();
    void playerCarriesPartMinutesOnlyWhilePlaying_data();
    void playerCarriesPartMinutesOnlyWhilePlaying();

private:
    ManualTimer *manualTimer(TRunWindow *window);
    QString words(TRunWindow *window) const { return Part<QLabel>(window, "lblMoment")->text(); }
};

ManualTimer *RunPlayerTest::manualTimer(TRunWindow *window)
{
    auto timer = std::make_unique<ManualTimer>();
    ManualTimer *fired = timer.get();
    window->Player().SetTimer(std::move(timer));
    return fired;
}

void RunPlayerTest::saysWhatHappensAtEachMoment_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("inService");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QStringList>("said");
    const auto row = [](int moment, int inService, int waiting, const QStringList &said) {
        QTest::addRow("%d", moment) << moment << inService << waiting << said;
    };
    row(0, 1, 0, {"Момент 0\u00A0мин.", "Пришёл покупатель 1, и продавец сразу начал его обслуживать.",
                  "Продавец обслуживает покупателя 1 до момента 8\u00A0мин, ещё 8\u00A0мин.", "В очереди никого."});
    row(4, 1, 1, {"Пришёл покупатель 2 и встал в очередь.", "Продавец обслуживает покупателя 1 до момента 8\u00A0мин, ещё 4\u00A0мин.",
                  "В очереди 1 покупатель: 2."});
    row(61, 9, 1, {"Пришёл покупатель 10 и встал в очередь.", "обслуживает покупателя 9 до момента 63\u00A0мин",
                   "В очереди 1 покупатель: 10."});
    row(63, 10, 1, {"Покупатель 9 ушёл, продавец начал обслуживать покупателя 10; в тот же момент пришёл покупатель 11 "
                    "и встал в очередь.",
                    "обслуживает покупателя 10 до момента 67\u00A0мин", "В очереди 1 покупатель: 11."});
    row(250, 40, 0, {"Покупатель 39 ушёл, и в тот же момент пришёл покупатель 40, которого продавец сразу начал обслуживать.",
                     "обслуживает покупателя 40 до момента 252\u00A0мин", "В очереди никого."});
    row(252, 0, 0, {"Покупатель 40 ушёл.", "Продавец простаивает до момента 254\u00A0мин, когда придёт покупатель 41.",
                    "В очереди никого."});
    row(254, 41, 0, {"Пришёл покупатель 41, и продавец сразу начал его обслуживать.", "В очереди никого."});
    row(433, 72, 1, {"Пришёл покупатель 73 и встал в очередь.", "обслуживает покупателя 72 до момента 439\u00A0мин",
                     "В очереди 1 покупатель: 73.", "Больше никто не придёт: покупателей всего 73."});
    row(439, 73, 0, {"Покупатель 72 ушёл, продавец начал обслуживать покупателя 73. Конца обслуживания покупателя 73 модель "
                     "не вычисляет, поэтому дальше этого момента прогон не показан.",
                     "В очереди никого."});
}

void RunPlayerTest::saysWhatHappensAtEachMoment()
{
    QFETCH(int, moment);
    QFETCH(int, inService);
    QFETCH(int, waiting);
    QFETCH(QStringList, said);
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    window->Player().SetMoment(moment);
    QCOMPARE(window->Player().Moment(), moment);
    const QString text = words(window);
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text + QStringLiteral("\n  lacks: ") + part));
    // The picture tells screen readers the same, and shows whom.
    auto *picture = Part<TShopPicture>(window, "picture");
    QCOMPARE(picture->accessibleDescription(), text);
    QCOMPARE(picture->Shop().inService, inService);
    QCOMPARE(picture->QueueFigures().size(), waiting);
    // The table marks the row of the customer at the counter, and keeps the chosen one selected.
    auto *table = Part<QTableView>(window, "table");
    const auto *model = static_cast<const TRunTableModel *>(table->model());
    QCOMPARE(model->InService(), inService);
    for (int row = 0; row < CustomerCount; ++row)
        QCOMPARE(model->index(row, 0).data(Qt::BackgroundRole).isValid(), row + 1 == inService);
    QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 9);
    // The chart's cursor stands at the moment.
    QCOMPARE(Part<TTimeChart>(window, "chart")->Moment(), std::optional<std::int64_t>(moment));
}

void RunPlayerTest::stepsVisitEveryEventInTimeOrder()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    // Every arrival, start and end of service the table lists, up to the last start.
    auto *table = Part<QTableView>(window, "table");
    std::set<int> events;
    for (int row = 0; row < CustomerCount; ++row)
        for (int column : {3, 4, 5})
            if (const QString cell = table->model()->index(row, column).data().toString(); !cell.isEmpty())
                events.insert(cell.toInt());
    events.erase(events.upper_bound(439), events.end());
    const std::vector<int> forward(events.begin(), events.end());

    auto *picture = Part<TShopPicture>(window, "picture");
    picture->setFocus();
    std::vector<int> visited{static_cast<int>(window->Player().Moment())};
    for (int i = 0; i < 1000 && visited.back() < 439; ++i) {
        QTest::keyClick(picture, Qt::Key_Right);
        visited.push_back(static_cast<int>(window->Player().Moment()));
    }
    QCOMPARE(visited, forward);
    QTest::keyClick(picture, Qt::Key_Right);  // nothing past the last moment
    QCOMPARE(window->Player().Moment(), 439);
    std::vector<int> back{439};
    for (int i = 0; i < 1000 && back.back() > 0; ++i) {
        QTest::keyClick(picture, Qt::Key_Left);
        back.push_back(static_cast<int>(window->Player().Moment()));
    }
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, forward);
    // The buttons step alike; a moment between two events steps to its neighbours.
    window->Player().SetMoment(100);
    QTest::mouseClick(Part<QPushButton>(window, "btnForward"), Qt::LeftButton);
    QCOMPARE(window->Player().Moment(), *events.upper_bound(100));
    window->Player().SetMoment(100);
    QTest::mouseClick(Part<QPushButton>(window, "btnBack"), Qt::LeftButton);
    QCOMPARE(window->Player().Moment(), *std::prev(events.lower_bound(100)));
}

void RunPlayerTest::keysPlayStepAndJump()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    manualTimer(window);
    TRunPlayer &player = window->Player();
    auto *chart = Part<TTimeChart>(window, "chart");
    auto *slider = Part<QSlider>(window, "sldMoment");
    auto *play = Part<QPushButton>(window, "btnPlay");
    for (QWidget *part : std::initializer_list<QWidget *>{Part<TShopPicture>(window, "picture"), chart, slider}) {
        part->setFocus();
        QTest::keyClick(part, Qt::Key_End);
        QCOMPARE(player.Moment(), 439);
        QTest::keyClick(part, Qt::Key_Home);
        QCOMPARE(player.Moment(), 0);
        QTest::keyClick(part, Qt::Key_Space);
        QVERIFY(player.IsPlaying());
        QCOMPARE(play->text(), QStringLiteral("Пауза"));
        QTest::keyClick(part, Qt::Key_Space);
        QVERIFY(!player.IsPlaying());
        QCOMPARE(play->text(), QStringLiteral("Воспроизвести"));
        QTest::keyClick(part, Qt::Key_Right);
        QCOMPARE(player.Moment(), 4);
    }
    // A button's own Space presses it.
    auto *forward = Part<QPushButton>(window, "btnForward");
    forward->setFocus();
    QTest::keyClick(forward, Qt::Key_Space);
    QCOMPARE(player.Moment(), 8);
    QVERIFY(!player.IsPlaying());
    // Every control says what it does, to the eye and to a screen reader.
    for (QWidget *control : std::initializer_list<QWidget *>{play, Part<QPushButton>(window, "btnStart"),
                                                              Part<QPushButton>(window, "btnBack"), forward, slider,
                                                              Part<QSpinBox>(window, "spnMoment"),
                                                              Part<QToolButton>(window, "btnSpeed"),
                                                              Part<TShopPicture>(window, "picture")}) {
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
}

void RunPlayerTest::playsOnTheTimerAndStopsAtTheEnd()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    ManualTimer *timer = manualTimer(window);
    TRunPlayer &player = window->Player();
    auto *picture = Part<TShopPicture>(window, "picture");
    const QString atStart = picture->accessibleDescription();
    QVERIFY(!timer->IsActive());  // paused, nothing runs

    // At the default 5 minutes a second: a second of playing is 5 minutes of the shop, and
    // frames shorter than a minute's share add up.
    QTest::mouseClick(Part<QPushButton>(window, "btnPlay"), Qt::LeftButton);
    QVERIFY(player.IsPlaying() && timer->IsActive());
    // What a screen reader is told of the words under the picture: their name, which
    // stays, and the description, which changes only on a step, a jump or a pause.
    QAccessibleInterface *wordsFace = QAccessible::queryAccessibleInterface(Part<QLabel>(window, "lblMoment"));
    QVERIFY(wordsFace);
    const QString wordsName = wordsFace->text(QAccessible::Name);
    timer->Fire(1000);
    QCOMPARE(player.Moment(), 5);
    for (int frame = 0; frame < 30; ++frame)
        timer->Fire(20);  // a tenth of a minute each
    QCOMPARE(player.Moment(), 8);
    QVERIFY(words(window).startsWith(QStringLiteral("Момент 8\u00A0мин.")));
    // Frame by frame nothing new is told.
    QCOMPARE(picture->accessibleDescription(), atStart);
    QCOMPARE(wordsFace->text(QAccessible::Name), wordsName);
    QTest::mouseClick(Part<QPushButton>(window, "btnPlay"), Qt::LeftButton);
    QVERIFY(!player.IsPlaying() && !timer->IsActive());
    QCOMPARE(picture->accessibleDescription(), words(window));
    // Faster: 50 minutes a second, chosen from the speed button's menu.
    auto *speed = Part<QToolButton>(window, "btnSpeed");
    QCOMPARE(speed->text(), QStringLiteral("5\u00A0мин/с"));
    QStringList speeds, checked;
    for (const QAction *choice : speed->findChild<QMenu *>()->actions()) {
        speeds << choice->text();
        if (choice->isChecked())
            checked << choice->text();
    }
    QCOMPARE(speeds, QStringList({"1\u00A0мин/с", "2\u00A0мин/с", "5\u00A0мин/с", "10\u00A0мин/с", "20\u00A0мин/с", "50\u00A0мин/с"}));
    QCOMPARE(checked, QStringList{"5\u00A0мин/с"});
    speed->findChild<QMenu *>()->actions().value(5)->trigger();
    QCOMPARE(speed->text(), QStringLiteral("50\u00A0мин/с"));
    player.Play();
    timer->Fire(200);
    QCOMPARE(player.Moment(), 18);
    // It stops at the last moment, paused, with no timer running.
    timer->Fire(60'000);
    QCOMPARE(player.Moment(), 439);
    QVERIFY(!player.IsPlaying() && !timer->IsActive());
    QCOMPARE(Part<QPushButton>(window, "btnPlay")->text(), QStringLiteral("Воспроизвести"));
    // Played again from the last moment, it starts from 0.
    player.Play();
    QCOMPARE(player.Moment(), 0);
    player.Pause();
}

void RunPlayerTest::sliderSpinBoxAndAxisPickTheMoment()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    TRunPlayer &player = window->Player();
    auto *slider = Part<QSlider>(window, "sldMoment");
    auto *minutes = Part<QSpinBox>(window, "spnMoment");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 439);
    QCOMPARE(minutes->maximum(), 439);
    slider->setValue(100);
    QCOMPARE(player.Moment(), 100);
    QCOMPARE(minutes->value(), 100);
    minutes->setValue(61);
    QCOMPARE(player.Moment(), 61);
    QCOMPARE(slider->value(), 61);

    // A click on the time axis, then a drag along it.
    auto *chart = Part<TTimeChart>(window, "chart");
    const qreal axis = chart->Geometry().TimeAxisBand().center().y();
    const auto at = [&](int minute) { return QPointF(chart->Geometry().TimeX(minute), axis).toPoint(); };
    // The minute nearest each pixel: within half a pixel's minutes of the one aimed at.
    const qreal perPixel = chart->Geometry().TimeEnd() / (chart->Geometry().TimeX(chart->Geometry().TimeEnd()) - chart->Geometry().TimeX(0));
    const auto near = [&](std::int64_t picked, int minute) { return std::abs(picked - minute) <= perPixel / 2 + 0.5; };
    QTest::mousePress(chart, Qt::LeftButton, {}, at(250));
    QVERIFY2(near(player.Moment(), 250), qPrintable(QString::number(player.Moment())));
    QMouseEvent drag(QEvent::MouseMove, at(300), chart->mapToGlobal(at(300)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &drag);
    QVERIFY2(near(player.Moment(), 300), qPrintable(QString::number(player.Moment())));
    QTest::mouseRelease(chart, Qt::LeftButton, {}, at(300));
    QCOMPARE(slider->value(), player.Moment());
    // Past the last moment shown, the axis holds it.
    QTest::mouseClick(chart, Qt::LeftButton, {}, at(static_cast<int>(chart->Geometry().TimeEnd())));
    QCOMPARE(player.Moment(), 439);
    // A click on a lane picks no moment.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPointF(chart->Geometry().TimeX(100), chart->Geometry().Lane(30).center().y()).toPoint());
    QCOMPARE(player.Moment(), 439);
}

void RunPlayerTest::aNewRunStartsPausedAndClosingStops()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    ManualTimer *timer = manualTimer(window);
    TRunPlayer &player = window->Player();
    player.SetMoment(200);
    player.Play();
    {
        const PinnedClock clock(GrowingQueueClock());
        control("edt2")->setText("4");
        press();
    }
    QCOMPARE(player.Moment(), 0);
    QVERIFY(!player.IsPlaying() && !timer->IsActive());
    QCOMPARE(player.LastMoment(), window->findChild<QSlider *>("sldMoment")->maximum());
    QVERIFY(words(window).contains(QStringLiteral("Пришёл покупатель 1")));
    player.Play();
    QVERIFY(timer->IsActive());
    window->close();
    QVERIFY(!player.IsPlaying() && !timer->IsActive());
}

void RunPlayerTest::littlesLawStandsBesideTheSums()
{
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    auto *law = Part<QLabel>(window, "lblLittle");
    // The waits are the table's column, 213 over customers 1-72, and customer 73's 439 - 433.
    QCOMPARE(law->text(), QStringLiteral("Закон Литтла: в очереди в среднем 219 / 439 ≈ 0,50 покупателя = интенсивность "
                                         "прихода 73 / 439 покупателя в минуту × среднее время в очереди (213 + 6) / 73 = "
                                         "3\u00A0мин."));
    QVERIFY(law->toolTip().contains(QStringLiteral("219 человеко-минут")));
    QVERIFY(law->toolTip().contains(QStringLiteral("Сумма ожиданий — это 213\u00A0мин, сумма столбца «В очереди» по "
                                                   "покупателям 1–72, и 6\u00A0мин покупателя 73: начало его обслуживания "
                                                   "439\u00A0мин минус приход 433\u00A0мин;")));
    QVERIFY(law->toolTip().contains(QStringLiteral("Сумма и среднее времени в очереди рядом — по покупателям 1–72, а простоя "
                                                   "продавца — по простоям перед покупателями 2–73")));
    // The sums beside it stay those of customers 1 to 72.
    QCOMPARE(Part<QLineEdit>(window, "edtQueueSum")->text(), QStringLiteral("213\u00A0мин"));
    QCOMPARE(Part<QLineEdit>(window, "edtAvgQueue")->text(), QStringLiteral("2\u00A0мин"));
}

void RunPlayerTest::chartStaysPutWhileThePlayerMoves_data()
{
    // The window high enough for the shop above the chart, and low enough for it beside.
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("above");
    QTest::newRow("shop above the chart") << 800 << true;
    QTest::newRow("shop beside the chart") << 380 << false;
}

void RunPlayerTest::chartStaysPutWhileThePlayerMoves()
{
    QFETCH(int, height);
    QFETCH(bool, above);
    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    window->resize(1440, height);
    auto *chart = Part<TTimeChart>(window, "chart");
    auto *picture = Part<TShopPicture>(window, "picture");
    auto *words = Part<QLabel>(window, "lblMoment");
    QTRY_COMPARE(picture->mapTo(window, QPoint()).y() < chart->mapTo(window, QPoint()).y(), above);
    // From moment 0 to the last, event by event: the sentence takes from one to several
    // lines, and the chart, the picture and the sentence's room never move.
    const auto places = [&] {
        return QList<QRect>{QRect(chart->mapTo(window, QPoint()), chart->size()), QRect(picture->mapTo(window, QPoint()), picture->size()),
                            QRect(words->mapTo(window, QPoint()), words->size())};
    };
    window->Player().ToStart();
    QCoreApplication::processEvents();
    const QList<QRect> first = places();
    QSet<int> lines;
    int steps = 0;
    for (; steps < 1000 && window->Player().Moment() < window->Player().LastMoment(); ++steps) {
        window->Player().StepForward();
        QCoreApplication::processEvents();
        QCOMPARE(places(), first);
        const int wrapped = words->fontMetrics().boundingRect(QRect(0, 0, words->width(), 0), Qt::TextWordWrap, words->text()).height();
        QVERIFY2(wrapped <= words->height(), qPrintable(words->text()));
        // and the shop and the sentence show whole, their area not scrolled
        auto *sceneArea = Part<QScrollArea>(window, "sceneArea");
        QVERIFY2(sceneArea->viewport()->rect().contains(QRect(words->mapTo(sceneArea->viewport(), QPoint()), words->size())),
                 qPrintable(words->text()));
        lines.insert(wrapped / words->fontMetrics().lineSpacing());
    }
    QVERIFY(steps > 100);
    QVERIFY2(lines.size() >= 2, "the sentences all take the same number of lines");
}

void RunPlayerTest::picturePlacesEveryoneWaiting()
{
    // The growing queue on bounds 10 and 4: at its last moment 42 customers wait, every one
    // of them drawn in the picture, in order, none over another and none outside it.
    {
        const PinnedClock clock(GrowingQueueClock());
        control("edt1")->setText("10");
        control("edt2")->setText("4");
        press();
    }
    TRunWindow *window = openRunWindow();
    QVERIFY(window);
    auto *picture = Part<TShopPicture>(window, "picture");
    int most = 0;
    for (std::int64_t t = 0; t <= window->Player().LastMoment(); t += 7) {
        window->Player().SetMoment(t);
        const QList<QRectF> figures = picture->QueueFigures();
        QCOMPARE(figures.size(), picture->Shop().Waiting());
        most = std::max(most, static_cast<int>(figures.size()));
        for (qsizetype i = 0; i < figures.size(); ++i) {
            QVERIFY(picture->rect().contains(figures[i].toAlignedRect()));
            QVERIFY(figures[i].width() > 0);
            if (i > 0)
                QVERIFY(figures[i].right() <= figures[i - 1].left() + 1e-9);  // the first nearest the counter
        }
        if (!figures.isEmpty()) {
            QVERIFY(figures.first().right() < picture->ServedFigure().left());
            // The door's words, who comes next and when, stand clear of the queue.
            for (const QString &words : PictureDoorText(picture->Shop()))
                QVERIFY2(picture->fontMetrics().horizontalAdvance(words) < figures.last().left(), qPrintable(words));
        }
    }
    QVERIFY(most > 30);

    // On the largest bounds arrivals come at moments of eleven digits, and the door's words
    // widen the door rather than run into the queue or lose their end.
    {
        const PinnedClock clock(GrowingQueueClock());
        control("edt1")->setText("2147483647");
        control("edt2")->setText("2000000000");
        press();
    }
    int seen = 0;
    window->Player().ToStart();
    for (std::int64_t before = -1; window->Player().Moment() != before; window->Player().StepForward()) {
        before = window->Player().Moment();
        const QList<QRectF> figures = picture->QueueFigures();
        if (figures.isEmpty() || !picture->Shop().nextArrival)
            continue;
        seen += picture->Shop().nextArrivalAt > 10'000'000'000;
        for (const QString &words : PictureDoorText(picture->Shop()))
            QVERIFY2(picture->fontMetrics().horizontalAdvance(words) < figures.last().left(), qPrintable(words));
    }
    QVERIFY(seen > 0);
    // Narrow, its legend wraps, and the picture grows higher to keep its last line whole.
    QVERIFY(picture->heightForWidth(picture->minimumSizeHint().width()) > picture->heightForWidth(1200));
    QCOMPARE(picture->Picture(320, 1).height(), picture->heightForWidth(320));
}

// The player alone on the hand-worked run (last moment 439), at a speed, fired frame by
// frame: what is left of a minute is carried to the next frame, but not across a jump or a
// new start; the speed is at least a minute a second; a frame never plays backwards.
// Each row fires its frames, with a jump or a restart where -1 or -2 stands.
void RunPlayerTest::playerCarriesPartMinutesOnlyWhilePlaying_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<qint64>>("frames");
    QTest::addColumn<qint64>("moment");

    constexpr qint64 Jump = -1, Restart = -2;  // a jump to minute 100; a pause and play
    QTest::newRow("thousandths add up") << 5 << QList<qint64>{150, 50} << qint64{1};
    QTest::newRow("a part minute stays a part") << 5 << QList<qint64>{199} << qint64{0};
    QTest::newRow("a jump drops the part minute") << 5 << QList<qint64>{150, Jump, 150} << qint64{100};
    QTest::newRow("after a jump they add up again") << 5 << QList<qint64>{150, Jump, 150, 50} << qint64{101};
    QTest::newRow("a new start drops it") << 5 << QList<qint64>{150, Restart, 150} << qint64{0};
    QTest::newRow("one a second") << 1 << QList<qint64>{999} << qint64{0};
    QTest::newRow("one a second, a whole second") << 1 << QList<qint64>{999, 1} << qint64{1};
    QTest::newRow("no speed is one a second") << 0 << QList<qint64>{1000, 999} << qint64{1};
    QTest::newRow("a negative speed is one a second") << -5 << QList<qint64>{2000} << qint64{2};
    QTest::newRow("fifty a second") << 50 << QList<qint64>{19, 1, 40} << qint64{3};
    QTest::newRow("a frame back in time plays nothing") << 5 << QList<qint64>{400, -3000, 200} << qint64{3};
    QTest::newRow("no further than the last moment") << 50 << QList<qint64>{Jump, 6'780, 1000} << qint64{439};
}

void RunPlayerTest::playerCarriesPartMinutesOnlyWhilePlaying()
{
    QFETCH(int, speed);
    QFETCH(QList<qint64>, frames);
    QFETCH(qint64, moment);

    TRunPlayer player;
    auto owned = std::make_unique<ManualTimer>();
    ManualTimer *timer = owned.get();
    player.SetTimer(std::move(owned));
    player.SetRun(std::make_shared<const TSimulationResult>(HandWorkedRun()));
    QCOMPARE(player.LastMoment(), 439);
    player.SetSpeed(speed);
    QCOMPARE(player.Speed(), std::max(speed, 1));
    player.Play();
    for (qint64 frame : frames) {
        if (frame == -1) {
            player.SetMoment(100);
        } else if (frame == -2) {
            player.Pause();
            player.ToStart();
            player.Play();
        } else {
            timer->Fire(frame);
        }
    }
    QCOMPARE(player.Moment(), moment);
    QCOMPARE(player.IsPlaying(), moment < player.LastMoment());
}

QUEUE_TEST_MAIN(RunPlayerTest)
#include "RunPlayerTest.moc"
