// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "PopupMenus.h"
#include "TouchInput.h"
#include "Platform.h"
#include "ShownMessage.h"
#include "Unit1.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

// A long message is shown abridged so that the box fits on the screen: wrapped to at most
// half the screen's width and half its height, its middle lines left out.
constexpr int MaxShownWidth = 500;
constexpr int MaxShownLines = 12;

// The window's own icon is the 32 x 32 picture; these other sizes of it go to the window
// manager as well: the small ones, drawn for their size, for title bars and lists; the
// larger renderings for task switchers and high-density screens.
constexpr int OtherIconSizes[] = {16, 20, 24, 48, 64, 128, 256};

// One of the icon's pictures. It is read as the PNG it is: left to find out the format,
// the toolkit would first load every image-format plugin to ask each whether it can.
QPixmap IconPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon WithOtherSizes(QIcon icon)
{
    for (const int size : OtherIconSizes)
        icon.addPixmap(IconPicture(QStringLiteral(":/queue-%1.png").arg(size)));
    return icon;
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , title(ApplicationTitle(applicationFilePath()))
{
    // The name, not the display name: a display name would be appended to every
    // window caption.
    setApplicationName(title);
    SetUpPlatform(*this);
    // A finger held on a field opens its menu, as a right click does.
    installEventFilter(new TTouchInput(this));
    // Scroll bars' and spin boxes' menus open without an event loop of their own.
    installEventFilter(new TPopupMenus(this));
    // The window shows with the 32 x 32 picture; the other sizes follow once the event loop
    // runs, so that the window does not wait for seven more images to be decoded before it
    // appears.
    setWindowIcon(QIcon(IconPicture(QStringLiteral(":/MAINICON.png"))));
    QTimer::singleShot(0, this, [this] { setWindowIcon(WithOtherSizes(windowIcon())); });
    // Lets the desktop match the window to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(APPLICATION_ID));
    // The toolkit's own texts (a field's context menu, the error box's details button) come
    // from its Russian catalogue, so that they match the window whatever the desktop's
    // language. Without the catalogue they stay in English. None of them shows before the
    // event loop runs, so the window need not wait for the catalogue either. It is where
    // the toolkit keeps its translations: on Linux the system's folder of them; on Windows
    // and in the browser, which have none, the program's resources, as the qt.conf among
    // them tells the toolkit (platform/Platform.cmake).
    QTimer::singleShot(0, this, [this] {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (toolkitTexts.load(QStringLiteral("qtbase_ru"), folder))
            installTranslator(&toolkitTexts);
    });
}

std::unique_ptr<TForm1> TApplication::CreateForm()
{
    auto form = std::make_unique<TForm1>();
    if (!mainWindow)
        mainWindow = form.get();
    connect(form.get(), &TForm1::exceptionRaised, this, &TApplication::ShowException);
    form->show();
    return form;
}

std::unique_ptr<QMessageBox> TApplication::ExceptionBox(const QString &message, QWidget *owner,
                                                       const QScreen *screen) const
{
    const QString fullMessage = WithFullStop(message);
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, QString(), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);  // a message quotes what was typed: never markup
    // A message that quotes a long text is abridged to fit the screen; its whole text is
    // then under the details button, where it can be read, selected and copied.
    const QSize available = screen->availableGeometry().size();
    const int width = qMin(MaxShownWidth, available.width() / 2);
    const int maxLines = qBound(3, available.height() / 2 / QFontMetrics(box->font()).lineSpacing(), MaxShownLines);
    const TShownMessage shown = ShownMessage(fullMessage, box->font(), width, maxLines);
    // The box wraps an ordinary message itself; this one needs wrapping it cannot do.
    box->setText(shown.abridged || shown.brokenWord ? shown.text : fullMessage);
    if (shown.abridged) {
        box->setDetailedText(fullMessage);
        // The box has no accessor for its details pane; it is the one QTextEdit the box
        // makes for the detailed text. Breaking its lines anywhere lays out a megabyte in a
        // fraction of a second; looking for word boundaries in a text without any would
        // take minutes.
        if (auto *details = box->findChild<QTextEdit *>())
            details->setWordWrapMode(QTextOption::WrapAnywhere);
    }
    return box;
}

void TApplication::ShowException(const QString &message)
{
    // An error raised while a control holds the mouse (a press in progress) would leave
    // the grab on it, and the box, though modal, would never get a click.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    // The box disables the other windows while it is open; afterwards the window and the
    // control that had the focus get it back.
    // A box shown before any window was active (a link's at start-up) gives the keyboard to
    // the main window.
    const QPointer<QWidget> activeWindow = QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow.data();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    // The box shows over the main window, on its screen, and is fitted to that.
    QWidget *owner = mainWindow.data();
    const QScreen *screen = owner          ? owner->screen()
                            : activeWindow ? activeWindow->screen()
                                           : QGuiApplication::primaryScreen();
    ShowModal(ExceptionBox(message, owner, screen), [activeWindow, focusWidget] {
        if (activeWindow)
            activeWindow->activateWindow();
        if (focusWidget)
            focusWidget->setFocus();
    });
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
