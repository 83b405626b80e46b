// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrecisionTexts.h"

#include "Explanation.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "NumberText.h"
#include "RunsNeeded.h"
#include "Series.h"

#include <cmath>
#include <limits>

namespace {

// Turns figures already computed into the Russian texts on precision: how many runs a wanted
// half-width needs, and how a check of Stein's procedure came out, as a reading, table cells, a
// caption and text for copying. The functions keep no state and work from what they are given.
// PrecisionOf turns typed text into the half-width that the other texts expect. The verdict on a
// check rests on ShareStanding, and the small helpers here keep numbers and noun forms alike
// across the texts.
const TNounForms Repetitions{QStringLiteral("повторение"), QStringLiteral("повторения"), QStringLiteral("повторений"),
                             QStringLiteral("повторению"), QStringLiteral("повторении"), QStringLiteral("повторениях")};

// Begins with a space because it is glued to the end of a sentence; CappedOutsideTheGuarantee has
// none and gets its space from whoever adds it.
const QString NormalOnly =
    QStringLiteral(" Но гарантия Стейна доказана только для нормальной величины: у скошенной она может и не выполниться.");
const QString CappedOutsideTheGuarantee = QStringLiteral(
    "В повторениях, остановленных на пределе, прогонов меньше, чем назначила процедура, и её гарантия к ним не относится.");

QString Genitive(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя продавца");
}

// Translates the computation's kind of average into the one the text functions take; whatever is
// not Queue becomes Idle.
TAverage AverageOf(const TSteinFigures &f)
{
    return f.average == TAverageKind::Queue ? TAverage::Queue : TAverage::Idle;
}

// Runs a precision needs, counted up to MostCountedRuns: "474 прогона", "не меньше
// 9 000 000 000 000 000 прогонов".
QString NeededRunsText(std::int64_t runs)
{
    // The largest 64-bit value marks a need too large to count, so it must not be printed as a
    // number; the text falls back to MostCountedRuns as a lower bound.
    return runs < std::numeric_limits<std::int64_t>::max() ? RunsText(runs)
                                                           : QStringLiteral("не меньше ") + RunsText(MostCountedRuns);
}

// The runs needed across σ's interval: "от 1027 до 1795", "от 5 412 309 888 709 546 до
// 9 000 000 000 000 000 и больше", "в любом случае не меньше 9 000 000 000 000 000".
QString NeededRunsRangeText(const TRunsRange &r)
{
    const std::int64_t uncounted = std::numeric_limits<std::int64_t>::max();
    // When even the low end is uncounted there is no range to show, only a lower bound. This must
    // be tested before the fewest runs are formatted below.
    if (r.fewest == uncounted)
        return QStringLiteral("в любом случае не меньше ") + NumberText(MostCountedRuns);
    return QStringLiteral("от %1 до %2").arg(NumberText(r.fewest),
                                             r.most == uncounted ? NumberText(MostCountedRuns) + QStringLiteral(" и больше") : NumberText(r.most));
}

// A percentile of whole counts: whole, or with its half.
QString CountOrHalf(double value)
{
    // The median of an even number of counts may fall halfway: 27 and 28 give 27.5, written with
    // one decimal, while 27 stays whole.
    return value == std::floor(value) ? NumberText(static_cast<std::int64_t>(value)) : DecimalText(value, 1);
}

// The precision with two decimals, three below 0,1, and more where its own digits need them
// ("±0,0004\u00A0мин", never "±0,000\u00A0мин"), up to what DecimalText writes.
QString HalfWidthText(double h)
{
    int decimals = h < 0.1 ? 3 : 2;
    // Adds decimals until the text reads back as exactly the same number: 0.5 stops at two, 0.125
    // needs three, and 0.0004 goes from three to four. The limit of 300 ends the search for values
    // too small to be written out.
    while (decimals < 300 && QString::number(h, 'f', decimals).toDouble() != h)
        ++decimals;
    return QStringLiteral("±") + DecimalText(h, decimals) + QStringLiteral("\u00A0мин");
}

QString AverageRunsNeeded(const TSampleStatistics &s, TAverage average, double h)
{
    // One run has no spread to estimate, so this case leaves before the deviation is looked at.
    if (s.count < 2)
        return QStringLiteral("По одному прогону разброс %1 не оценить.").arg(Genitive(average));
    // Written as a negation so that a deviation that is not a number ends here as well as zero,
    // since neither can yield a number of runs.
    if (!(s.deviation > 0))
        return QStringLiteral("Все прогоны серии дали одно и то же значение %1: разброс по ним нулевой, и число прогонов по этой серии не "
                              "найти.")
            .arg(Genitive(average));
    const TRunsRange r = RunsForRange(s, h);
    // Gives two answers: the runs needed if s were the true σ, and the range of runs as σ moves
    // across its own 95 % interval. All arguments go in by one call, which fills the places in a
    // single pass, so a percent sign inside an inserted text is not taken for a place.
    return QStringLiteral("Чтобы 95-процентный интервал %1 сузился до %2, нужно %3 — если принять разброс серии s = %4\u00A0мин за "
                          "истинный σ. Но s из %5 сам неточен: с вероятностью 95\u00A0% σ лежит от %6 до %7\u00A0мин, и прогонов "
                          "тогда нужно %8.")
        .arg(Genitive(average), HalfWidthText(h), NeededRunsText(r.runs), DecimalText(s.deviation, 3),
             RunsText(s.count, TGoverned::Genitive), DecimalText(r.deviationLow, 3), DecimalText(r.deviationHigh, 3),
             NeededRunsRangeText(r));
}

} // namespace

// The texts are matched to the fields of TJobTexts by position, so their order matters. The first
// continues a sentence, hence its leading semicolon, and %1 stands where a seed is filled in.
const TJobTexts SteinJobTexts{
    QStringLiteral("; проверка Стейна не проведена."),
    QStringLiteral("Проверка Стейна отменена"),
    QStringLiteral("зерно этой проверки Стейна: %1"),
    QStringLiteral("идёт проверка Стейна с зерном %1"),
    QStringLiteral("Таблица выше и этот текст"),
};

std::optional<double> PrecisionOf(const QString &typed)
{
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double h = text.toDouble(&ok);
    if (!ok || !(h > 0) || !(h <= MostPrecision))
        return std::nullopt;
    return h;
}

// notRun is appended as it is, so it must bring its own punctuation. The limit is printed as a
// whole number, so a fraction in MostPrecision would be dropped from the message.
QString PrecisionRefusal(const QString &field, const QString &notRun)
{
    return QStringLiteral("«%1» — число больше 0 и не больше %2, например 0,5").arg(field, NumberText(static_cast<std::int64_t>(MostPrecision)))
           + notRun;
}

// A null series means that none has been run; the text then says where to run one and still names
// the wanted precision.
QString RunsNeededReading(const TSeriesFigures *series, double h)
{
    if (!series)
        return QStringLiteral("Серии ещё не было: проведите её на вкладке «Серия», и здесь появится, сколько прогонов нужно для точности %1.")
            .arg(HalfWidthText(h));
    return QStringLiteral("По серии из %1 (зерно %2). %3 %4")
        .arg(RunsText(series->queue.count, TGoverned::Genitive), QString::number(series->seed),
             AverageRunsNeeded(series->queue, TAverage::Queue, h), AverageRunsNeeded(series->idle, TAverage::Idle, h));
}

// SteinTips and SteinCells follow this order column by column, so a column added or moved here
// must be added or moved in both.
const QStringList SteinColumns = {
    QStringLiteral("Накрыл"),
    QStringLiteral("Доля"),
    QStringLiteral("95-процентный доверительный\nинтервал доли (Уилсона)"),
    QStringLiteral("Весь интервал\nниже"),
    QStringLiteral("Весь интервал\nвыше"),
    QStringLiteral("Прогонов N:\nмедиана"),
    QStringLiteral("5-й\nпроцентиль N"),
    QStringLiteral("95-й\nпроцентиль N"),
};

const QStringList SteinTips = {
    QStringLiteral("Во скольких повторениях интервал «среднее ± h» накрыл математическое ожидание."),
    QStringLiteral("Доля таких повторений: процедура Стейна обещает не меньше 95 % для нормальной величины."),
    QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли: проверка тоже случайна."),
    QStringLiteral("Во скольких повторениях весь интервал лёг ниже математического ожидания."),
    QStringLiteral("Во скольких повторениях весь интервал лёг выше математического ожидания."),
    QStringLiteral("Сколько прогонов N понадобилось в половине повторений — не больше этого числа."),
    QStringLiteral("В 5 % повторений прогонов понадобилось меньше этого числа."),
    QStringLiteral("В 5 % повторений прогонов понадобилось больше этого числа."),
};

QString SteinRowName(const TSteinFigures &f)
{
    return AverageName(AverageOf(f));
}

// One cell for each entry of SteinColumns, in the same order. The row's name is not among them; it
// comes from SteinRowName.
QStringList SteinCells(const TSteinFigures &f)
{
    const TCoverage &c = f.coverage;
    return {QStringLiteral("%1 из %2").arg(NumberText(c.covered), NumberText(c.series)), PercentText(c.Share()), ShareRangeText(c),
            NumberText(c.below), NumberText(c.above), CountOrHalf(f.medianRuns), CountOrHalf(f.runs5), CountOrHalf(f.runs95)};
}

// Collects whole sentences and joins them with spaces at the end, so an entry starts without a
// space and only text glued on inside an entry brings its own.
QString SteinReading(const TSteinFigures &f)
{
    const TCoverage &c = f.coverage;
    QStringList s;
    // The formula in the text, by example: with n₀ = 10 and t · s₀ / h = 5.2 the square is 27.04,
    // rounded up to 28, so N = 28; with 2 the square is 4 and N is the minimum, 11.
    s << QStringLiteral("%1, каждое на своём зерне из зерна %2: первый этап — %3, по их разбросу s₀ назначается N = max(n₀ + 1, "
                        "⌈(t · s₀ / h)²⌉) прогонов всего, и интервал — среднее всех N %4.")
             .arg(CountedText(c.series, Repetitions.nominative, Repetitions.genitiveSingular, Repetitions.genitivePlural),
                  QString::number(f.seed), RunsText(f.firstStageRuns), HalfWidthText(f.halfWidth));
    s << QStringLiteral("Интервал %1 накрыл математическое ожидание, %2, в %3 из %4 — %5; доверительный интервал доли — %6. Ниже — в %7, "
                        "выше — в %8.")
             .arg(Genitive(AverageOf(f)), DecimalMinutesText(f.exact), CountedText(c.covered, Repetitions, TGoverned::Prepositional),
                  NumberText(c.series), PercentText(c.Share()), ShareRangeText(c),
                  CountedText(c.below, Repetitions, TGoverned::Prepositional), NumberText(c.above));
    s << QStringLiteral("Прогонов понадобилось: медиана — %1, 5-й процентиль — %2, 95-й — %3.")
             .arg(CountOrHalf(f.medianRuns), CountOrHalf(f.runs5), CountOrHalf(f.runs95));
    // Said before the verdict, because the verdict's remark on stopped repetitions refers back to
    // this limit.
    if (f.capped > 0)
        s << QStringLiteral("В %1 прогонов понадобилось бы больше %2: там серия остановлена на этом пределе.")
                 .arg(CountedText(f.capped, Repetitions, TGoverned::Prepositional), NumberText(MostSeriesRuns));
    const TShareStanding standing = ShareStanding(c);
    if (standing == TShareStanding::Short) {
        // Why it falls short: the repetitions stopped at the limit, which the guarantee does
        // not cover; the skewness, where the misses lie mostly below.
        QString text = QStringLiteral("Это меньше обещанных 95\u00A0%, и весь доверительный интервал доли ниже.");
        if (f.capped > 0)
            text += u' ' + CappedOutsideTheGuarantee;
        // Skewness is blamed only when more misses lie below than above. If stopped repetitions
        // were already named as a cause, «и» makes this the second one: 40 below, 10 above and 3
        // stopped give both sentences. Without that lean, non-normality is named only if nothing
        // was stopped, so a shortfall always gets at least one reason.
        if (c.below > c.above)
            text += QStringLiteral(" Гарантия Стейна держится %1на нормальности: у скошенной вправо величины малый разброс первого этапа "
                                   "приходит вместе с малым его средним, прогонов назначается слишком мало, и интервал чаще ложится ниже.")
                        .arg(f.capped > 0 ? QStringLiteral("и ") : QString());
        else if (f.capped == 0)
            text += QStringLiteral(" Гарантия Стейна держится на нормальности, а среднее прогона здесь не нормально.");
        s << text;
    } else if (standing == TShareStanding::TooFewBelow) {
        // Puts a number on the doubt: an interval that truly covers in 95 % of cases still covers
        // at most 17 times in 20 with a chance of about 7.5 %. NormalOnly follows the full stop
        // directly, as it carries its own space.
        s << QStringLiteral("Повторений слишком мало, чтобы судить: и процедура, которая держит свои 95\u00A0%, накрывает "
                            "математическое ожидание не больше чем в %1 из %2 с вероятностью %3.%4")
                 .arg(NumberText(c.covered), CountedText(c.Checked(), Repetitions, TGoverned::Genitive),
                      PercentText(ChanceOfSoFew(c.Checked(), c.covered)), NormalOnly);
        if (f.capped > 0)
            s << CappedOutsideTheGuarantee;
    } else {
        // Consistent is the fallback of this choice, so a standing added to TShareStanding would
        // read as agreement with 95 % until it gets a branch.
        const QString verdict = standing == TShareStanding::Above
                                    ? QStringLiteral("Это больше обещанных 95\u00A0%: весь доверительный интервал доли выше.")
                                : standing == TShareStanding::TooFewToTell
                                    ? QStringLiteral("Повторений слишком мало, чтобы судить: доверительный интервал доли включает и 95\u00A0%, и "
                                                     "доли ниже 90\u00A0%.")
                                    : QStringLiteral("Это согласуется с обещанными 95\u00A0%: доверительный интервал доли их включает.");
        // The caveat about normality goes with favourable verdicts too, as a good share here does
        // not extend the guarantee to skewed quantities.
        s << verdict + NormalOnly;
        if (f.capped > 0)
            s << CappedOutsideTheGuarantee;
    }
    return s.join(u' ');
}

QString SteinCaption(const TSteinFigures &f)
{
    // The average's name is put in lower case because it stands in mid-sentence; SteinRowName
    // keeps it as it is for the table.
    return QStringLiteral("До точности %1: %2, n₀ = %3, %4, %5; зерно %6.")
        .arg(HalfWidthText(f.halfWidth), AverageName(AverageOf(f)).toLower(),
             QString::number(f.firstStageRuns),
             CountedText(f.coverage.series, Repetitions.nominative, Repetitions.genitiveSingular, Repetitions.genitivePlural),
             BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

// Lays out the caption, a header with one row of figures, an empty line, and then a second table
// with the runs of each repetition.
QString SteinTable(const TSteinFigures &f)
{
    const TCoverage &c = f.coverage;
    QStringList lines;
    lines << SteinCaption(f);
    // These headings pair by position with the values of the row below, fifteen of each, so both
    // lists must change together.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Повторений"), QStringLiteral("Прогонов первого этапа"),
                         QStringLiteral("Точность h, мин"), QStringLiteral("Математическое ожидание, мин"), QStringLiteral("Накрыл"),
                         QStringLiteral("Доля"), QStringLiteral("Доверительный интервал доли (Уилсона): от"),
                         QStringLiteral("Доверительный интервал доли (Уилсона): до"), QStringLiteral("Ниже"), QStringLiteral("Выше"),
                         QStringLiteral("N: медиана"), QStringLiteral("N: 5-й процентиль"), QStringLiteral("N: 95-й процентиль"),
                         QStringLiteral("Остановлено на пределе")}
                 .join(u'\t');
    // Unlike the cells on screen, the share goes through TableNumber instead of PercentText, and
    // the two ends of its interval get columns of their own.
    lines << QStringList{SteinRowName(f), QString::number(c.series), QString::number(f.firstStageRuns), TableNumber(f.halfWidth),
                         TableNumber(f.exact), QString::number(c.covered), TableNumber(c.Share()), TableNumber(c.ShareLow()),
                         TableNumber(c.ShareHigh()), QString::number(c.below), QString::number(c.above), TableNumber(f.medianRuns),
                         TableNumber(f.runs5), TableNumber(f.runs95), QString::number(f.capped)}
                 .join(u'\t');
    lines << QString();
    lines << QStringLiteral("Повторение\tПрогонов N");
    // Repetitions are numbered from 1, so the runs at index 0 appear as repetition 1.
    for (std::size_t i = 0; i < f.runs.size(); ++i)
        lines << QStringLiteral("%1\t%2").arg(i + 1).arg(f.runs[i]);
    return lines.join(u'\n') + u'\n';
}
