// SPDX-License-Identifier: GPL-3.0-or-later
#include "TouchInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWidget>

TTouchInput::TTouchInput(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setInterval(HoldMilliseconds);
    connect(&timer, &QTimer::timeout, this, &TTouchInput::Held);
}

bool TTouchInput::eventFilter(QObject *watched, QEvent *event)
{
    const auto fromTouch = [event] { return static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventNotSynthesized; };
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        // The window hears of the touch before the mouse events made from it.
        if (static_cast<QTouchEvent *>(event)->pointCount() >= 2) {
            fingers = true;
            timer.stop();
        }
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        fingers = false;
        timer.stop();
        break;
    default:
        break;
    }
    // Under two fingers nothing is pressed or dragged; a release goes through, so that no
    // widget is left pressed.
    if (fingers && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                    || event->type() == QEvent::MouseButtonDblClick) && fromTouch())
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && press->button() == Qt::LeftButton && press->source() != Qt::MouseEventNotSynthesized) {
            target = widget;
            local = press->position().toPoint();
            global = press->globalPosition().toPoint();
            timer.start();
        }
        break;
    }
    case QEvent::MouseMove:
        // A finger that moves drags or scrolls: no menu.
        if (timer.isActive() && watched == target
            && (static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - global).manhattanLength()
                   > QApplication::startDragDistance())
            timer.stop();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == target)
            timer.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TTouchInput::Held()
{
    if (!target)
        return;
    // The press ends where it began, so that the widget is not left selecting text under a
    // finger the menu now takes; the finger's own release then goes to the menu, which
    // ignores a release it was not pressed for.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(target->mapTo(target->window(), local)),
                        QPointF(global), Qt::LeftButton, Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(target, &release);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local, global);
    QApplication::sendEvent(target, &menu);
    target = nullptr;
}
