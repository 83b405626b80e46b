// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupMenus.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// A text of the toolkit's own, in its catalogue's language.
QString ToolkitText(const char *context, const char *text)
{
    // Catches context menu requests on scroll bars and spin boxes and answers them with menus
    // built afresh each time. The filter picks the builder by the widget's type, the builder
    // connects each item to the widget, and Open shows the menu and returns. A choice therefore
    // runs after the builder has finished, so its handler holds copies and a guarded pointer
    // instead of references to locals.
    return QCoreApplication::translate(context, text);
}

} // namespace

TPopupMenus::TPopupMenus(QObject *parent)
    : QObject(parent)
{
}

void TPopupMenus::Open(QMenu *menu, const QPoint &place)
{
    // The menu must come from `new`: popup() returns while it is still open, so no caller could
    // delete it at the right time.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(place);
}

bool TPopupMenus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto &menu = *static_cast<QContextMenuEvent *>(event);
    if (auto *bar = qobject_cast<QScrollBar *>(watched)) {
        // Styles that give scroll bars no menu pass the event on, as the toolkit does.
        if (!bar->style()->styleHint(QStyle::SH_ScrollBar_ContextMenu, nullptr, bar))
            return false;
        ScrollBarMenu(bar, menu);
        // Consuming the event keeps the widget's own handler from opening a second menu.
        return true;
    }
    if (auto *box = qobject_cast<QAbstractSpinBox *>(watched)) {
        SpinBoxMenu(box, menu);
        return true;
    }
    return false;
}

void TPopupMenus::ScrollBarMenu(QScrollBar *bar, const QContextMenuEvent &event)
{
    const bool across = bar->orientation() == Qt::Horizontal;
    // Where "scroll here" takes the bar: the value under the point, as a click there with
    // the middle button would.
    QStyleOptionSlider option;
    // The style works out the handle's size and place from the range, page step and position,
    // which initFrom() does not fill in, so they are copied by hand.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->sliderPosition();
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const int length = across ? handle.width() : handle.height();
    const int start = across ? groove.x() : groove.y();
    const int span = (across ? groove.width() : groove.height()) - length;
    // Half the handle is taken off so that its middle lands under the point. With a groove of 200
    // from 20 and a handle of 40, the travel is 160; a click at 120 gives 80, which is value 50 in
    // a range of 0 to 100.
    const int at = (across ? event.pos().x() : event.pos().y()) - start - length / 2;
    const int here = QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(), at, std::max(span, 0),
                                                     option.upsideDown);

    auto *menu = new QMenu(bar);
    const QPointer<QScrollBar> target(bar);
    // The helper itself may capture by reference because it is used only within this method; the
    // inner handler outlives it and so copies `target` and `doing`.
    const auto act = [&](const char *text, auto doing) {
        QObject::connect(menu->addAction(ToolkitText("QScrollBar", text)), &QAction::triggered, bar, [target, doing] {
            if (target)
                doing(*target);
        });
    };
    const auto step = [](QAbstractSlider::SliderAction action) {
        return [action](QScrollBar &scrolled) { scrolled.triggerAction(action); };
    };
    // The value is fixed when the menu opens, so the bar goes to the point first clicked even if
    // it has scrolled since.
    act("Scroll here", [here](QScrollBar &scrolled) { scrolled.setValue(here); });
    menu->addSeparator();
    // The English texts are lookup keys in the toolkit's catalogue; one that is reworded finds no
    // translation and appears in English.
    act(across ? "Left edge" : "Top", step(QAbstractSlider::SliderToMinimum));
    act(across ? "Right edge" : "Bottom", step(QAbstractSlider::SliderToMaximum));
    menu->addSeparator();
    act(across ? "Page left" : "Page up", step(QAbstractSlider::SliderPageStepSub));
    act(across ? "Page right" : "Page down", step(QAbstractSlider::SliderPageStepAdd));
    menu->addSeparator();
    act(across ? "Scroll left" : "Scroll up", step(QAbstractSlider::SliderSingleStepSub));
    act(across ? "Scroll right" : "Scroll down", step(QAbstractSlider::SliderSingleStepAdd));
    Open(menu, event.globalPos());
}

void TPopupMenus::SpinBoxMenu(QAbstractSpinBox *box, const QContextMenuEvent &event)
{
    // The box's text field's own menu, then the steps, as the toolkit builds it.
    auto *edit = box->findChild<QLineEdit *>();
    QMenu *menu = edit ? edit->createStandardContextMenu() : new QMenu;
    // The flags are passed again because setParent() without them would clear the popup type and
    // embed the menu in the box. As a child, the menu also goes when the box does.
    menu->setParent(box, menu->windowFlags());
    menu->addSeparator();
    const QPointer<QAbstractSpinBox> target(box);
    // A step is offered where it changes the value (a box that wraps always can).
    const auto *numbers = qobject_cast<const QSpinBox *>(box);
    // Limits are known only for a QSpinBox. Other boxes count as wrapping, which also keeps the
    // null `numbers` from being read below. A box of 0 to 10 standing at 10 without wrapping
    // offers only the step down.
    const bool wraps = box->wrapping() || !numbers;
    QAction *up = menu->addAction(ToolkitText("QAbstractSpinBox", "&Step up"));
    up->setEnabled(!box->isReadOnly() && (wraps || numbers->value() < numbers->maximum()));
    QObject::connect(up, &QAction::triggered, box, [target] {
        if (target)
            target->stepBy(1);
    });
    QAction *down = menu->addAction(ToolkitText("QAbstractSpinBox", "Step &down"));
    down->setEnabled(!box->isReadOnly() && (wraps || numbers->value() > numbers->minimum()));
    QObject::connect(down, &QAction::triggered, box, [target] {
        if (target)
            target->stepBy(-1);
    });
    // A request not made with the mouse, such as the menu key, opens the menu from the box: for
    // one 80 by 24 and an event x of 0, 40 across and 12 down.
    const QPoint place = event.reason() == QContextMenuEvent::Mouse
                             ? event.globalPos()
                             : box->mapToGlobal(QPoint(event.pos().x(), 0)) + QPoint(box->width() / 2, box->height() / 2);
    Open(menu, place);
}
