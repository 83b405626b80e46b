// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountEdit.h"

#include "NumberText.h"

#include <QStyle>

#include <algorithm>

namespace {

// More digits than this are no count the window takes, whatever they say.
constexpr int MostDigits = 18;

} // namespace

TCountEdit::TCountEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize TCountEdit::sizeHint() const
{
    // The widest count it takes, grouped, and a digit's room for the cursor.
    const QString widest = NumberText(std::max<std::int64_t>(most, 100'000)) + u'0';
    QSize hint = QLineEdit::sizeHint();
    const int text = fontMetrics().horizontalAdvance(widest);
    const QMargins margins = textMargins() + contentsMargins();
    hint.setWidth(text + margins.left() + margins.right() + 2 * 4 + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    return hint;
}

void TCountEdit::SetRange(std::int64_t from, std::int64_t to)
{
    least = from;
    most = to;
}

void TCountEdit::SetCount(std::int64_t count)
{
    setText(NumberText(count));
}

std::optional<std::int64_t> TCountEdit::Count() const
{
    QString digits;
    for (const QChar c : text().trimmed()) {
        // Spaces of every width group the digits.
        if (c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += c;
    }
    if (digits.isEmpty() || digits.size() > MostDigits)
        return std::nullopt;
    const std::int64_t count = digits.toLongLong();
    if (count < least || count > most)
        return std::nullopt;
    return count;
}

QString TCountEdit::RangeText() const
{
    return QStringLiteral("«%1» — целое число от %2 до %3").arg(accessibleName(), NumberText(least), NumberText(most));
}
