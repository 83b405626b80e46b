// SPDX-License-Identifier: GPL-3.0-or-later
// The application in a web page, which lacks what a desktop gives it: the window's fonts,
// windows that can be closed, modal boxes that keep the keyboard, and a nested event loop.

#include "Platform.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QTouchEvent>
#include <QWindow>
#include <QWidget>

#include <algorithm>

#include <emscripten/val.h>

namespace {

// How the page treats windows, set right where it differs from a desktop's.
class TPageWindows : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *shown = qobject_cast<QWindow *>(watched))
            return WindowTouched(shown, event);
        if (!watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow())
            return false;
        // Every window but a dialog is shown full-page and without a frame, so a second
        // window would hide the main window for good. A window that belongs to another one
        // is shown at its own size instead, with the title bar and close button the page
        // draws.
        // The page makes a window full-page whenever it is shown, and showing a window that
        // is already open only changes its state, with no Show event: it is set back too,
        // so that a window opened again comes forward as it first opened.
        const bool shown = event->type() == QEvent::Show
                           || (event->type() == QEvent::WindowStateChange && window->isVisible());
        if (shown && window->parentWidget() && window->isFullScreen())
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        // The page's fonts are larger than a desktop's, so a form's width can be too narrow
        // for what it holds (a table then scrolls sideways, its last row hidden by the bar):
        // such a window is widened to what its contents ask, within the page.
        if (event->type() == QEvent::Show && window->parentWidget() && !window->isFullScreen()) {
            const int wanted = std::min(window->sizeHint().width(), window->screen()->availableGeometry().width());
            if (window->width() < wanted)
                window->resize(wanted, window->height());
        }
        // A click on a window that a modal box blocks activates that window in the page,
        // and the box would lose the keyboard; as on a desktop, the box keeps it.
        if (event->type() == QEvent::WindowActivate) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != window)
                modal->activateWindow();
        }
        return false;
    }

private:
    // The page's own frames answer the mouse alone: a finger on a window brings it forward
    // as a click does, and a tap on its close box closes it.
    static bool WindowTouched(QWindow *window, QEvent *event)
    {
        if (event->type() != QEvent::TouchBegin && event->type() != QEvent::TouchEnd)
            return false;
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->pointCount() != 1 || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::TouchBegin) {
            if (!window->isActive())
                window->requestActivate();
            return false;
        }
        const QPoint at = touch->points().first().globalPosition().toPoint();
        if (CloseBox(*window).contains(at)) {
            window->close();
            return true;
        }
        return false;
    }

    // Where the page draws a window's close box, as its compositor lays out the title bar
    // (toolkit 6.4; there for a window with a system menu): square, two pixels inside the
    // bar's height, at its right end; a little larger all round, for a fingertip.
    static QRect CloseBox(const QWindow &window)
    {
        if (!(window.flags() & Qt::WindowSystemMenuHint) || window.flags() & Qt::FramelessWindowHint)
            return {};
        const QMargins frame = window.frameMargins();
        const int border = frame.left();
        const int title = frame.top() - 2 * border;
        if (title <= 0)
            return {};
        constexpr int ControlMargin = 2, Fingertip = 4;
        const int side = title - 2 * ControlMargin;
        const QRect outer = window.frameGeometry();
        const QRect box(outer.left() + outer.width() - border - 1 - (side + ControlMargin), outer.top() + border + ControlMargin, side, side);
        return box.adjusted(-Fingertip, -Fingertip, Fingertip, Fingertip);
    }
};

// The size of a desktop's default font.
constexpr int DefaultPointSize = 9;

} // namespace

void SetUpPlatform(QApplication &application)
{
    // A page has no system fonts: the toolkit has only the ones it embeds (DejaVu), wider
    // than the window's, so labels would run into their fields and the button's text
    // would be cut. The window's own fonts come with the program instead (platform/web/
    // Platform.cmake), Liberation Sans for Tahoma and Liberation Serif for Times New Roman.
    for (const QString &file : QDir(QStringLiteral(":/queue-fonts")).entryList())
        QFontDatabase::addApplicationFont(QStringLiteral(":/queue-fonts/") + file);
    // A character Liberation Sans lacks comes from the signs carried with it: the toolkit's
    // own fallback, DejaVu, is cut to the same characters (scripts/web-qt.sh).
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Queue Signs"));
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("Queue Signs")});
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // The other windows and the error box take the program's default font: Liberation Sans
    // too, at a desktop's size, rather than the embedded DejaVu, whose wider letters cut
    // their tables and legends and which has no no-break space of its own.
    application.setFont(QFont(QStringLiteral("Liberation Sans"), DefaultPointSize));

    application.installEventFilter(new TPageWindows(&application));
}

// The box is shown, this returns to the event loop at once, and `closed` runs when the box
// is done. (open() would make it modal to its owner window alone, and the box is to block
// the run and series windows too.)
void ShowModal(std::unique_ptr<QMessageBox> box, std::function<void()> closed)
{
    box->setWindowModality(Qt::ApplicationModal);
    QMessageBox *shown = box.release();
    QObject::connect(shown, &QDialog::finished, shown, [shown, closed = std::move(closed)] {
        closed();
        shown->deleteLater();
    });
    shown->show();
}

QString OpenedQuery()
{
    return QString::fromStdString(emscripten::val::global("location")["search"].as<std::string>());
}
