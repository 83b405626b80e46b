// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// Shows the tooltips of the fields it watches next to the field rather than at the mouse:
// above the field and the label that names it, or below them where that covers less
// of the window's other controls, so that the control a user reaches for next stays free;
// always within the screen's area for windows. A tooltip on screen takes its field's new
// text as soon as the field's tooltip changes.
class FieldTips : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Watch(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show(QWidget *field, const QPoint &cursor);

    // The field whose tooltip was last shown, its text then and the mouse's place.
    QPointer<QWidget> shownFor;
    QString shownText;
    QPoint shownAt;
};
