#include "Application.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QScreen>
#include <QStringList>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

namespace {

// A long message is shown abridged so that the box fits on the screen: wrapped to at most
// half the screen's width and half its height, its middle lines left out.
constexpr int MaxShownWidth = 500;
constexpr int MaxShownLines = 12;
// Characters kept from each end of a paragraph before it is laid out: more than the shown
// lines can hold, so the cut never shows, and laying out a huge text stays cheap.
constexpr qsizetype MaxLaidOutCharacters = 2000;

constexpr QChar Ellipsis(0x2026);

// The window's own icon is the 32 x 32 picture; these larger renderings of it go to the
// window manager as well, for task switchers and high-density screens.
constexpr int LargerIconSizes[] = {48, 64, 128, 256};

QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/MAINICON.png"));
    for (const int size : LargerIconSizes)
        icon.addFile(QStringLiteral(":/queue-%1.png").arg(size));
    return icon;
}

bool IsParagraphBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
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

struct ShownMessage
{
    QString text;
    bool abridged = false;    // some of the message is left out
    bool brokenWord = false;  // a word was too wide for a line and was broken inside
};

// The message as the box shows it: wrapped to `width` pixels, and if that takes more than
// `maxLines` lines, its first and last lines around an ellipsis. Only the paragraphs at
// either end are laid out, however many lie between.
ShownMessage Shown(QStringView message, const QFont &font, int width, int maxLines)
{
    ShownMessage shown;
    const auto wrap = [&](QStringView paragraph) {
        shown.abridged |= paragraph.size() > 2 * MaxLaidOutCharacters;
        return WrappedLines(CutMiddle(paragraph, MaxLaidOutCharacters), font, width, shown.brokenWord);
    };

    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= message.size() && lines.size() <= maxLines; ++i) {
        if (i == message.size() || IsParagraphBreak(message[i])) {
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
            }
        }
        lines = lines.first(headCount) + QStringList(QString(Ellipsis)) + tail.last(qMin(tailCount, tail.size()));
        shown.abridged = true;
    }
    shown.text = lines.join(u'\n');
    return shown;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , title(ApplicationTitle(applicationFilePath()))
{
    // The name, not the display name: a display name would be appended to every
    // window caption.
    setApplicationName(title);
    // The window asks for Tahoma, which Linux lacks. At the window's size Liberation Sans
    // sets Russian text to the widths the layout was drawn for; the usual fallback, DejaVu
    // Sans, is about 15 % wider and would run labels into their fields.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    // The window shows with the 32 x 32 picture; the larger renderings follow once the
    // event loop runs, so that the window does not wait for four more images to be decoded
    // before it appears.
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON.png")));
    QTimer::singleShot(0, this, [this] { setWindowIcon(ApplicationIcon()); });
    // Lets the desktop match the window to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(APPLICATION_ID));
    installTranslator(&standardTexts);
}

void TApplication::ShowException(const QString &message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    // The box disables the other windows while it is open; afterwards the window and the
    // control that had the focus get it back.
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    const QString fullMessage = WithFullStop(message);
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a message quotes what was typed: never markup
    // A message that quotes a long text is abridged to fit the screen; its whole text is
    // then under the details button, where it can be read, selected and copied.
    const QScreen *screen = activeWindow ? activeWindow->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen->availableGeometry().size();
    const int width = qMin(MaxShownWidth, available.width() / 2);
    const int maxLines = qBound(3, available.height() / 2 / QFontMetrics(box.font()).lineSpacing(), MaxShownLines);
    const ShownMessage shown = Shown(fullMessage, box.font(), width, maxLines);
    // The box wraps an ordinary message itself; this one needs wrapping it cannot do.
    box.setText(shown.abridged || shown.brokenWord ? shown.text : fullMessage);
    if (shown.abridged) {
        box.setDetailedText(fullMessage);
        // Breaking lines anywhere lays out a megabyte in a fraction of a second; looking for
        // word boundaries in a text without any would take minutes.
        if (auto *details = box.findChild<QTextEdit *>())
            details->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    box.exec();
    if (activeWindow)
        activeWindow->activateWindow();
    if (focusWidget)
        focusWidget->setFocus();
}

QString ApplicationTitle(const QString &executablePath)
{
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    if (const qsizetype stop = name.indexOf(u'.'); stop >= 0)
        name.truncate(stop);
    return name.left(1) + name.mid(1).toLower();
}

QString WithFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
