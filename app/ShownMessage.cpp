#include "ShownMessage.h"

#include <QStringList>
#include <QTextLayout>

namespace {

// Characters kept from each end of a paragraph before it is laid out: more than the shown
// lines can hold, so the cut never shows, and laying out a huge text stays cheap.
constexpr qsizetype MaxLaidOutCharacters = 2000;

constexpr QChar Ellipsis(0x2026);

bool IsParagraphBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// CR LF ends one paragraph, not two: its LF is part of the break that its CR began.
bool IsSecondHalfOfCrLf(QStringView text, qsizetype i)
{
    return i > 0 && text[i] == u'\n' && text[i - 1] == u'\r';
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
    const auto wrap = [&](QStringView paragraph) {
        shown.abridged |= paragraph.size() > 2 * MaxLaidOutCharacters;
        return WrappedLines(CutMiddle(paragraph, MaxLaidOutCharacters), font, width, shown.brokenWord);
    };

    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= message.size() && lines.size() <= maxLines; ++i) {
        if (i < message.size() && IsSecondHalfOfCrLf(message, i)) {
            start = i + 1;
        } else if (i == message.size() || IsParagraphBreak(message[i])) {
            lines << wrap(message.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (lines.size() > maxLines) {
        const qsizetype headCount = maxLines / 2, tailCount = maxLines - headCount - 1;
        QStringList tail;
        qsizetype end = message.size();
        for (qsizetype i = message.size() - 1; i >= -1 && tail.size() < tailCount; --i) {
            if (i < 0 || IsParagraphBreak(message[i])) {
                tail = wrap(message.sliced(i + 1, end - i - 1)) + tail;
                end = i;
                if (i > 0 && IsSecondHalfOfCrLf(message, i))
                    end = --i;  // the CR before it is part of the same break
            }
        }
        lines = lines.first(headCount) + QStringList(QString(Ellipsis)) + tail.last(qMin(tailCount, tail.size()));
        shown.abridged = true;
    }
    shown.text = lines.join(u'\n');
    return shown;
}
