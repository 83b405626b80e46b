// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

// Touch that is not a click, as an application-wide event filter over the mouse events the
// toolkit makes from touches (a mouse's own are left alone):
// - a finger held still on a widget opens its context menu, as a right click does: on a
//   phone or a touch screen there is no right button, and the output fields' menus lead to
//   the run and series windows;
// - two fingers on the window pinch or swipe the page, so they press and drag nothing: no
//   table row or text is selected under them.
class TTouchInput : public QObject
{
    Q_OBJECT

public:
    explicit TTouchInput(QObject *parent = nullptr);

    // How long a finger is held before the menu opens.
    static constexpr int HoldMilliseconds = 500;

    // Whether a finger is being held towards a menu, and whether two or more are down.
    bool IsHolding() const { return timer.isActive(); }
    bool HasFingers() const { return fingers; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Held();

    QTimer timer;
    QPointer<QWidget> target;
    bool fingers = false;  // two or more on the screen
    QPoint local, global;
};
