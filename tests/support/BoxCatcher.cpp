// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxCatcher.h"
#include "ContextMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

// Keeps tests from hanging on modal message boxes: it watches the whole application for a box
// being shown, records what the box looks like and closes it. The filter sees the Show event and
// defers the work to a timer; CloseBox then fills a Box, opens the details if openDetails is set,
// appends the record to boxes and clicks OK.
BoxCatcher::BoxCatcher()
{
    qApp->installEventFilter(this);
}

BoxCatcher::~BoxCatcher()
{
    qApp->removeEventFilter(this);
}

bool BoxCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // Once the box runs its own event loop, as the user would meet it.
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                // The QPointer turns null if the box is destroyed before the timer fires.
                if (box)
                    CloseBox(box);
            });
        }
    }
    // Events are only observed; returning true would keep the box from handling its own Show.
    return false;
}

void BoxCatcher::CloseBox(QMessageBox *box)
{
    Box seen{box->windowTitle(), box->text(), box->detailedText(), box->icon(), box->textFormat(), {},
             box->frameGeometry(), box->screen()->availableGeometry()};
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    seen.owner = box->parentWidget();
    seen.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    seen.modality = box->windowModality();
    seen.modalNow = QApplication::activeModalWidget() == box;
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // A button cut off by the box's edge does not count as shown, so its rectangle is mapped into
    // the box's coordinates.
    seen.okShown = ok && ok->isVisible() && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
    if (openDetails) {
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole)
                continue;
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();  // lays the details out and paints them
            seen.detailsMilliseconds = timer.elapsed();
            const auto *details = box->findChild<QTextEdit *>();
            seen.detailsShown = details && details->isVisible() && details->toPlainText() == box->detailedText();
            if (details)
                seen.detailsWrap = details->wordWrapMode();
            // Read after the click, which changes the button's label.
            seen.hideButton = button->text();
            if (details)
                seen.detailsMenu = ContextMenuEntries(details->viewport());
        }
    }
    // Stored before OK is clicked, since that click ends the box.
    boxes << seen;
    if (ok) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        // The test fails, and the box still closes so that the test runs to its end.
        QTest::qFail("the error box has no OK button", __FILE__, __LINE__);
        box->done(QMessageBox::NoButton);
    }
}
