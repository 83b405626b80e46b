// What the program needs in a web page that a desktop gives it: the window's fonts, windows
// that can be closed, and modal boxes that keep the keyboard.

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace {

// How the page treats windows, set right where it differs from a desktop's.
class TPageWindows : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow())
            return false;
        // Every window but a dialog is shown full-page and without a frame, so a second
        // window would hide the main window for good. A window that belongs to another one
        // is shown at its own size instead, with the title bar and close button the page
        // draws.
        if (event->type() == QEvent::Show && window->parentWidget() && window->isFullScreen())
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        // A click on a window that a modal box blocks activates that window in the page,
        // and the box would lose the keyboard; as on a desktop, the box keeps it.
        if (event->type() == QEvent::WindowActivate) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != window)
                modal->activateWindow();
        }
        return false;
    }
};

void SetUpForThePage()
{
    // A page has no system fonts: the toolkit has only the ones it embeds (DejaVu), wider
    // than the window's, so labels would run into their fields and the button's text
    // would be cut. The window's own fonts come with the program instead; the application
    // object maps Tahoma to Liberation Sans, as on Linux.
    for (const QString &file : QDir(QStringLiteral(":/queue-fonts")).entryList())
        QFontDatabase::addApplicationFont(QStringLiteral(":/queue-fonts/") + file);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));

    static TPageWindows pageWindows;
    qApp->installEventFilter(&pageWindows);
}

} // namespace

// Before the window exists, as soon as the application object is made.
Q_COREAPP_STARTUP_FUNCTION(SetUpForThePage)
