// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTextOption>

class QWindow;

// An error box as the user saw it.
struct Box
{
    QString caption, text, details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    QRect frame;      // the box, frame included
    QRect available;  // the screen's area for windows
    bool okShown = false;  // the OK button is visible and inside the box
    // Its owner: the widget it belongs to, and the window the window system keeps it above
    // (a null pointer for none); and its modality, with whether it was the modal widget on
    // top while it was open.
    const QWidget *owner = nullptr;
    const QWindow *transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool modalNow = false;
    // With openDetails: the details button showed the whole message, taking this long.
    bool detailsShown = false;
    qint64 detailsMilliseconds = -1;
    QTextOption::WrapMode detailsWrap = QTextOption::NoWrap;  // how their lines break
    QString hideButton{};       // the details button's text while they show
    QStringList detailsMenu{};  // the context menu of the pane that shows them
};

// Closes every message box that opens while it lives, with its OK button, and records it.
// A box without one fails the running test and is closed all the same.
class BoxCatcher : public QObject
{
    Q_OBJECT

public:
    BoxCatcher();
    ~BoxCatcher() override;

    // Before closing a box that has details, shows them.
    void setOpenDetails(bool open) { openDetails = open; }

    // The boxes seen so far, forgetting them.
    QList<Box> take() { return std::exchange(boxes, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CloseBox(QMessageBox *box);

    QList<Box> boxes;
    bool openDetails = false;
};
