// SPDX-License-Identifier: GPL-3.0-or-later
// What hostile input costs, headless: the error box for a megabyte pasted into edt1, up to
// its details shown; and the time and the resident memory of 10000 presses of Button1 and
// of 10000 edits of edt2 that alternate a valid bound and a rejected text, each after a
// warm-up, as the system sees them (the allocator's pages and the toolkit's caches
// included). HostileInputTest checks what does not depend on the machine.
#include "Application.h"
#include "BoxCatcher.h"
#include "MedianReporter.h"
#include "ProcessMemory.h"
#include "ShownForm.h"
#include "Unit1.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

TForm1 *form = nullptr;
BoxCatcher *boxes = nullptr;

constexpr qsizetype Megabyte = 1 << 20;
constexpr int Repeats = 10000;

// The megabytes the test pastes too.
const struct { const char *name; QString text; } Pastes[] = {
    {"digits", QString(Megabyte, u'9')},
    {"full-width letters", QString(Megabyte, QChar(0xFF37))},
    {"words", QStringLiteral("очередь ").repeated(Megabyte / 8)},
    {"lines", QStringLiteral("1\n").repeated(Megabyte / 2)},
    {"surrogate pairs", QStringLiteral("😀").repeated(Megabyte / 2)},
};

void MegabytePaste(benchmark::State &state)
{
    QLineEdit *edit = Control(*form, "edt1");
    edit->setFocus();
    QGuiApplication::clipboard()->setText(Pastes[state.range(0)].text);
    boxes->setOpenDetails(true);
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QList<Box> seen = boxes->take();
        if (seen.size() != 1 || !seen[0].detailsShown) {
            state.SkipWithError("the paste brought no box with its details");
            break;
        }
        state.SetIterationTime(seen[0].detailsMilliseconds / 1e3);
        edit->clear();  // an empty field is not a number either: one more box
        boxes->take();
    }
    boxes->setOpenDetails(false);
}
BENCHMARK(MegabytePaste)->DenseRange(0, std::size(Pastes) - 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs `work` once per iteration and counts the resident memory it leaves behind.
template <typename Work>
void Resident(benchmark::State &state, Work work)
{
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = ResidentBytes();
        state.ResumeTiming();
        if (!work()) {
            state.SkipWithError("the work went wrong");
            break;
        }
        state.PauseTiming();
        state.counters["grownKiB"] = double(ResidentBytes() - before) / 1024;
        state.ResumeTiming();
    }
}

bool Presses(int count)
{
    auto *button = Control<QPushButton>(*form, "Button1");
    QLineEdit *average = Control(*form, "edt3");
    for (int i = 0; i < count; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
        if (!average->text().endsWith(QStringLiteral(" мин")))
            return false;
    }
    return true;
}

void TenThousandPresses(benchmark::State &state)
{
    Control(*form, "edt1")->setText(QStringLiteral("2147483647"));
    Control(*form, "edt2")->setText(QStringLiteral("2147483647"));
    Control(*form, "edt8")->setText(QStringLiteral("72"));
    // Warm up: the first presses fill the toolkit's caches of glyphs and layouts.
    Presses(500);
    Resident(state, [] { return Presses(Repeats); });
}
BENCHMARK(TenThousandPresses)->Iterations(1)->Unit(benchmark::kMillisecond);

// Types 4 and q in turn over the whole of edt2: every second edit brings the error box.
bool Edits(int count)
{
    QLineEdit *edit = Control(*form, "edt2");
    for (int i = 0; i < count; ++i) {
        edit->selectAll();
        const bool valid = i % 2 == 0;
        QTest::keyClick(edit, valid ? Qt::Key_4 : Qt::Key_Q);
        if (maxInterval != 4 || boxes->take().size() != (valid ? 0 : 1))
            return false;
    }
    // Drops the undo history of those edits; the field keeps its room for the next ones.
    edit->setText(QStringLiteral("4"));
    return true;
}

void TenThousandEdits(benchmark::State &state)
{
    Control(*form, "edt2")->setFocus();
    // Warm up: the first round makes the undo history's room.
    Edits(Repeats);
    Resident(state, [] { return Edits(Repeats); });
}
BENCHMARK(TenThousandEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 5))
        return 1;

    TApplication application(argc, argv);
    // The headless platform warns of every box it cannot size by hints; thousands of
    // boxes would bury the report.
    static QtMessageHandler defaultHandler = nullptr;
    defaultHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            defaultHandler(type, context, text);
    });
    const std::unique_ptr<TForm1> window = ShowForm();
    form = window.get();
    if (!QTest::qWaitForWindowActive(form)) {
        std::fprintf(stderr, "The window did not become active\n");
        return 1;
    }
    BoxCatcher catcher;
    boxes = &catcher;

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (std::size_t i = 0; i < std::size(Pastes); ++i) {
        if (const double median = reporter.Median("MegabytePaste/" + std::to_string(i)); median > 0)
            std::printf("Megabyte of %s pasted into edt1, the box's details shown: median %.0f ms (goal: under 20000 ms)\n",
                        Pastes[i].name, median * 1e3);
    }
    const struct { const char *name, *what; } measures[] = {
        {"TenThousandPresses", "10000 presses of Button1"},
        {"TenThousandEdits", "10000 alternating edits of edt2, 5000 of them reported"},
    };
    for (const auto &measure : measures) {
        if (const double median = reporter.Median(measure.name); median > 0)
            std::printf("%s: median %.0f ms, resident memory grown by %+.1f KiB (goal: under 256 KiB)\n", measure.what,
                        median * 1e3, reporter.MedianCounter(measure.name, "grownKiB"));
    }
    return reporter.Failed() ? 1 : 0;
}
