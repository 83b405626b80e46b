#include "Application.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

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

}  // namespace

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
    setWindowIcon(ApplicationIcon());
    // Lets the desktop match the window to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(APPLICATION_ID));
}

void TApplication::ShowException(const QString &message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    // The box disables the other windows while it is open; afterwards the window and the
    // control that had the focus get it back.
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, title, WithFullStop(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a message quotes what was typed: never markup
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
