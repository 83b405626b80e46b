// SPDX-License-Identifier: GPL-3.0-or-later
// The window's cost, headless: one press of Button1 from the click to the five output
// fields holding their texts, and one keystroke into edt1. The real window runs inside
// the program's application object.
#include "Application.h"
#include "MedianReporter.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "ShownForm.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

TForm1 *form = nullptr;

// The five output fields, in the order the press writes them.
constexpr const char *OutputNames[] = {"edt3", "edt4", "edt6", "edt7", "edt9"};

// Each benchmark comes in two measures: up to the texts being in place, and with the
// repaint that the event loop then makes included.
enum class Until { Stored, Painted };

void Press(benchmark::State &state, Until until)
{
    // A pinned clock: the same growing queue on bounds 10 and 4 on every press, so that
    // every press writes the same figures for customer 72.
    const PinnedClock clock(GrowingQueueClock());
    Control(*form, "edt1")->setText(QStringLiteral("10"));
    Control(*form, "edt2")->setText(QStringLiteral("4"));
    Control(*form, "edt8")->setText(QStringLiteral("72"));
    const QString expected[] = {QStringLiteral("140 мин"), QStringLiteral("0 мин"), QStringLiteral("280 мин"),
                                QStringLiteral("272 мин"), QStringLiteral("0 мин")};
    QLineEdit *outputs[std::size(OutputNames)];
    for (std::size_t i = 0; i < std::size(OutputNames); ++i)
        outputs[i] = Control(*form, OutputNames[i]);
    auto *button = Control<QPushButton>(*form, "Button1");

    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        if (until == Until::Painted)
            QApplication::processEvents();
        state.PauseTiming();
        bool written = true;
        for (std::size_t i = 0; i < std::size(outputs); ++i) {
            written = written && outputs[i]->text() == expected[i];
            outputs[i]->clear();  // the next press writes every field anew
        }
        if (!written) {
            state.SkipWithError("an output field does not hold its text after the press");
            break;
        }
        // The event loop paints the cleared fields before the next click, as it would
        // between a user's clicks.
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Press, Stored, Until::Stored);
BENCHMARK_CAPTURE(Press, Painted, Until::Painted);

void Keystroke(benchmark::State &state, Until until)
{
    QLineEdit *edit = Control(*form, "edt1");
    edit->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(QStringLiteral("1"));
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(edit, Qt::Key_2);
        if (until == Until::Painted)
            QApplication::processEvents();
        if (maxService != 12) {
            state.SkipWithError("the keystroke did not store 12");
            break;
        }
    }
}
BENCHMARK_CAPTURE(Keystroke, Stored, Until::Stored);
BENCHMARK_CAPTURE(Keystroke, Painted, Until::Painted);

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 9))
        return 1;

    TApplication application(argc, argv);
    const std::unique_ptr<TForm1> window = ShowForm();
    form = window.get();
    if (!QTest::qWaitForWindowActive(form)) {
        std::fprintf(stderr, "The window did not become active\n");
        return 1;
    }

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct { const char *name, *what, *note; } measures[] = {
        {"Press/Stored", "Press of Button1, click to the five texts in place", "goal: under 1 ms"},
        {"Keystroke/Stored", "Keystroke into edt1, to the value stored", "goal: under 1 ms"},
        {"Press/Painted", "Press of Button1, with the repaint that follows", "no goal"},
        {"Keystroke/Painted", "Keystroke into edt1, with the repaint that follows", "no goal"},
    };
    for (const auto &measure : measures) {
        if (const double median = reporter.Median(measure.name); median > 0)
            std::printf("%s: median %.3f ms (%s)\n", measure.what, median * 1e3, measure.note);
    }
    return reporter.Failed() ? 1 : 0;
}
