#include "StandardTexts.h"

#include <cstring>

QString TStandardTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    // The error box's button that shows or hides the whole text of a long message.
    static constexpr struct { const char *source, *russian; } boxTexts[] = {
        {"Show Details...", "Показать подробности..."},
        {"Hide Details...", "Скрыть подробности..."},
    };
    if (context && sourceText && std::strcmp(context, "QMessageBox") == 0) {
        for (const auto &text : boxTexts)
            if (std::strcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
    }
    return {};
}
