// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldTips.h"

#include "WithinArea.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace {

// The space between a field and its tooltip.
constexpr int TipGap = 2;

// The tooltip's window that the toolkit shows; null when none is on screen. QToolTip
// gives no handle on it, but it is the one visible label that is a window of the tooltip
// kind: the program shows no other.
QWidget *ShownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && qobject_cast<QLabel *>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The label that names the field, above it or beside it; null where it has none.
const QLabel *LabelOf(const QWidget *field)
{
    for (const QLabel *label : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

// The field's neighbours as far as they are in view, on the screen.
QList<QRect> Neighbours(const QWidget *field, const QWidget *label)
{
    const QWidget *parent = field->parentWidget();
    const QRect inView = parent->visibleRegion().boundingRect();
    QList<QRect> neighbours;
    for (const QWidget *control : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control == field || control == label || control->isWindow() || !control->isVisible())
            continue;
        const QRect shown = control->geometry() & inView;
        if (!shown.isEmpty())
            neighbours.append(QRect(parent->mapToGlobal(shown.topLeft()), shown.size()));
    }
    return neighbours;
}

// How much of the rectangles a tooltip at `place` hides, in square pixels.
qint64 Hidden(const QRect &place, const QList<QRect> &rects)
{
    qint64 hidden = 0;
    for (const QRect &rect : rects) {
        const QRect common = place & rect;
        hidden += qint64{common.width()} * common.height();
    }
    return hidden;
}

// Above the anchor or below it, each moved within the area if need be: the one that hides
// least of the anchor (the mouse is on it), then least of the neighbours; above if even.
QRect TipPlace(const QSize &size, const QRect &anchor, const QList<QRect> &neighbours, const QRect &area)
{
    const QRect above = WithinArea(QRect(QPoint(anchor.left(), anchor.top() - TipGap - size.height()), size), area);
    const QRect below = WithinArea(QRect(QPoint(anchor.left(), anchor.bottom() + 1 + TipGap), size), area);
    const auto cost = [&](const QRect &place) {
        return std::pair(Hidden(place, {anchor}), Hidden(place, neighbours));
    };
    return cost(below) < cost(above) ? below : above;
}

} // namespace

void FieldTips::Watch(QWidget *field)
{
    field->installEventFilter(this);
}

bool FieldTips::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field || !field->parentWidget())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip && !field->toolTip().isEmpty()) {
        Show(field, static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    }
    // Only a tooltip still showing the text this field gave it follows the field.
    if (event->type() == QEvent::ToolTipChange && field == shownFor && QToolTip::isVisible()
        && QToolTip::text() == shownText) {
        if (field->toolTip().isEmpty())
            QToolTip::hideText();
        else
            Show(field, shownAt);
    }
    return QObject::eventFilter(watched, event);
}

void FieldTips::Show(QWidget *field, const QPoint &cursor)
{
    // The toolkit shows the tooltip, or changes the text of the one on screen, at the
    // mouse; it is then moved next to the field.
    const QString text = field->toolTip();
    QToolTip::showText(cursor, text, field, QRect(), field->toolTipDuration());
    QWidget *tip = ShownTip();
    if (!tip)
        return;
    const QLabel *label = LabelOf(field);
    const QRect anchor = label ? GlobalRect(field) | GlobalRect(label) : GlobalRect(field);
    const QScreen *screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = field->screen();
    // The place is that of its frame, where the platform gives a tooltip one.
    const QRect place = TipPlace(tip->frameGeometry().size(), anchor, Neighbours(field, label),
                                 screen->availableGeometry());
    tip->move(place.topLeft());
    shownFor = field;
    shownText = text;
    shownAt = cursor;
}
