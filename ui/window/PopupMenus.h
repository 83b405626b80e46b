// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractSpinBox;
class QContextMenuEvent;
class QMenu;
class QScrollBar;
class QWidget;

// The context menus of scroll bars and spin boxes, as an application-wide event filter:
// the toolkit's own wait for a choice in an event loop of their own, which the page cannot
// run (it would spin there for good). These menus hold the same items, in the toolkit's own
// Russian, and are opened to return at once; a choice is carried out when it is made.
class TPopupMenus : public QObject
{
    Q_OBJECT

public:
    explicit TPopupMenus(QObject *parent = nullptr);

    // Opens `menu` at `place` on the screen without waiting for it, and deletes it once it
    // closes: the one way our windows open a menu.
    static void Open(QMenu *menu, const QPoint &place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void ScrollBarMenu(QScrollBar *bar, const QContextMenuEvent &event);
    static void SpinBoxMenu(QAbstractSpinBox *box, const QContextMenuEvent &event);
};
