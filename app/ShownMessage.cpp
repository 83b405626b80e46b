// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownMessage.h"

#include <QList>
#include <QStringList>
#include <QTextLayout>

namespace {

// Characters kept from each end of a paragraph before it is laid out: more than the shown
// lines can hold, so the cut never shows, and laying out a huge text stays cheap.
constexpr qsizetype MaxLaidOutCharacters = 2000;

constexpr QChar Ellipsis(0x2026);

// The length of the paragraph break that starts at `at`, 0 where none does. CR LF is one
// break of two characters; CR, LF, U+2028 and U+2029 alone are one each.
qsizetype BreakLength(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ? 1 : 0;
}

// The text's paragraphs, without their breaks: one more than there are breaks.
QList<QStringView> Paragraphs(QStringView text)
{
    QList<QStringView> paragraphs;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && BreakLength(text, end) == 0)
            ++end;
        paragraphs << text.sliced(start, end - start);
        if (end == text.size())
            return paragraphs;
        start = end + BreakLength(text, end);
    }
}

// The text with its middle replaced by an ellipsis, keeping `keep` characters at each end
// and never splitting a surrogate pair.
QString CutMiddle(QStringView text, qsizetype keep)
{
    if (text.size() <= 2 * keep)
        return text.toString();
    qsizetype headEnd = keep, tailStart = text.size() - keep;
    if (text[headEnd - 1].isHighSurrogate())
        --headEnd;
    if (text[tailStart].isLowSurrogate())
        ++tailStart;
    QString cut = text.first(headEnd).toString();
    cut += Ellipsis;
    cut += text.sliced(tailStart);
    return cut;
}

// The paragraph broken into lines of at most `width` pixels: at word boundaries, and
// inside a word that is wider than a line, which sets brokenWord.
QStringList WrappedLines(const QString &paragraph, const QFont &font, int width, bool &brokenWord)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
        const qsizetype end = line.textStart() + line.textLength();
        brokenWord |= end < paragraph.size() && !paragraph[end - 1].isSpace();
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace

TShownMessage ShownMessage(QStringView message, const QFont &font, int width, int maxLines)
{
    TShownMessage shown;
    if (maxLines <= 0) {
        shown.abridged = !message.isEmpty();
        return shown;
    }
    const auto wrap = [&](QStringView paragraph) {
        shown.abridged |= paragraph.size() > 2 * MaxLaidOutCharacters;
        return WrappedLines(CutMiddle(paragraph, MaxLaidOutCharacters), font, width, shown.brokenWord);
    };
    const QList<QStringView> paragraphs = Paragraphs(message);

    // From the first paragraph on, until the lines are more than the room.
    QStringList head;
    for (auto paragraph = paragraphs.begin(); paragraph != paragraphs.end() && head.size() <= maxLines; ++paragraph)
        head << wrap(*paragraph);
    if (head.size() <= maxLines) {
        shown.text = head.join(u'\n');
        return shown;
    }

    // Too many: the first lines, an ellipsis, and the last lines, from the last paragraph back.
    const qsizetype headCount = maxLines / 2, tailCount = maxLines - headCount - 1;
    QStringList tail;
    for (auto paragraph = paragraphs.rbegin(); paragraph != paragraphs.rend() && tail.size() < tailCount; ++paragraph)
        tail = wrap(*paragraph) + tail;
    QStringList lines = head.first(headCount);
    lines << QString(Ellipsis) << tail.last(qMin(tailCount, tail.size()));
    shown.text = lines.join(u'\n');
    shown.abridged = true;
    return shown;
}
