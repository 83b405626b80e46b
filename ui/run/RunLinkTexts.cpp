// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLinkTexts.h"

#include "NumberText.h"
#include "QueueModel.h"

// Words what the run window says of a run's seed and of the link to it, in Russian. Each text is
// built afresh from its arguments, and nothing is kept between calls. Where the origin is the
// clock, the platform's own wording from ClockReadingName goes into it; any other origin gets the
// sentence for a seed that was given.
QString SeedCaption(TRunOrigin origin)
{
    if (origin == TRunOrigin::Clock)
        return QStringLiteral("зерно прогона — %1").arg(ClockReadingName());
    return QStringLiteral("зерно прогона задано: прогон сделан не по часам");
}

QString SeedExplanation(std::uint32_t seed, TRunOrigin origin)
{
    // Both values go in by one arg call, so the text put in for the first is not searched for the
    // second's place.
    if (origin == TRunOrigin::Clock)
        return QStringLiteral("Зерно прогона %1 — %2: с него генератор начал этот прогон. С тем же зерном и теми же "
                              "границами «Прогон по зерну…» повторит его.")
            .arg(QString::number(seed), ClockReadingName());
    return QStringLiteral("Зерно прогона %1 задано, и генератор начал этот прогон с него: прогон сделан не по часам. "
                          "С тем же зерном и теми же границами выходит тот же прогон.")
        .arg(QString::number(seed));
}

QString LinkButtonExplanation(const QString &address)
{
    return QStringLiteral("Копирует в буфер обмена адрес страницы программы, по которому она сделает этот же "
                          "прогон (те же границы, покупатель и зерно) и покажет его: %1")
        .arg(address);
}

QString NoLinkExplanation()
{
    return QStringLiteral("Ссылка называет выбранного покупателя, а он не выбран: введите в главном окне номер "
                          "покупателя от 1 до %1.")
        .arg(NumberText(CustomerCount));
}
