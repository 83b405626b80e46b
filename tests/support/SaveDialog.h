// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The dialog that «Сохранить отчёт…» opens over a window, worked as a user works it: the
// toolkit's own dialog on Linux (linux/SaveDialog.cpp), the system's on Windows (windows/).
// Every step returns at once: the test waits for what follows with QTRY_*.
class TSaveDialog
{
public:
    // Why no save dialog can be worked here; empty where one can.
    static QString Unavailable();

    explicit TSaveDialog(QWidget *window);
    // Cancels the dialog if it is still open, so that none is left over the next test.
    ~TSaveDialog();
    TSaveDialog(const TSaveDialog &) = delete;
    TSaveDialog &operator=(const TSaveDialog &) = delete;

    // Looks for the dialog open over the window; true once it shows. The steps below
    // need it found.
    bool Find();
    QString Title() const;
    // Its list of file types, as it names them.
    QStringList FileTypes() const;
    // Whether it belongs to the window and keeps it from taking input while open.
    bool BlocksWindow() const;
    // What its field of the file's name holds.
    QString Name() const;
    // Puts `path` into that field.
    void TypeName(const QString &path);
    // Chooses the file type whose name begins with `type` in its list.
    void ChooseType(const QString &type);
    void PressSave();
    void PressCancel();
    // Whether the dialog found has gone.
    bool Closed() const;

    // Whether the window takes input: no dialog blocks it.
    bool WindowTakesInput() const;

private:
    struct TShown;
    QWidget *window;
    std::unique_ptr<TShown> shown;
};
