// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalCheckTexts.h"

#include "Explanation.h"
#include "IntervalCheck.h"
#include "NumberText.h"
#include "SeriesTexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The forms that go with a number: 1 серия, 2 серии, 5 серий; the last, «сериях», follows «в». The
// order is that of TNounForms' fields.
const TNounForms Series{QStringLiteral("серия"), QStringLiteral("серии"), QStringLiteral("серий"),
                        QStringLiteral("серии"), QStringLiteral("серии"), QStringLiteral("сериях")};

// The promised share.
constexpr double Promised = 0.95;

// Returns a reference into `f`, which must outlive it. ExactOf makes the same choice for the
// expectation; pass both the same average, or a share is set against the wrong value.
const TCoverage &CoverageOf(const TIntervalCheckFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.queue : f.idle;
}

double ExactOf(const TIntervalCheckFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.exact.avgQueue : f.exact.avgIdle;
}

// In the case that follows «интервал», with no capital, for use inside a sentence.
QString Genitive(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя продавца");
}

// Both ends belong to the interval. It means nothing for a series whose runs all agree, so callers
// look at `agrees` first.
bool CoversExact(const TCheckedInterval &c, double exact)
{
    return exact >= c.low && exact <= c.high;
}

// Below this low end of the share's interval a check that takes in 95 % cannot tell it from a
// share five points lower: too few series to judge.
constexpr double TooWideBelow = 0.90;

// The decimals of the share's interval: one, or as many as tell an end from 95 % where it
// lies on the other side of it («от 94,71 до 94,99 %», never «до 95,0 %»).
int ShareDecimals(const TCoverage &c)
{
    // Both ends get the same number of decimals. A high end of 0.9499 reads 95,0 with one decimal,
    // the same as the promised share, so a second is added and it reads 94,99.
    int decimals = 1;
    const auto reads95 = [&](double end) { return DecimalText(100 * end, decimals) == DecimalText(100 * Promised, decimals); };
    // Stops at three decimals: an end closer to 95 % than that still reads as 95,000. Only an end
    // on the far side of 95 % asks for more; an interval that takes 95 % in keeps one.
    while (decimals < 3 && ((c.ShareHigh() < Promised && reads95(c.ShareHigh())) || (c.ShareLow() > Promised && reads95(c.ShareLow()))))
        ++decimals;
    return decimals;
}

// How the share stands against 95 %: how far below it, and whether the check can tell.
QString ShareVerdict(const TCoverage &c)
{
    // There is no default: Consistent leaves the switch for the sentence after it, and so would a
    // standing added later without a case of its own.
    switch (ShareStanding(c)) {
    case TShareStanding::TooFewBelow:
        return QStringLiteral("Серий с интервалом слишком мало, чтобы судить: и интервал, который держит свои 95\u00A0%, накрывает "
                              "математическое ожидание не больше чем в %1 из %2 с вероятностью %3.")
            .arg(NumberText(c.covered), CountedText(c.Checked(), Series, TGoverned::Genitive),
                 PercentText(ChanceOfSoFew(c.Checked(), c.covered)));
    case TShareStanding::Short: {
        // In percentage points: a share of 0.92 gives 3.0 with one decimal, a share of 0.945 gives
        // 0.50 with two, as one decimal would say too little about so small a gap. The wording
        // changes at the same limit of 1.
        const double gap = 100 * (Promised - c.Share());
        const QString points = DecimalText(gap, gap < 1 ? 2 : 1);
        return gap < 1 ? QStringLiteral("Это немного, на %1 процентного пункта, меньше обещанных 95 %, но весь доверительный интервал "
                                        "доли ниже 95 %: недобор не случаен.")
                             .arg(points)
                       : QStringLiteral("Это на %1 процентного пункта меньше обещанных 95 %, и весь доверительный интервал доли ниже "
                                        "95 %: недобор не случаен.")
                             .arg(points);
    }
    case TShareStanding::Above:
        return QStringLiteral("Это больше 95 %: интервал здесь с запасом.");
    case TShareStanding::TooFewToTell:
        return QStringLiteral("Серий с интервалом слишком мало, чтобы судить: доверительный интервал доли включает и 95 %, и доли "
                              "ниже 90 %.");
    case TShareStanding::Consistent:
        break;
    }
    return QStringLiteral("Это согласуется с обещанными 95 %: доверительный интервал доли их включает.");
}

} // namespace

// The chance of at most `covered` covering intervals among `checked` where each covers with
// the promised 95 %: the binomial tail, summed in logarithms.
double ChanceOfSoFew(std::int64_t checked, std::int64_t covered)
{
    // Logarithms keep the binomial coefficients in range: the factorial of 1000 alone would
    // overflow a double.
    const double n = static_cast<double>(checked), logP = std::log(Promised), logQ = std::log1p(-Promised);
    double chance = 0;
    for (std::int64_t k = 0; k <= covered; ++k) {
        const double i = static_cast<double>(k);
        // The term for exactly k covering. With 2 checked and none covering the sum is 0.05
        // squared, 0.0025; with at most one covering, 2 · 0.95 · 0.05 is added, which makes
        // 0.0975.
        chance += std::exp(std::lgamma(n + 1) - std::lgamma(i + 1) - std::lgamma(n - i + 1) + i * logP + (n - i) * logQ);
    }
    return chance;
}

// A shortfall counts where the share's interval lies below 95 % and so few covering intervals
// would come from a sound 95 % interval in less than one check in forty; with few checked
// Wilson's interval alone would say so too soon.
TShareStanding ShareStanding(const TCoverage &c)
{
    // With 17 covering out of 20, Wilson's high end is about 0.948, below 95 %, but so few turn up
    // with a chance of about 0.075, so the standing is TooFewBelow and not Short.
    if (c.ShareHigh() < Promised)
        return ChanceOfSoFew(c.Checked(), c.covered) >= 0.025 ? TShareStanding::TooFewBelow : TShareStanding::Short;
    if (c.ShareLow() > Promised)
        return TShareStanding::Above;
    // Here the interval takes in 95 %, as the tests above have dealt with it lying wholly on
    // either side. A low end of 0.88 then means too few series to tell, one of 0.93 a share
    // consistent with the promise.
    return c.ShareLow() < TooWideBelow ? TShareStanding::TooFewToTell : TShareStanding::Consistent;
}

// Used both by the chart before its first check and by IntervalChartDescription for an empty list.
const QString NoCheckYet = QStringLiteral("Проверки ещё не было.");

// Filled by position, so the order must follow TJobTexts' fields. The third and fourth texts have
// a place for the seed and must keep their %1.
const TJobTexts CheckJobTexts{
    QStringLiteral("; проверка не проведена."),
    QStringLiteral("Проверка отменена"),
    QStringLiteral("зерно этой проверки: %1"),
    QStringLiteral("идёт проверка с зерном %1"),
    QStringLiteral("Таблица выше, этот текст и графики ниже"),
};

const QString NoExactNoCheck = QStringLiteral("При таких наибольшей длительности обслуживания s и наибольшем промежутке "
                                              "между приходами g математическое ожидание не вычисляется: проверять интервал не с чем.");

// Shared by the reading and the caption of the copied table, so both word the size of a check
// alike.
QString CheckRunsText(std::int64_t series, std::int64_t runsPerSeries)
{
    return QStringLiteral("%1 по %2").arg(CountedText(series, Series.nominative, Series.genitiveSingular, Series.genitivePlural),
                                          RunsText(runsPerSeries, TGoverned::Distributive));
}

// The seven columns, the tips below and the cells from CheckCells match by position only: move or
// add one and the other two must follow. The line breaks keep the columns narrow.
const QStringList CheckColumns = {
    QStringLiteral("Накрыл"),
    QStringLiteral("Доля"),
    QStringLiteral("95-процентный доверительный\nинтервал доли (Уилсона)"),
    QStringLiteral("Весь интервал\nниже"),
    QStringLiteral("Весь интервал\nвыше"),
    QStringLiteral("Все прогоны\nравны"),
    QStringLiteral("Математическое\nожидание"),
};

const QStringList CheckTips = {
    QStringLiteral("В скольких сериях 95-процентный доверительный интервал для математического ожидания накрыл его, из серий, где "
                   "интервал построен."),
    QStringLiteral("Доля таких серий среди серий с интервалом: для честного 95-процентного интервала около 95 %."),
    QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов. Проверка тоже "
                   "случайна: с другим зерном доля вышла бы другой, а такой интервал в 95 проверках из 100 накрывает ту долю, к "
                   "которой она подходила бы при всё большем числе серий."),
    QStringLiteral("В скольких сериях весь интервал лёг ниже математического ожидания."),
    QStringLiteral("В скольких сериях весь интервал лёг выше математического ожидания."),
    QStringLiteral("В скольких сериях все прогоны дали одно и то же значение: интервал там не строится, и в долю эти серии "
                   "не входят — ни накрывшими, ни промахнувшимися."),
    QStringLiteral("Математическое ожидание среднего одного прогона, вычисленное моделью точно."),
};

QStringList CheckCells(const TCoverage &c, double exact)
{
    // The share is over the series with an interval; without any, there is none.
    const bool any = c.Checked() > 0;
    // A dash marks a share that does not exist, where 0 % would read as every interval missing.
    // The counts and the expectation are shown in either case.
    return {any ? QStringLiteral("%1 из %2").arg(NumberText(c.covered), NumberText(c.Checked())) : QStringLiteral("—"),
            any ? PercentText(c.Share()) : QStringLiteral("—"), any ? ShareRangeText(c) : QStringLiteral("—"),
            NumberText(c.below), NumberText(c.above), NumberText(c.agreed), DecimalMinutesText(exact)};
}
const QString CheckAxisTitle = QStringLiteral("серия");
const QString LegendCovers = QStringLiteral("интервал накрывает математическое ожидание");
const QString LegendMisses = QStringLiteral("интервал промахивается");

QString PercentText(double share)
{
    // The no-break space keeps the number and its sign on one line; a share of 0.9432 reads 94,3
    // %.
    return DecimalText(100 * share, 1) + QStringLiteral("\u00A0%");
}

QString ShareRangeText(const TCoverage &c)
{
    // May be more than one decimal, so the range never seems to touch 95 % when it stops just
    // short of it, to three decimals at most.
    const int decimals = ShareDecimals(c);
    return QStringLiteral("от %1 до %2\u00A0%").arg(DecimalText(100 * c.ShareLow(), decimals), DecimalText(100 * c.ShareHigh(), decimals));
}

// Builds the text sentence by sentence: the size of the check, then for each average its share,
// misses and verdict, then what holds for both. The early returns cover checks with nothing to
// judge, where remarks on a share would make no sense.
QString CheckReading(const TIntervalCheckFigures &f)
{
    // No series at all stands for bounds whose expectation could not be worked out, so there was
    // nothing to check against.
    if (f.queue.series == 0)
        return QStringLiteral("Математическое ожидание при таких границах не вычисляется: проверять интервал не с чем.");
    QStringList sentences;
    sentences << QStringLiteral("%1, каждая на своём зерне из зерна проверки %2; в каждой — 95-процентный доверительный интервал для "
                                "математического ожидания, как на вкладке «Серия».")
                     .arg(CheckRunsText(f.queue.series, f.runsPerSeries), QString::number(f.seed));
    // Neither average has an interval in any series: one sentence speaks for both, instead of the
    // loop below saying it twice. A single series gets its own wording, as «в каждой из» needs
    // several.
    if (f.queue.Checked() == 0 && f.idle.Checked() == 0) {
        sentences << (f.queue.series == 1 ? QStringLiteral("В единственной серии все прогоны дали одно и то же время в очереди и один и тот же "
                                                           "простой: интервал не строится ни для одной величины, так что проверять нечего.")
                                          : QStringLiteral("В каждой из %1 все прогоны дали одно и то же время в очереди и один и тот же "
                                                           "простой: интервал не строится ни в одной серии, так что проверять нечего.")
                                                .arg(CountedText(f.queue.series, Series, TGoverned::Genitive)));
        return sentences.join(u' ');
    }
    bool shares = false, shortOf = false, leftOut = false;
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TCoverage &c = CoverageOf(f, average);
        // Only this average lacks intervals; the other still gets its share, so the loop goes on.
        if (c.Checked() == 0) {
            sentences << (c.series == 1 ? QStringLiteral("Интервал %1 не строится: в единственной серии все прогоны дали одно и то же "
                                                         "значение, так что проверять нечего.")
                                              .arg(Genitive(average))
                                        : QStringLiteral("Интервал %1 не строится ни в одной серии: в каждой из %2 все прогоны дали одно и то "
                                                         "же значение, так что проверять нечего.")
                                              .arg(Genitive(average), CountedText(c.series, Series, TGoverned::Genitive)));
            continue;
        }
        shares = true;
        QString text = QStringLiteral("Интервал %1 накрыл математическое ожидание, %2, в %3 из %4 — %5; 95-процентный доверительный интервал "
                                      "(Уилсона) для истинной доли накрывающих интервалов — %6.")
                           .arg(Genitive(average), DecimalMinutesText(ExactOf(f, average)),
                                CountedText(c.covered, Series, TGoverned::Prepositional), NumberText(c.Checked()),
                                PercentText(c.Share()), ShareRangeText(c));
        if (c.agreed > 0) {
            text += QStringLiteral(" Ещё в %1 все прогоны дали одно и то же значение: интервала там нет, и в долю %2.")
                        .arg(CountedText(c.agreed, Series, TGoverned::Prepositional),
                             c.agreed == 1 ? QStringLiteral("она не входит") : QStringLiteral("эти серии не входят"));
            // The chart draws only the kept intervals, so the remark on empty places depends on
            // these and not on `agreed`: a series whose runs agree may lie beyond those kept and
            // leave no gap in the picture.
            const std::vector<TCheckedInterval> &kept = average == TAverage::Queue ? f.queueIntervals : f.idleIntervals;
            leftOut = leftOut || std::any_of(kept.begin(), kept.end(), [](const TCheckedInterval &k) { return k.agrees; });
        }
        if (c.below + c.above > 0)
            text += QStringLiteral(" Промахи: весь интервал ниже математического ожидания — в %1, выше — в %2.")
                        .arg(CountedText(c.below, Series, TGoverned::Prepositional), NumberText(c.above));
        text += u' ' + ShareVerdict(c);
        // True if either average's whole share interval lies below 95 %, even where ShareVerdict
        // finds the series too few to judge. It picks the closing paragraph: why intervals fall
        // short, or else what 95 % means.
        shortOf = shortOf || c.ShareHigh() < Promised;
        sentences << text;
    }
    if (!shares)
        return sentences.join(u' ');
    sentences << QStringLiteral("Доля в проверке сама случайна: проверка с другим зерном дала бы другую. Её доверительный интервал строится так, "
                                "что в 95 проверках из 100 он накрывает истинную долю — ту, к которой подходила бы доля при всё большем "
                                "числе серий.");
    if (leftOut)
        sentences << QStringLiteral("На рисунке первых серий у серий без интервала места пусты.");
    if (shortOf)
        sentences << QStringLiteral("Интервал по t точен для величины с нормальным распределением. Среднее прогона скошено вправо: в небольшой серии "
                                    "его среднее и разброс чаще оказываются малы вместе, интервал выходит узким и ложится ниже математического "
                                    "ожидания. С ростом числа прогонов в серии доля приближается к 95\u00A0%: попробуйте 30 и 200.");
    else
        sentences << QStringLiteral("95\u00A0% — это доля серий, чей интервал накрывает математическое ожидание: у интервала, который их держит, "
                                    "промахивается в среднем одна серия из двадцати, и промахнулась ли ваша серия, по ней самой не узнать.");
    return sentences.join(u' ');
}

QString IntervalChartName(TAverage average)
{
    return QStringLiteral("Первые интервалы проверки: %1").arg(AverageName(average).toLower());
}

QString IntervalChartDescription(TAverage average, const std::vector<TCheckedInterval> &intervals, double exact)
{
    if (intervals.empty())
        return NoCheckYet;
    // Only `covered`, `below` and `agreed` are counted; the rest follows from them. With 100
    // shown, 4 agreed and 90 covering, 96 were checked and 6 missed.
    std::int64_t covered = 0, below = 0, agreed = 0;
    for (const TCheckedInterval &c : intervals) {
        if (c.agrees) {
            ++agreed;
            continue;
        }
        // Adds 1 or 0. A high end equal to the expectation covers it, so the strict comparison on
        // the next line counts no series in both.
        covered += CoversExact(c, exact);
        below += c.high < exact;
    }
    const auto shown = static_cast<std::int64_t>(intervals.size());
    const std::int64_t checked = shown - agreed;
    const QString head = shown == 1 ? QStringLiteral("Серия 1") : QStringLiteral("Серии 1–%1").arg(NumberText(shown));
    // Without this return the text would speak of coverage in 0 of 0.
    if (checked == 0)
        return QStringLiteral("%1: %2 все прогоны дали одно и то же значение, интервал %3 не строится и на рисунке его нет; "
                              "математическое ожидание %4.")
            .arg(head, shown == 1 ? QStringLiteral("в ней") : QStringLiteral("в каждой"), Genitive(average), DecimalMinutesText(exact));
    QString text = QStringLiteral("%1: интервал %2 накрывает математическое ожидание, %3, в %4 из %5; промахов: %6, из них ниже "
                                  "математического ожидания: %7.")
                       .arg(head, Genitive(average), DecimalMinutesText(exact), CountedText(covered, Series, TGoverned::Prepositional),
                            NumberText(checked), NumberText(checked - covered), NumberText(below));
    if (agreed > 0)
        text += QStringLiteral(" Ещё в %1 все прогоны дали одно и то же значение: интервала нет, и на рисунке на их местах пусто.")
                    .arg(CountedText(agreed, Series, TGoverned::Prepositional));
    return text;
}

// `index` counts from 0, the series named in the text from 1.
QString CheckedIntervalText(TAverage average, std::size_t index, const TCheckedInterval &c, double exact)
{
    const QString head = QStringLiteral("Серия %1 (зерно %2): %3 %4")
                             .arg(NumberText(static_cast<std::int64_t>(index) + 1), QString::number(c.seed),
                                  AverageName(average).toLower(), DecimalMinutesText(c.mean));
    if (c.agrees)
        return head + QStringLiteral("; все прогоны равны, интервал не строится, и в долю эта серия не входит");
    // Wraps the kept ends so that IntervalText words them as it does elsewhere. The count and the
    // deviation are not this series' own figures; only its mean and its interval are.
    TSampleStatistics s;
    s.count = 2;
    s.mean = c.mean;
    s.low = c.low;
    s.high = c.high;
    s.lowCut = c.lowCut;
    s.deviation = 1;  // only that the runs did not agree matters here
    // The order matters: once the interval is known not to cover the expectation, a high end below
    // it means a miss from below, and what is left can only lie above.
    const QString verdict = CoversExact(c, exact) ? QStringLiteral("накрывает математическое ожидание %1").arg(DecimalMinutesText(exact))
                            : c.high < exact      ? QStringLiteral("ниже математического ожидания %1").arg(DecimalMinutesText(exact))
                                                  : QStringLiteral("выше математического ожидания %1").arg(DecimalMinutesText(exact));
    return head + QStringLiteral(", интервал %1 — %2").arg(IntervalText(s), verdict);
}

// Cells for a copied table, so plain numbers: the share is a fraction and not a percentage, and a
// missing one is left empty rather than dashed as in CheckCells.
QStringList CoverageTableCells(const TCoverage &c, std::int64_t runsPerSeries, double exact)
{
    const bool any = c.Checked() > 0;
    return {QString::number(c.series), QString::number(c.agreed), QString::number(c.Checked()), QString::number(runsPerSeries),
            TableNumber(exact), QString::number(c.covered), any ? TableNumber(c.Share()) : QString(),
            any ? TableNumber(c.ShareLow()) : QString(), any ? TableNumber(c.ShareHigh()) : QString(), QString::number(c.below),
            QString::number(c.above)};
}

QString CheckCaption(const TIntervalCheckFigures &f)
{
    return QStringLiteral("Проверка интервала: %1, %2; зерно проверки %3.")
        .arg(CheckRunsText(f.queue.series, f.runsPerSeries), BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

// Text with tabs between cells, one line per row: the caption, a row for each average, then for
// each average an empty line, a heading and its kept series.
QString CheckTable(const TIntervalCheckFigures &f)
{
    QStringList lines;
    lines << CheckCaption(f);
    // The first heading is for the average's name, which CheckTable puts in front; the other
    // eleven must stay in the order of CoverageTableCells.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Серий"), QStringLiteral("Все прогоны равны, интервала нет"),
                         QStringLiteral("Серий с интервалом"), QStringLiteral("Прогонов в серии"),
                         QStringLiteral("Математическое ожидание, мин"), QStringLiteral("Накрыл"), QStringLiteral("Доля"),
                         QStringLiteral("Доверительный интервал доли (Уилсона): от"),
                         QStringLiteral("Доверительный интервал доли (Уилсона): до"), QStringLiteral("Ниже"), QStringLiteral("Выше")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        lines << (QStringList{AverageName(average)} + CoverageTableCells(CoverageOf(f, average), f.runsPerSeries, ExactOf(f, average)))
                     .join(u'\t');
    }
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        // The same choice as in CoverageOf and ExactOf; all three must go by the same average, or
        // a series would be judged against the other one's expectation.
        const std::vector<TCheckedInterval> &kept = average == TAverage::Queue ? f.queueIntervals : f.idleIntervals;
        lines << QString();
        lines << QStringLiteral("%1: серия\tзерно\tсреднее, мин\tот, мин\tдо, мин\tнакрывает").arg(AverageName(average));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const TCheckedInterval &c = kept[i];
            // The row number and the seed fill %1 and %2 first; the last call fills the other four
            // at once. A series whose runs agree keeps its row, with both ends empty and the
            // reason in place of yes or no.
            lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                         .arg(i + 1)
                         .arg(c.seed)
                         .arg(TableNumber(c.mean), c.agrees ? QString() : TableNumber(c.low), c.agrees ? QString() : TableNumber(c.high),
                              c.agrees                            ? QStringLiteral("все прогоны равны, интервала нет")
                              : CoversExact(c, ExactOf(f, average)) ? QStringLiteral("да")
                                                                    : QStringLiteral("нет"));
        }
    }
    return lines.join(u'\n') + u'\n';
}
