// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparisonTexts.h"

#include "Explanation.h"
#include "IntervalCheckTexts.h"
#include "IntervalComparison.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the figures of an interval comparison into Russian text: table cells, readings, captions
// and tab-separated tables, for one comparison and for curves over the number of runs. The
// readings choose their sentences by two tests on Wilson intervals of the coverage shares, Apart
// for a difference between methods and Keeps for reaching 95 %, so that chance differences are not
// reported as real. The functions keep no state and work from the figures passed in. Lists of
// columns, tips and cells are matched by position, and the loops over methods follow the order of
// IntervalMethods.
const TNounForms Series{QStringLiteral("серия"), QStringLiteral("серии"), QStringLiteral("серий"),
                        QStringLiteral("серии"), QStringLiteral("серии"), QStringLiteral("сериях")};
// Used after «по» for how many resamples each interval takes, hence the request for the
// distributive form.
const TNounForms Resamples{QStringLiteral("повторная выборка"), QStringLiteral("повторной выборки"),
                           QStringLiteral("повторных выборок"), QStringLiteral("повторной выборке"),
                           QStringLiteral("повторной выборке"), QStringLiteral("повторных выборках")};

// The share the methods are judged against. The texts below spell out «95 %» themselves, so a
// change here has to be made in them as well.
constexpr double Promised = 0.95;

// The average's name in the form needed after «Для».
QString Genitive(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя продавца");
}

double ExactOf(const TIntervalComparisonFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.exact.avgQueue : f.exact.avgIdle;
}

const TCoverage &CoverageOf(const TAverageComparison &a, TIntervalMethod method)
{
    return a[method].coverage;
}

// Two shares the check tells apart: their Wilson intervals do not overlap.
bool Apart(const TCoverage &a, const TCoverage &b)
{
    // Both comparisons are strict, so intervals that just touch count as overlapping. Shares with
    // intervals 0.90–0.93 and 0.94–0.97 are apart, since 0.93 < 0.94; had the second begun at
    // 0.93, they would not be.
    return a.ShareHigh() < b.ShareLow() || b.ShareHigh() < a.ShareLow();
}

// Whether a method keeps its 95 %: the share's interval reaches it.
bool Keeps(const TCoverage &c)
{
    // Only the upper end is tested, so a method that covers more often than promised keeps its 95
    // % too. A share of 0.93 with an interval up to 0.96 keeps it, one with an interval up to 0.94
    // does not.
    return c.ShareHigh() >= Promised;
}

// The median width over t's: "0,65 ширины интервала по t", or that it is infinite.
QString WidthText(double ratio)
{
    // An infinite median has no digits to show, so words take the place of the number; the callers
    // put either text after «медиана его ширины».
    return std::isfinite(ratio) ? QStringLiteral("%1 ширины интервала по t").arg(DecimalText(ratio, 2))
                                : QStringLiteral("бесконечность: больше половины его интервалов уходят в бесконечность");
}

QString ShareWithRange(const TCoverage &c)
{
    return QStringLiteral("%1 (доверительный интервал доли %2)").arg(PercentText(c.Share()), ShareRangeText(c));
}

// A share of the series with an interval, for the misses.
QString PartText(std::int64_t count, const TCoverage &c)
{
    // The count is divided by the series that have an interval, not by all series: 12 misses among
    // 200 such series give 0.06. With no such series the result is 0 and nothing is divided by
    // zero.
    return PercentText(c.Checked() > 0 ? static_cast<double>(count) / static_cast<double>(c.Checked()) : 0);
}

// A predicted share of misses: one decimal, or up to three where one would read 0 for a
// share that is not ("−0,02\u00A0%", never "0,0\u00A0%" for a prediction below zero).
int PredictionDecimals(double share)
{
    int decimals = 1;
    // Compares the printed texts, so the rounding is exactly the one the reader sees. A share of
    // 0.0002 is 0.02 %: one decimal prints the same as zero, two do not, and the loop stops at 2.
    // A true zero stays at one decimal, and a share too small even for three stops there.
    while (decimals < 3 && share != 0 && DecimalText(100 * share, decimals) == DecimalText(0, decimals))
        ++decimals;
    return decimals;
}

QString PredictionText(double share)
{
    return DecimalText(100 * share, PredictionDecimals(share)) + QStringLiteral("\u00A0%");
}

// Whether a prediction is below zero as its digits show it.
bool ShownBelowZero(double share)
{
    const int decimals = PredictionDecimals(share);
    // The sign alone is not enough: a negative share that still prints as zero would get a remark
    // about being below zero beside a figure that does not show it. The decimals are the ones
    // PredictionText uses, so both judge the same digits.
    return share < 0 && DecimalText(100 * share, decimals) != DecimalText(0, decimals);
}

// Builds the reading of one average sentence by sentence: the method closest to 95 %, the misses
// of t, then BCa, Johnson's and bootstrap-t each set against t or against the promise, and last
// the verdict on all of them and the series left out.
QString AverageReading(const TIntervalComparisonFigures &f, TAverage average)
{
    const TAverageComparison &a = ComparisonOf(f, average);
    const TCoverage &t = CoverageOf(a, TIntervalMethod::Student);
    // Without a single interval there are no shares to compare, so the rest of the reading is
    // skipped. Everything below relies on t having at least one checked series.
    if (t.Checked() == 0)
        return QStringLiteral("Для %1 интервалы не строятся: %2 все прогоны дали одно и то же значение, так что сравнивать нечего.")
            .arg(Genitive(average), t.series == 1 ? QStringLiteral("в единственной серии")
                                                  : QStringLiteral("в каждой из %1").arg(CountedText(t.series, Series, TGoverned::Genitive)));
    QStringList s;
    TIntervalMethod best = TIntervalMethod::Student;
    for (TIntervalMethod m : IntervalMethods) {
        // The distance counts alike on both sides of 95 %: a share of 0.97 is 0.02 away and beats
        // 0.92, which is 0.03 away. The comparison is strict and starts from Student, so a method
        // with the same distance does not displace the one found earlier.
        if (std::abs(CoverageOf(a, m).Share() - Promised) < std::abs(CoverageOf(a, best).Share() - Promised))
            best = m;
    }
    s << QStringLiteral("%1 (математическое ожидание %2): ближе всех к 95\u00A0% подошёл интервал %3 — %4.")
             .arg(AverageName(average), DecimalMinutesText(ExactOf(f, average)), MethodName(best), ShareWithRange(CoverageOf(a, best)));
    s << QStringLiteral("Интервал по t промахнулся ниже математического ожидания в %1 серий с интервалом, выше — в %2.")
             .arg(PartText(t.below, t), PartText(t.above, t));

    const TCoverage &bca = CoverageOf(a, TIntervalMethod::Bca);
    const double bcaWidth = a[TIntervalMethod::Bca].medianWidthRatio;
    // Three outcomes: distinctly less often than t, distinctly more often, or not told apart. The
    // second branch needs no test of direction, because the first has already taken the lower
    // shares. In the last one the shares are still printed, but with the statement that the check
    // cannot separate them.
    if (Apart(bca, t) && bca.Share() < t.Share())
        s << QStringLiteral("BCa накрыл реже интервала по t: %1 против %2%3 Бутстреп сам по себе не лечит малое число прогонов.")
                 .arg(PercentText(bca.Share()), PercentText(t.Share()),
                      bcaWidth < 1 ? QStringLiteral(", и он уже: медиана его ширины — %1.").arg(WidthText(bcaWidth))
                                   : QStringLiteral("; медиана его ширины — %1.").arg(WidthText(bcaWidth)));
    else if (Apart(bca, t))
        s << QStringLiteral("BCa накрыл чаще интервала по t: %1 против %2; медиана его ширины — %3.")
                 .arg(PercentText(bca.Share()), PercentText(t.Share()), WidthText(bcaWidth));
    else
        s << QStringLiteral("BCa и интервал по t накрыли в %1 и %2 серий: доверительные интервалы этих долей пересекаются, и разницу "
                            "проверка не различает; медиана ширины BCa — %3.")
                 .arg(PercentText(bca.Share()), PercentText(t.Share()), WidthText(bcaWidth));

    const TCoverage &johnson = CoverageOf(a, TIntervalMethod::Johnson);
    // Both wordings have the same two placeholders in the same order, so the one arg call after
    // the choice serves either.
    s << (Apart(johnson, t) ? QStringLiteral("Сдвиг центра по Джонсону изменил долю: %1 против %2 у интервала по t.")
                            : QStringLiteral("Сдвиг центра по Джонсону почти ничего не дал: %1 против %2 у интервала по t."))
             .arg(PercentText(johnson.Share()), PercentText(t.Share()));

    const TCoverage &bt = CoverageOf(a, TIntervalMethod::BootstrapT);
    const double btWidth = a[TIntervalMethod::BootstrapT].medianWidthRatio;
    // The width is remarked on as a price only where the method holds 95 %. An infinite median is
    // greater than 1 and so falls under the wider intervals, where WidthText puts it in words.
    if (!Keeps(bt))
        s << QStringLiteral("Бутстреп-t тоже не держит 95\u00A0%: %1, весь доверительный интервал доли ниже; медиана его ширины — %2.")
                 .arg(PercentText(bt.Share()), WidthText(btWidth));
    else if (btWidth > 1)
        s << QStringLiteral("Бутстреп-t держит 95\u00A0%: %1, но ценой более широкого интервала — медиана его ширины %2.")
                 .arg(ShareWithRange(bt), WidthText(btWidth));
    else
        s << QStringLiteral("Бутстреп-t держит 95\u00A0%: %1; медиана его ширины — %2.").arg(ShareWithRange(bt), WidthText(btWidth));
    // An interval with an infinite end covers for nothing: the share without them, judged by
    // its own interval as every share is.
    const TMethodCoverage &btm = a[TIntervalMethod::BootstrapT];
    // A coverage of the bounded intervals alone, made so that Share and Keeps can be applied to
    // them. With 200 checked series, 190 covered, and 40 unbounded ones that all covered, it holds
    // 150 of 160: the share drops from 95 % to 93.75 %.
    TCoverage finite;
    finite.series = bt.Checked() - btm.unbounded;
    finite.covered = bt.covered - btm.unboundedCovered;
    const std::int64_t bounded = finite.series;
    const double boundedShare = finite.Share();
    if (btm.unbounded > 0) {
        QString text = QStringLiteral("В %1 интервал бутстрепа-t уходит в бесконечность — там больше 2,5 % повторных выборок "
                                      "состоят из одинаковых прогонов, — и накрывает даром.")
                           .arg(CountedText(btm.unbounded, Series, TGoverned::Prepositional));
        // If every interval has an infinite end there are no others to speak of, and the sentence
        // about the rest is left out.
        if (bounded > 0)
            text += QStringLiteral(" Из остальных %1 с конечным интервалом он накрыл %2.")
                        .arg(CountedText(bounded, Series, TGoverned::Genitive), PercentText(boundedShare));
        s << text;
    }
    // Leaves out the last element, which has to be BootstrapT: it is judged apart from the other
    // three because of its infinite ends. Reordering IntervalMethods or adding a method after it
    // would change what this tests and make the wording about three methods wrong.
    const bool othersShort = std::none_of(IntervalMethods.begin(), IntervalMethods.end() - 1,
                                          [&](TIntervalMethod m) { return Keeps(CoverageOf(a, m)); });
    // The first verdict is for bootstrap-t falling short as well. The second is for the case where
    // it reaches 95 % on the whole but its bounded intervals do not, or there are none; if they do
    // reach it, no verdict is added.
    if (othersShort && !Keeps(bt))
        s << QStringLiteral("Ни один из четырёх интервалов здесь не держит 95 %: у каждого весь доверительный интервал доли ниже.");
    else if (othersShort && btm.unbounded > 0 && (bounded == 0 || !Keeps(finite)))
        s << QStringLiteral("Честно 95 % здесь не держит ни один: у трёх весь доверительный интервал доли ниже, а бутстреп-t "
                            "добирает свою долю бесконечными интервалами.");
    // Student's count serves for all methods, since equal runs leave none of them an interval.
    if (t.agreed > 0)
        s << QStringLiteral("Ещё в %1 все прогоны дали одно и то же значение: интервала там нет ни у одного метода, и в доли %2.")
                 .arg(CountedText(t.agreed, Series, TGoverned::Prepositional),
                      t.agreed == 1 ? QStringLiteral("она не входит") : QStringLiteral("эти серии не входят"));
    return s.join(u' ');
}

// Counts in a row: "200", "2 и 3", "3, 10 и 200".
QString AndText(const QStringList &counts)
{
    // The list must not be empty, as front() and back() need an element. For 3, 10 and 200, mid(0,
    // 2) joins the first two with a comma and the last is added after «и».
    return counts.size() == 1 ? counts.front() : counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" и ") + counts.back();
}

QString ShortShare(const TCoverage &c)
{
    // The dash keeps a series count without intervals from reading as a share of zero.
    return c.Checked() > 0 ? QStringLiteral("%1 (%2)").arg(PercentText(c.Share()), ShareRangeText(c)) : QStringLiteral("—");
}

} // namespace

// The strings are matched to the fields of TJobTexts by position, so their order matters.
// TCompareJob hands this object to its base class; the %1 in two of them is the place for the
// seed.
const TJobTexts CompareJobTexts{
    QStringLiteral("; сравнение не проведено."),
    QStringLiteral("Сравнение отменено"),
    QStringLiteral("зерно этого сравнения: %1"),
    QStringLiteral("идёт сравнение с зерном %1"),
    QStringLiteral("Таблица выше и этот текст"),
};

// The counterpart for the curves, with the same order of strings as above.
const TJobTexts CurveJobTexts{
    QStringLiteral("; кривые не построены."),
    QStringLiteral("Кривые отменены"),
    QStringLiteral("зерно этих кривых: %1"),
    QStringLiteral("идут кривые с зерном %1"),
    QStringLiteral("Таблица, этот текст и график"),
};

// Returns a reference into `f`, so the result must not outlive the figures it was taken from.
const TAverageComparison &ComparisonOf(const TIntervalComparisonFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.queue : f.idle;
}

// Most of these names are worded to follow «интервал», as in «интервал по t» or «интервал
// Джонсона»; CurveReading has its own names for the start of a sentence.
QString MethodName(TIntervalMethod method)
{
    switch (method) {
    case TIntervalMethod::Student:
        return QStringLiteral("по t");
    case TIntervalMethod::Johnson:
        return QStringLiteral("Джонсона");
    case TIntervalMethod::Bca:
        return QStringLiteral("BCa");
    case TIntervalMethod::BootstrapT:
        return QStringLiteral("бутстреп-t");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new method is not handled above.
    return {};
}

QString ComparisonRowName(TAverage average, TIntervalMethod method)
{
    return QStringLiteral("%1, %2").arg(AverageName(average), MethodName(method));
}

// Seven columns, in the order in which ComparisonCells returns its values and ComparisonTips its
// explanations; a change to one list has to be made in all three.
const QStringList ComparisonColumns = {
    QStringLiteral("Накрыл"),
    QStringLiteral("Доля"),
    QStringLiteral("95-процентный доверительный\nинтервал доли (Уилсона)"),
    QStringLiteral("Весь интервал\nниже"),
    QStringLiteral("Весь интервал\nвыше"),
    QStringLiteral("Все прогоны\nравны"),
    QStringLiteral("Ширина к ширине\nпо t (медиана)"),
};

const QStringList ComparisonTips = {
    QStringLiteral("В скольких сериях интервал накрыл математическое ожидание, из серий, где интервал построен."),
    QStringLiteral("Доля таких серий среди серий с интервалом: для честного 95-процентного интервала около 95 %."),
    QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов: сравнение тоже случайно."),
    QStringLiteral("В скольких сериях весь интервал лёг ниже математического ожидания."),
    QStringLiteral("В скольких сериях весь интервал лёг выше математического ожидания."),
    QStringLiteral("В скольких сериях все прогоны дали одно и то же значение: интервала там нет ни у одного метода, и в доли эти "
                   "серии не входят."),
    QStringLiteral("Медиана по сериям отношения ширины интервала к ширине интервала по t той же серии: меньше 1 — уже, больше 1 — шире."),
};

QStringList ComparisonCells(const TMethodCoverage &m)
{
    const TCoverage &c = m.coverage;
    const bool any = c.Checked() > 0;
    const QString dash = QStringLiteral("—");
    // Everything that rests on a share or a width becomes a dash where no series has an interval.
    // The counts of misses and of series with equal runs are plain counts and are printed in any
    // case, so the row still tells why the rest is missing.
    return {any ? QStringLiteral("%1 из %2").arg(NumberText(c.covered), NumberText(c.Checked())) : dash,
            any ? PercentText(c.Share()) : dash, any ? ShareRangeText(c) : dash, NumberText(c.below), NumberText(c.above),
            NumberText(c.agreed), any ? DecimalText(m.medianWidthRatio, 2) : dash};
}

// Two draws with replacement from two runs have four equally likely outcomes, and two of them
// repeat one run. Half of the resamples thus have no spread, far more than the 2.5 % in a tail,
// which is what sends both ends of bootstrap-t to infinity.
const QString TwoRunsNote = QStringLiteral(
    "При 2 прогонах у бутстрепа всего три разные повторные выборки: оба раза первый прогон, оба раза второй или по разу каждый. "
    "Интервал BCa тогда лежит между двумя прогонами и накрывает, только когда математическое ожидание между ними, а у бутстрепа-t "
    "оба конца бесконечны, и он накрывает всегда.");

QString ComparisonReading(const TIntervalComparisonFigures &f)
{
    // A comparison with no series stands for bounds without an exact expectation. The queue's
    // count is tested for both averages, so AverageReading is not called with empty figures from
    // here.
    if (f.queue[TIntervalMethod::Student].coverage.series == 0)
        return QStringLiteral("Математическое ожидание при таких границах не вычисляется: сравнивать интервалы не с чем.");
    QStringList s;
    // The seed goes through QString::number, which writes bare digits without grouping, so it can
    // be typed back as it stands.
    s << QStringLiteral("%1, каждая на своём зерне из зерна сравнения %2, и в каждой четыре 95-процентных интервала для математического "
                        "ожидания; у бутстрепа — по %3.")
             .arg(CheckRunsText(f.queue[TIntervalMethod::Student].coverage.series, f.runsPerSeries), QString::number(f.seed),
                  CountedText(f.resamples, Resamples, TGoverned::Distributive));
    if (f.runsPerSeries == 2)
        s << TwoRunsNote;
    s << AverageReading(f, TAverage::Queue) << AverageReading(f, TAverage::Idle);
    s << QStringLiteral("Доля в сравнении сама случайна: методы здесь названы разными по доле, только где доверительные интервалы их долей "
                        "не пересекаются.");
    return s.join(u' ');
}

// Explains t's misses through skewness: for each average the predicted shares of misses stand
// beside the observed ones. An average without a usable skewness gets a sentence with the reason
// instead.
QString SkewnessReading(const TIntervalComparisonFigures &f)
{
    QStringList s;
    bool any = false;
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TAverageComparison &a = ComparisonOf(f, average);
        const TCoverage &t = a[TIntervalMethod::Student].coverage;
        // Written as a negated comparison so that a NaN error is turned away along with zero;
        // `error <= 0` would let NaN through.
        if (!(a.skewness.error > 0) || t.Checked() == 0) {
            // With no series at all nothing is said, so for an empty comparison the whole reading
            // is empty. Otherwise the reason depends on the error: a positive one means that the
            // runs did differ but no series has an interval.
            if (t.series > 0)
                s << QStringLiteral("%1: скошенность не определяется — %2.")
                         .arg(AverageName(average), a.skewness.error > 0 ? QStringLiteral("интервалов нет ни в одной серии")
                                                                          : QStringLiteral("все прогоны сравнения дали одно и то же значение"));
            continue;
        }
        any = true;
        // All nine texts go into one arg call, which replaces the markers in a single pass. In a
        // chain of calls, a percent sign inside an inserted text could be taken for a marker.
        QString text = QStringLiteral("%1: скошенность среднего одного прогона по всем прогонам сравнения (их %2) — %3 ± %4 (стандартная ошибка). "
                                      "По ней первое приближение (Эджворта) предсказывает промахи интервала по t при %5: ниже "
                                      "математического ожидания — %6, выше — %7; в сравнении вышло ниже — %8, выше — %9.")
                           .arg(AverageName(average), NumberText(a.skewness.runs),
                                DecimalText(a.skewness.skewness, 2), DecimalText(a.skewness.error, 2),
                                RunsText(f.runsPerSeries, TGoverned::Prepositional), PredictionText(a.predicted.below),
                                PredictionText(a.predicted.above), PartText(t.below, t), PartText(t.above, t));
        // Tests the digits as printed, so the remark appears only beside a prediction that the
        // reader sees as negative.
        if (ShownBelowZero(a.predicted.above))
            text += QStringLiteral(" Предсказание выше математического ожидания меньше нуля: при стольких прогонах приближение уже не годится.");
        s << text;
    }
    // The general explanation follows once, after both averages, and only if at least one of them
    // had a prediction to explain.
    if (any)
        s << QStringLiteral("Интервал по t точен для нормальной величины; у скошенной вправо величины в небольшой серии малое среднее "
                            "приходит вместе с малым разбросом, и интервал чаще ложится целиком ниже. Предсказание — лишь приближение: "
                            "чем больше прогонов в серии, тем оно вернее.");
    return s.join(u' ');
}

// Also the first line of the copied table, so the numbers carry the bounds, the counts and the
// seed that produced them.
QString ComparisonCaption(const TIntervalComparisonFigures &f)
{
    return QStringLiteral("Четыре интервала: %1, B = %2, %3; зерно сравнения %4.")
        .arg(CheckRunsText(f.queue[TIntervalMethod::Student].coverage.series, f.runsPerSeries), QString::number(f.resamples),
             BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

QString ComparisonTable(const TIntervalComparisonFigures &f)
{
    QStringList lines;
    lines << ComparisonCaption(f);
    // Nineteen headings: two for the average and the method, eleven for the cells from
    // CoverageTableCells and six for those appended in the loop. Each row has to keep that order,
    // since tabs are all that ties a cell to its heading.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Метод"), QStringLiteral("Серий"),
                         QStringLiteral("Все прогоны равны, интервала нет"), QStringLiteral("Серий с интервалом"),
                         QStringLiteral("Прогонов в серии"), QStringLiteral("Математическое ожидание, мин"), QStringLiteral("Накрыл"),
                         QStringLiteral("Доля"), QStringLiteral("Доверительный интервал доли (Уилсона): от"),
                         QStringLiteral("Доверительный интервал доли (Уилсона): до"), QStringLiteral("Ниже"), QStringLiteral("Выше"),
                         QStringLiteral("Ширина к ширине по t, медиана"), QStringLiteral("Интервалов с бесконечным концом"),
                         QStringLiteral("Скошенность"), QStringLiteral("Её стандартная ошибка"),
                         QStringLiteral("Предсказанные промахи по t ниже"), QStringLiteral("Предсказанные промахи по t выше")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TAverageComparison &a = ComparisonOf(f, average);
        for (TIntervalMethod method : IntervalMethods) {
            const TMethodCoverage &m = a[method];
            const bool any = m.coverage.Checked() > 0;
            // Values that do not exist become empty cells, not zeros, which would be taken for
            // measurements. An infinite median is left empty too, and the count of unbounded
            // intervals stands next to it. Skewness and predictions belong to the average, so they
            // repeat in the row of each method.
            lines << (QStringList{AverageName(average), MethodName(method)}
                      + CoverageTableCells(m.coverage, f.runsPerSeries, ExactOf(f, average))
                      + QStringList{any && std::isfinite(m.medianWidthRatio) ? TableNumber(m.medianWidthRatio) : QString(),
                                 QString::number(m.unbounded), a.skewness.error > 0 ? TableNumber(a.skewness.skewness) : QString(),
                                 a.skewness.error > 0 ? TableNumber(a.skewness.error) : QString(),
                                 a.skewness.error > 0 ? TableNumber(a.predicted.below) : QString(),
                                 a.skewness.error > 0 ? TableNumber(a.predicted.above) : QString()})
                         .join(u'\t');
        }
    }
    return lines.join(u'\n') + u'\n';
}

// One column for each method in the order of IntervalMethods, then the series with equal runs,
// just as CurveCells fills them.
const QStringList CurveColumns = {
    QStringLiteral("По t"), QStringLiteral("Джонсона"), QStringLiteral("BCa"), QStringLiteral("Бутстреп-t"),
    QStringLiteral("Все прогоны\nравны"),
};

QStringList CurveCells(const TIntervalComparisonFigures &point, TAverage average)
{
    const TAverageComparison &a = ComparisonOf(point, average);
    QStringList cells;
    for (TIntervalMethod method : IntervalMethods)
        cells << ShortShare(a[method].coverage);
    // One cell is enough for all methods, because series with equal runs have no interval under
    // any of them.
    cells << NumberText(a[TIntervalMethod::Student].coverage.agreed);
    return cells;
}

// Says for each method from how many runs on it holds 95 %. The points must come in ascending
// order of runs, as the first is taken for the fewest and the last for the most.
QString CurveReading(const std::vector<TIntervalComparisonFigures> &points, TAverage average)
{
    if (points.empty() || ComparisonOf(points.front(), average)[TIntervalMethod::Student].coverage.series == 0)
        return QStringLiteral("Математическое ожидание при таких границах не вычисляется: кривых нет.");
    const TIntervalComparisonFigures &first = points.front();
    QStringList s;
    // The number of series, the seed and the resamples are read from the first point and stated
    // for all, so the points have to share them.
    s << QStringLiteral("%1: для каждого числа прогонов — %2 с одним и тем же зерном %3, B = %4; кривые различаются только числом "
                        "прогонов и методом. Точка — доля накрывших, черта — её 95-процентный доверительный интервал.")
             .arg(AverageName(average), CountedText(ComparisonOf(first, average)[TIntervalMethod::Student].coverage.series, Series.nominative,
                                                    Series.genitiveSingular, Series.genitivePlural),
                  QString::number(first.seed), QString::number(first.resamples));
    for (TIntervalMethod method : IntervalMethods) {
        // The fewest runs from which on every point's share interval reaches 95 %.
        std::optional<std::int64_t> from;
        // Walks from the most runs down and stops at the first point that fails or has no
        // intervals, so `from` ends as the start of the unbroken run of good points. With points
        // at 2, 3, 5 and 10 and a failure at 3, it becomes 10, then 5, and stays 5, although 2 may
        // hold. It stays empty if the last point already fails.
        for (auto p = points.rbegin(); p != points.rend(); ++p) {
            const TCoverage &c = ComparisonOf(*p, average)[method].coverage;
            if (c.Checked() == 0 || !Keeps(c))
                break;
            from = p->runsPerSeries;
        }
        // The name opens a sentence here, where MethodName's «по t» could not stand alone.
        const QString name = method == TIntervalMethod::Student ? QStringLiteral("Интервал по t")
                             : method == TIntervalMethod::Johnson ? QStringLiteral("Интервал Джонсона")
                             : method == TIntervalMethod::Bca     ? QStringLiteral("BCa")
                                                                  : QStringLiteral("Бутстреп-t");
        // Where it falls short at the most runs but holds at some fewer, the points it misses.
        QStringList missed;
        for (const TIntervalComparisonFigures &p : points) {
            const TCoverage &c = ComparisonOf(p, average)[method].coverage;
            if (c.Checked() == 0 || !Keeps(c))
                missed << QString::number(p.runsPerSeries);
        }
        // An empty `from` means that the point with the most runs failed, so `missed` has at least
        // one entry and AndText and back() are given what they need. With points at 2, 10 and 200
        // and a miss only at 200, the text names 200 and says that the others hold. The noun
        // agrees with the last number listed.
        if (!from && missed.size() < static_cast<qsizetype>(points.size()))
            s << QStringLiteral("%1 не держит 95\u00A0% при %2 %3, при остальных держит.")
                     .arg(name, AndText(missed), PluralForm(missed.back().toLongLong(), QStringLiteral("прогоне"), QStringLiteral("прогонах"),
                                                            QStringLiteral("прогонах")));
        else if (!from)
            s << QStringLiteral("%1 не держит 95\u00A0% даже при %2.").arg(name, RunsText(points.back().runsPerSeries, TGoverned::Prepositional));
        else if (*from == points.front().runsPerSeries)
            s << QStringLiteral("%1 держит 95\u00A0% при любом числе прогонов из показанных.").arg(name);
        else
            s << QStringLiteral("%1 держит 95\u00A0% начиная с %2.").arg(name, RunsText(*from, TGoverned::Genitive));
    }
    // Where most of the bootstrap-t's intervals have an infinite end, its share is no merit.
    QStringList endless;
    for (const TIntervalComparisonFigures &p : points) {
        const TMethodCoverage &m = ComparisonOf(p, average)[TIntervalMethod::BootstrapT];
        // More than half, in whole numbers and without division: of 200 checked intervals 101
        // unbounded ones qualify, since 202 > 200, and 100 do not. Points without intervals are
        // passed over.
        if (m.coverage.Checked() > 0 && 2 * m.unbounded > m.coverage.Checked())
            endless << QString::number(p.runsPerSeries);
    }
    if (!endless.isEmpty()) {
        s << QStringLiteral("При %1 %2 большинство интервалов бутстрепа-t уходят в бесконечность и накрывают даром.")
                 .arg(AndText(endless), PluralForm(endless.back().toLongLong(), QStringLiteral("прогоне"), QStringLiteral("прогонах"),
                                       QStringLiteral("прогонах")));
    }
    // The first point has the fewest runs, so looking at it alone shows whether two runs are among
    // the points.
    if (first.runsPerSeries == 2)
        s << TwoRunsNote;
    s << QStringLiteral("«Держит» здесь значит, что доверительный интервал доли доходит до 95\u00A0%.");
    return s.join(u' ');
}

QString CurveCaption(const std::vector<TIntervalComparisonFigures> &points, TAverage average)
{
    // Guards front(), which needs at least one point. CurveTable then starts with an empty line
    // and has its headings but no rows.
    if (points.empty())
        return {};
    const TIntervalComparisonFigures &first = points.front();
    return QStringLiteral("По числу прогонов: %1, %2 на каждое число прогонов, B = %3, %4; зерно %5.")
        .arg(AverageName(average).toLower(),
             CountedText(ComparisonOf(first, average)[TIntervalMethod::Student].coverage.series, Series.nominative,
                         Series.genitiveSingular, Series.genitivePlural),
             QString::number(first.resamples), BoundsText(first.maxService, first.maxInterval), QString::number(first.seed));
}

// A tab-separated table with a row for each number of runs. Two leading columns are followed by
// three for each method, its share and the two ends of the share's interval, fourteen in all with
// four methods.
QString CurveTable(const std::vector<TIntervalComparisonFigures> &points, TAverage average)
{
    QStringList lines;
    lines << CurveCaption(points, average);
    QStringList head{QStringLiteral("Прогонов в серии"), QStringLiteral("Все прогоны равны, интервала нет")};
    // The same loop order as in the rows below, which keeps each triple under its method.
    for (TIntervalMethod method : IntervalMethods)
        head << QStringLiteral("%1: доля").arg(MethodName(method)) << QStringLiteral("%1: от").arg(MethodName(method))
             << QStringLiteral("%1: до").arg(MethodName(method));
    lines << head.join(u'\t');
    for (const TIntervalComparisonFigures &p : points) {
        const TAverageComparison &a = ComparisonOf(p, average);
        QStringList row{QString::number(p.runsPerSeries), QString::number(a[TIntervalMethod::Student].coverage.agreed)};
        for (TIntervalMethod method : IntervalMethods) {
            const TCoverage &c = a[method].coverage;
            const bool any = c.Checked() > 0;
            // Each triple is written even when empty; leaving it out would shift the methods after
            // it to the left.
            row << (any ? TableNumber(c.Share()) : QString()) << (any ? TableNumber(c.ShareLow()) : QString())
                << (any ? TableNumber(c.ShareHigh()) : QString());
        }
        lines << row.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

QString CurveChartName(TAverage average)
{
    return QStringLiteral("Доля накрывших по числу прогонов: %1").arg(AverageName(average).toLower());
}

QString CurvePointText(const TIntervalComparisonFigures &point, TAverage average, TIntervalMethod method)
{
    const TCoverage &c = ComparisonOf(point, average)[method].coverage;
    // Without intervals there is no share to quote, so the point's text says so and keeps the
    // method and the number of runs.
    if (c.Checked() == 0)
        return QStringLiteral("%1, %2: интервалов нет").arg(MethodName(method), RunsText(point.runsPerSeries));
    return QStringLiteral("%1, %2: %3").arg(MethodName(method), RunsText(point.runsPerSeries), ShareWithRange(c));
}

const QString CurveAxisTitle = QStringLiteral("прогонов в серии");
const QString ShareAxisTitle = QStringLiteral("доля накрывших, %");
// Repeats the value of Promised in words, so the two have to change together.
const QString LegendPromised = QStringLiteral("обещанные 95\u00A0%");
