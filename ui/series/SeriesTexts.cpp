// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesTexts.h"

#include "Explanation.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Turns the figures of a series of runs, and of its dependence on the service bound, into Russian
// text: readings, chart descriptions, hover texts, captions and tab-separated tables. The
// functions take finished figures and keep no state between calls; small helpers word an interval,
// a count, a range or a change, and the larger functions join their phrases into sentences. Two
// cases run through these texts: an expectation that could not be computed, which arrives as an
// empty optional, and a series whose runs agree, for which the wording gives no interval. Prose
// and tables both write decimals with a comma.
QString TableExact(const std::optional<TExpectedAverages> &exact, TAverage average)
{
    const std::optional<double> value = Exact(exact, average);
    return value ? TableNumber(*value) : QString();
}

QString LoadText(double load)
{
    return QStringLiteral("ρ = %1").arg(DecimalText(load));
}

// What the load is: the mean service over the mean gap, both drawn uniformly from 1 up.
const QString LoadMeaning = QStringLiteral("ρ = (s + 1) / (g + 1) — средняя длительность обслуживания, делённая на "
                                           "средний промежуток между приходами, при границах обслуживания s и промежутков g");


// The averages a bin holds, as its bar covers them on the axis: "от 10 до 12 мин",
// "от 0,3 до 0,4 мин", its end not included.
QString BinRange(const THistogram &histogram, std::size_t bin)
{
    // Both ends take the histogram's own number of decimals, so that the edges of narrow bins stay
    // distinct.
    return QStringLiteral("от %1 до %2\u00A0мин")
        .arg(FixedText(histogram.BinStart(bin), histogram.Decimals()), FixedText(histogram.BinEnd(bin), histogram.Decimals()));
}

// The half width of an interval by t, which its upper end keeps where its lower end is cut.
double HalfWidth(const TSampleStatistics &s)
{
    // With a mean of 2 and a half width of 3 the lower end would be -1 and is cut to 0. The upper
    // end, 5, still gives 5 - 2 = 3, while half the distance between the ends would give 2.5.
    return s.high - s.mean;
}

// "растёт", "убывает" or "меняется", from the first point's mean to the last one's.
// How an average goes from the first point to the last: "растёт от 3,12 мин при ρ = 0,33 до
// 20,87 мин при ρ = 1,83", or "не меняется: 0,00 мин" where both read the same; the loads
// are left out where empty.
QString Change(double first, double last, const QString &firstAt = {}, const QString &lastAt = {})
{
    // The printed texts are compared, not the values: two means that both read "3,12 мин" count as
    // unchanged, or the sentence would claim a rise from a number to the same number.
    const QString from = DecimalMinutesText(first), to = DecimalMinutesText(last);
    if (from == to)
        return QStringLiteral("не меняется: %1").arg(from);
    // Puts the preposition before a load, or nothing at all, so one pattern serves with the loads
    // and without them.
    const auto at = [](const QString &load) { return load.isEmpty() ? QString() : QStringLiteral(" при ") + load; };
    return QStringLiteral("%1 от %2%3 до %4%5")
        .arg(last > first ? QStringLiteral("растёт") : QStringLiteral("убывает"), from, at(firstAt), to, at(lastAt));
}

// Whole minutes from one bound to another: "от 1 до 20 мин", or "5 мин" for one.
QString MinutesRange(std::int64_t first, std::int64_t last)
{
    return first == last ? MinutesInText(first) : QStringLiteral("от %1 до %2").arg(NumberText(first), MinutesInText(last));
}

// The loads from the first point to the last: "ρ от 0,33 до 1,83", or "ρ = 0,55" for one.
QString LoadRange(double first, double last)
{
    // Compared as printed, as in Change(), so that loads which round to the same text do not make
    // a range of two equal ends.
    const QString from = DecimalText(first), to = DecimalText(last);
    return from == to ? QStringLiteral("ρ = %1").arg(from) : QStringLiteral("ρ от %1 до %2").arg(from, to);
}

const TNounForms Points{QStringLiteral("точка"), QStringLiteral("точки"), QStringLiteral("точек"),
                        QStringLiteral("точке"), QStringLiteral("точке"), QStringLiteral("точках")};

// The misses a sound 95 % interval makes at `points` points, one in twenty: "1 промах",
// "0,25 промаха", "2 промаха".
QString ExpectedMisses(std::int64_t points)
{
    // A whole number of misses is counted and takes the noun form its number asks for: 40 points
    // give "2 промаха". Otherwise the fraction governs the genitive singular, as in 30 points and
    // "1,5 промаха". Twentieths need at most two decimals. Zero points would land in the first
    // branch, but the caller words that case itself.
    if (points % 20 == 0)
        return CountedText(points / 20, QStringLiteral("промах"), QStringLiteral("промаха"), QStringLiteral("промахов"));
    return QStringLiteral("%1 промаха").arg(DecimalText(static_cast<double>(points) / 20));
}

// The form for the middle of a sentence. AverageName gives the shorter, capitalised one for titles
// and the start of a row.
QString AverageInSentence(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("среднее время в очереди") : QStringLiteral("средний простой продавца");
}

} // namespace

// QString::number ignores the locale: it writes a point and no group separators, so swapping the
// point for a comma is enough. 1234.5 becomes "1234,5000", with four decimals whatever the value.
QString TableNumber(double value)
{
    return QString::number(value, 'f', 4).replace(u'.', u',');
}

const QString LegendRuns = QStringLiteral("прогоны");
const QString LegendInterval = QStringLiteral("95-процентный доверительный интервал среднего");
const QString LegendExact = QStringLiteral("математическое ожидание");
const QString LegendMean = QStringLiteral("среднее серии");
const QString RunsAxisTitle = QStringLiteral("прогонов");
const QString ServiceAxisTitle = QStringLiteral("граница обслуживания, мин");
const QString LoadAxisTitle = QStringLiteral("загрузка ρ");

QString IntervalText(const TSampleStatistics &s)
{
    // Runs that agree give no spread to build an interval from, and this text takes its place; the
    // callers that need a full sentence for this case test Agrees() themselves.
    if (s.Agrees())
        return QStringLiteral("не строится: все прогоны равны");
    // As many decimals as tell the ends apart.
    int decimals = 2;
    // Ends of 1.2341 and 1.2344 read the same with two and three decimals, so the loop stops at
    // four. Six is the limit: ends closer than that may print alike, but equal ends cannot keep
    // the loop running.
    while (decimals < 6 && FixedText(s.low, decimals) == FixedText(s.high, decimals))
        ++decimals;
    // A cut end is written as 0 with a remark, because the value computed by t was negative and
    // the zero is a limit of time, not a result.
    const QString low = s.lowCut ? QStringLiteral("0 (обрезано)") : DecimalText(s.low, decimals);
    return QStringLiteral("от %1 до %2\u00A0мин").arg(low, DecimalText(s.high, decimals));
}

// A series that has no skewness shows a dash here, while SeriesTable leaves the cell empty.
QString SkewnessText(const TSampleStatistics &s)
{
    return s.skewness ? FixedText(*s.skewness, 2) : QStringLiteral("—");
}

const TNounForms Runs{QStringLiteral("прогон"),  QStringLiteral("прогона"), QStringLiteral("прогонов"),
                      QStringLiteral("прогону"), QStringLiteral("прогоне"), QStringLiteral("прогонах")};

// For a count that stands by itself or begins a phrase. After a preposition the other overload is
// needed, since Russian then declines the noun and the number's wording with it.
QString RunsText(std::int64_t runs)
{
    return CountedText(runs, Runs.nominative, Runs.genitiveSingular, Runs.genitivePlural);
}

// The count after a preposition: «около», «из», «при», «по».
QString RunsText(std::int64_t runs, TGoverned governed)
{
    return CountedText(runs, Runs, governed);
}

QString AverageName(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("Время в очереди") : QStringLiteral("Простой продавца");
}

QString AverageAxisTitle(TAverage average)
{
    return AverageInSentence(average) + QStringLiteral(", мин");
}

// Builds the reading as a list of sentences, the queue first and the idle time after it, then a
// caution for small series and the seed. The lambdas share the figures by reference and return
// whole sentences, so what varies between the two averages stays in one place. Sentences about
// spread are skipped for an average whose runs agree.
QString SeriesReading(const TSeriesFigures &f)
{
    QStringList sentences;
    const auto exactSentence = [&](TAverage average) {
        const TSampleStatistics &s = Of(f, average);
        const std::optional<double> exact = Exact(f.exact, average);
        const QString name = AverageInSentence(average);
        if (s.Agrees()) {
            // No spread, no interval: [mean, mean] would claim a certainty the runs do not give.
            QString text = QStringLiteral("Каждый из %1 дал %2 %3: по ним разброс не оценить, и 95-процентный доверительный интервал не строится")
                               .arg(RunsText(s.count, TGoverned::Genitive), name, DecimalMinutesText(s.mean));
            if (!exact)
                return text + QStringLiteral("; математическое ожидание при таких границах не вычисляется.");
            // Equality is judged with a tolerance, as the two values are reached by different sums
            // and may differ in their last digits. It is relative for large means and absolute for
            // small ones: 2e-8 at a mean of 20, 1e-9 at a mean of 0.001.
            if (std::abs(*exact - s.mean) <= 1e-9 * std::max(1.0, std::abs(s.mean)))
                return text + QStringLiteral("; математическое ожидание то же: при этих границах иначе не бывает.");
            return text + QStringLiteral("; математическое ожидание — %1: одинаковые прогоны его не показывают.")
                              .arg(DecimalMinutesText(*exact));
        }
        QString text;
        // Three endings: no expectation to compare with, one inside the interval, and one outside
        // it. The first test also guards the dereferences in the other two.
        if (!exact)
            text = QStringLiteral("Серия даёт %1 %2, 95-процентный доверительный интервал %3; математическое ожидание при таких границах не вычисляется.")
                .arg(name, DecimalMinutesText(s.mean), IntervalText(s));
        else if (s.Covers(*exact))
            text = QStringLiteral("Серия даёт %1 %2; математическое ожидание, %3, лежит в 95-процентном доверительном интервале среднего, %4.")
                .arg(name, DecimalMinutesText(s.mean), DecimalMinutesText(*exact), IntervalText(s));
        else
            text = QStringLiteral("Серия даёт %1 %2; математическое ожидание, %3, лежит вне 95-процентного доверительного интервала среднего (%4): так "
                                  "выходит примерно в одной серии из двадцати.")
                .arg(name, DecimalMinutesText(s.mean), DecimalMinutesText(*exact), IntervalText(s));
        if (s.lowCut)
            text += QStringLiteral(" Нижний конец этого интервала по t меньше нуля и обрезан до 0: время не бывает отрицательным.");
        return text;
    };
    // How many runs would narrow an interval to ±0,5 мин, by t, from this series' spread.
    const auto runsSentence = [&](TAverage average) {
        const TSampleStatistics &s = Of(f, average);
        const QString name = average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя");
        const double half = HalfWidth(s);
        // Called for an average whose runs differ, so there is a real half width. One of 0.4
        // already meets the goal and is just reported; one of 1.2 goes on to ask RunsFor how many
        // runs would bring it down to 0.5.
        if (half <= 0.5)
            return QStringLiteral("Интервал %1 уже не шире ±0,5\u00A0мин: ±%2\u00A0мин при %3.")
                .arg(name, DecimalText(half), RunsText(s.count, TGoverned::Prepositional));
        QString text = QStringLiteral("Чтобы сузить интервал %1 до ±0,5\u00A0мин, по разбросу этой серии нужно около %2; сейчас он ±%3\u00A0мин при %4.")
                           .arg(name, RunsText(s.RunsFor(0.5), TGoverned::Genitive), DecimalText(half),
                                RunsText(s.count, TGoverned::Prepositional));
        // The needed number of runs rests on this series' own spread, which a few runs estimate
        // poorly, hence the warning under SmallSeries runs.
        if (s.count < SmallSeries)
            text += QStringLiteral(" Разброс оценён всего из %1, так что это лишь прикидка.").arg(RunsText(s.count, TGoverned::Genitive));
        return text;
    };
    sentences << exactSentence(TAverage::Queue);
    const TSampleStatistics &q = f.queue;
    // This explanation of deviation against interval is given once, with the queue's numbers, and
    // is not repeated for the idle time.
    if (!q.Agrees()) {
        sentences << QStringLiteral("Стандартное отклонение %1 — разброс отдельных прогонов; интервал среднего гораздо уже, "
                                    "±%2\u00A0мин: его полуширина t · s / √n убывает с ростом числа прогонов, а разброс — нет.")
                         .arg(DecimalMinutesText(q.deviation), DecimalText(HalfWidth(q)));
        sentences << runsSentence(TAverage::Queue);
    }
    sentences << exactSentence(TAverage::Idle);
    if (!f.idle.Agrees())
        sentences << runsSentence(TAverage::Idle);
    // A small series of a skewed average: its interval keeps less than its 95 %.
    if (q.count < SmallSeries) {
        // The skewness may be missing, and the sentence then says that it cannot be estimated in
        // place of a number.
        const auto skew = [](const TSampleStatistics &s) {
            return s.skewness ? FixedText(*s.skewness, 2) : QStringLiteral("не оценить");
        };
        sentences << QStringLiteral("При %1 (меньше %2) интервал скошенной величины накрывает математическое ожидание реже, чем в 95\u00A0% серий, "
                                    "и промахивается в основном в одну сторону. Асимметрия одного прогона в этой серии: времени в очереди %3, "
                                    "простоя %4 (0 — симметрично). Сколько на деле накрывает интервал, покажет вкладка «Проверка интервала».")
                         .arg(RunsText(q.count, TGoverned::Prepositional), NumberText(SmallSeries), skew(q), skew(f.idle));
    }
    sentences << QStringLiteral("Зерно серии %1: с тем же зерном, границами и числом прогонов выходит та же серия.")
                     .arg(QString::number(f.seed));
    return sentences.join(u' ');
}

// Expects the points in rising order of the service bound: the first and the last one are taken as
// the ends of the ranges, and the last as the highest load. No points give an empty string.
QString DependenceReading(const std::vector<TDependencePoint> &points, std::int32_t maxInterval, std::int64_t runs,
                          std::uint32_t seed)
{
    if (points.empty())
        return {};
    const TDependencePoint &first = points.front(), &last = points.back();
    QStringList sentences;
    sentences << QStringLiteral("Граница промежутков %1\u00A0мин; граница обслуживания %2, по %3 в точке, зерно серии %4.")
                     .arg(NumberText(LongestDraw(maxInterval)), MinutesRange(first.maxService, last.maxService),
                          RunsText(runs, TGoverned::Distributive), QString::number(seed));
    // The loads are attached to the queue's change alone; the idle time moves over the same
    // points, so naming them again would add nothing.
    sentences << QStringLiteral("Среднее время в очереди %1; простой продавца %2.")
                     .arg(Change(first.queue.mean, last.queue.mean, LoadText(first.load), LoadText(last.load)),
                          Change(first.idle.mean, last.idle.mean));
    int exact = 0, queueCovered = 0, idleCovered = 0;
    for (const TDependencePoint &p : points) {
        // A point without an expectation counts neither as covered nor as missed. Of 20 points
        // with 18 expectations, the shares are out of 18, and the expected misses are 18 / 20 =
        // 0.9 for each average.
        if (!p.exact)
            continue;
        ++exact;
        queueCovered += p.queue.Covers(p.exact->avgQueue);
        idleCovered += p.idle.Covers(p.exact->avgIdle);
    }
    // Besides choosing the wording, this keeps a sentence of "0 из 0" from appearing.
    if (exact == 0)
        sentences << QStringLiteral("Математическое ожидание при таких границах не вычисляется.");
    else
        sentences << QStringLiteral("Математическое ожидание лежит в 95-процентном доверительном интервале среднего: времени в очереди — в %1 из %2, "
                                    "простоя — в %3. Интервал промахивается в среднем в одной точке из двадцати: при %4 ожидается %5 на каждую величину.")
                         .arg(CountedText(queueCovered, Points, TGoverned::Prepositional), NumberText(exact), NumberText(idleCovered),
                              CountedText(exact, Points, TGoverned::Prepositional), ExpectedMisses(exact));
    sentences << QStringLiteral("Загрузка %1; здесь %2.").arg(LoadMeaning, LoadRange(first.load, last.load));
    // The load grows with the service bound: the last point has the highest.
    if (last.load >= 1)
        sentences << QStringLiteral("При ρ ≥ 1 продавец в среднем не успевает за покупателями, и очередь растёт с каждым "
                                    "покупателем.");
    return sentences.join(u' ');
}

namespace {

// The histograms' averages are not the main window's.
const QString FractionKept = QStringLiteral("Средние прогонов с дробной частью; главное окно показывает их без неё.");

} // namespace

QString HistogramName(TAverage average)
{
    return QStringLiteral("Гистограмма: %1").arg(AverageName(average).toLower());
}

// Describes the histogram in words: the range of the runs, the fullest bin, the interval and the
// expectation. Empty counts mean that no series has been made, and the return comes before the
// search below looks at the first bin.
QString HistogramDescription(TAverage average, const THistogram &h, const TSampleStatistics &s, std::optional<double> exact)
{
    if (h.counts.empty())
        return QStringLiteral("Серии ещё не было.");
    std::size_t most = 0;
    for (std::size_t i = 1; i < h.counts.size(); ++i) {
        // The strict comparison keeps the first of several equally full bins: counts of 3, 7, 7
        // name the second bin, not the third.
        if (h.counts[i] > h.counts[most])
            most = i;
    }
    const QString what = QStringLiteral("%1 с дробной частью (главное окно показывает его без неё)").arg(AverageInSentence(average));
    // When the least and the greatest are the same number, a range and a fullest bin would say
    // nothing, so the single value is given for the whole series.
    QString text = s.least == s.greatest
                       ? QStringLiteral("%1: %2 — %3 у всех.").arg(RunsText(s.count), what, DecimalMinutesText(s.least))
                       : QStringLiteral("%1: %2 от %3 до %4; чаще всего %5 — %6.")
                             .arg(RunsText(s.count), what, DecimalText(s.least), DecimalMinutesText(s.greatest), BinRange(h, most),
                                  RunsText(h.counts[most]));
    // Neither branch ends its sentence: the part about the expectation below adds a semicolon and
    // closes it, so one of its branches has to run.
    if (s.Agrees()) {
        text += QStringLiteral(" Интервал по одинаковым прогонам не строится");
    } else {
        text += QStringLiteral(" Среднее серии %1, 95-процентный доверительный интервал %2").arg(DecimalMinutesText(s.mean), IntervalText(s));
        if (s.lowCut)
            text += QStringLiteral(" (нижний конец обрезан до 0)");
    }
    if (exact)
        text += QStringLiteral("; математическое ожидание %1%2.")
                    .arg(DecimalMinutesText(*exact), s.Agrees() ? QString()
                                                                : s.Covers(*exact) ? QStringLiteral(" — внутри интервала")
                                                                                   : QStringLiteral(" — вне интервала"));
    else
        text += QStringLiteral("; математическое ожидание не вычисляется.");
    return text;
}

// `bin` must be a valid index into the counts. `runs` is the total that the share is taken of: 3
// of 200 runs give 1.5 percent.
QString BinText(TAverage average, const THistogram &h, std::size_t bin, std::int64_t runs)
{
    // Zero runs give a share of 0 and not a division by zero.
    const double share = runs > 0 ? 100.0 * static_cast<double>(h.counts[bin]) / static_cast<double>(runs) : 0;
    // The upper end appears twice from one argument, since both places carry %3; the second tells
    // the reader that a run exactly at the edge belongs to the next bin.
    return QStringLiteral("%1 от %2 до %3\u00A0мин, не включая %3: %4 из %5 (%6\u00A0%)")
               .arg(AverageName(average), FixedText(h.BinStart(bin), h.Decimals()), FixedText(h.BinEnd(bin), h.Decimals()),
                    RunsText(h.counts[bin]), NumberText(runs), DecimalText(share, 1))
           + u'\n' + FractionKept;
}

QString SeriesCaption(const TSeriesFigures &f)
{
    return QStringLiteral("Серия из %1: среднее время в очереди и простой продавца в прогоне, с дробной частью (главное окно "
                          "показывает их без неё). %2; зерно серии %3.")
        .arg(RunsText(f.queue.count, TGoverned::Genitive), BoundsText(f.maxService, f.maxInterval),
             QString::number(f.seed));
}

QString DependenceName(TAverage average)
{
    return QStringLiteral("Зависимость от границы обслуживания: %1").arg(AverageName(average).toLower());
}

// The loads stand next to the bounds here, so Change() is called without them. As in
// DependenceReading, the points are taken to be in rising order of the bound.
QString DependenceDescription(TAverage average, const std::vector<TDependencePoint> &points)
{
    if (points.empty())
        return QStringLiteral("Зависимость ещё не строилась.");
    const TDependencePoint &first = points.front(), &last = points.back();
    const TSampleStatistics &a = Of(first, average), &b = Of(last, average);
    int exact = 0, covered = 0;
    for (const TDependencePoint &p : points) {
        // `e` is set just for points that have an expectation, so the count of covered ones is out
        // of those and not out of the whole list. If none has one, the sentence is dropped.
        if (const std::optional<double> e = Exact(p.exact, average)) {
            ++exact;
            covered += Of(p, average).Covers(*e);
        }
    }
    QString text = QStringLiteral("Граница обслуживания %1, %2; %3 %4.")
                       .arg(MinutesRange(first.maxService, last.maxService), LoadRange(first.load, last.load),
                            AverageInSentence(average), Change(a.mean, b.mean));
    if (exact > 0)
        text += QStringLiteral(" Математическое ожидание лежит в 95-процентном доверительном интервале среднего в %1 из %2.")
                    .arg(CountedText(covered, Points, TGoverned::Prepositional), NumberText(exact));
    return text;
}

// The hover text of one point: its statistics first, then the expectation if there is one, and on
// a second line what the load means.
QString PointText(TAverage average, const TDependencePoint &p)
{
    const TSampleStatistics &s = Of(p, average);
    QString text = QStringLiteral("Граница обслуживания %1\u00A0мин (%2): %3 %4, 95-процентный доверительный интервал %5")
                       .arg(NumberText(p.maxService), LoadText(p.load), AverageInSentence(average), DecimalMinutesText(s.mean),
                            IntervalText(s));
    if (const std::optional<double> e = Exact(p.exact, average))
        text += QStringLiteral("; математическое ожидание %1.").arg(DecimalMinutesText(*e));
    else
        text += QStringLiteral("; математическое ожидание не вычисляется.");
    return text + u'\n' + QStringLiteral("Загрузка %1.").arg(LoadMeaning);
}

// The range of service bounds is written from 1, so `topService` alone describes the points. The
// gaps' bound goes through LongestDraw, as in DependenceReading, so that both texts show the same
// number.
QString DependenceCaption(std::int32_t maxInterval, std::int64_t runs, std::uint32_t seed, std::int32_t topService)
{
    return QStringLiteral("Среднее время в очереди и простой продавца в зависимости от границы обслуживания (%1) при "
                          "промежутках %2; по %3 в точке, зерно серии %4.")
        .arg(MinutesRange(1, topService), MinutesRange(1, LongestDraw(maxInterval)), RunsText(runs, TGoverned::Distributive),
             QString::number(seed));
}

// Lays out three blocks under the caption: one row per average, then the bins of each histogram,
// with an empty line before each histogram. Tabs part the cells and the text ends with a line
// break.
QString SeriesTable(const TSeriesFigures &f)
{
    QStringList lines;
    lines << SeriesCaption(f);
    // Eleven headings, matched by position to the eleven values of the rows below. A value that is
    // missing is written as an empty cell, so that those after it do not slide left.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Прогонов"), QStringLiteral("Среднее, мин"),
                         QStringLiteral("Стандартное отклонение, мин"), QStringLiteral("Асимметрия"),
                         QStringLiteral("95-процентный доверительный интервал среднего: от, мин"),
                         QStringLiteral("95-процентный доверительный интервал среднего: до, мин"), QStringLiteral("Об интервале"),
                         QStringLiteral("Наименьшее, мин"), QStringLiteral("Наибольшее, мин"), QStringLiteral("Математическое ожидание, мин")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TSampleStatistics &s = Of(f, average);
        // Agreement is tested before the cut, as a note about a cut end makes no sense where no
        // interval is built. The same test empties the two cells of the ends below.
        const QString note = s.Agrees() ? QStringLiteral("не строится: все прогоны равны")
                             : s.lowCut ? QStringLiteral("нижний конец по t меньше нуля, обрезан до 0")
                                        : QString();
        lines << QStringList{AverageName(average), QString::number(s.count), TableNumber(s.mean), TableNumber(s.deviation),
                             s.skewness ? TableNumber(*s.skewness) : QString(),
                             s.Agrees() ? QString() : TableNumber(s.low), s.Agrees() ? QString() : TableNumber(s.high), note,
                             TableNumber(s.least), TableNumber(s.greatest), TableExact(f.exact, average)}
                     .join(u'\t');
    }
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const THistogram &h = average == TAverage::Queue ? f.queueHistogram : f.idleHistogram;
        lines << QString();
        lines << QStringLiteral("%1: от, мин\tдо (не включая), мин\tПрогонов").arg(AverageName(average));
        // The edges keep the histogram's decimals instead of TableNumber's four, so they match
        // those in the chart's texts. The first arg() call fills %1 and %2, and the count then
        // takes %3.
        for (std::size_t bin = 0; bin < h.counts.size(); ++bin)
            lines << QStringLiteral("%1\t%2\t%3")
                         .arg(QString::number(h.BinStart(bin), 'f', h.Decimals()).replace(u'.', u','),
                              QString::number(h.BinEnd(bin), 'f', h.Decimals()).replace(u'.', u','))
                         .arg(h.counts[bin]);
    }
    return lines.join(u'\n') + u'\n';
}

// One row per point in the order given, with the queue's four columns before the idle time's four.
// With no points the heading row still comes out.
QString DependenceTable(const std::vector<TDependencePoint> &points)
{
    QStringList lines;
    lines << QStringList{QStringLiteral("Граница обслуживания, мин"),
                         QStringLiteral("Загрузка ρ"),
                         QStringLiteral("Прогонов"),
                         QStringLiteral("Время в очереди: среднее, мин"),
                         QStringLiteral("Время в очереди: 95-процентный доверительный интервал от, мин"),
                         QStringLiteral("Время в очереди: 95-процентный доверительный интервал до, мин"),
                         QStringLiteral("Время в очереди: математическое ожидание, мин"),
                         QStringLiteral("Простой продавца: среднее, мин"),
                         QStringLiteral("Простой продавца: 95-процентный доверительный интервал от, мин"),
                         QStringLiteral("Простой продавца: 95-процентный доверительный интервал до, мин"),
                         QStringLiteral("Простой продавца: математическое ожидание, мин")}
                 .join(u'\t');
    for (const TDependencePoint &p : points) {
        // The values follow the headings by position. The number of runs is read from the queue's
        // statistics and stands for the whole point; an expectation that could not be computed
        // leaves its cell empty through TableExact.
        lines << QStringList{QString::number(p.maxService), TableNumber(p.load), QString::number(p.queue.count),
                             TableNumber(p.queue.mean), TableNumber(p.queue.low), TableNumber(p.queue.high),
                             TableExact(p.exact, TAverage::Queue), TableNumber(p.idle.mean), TableNumber(p.idle.low),
                             TableNumber(p.idle.high), TableExact(p.exact, TAverage::Idle)}
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
