// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

QRect AreaForWindows(const QWidget *window)
{
    QRect area = window->screen()->availableGeometry();
    const qreal ratio = window->devicePixelRatioF();
    if (!qFuzzyCompare(ratio, std::round(ratio))) {
        // The area's size in screen pixels is unknown here, so a pixel less is the safe side.
        area.setWidth(area.width() - 1);
        area.setHeight(area.height() - 1);
    }
    return area;
}

bool FillsScreen(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QMargins KnownFrame(const QWidget *window)
{
    const QMargins own = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QWidget *parent = window->parentWidget();
    if (own.isNull() && parent && parent->windowHandle())
        return parent->windowHandle()->frameMargins();
    return own;
}

TFrameFit::TFrameFit(QWidget *window, TFit fit, TFrame frame)
    : QObject(window)
    , window(window)
    , fit(std::move(fit))
    , frame(std::move(frame))
{
    window->installEventFilter(this);
}

void TFrameFit::Fit()
{
    const QMargins margins = frame();
    fittedFrame = margins;
    fit(margins);
}

bool TFrameFit::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = window->windowHandle();
    if (watched == window) {
        // Fitted when first shown, and the frame watched from then on: its size is known
        // once the window is exposed, whether the window manager or the toolkit itself (as
        // on Wayland) draws it, and the window need never be activated.
        if (event->type() == QEvent::Show && !fittedFrame && handle) {
            handle->installEventFilter(this);
            Fit();
        }
        // A resize from the window system with the frame already allowed for is the user's
        // choice (or the window manager's); a fit's own resizes arrive at once, not from the
        // window system, and one that comes with a new frame is the frame's.
        if (event->type() == QEvent::Resize && event->spontaneous() && handle && fittedFrame
            && handle->frameMargins() == *fittedFrame)
            userSized = true;
    } else if (watched == handle && event->type() == QEvent::Expose && fittedFrame && !userSized
               && !FillsScreen(window)) {
        const QMargins now = handle->frameMargins();
        if (!now.isNull() && now != *fittedFrame)
            Fit();
    }
    return false;
}
