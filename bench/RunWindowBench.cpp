// SPDX-License-Identifier: GPL-3.0-or-later
// The run window's cost, headless: opening it from an output field's menu after a run, up
// to its first paint; one press of Button1 while it is open, up to the table, the chart
// and the sums holding the new run, and with the repaint of both windows; and one frame of
// the player in a window of 1600 x 1000: the next minute, with the picture of the shop and
// the chart drawn at a scale of 1 and of 2.
#include "Application.h"
#include "MedianReporter.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "RunWindow.h"
#include "ShopPicture.h"
#include "TimeChart.h"
#include "ShownForm.h"
#include "Unit1.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Bounds 10 and 4 on a pinned clock: every press makes the same growing queue.
void Prepare(TForm1 &form)
{
    Control(form, "edt1")->setText(QStringLiteral("10"));
    Control(form, "edt2")->setText(QStringLiteral("4"));
    Control(form, "edt8")->setText(QStringLiteral("40"));
}

// Chooses «Ход моделирования…» from edt3's context menu, as the user would.
void ChooseRunItem(TForm1 &form)
{
    QLineEdit *field = Control(form, "edt3");
    const QPoint place = field->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, place, field->mapToGlobal(place));
    QApplication::sendEvent(field, &click);
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        menu->actions().value(0)->trigger();
        menu->close();
    }
}

void OpenAfterARun(benchmark::State &state)
{
    const PinnedClock clock(GrowingQueueClock());
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TForm1> form = ShowForm();
        Prepare(*form);
        QTest::mouseClick(Control<QPushButton>(*form, "Button1"), Qt::LeftButton);
        QApplication::processEvents();
        state.ResumeTiming();

        ChooseRunItem(*form);
        QApplication::processEvents();  // shown and painted

        state.PauseTiming();
        const auto *window = form->findChild<TRunWindow *>();
        if (!window || !window->isVisible()) {
            state.SkipWithError("the run window did not open");
            break;
        }
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenAfterARun);

enum class Until { Stored, Painted };

void PressWithWindowOpen(benchmark::State &state, Until until)
{
    const PinnedClock clock(GrowingQueueClock());
    std::unique_ptr<TForm1> form = ShowForm();
    Prepare(*form);
    auto *button = Control<QPushButton>(*form, "Button1");
    QTest::mouseClick(button, Qt::LeftButton);
    ChooseRunItem(*form);
    auto *window = form->findChild<TRunWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the run window did not open");
        return;
    }
    QApplication::setActiveWindow(form.get());
    auto *average = window->findChild<QLineEdit *>(QStringLiteral("edtAvgQueue"));
    const QAbstractItemModel *table = window->findChild<QTableView *>(QStringLiteral("table"))->model();

    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        if (until == Until::Painted)
            QApplication::processEvents();
        state.PauseTiming();
        if (average->text() != QStringLiteral("140\u00A0мин") || table->index(72, 4).data().toString() != QStringLiteral("472")) {
            state.SkipWithError("the run window does not show the run after the press");
            break;
        }
        average->clear();  // the next press writes it anew
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(PressWithWindowOpen, Stored, Until::Stored);
BENCHMARK_CAPTURE(PressWithWindowOpen, Painted, Until::Painted);

void PlayerFrame(benchmark::State &state)
{
    const PinnedClock clock(GrowingQueueClock());
    std::unique_ptr<TForm1> form = ShowForm();
    Prepare(*form);
    QTest::mouseClick(Control<QPushButton>(*form, "Button1"), Qt::LeftButton);
    ChooseRunItem(*form);
    auto *window = form->findChild<TRunWindow *>();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the run window did not open");
        return;
    }
    window->resize(1600, 1000);
    QApplication::processEvents();
    auto *picture = window->findChild<TShopPicture *>();
    auto *chart = window->findChild<TTimeChart *>();
    const qreal scale = static_cast<qreal>(state.range(0));
    QImage shop(picture->size() * scale, QImage::Format_ARGB32_Premultiplied);
    QImage plot(chart->size() * scale, QImage::Format_ARGB32_Premultiplied);
    shop.setDevicePixelRatio(scale);
    plot.setDevicePixelRatio(scale);
    TRunPlayer &player = window->Player();
    for (auto _ : state) {
        player.SetMoment(player.Moment() < player.LastMoment() ? player.Moment() + 1 : 0);
        picture->render(&shop);
        chart->render(&plot);
    }
}
BENCHMARK(PlayerFrame)->Arg(1)->Arg(2);

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 9))
        return 1;

    TApplication application(argc, argv);
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct { const char *name, *what, *note; } measures[] = {
        {"OpenAfterARun", "Opening the run window after a run, to its first paint", "no goal"},
        {"PressWithWindowOpen/Stored", "Press of Button1 with the run window open, to the run in place", "goal: under 5 ms"},
        {"PressWithWindowOpen/Painted", "Press of Button1 with the run window open, with the repaint", "goal: under 5 ms"},
        {"PlayerFrame/1", "One frame of the player at 1600 x 1000, scale 1", "goal: under 4 ms"},
        {"PlayerFrame/2", "One frame of the player at 1600 x 1000, scale 2", "goal: under 8 ms"},
    };
    for (const auto &measure : measures) {
        if (const double median = reporter.Median(measure.name); median > 0)
            std::printf("%s: median %.3f ms (%s)\n", measure.what, median * 1e3, measure.note);
    }
    return reporter.Failed() ? 1 : 0;
}
