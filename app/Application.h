// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <memory>

class QMessageBox;
class QScreen;
class QWidget;
class TForm1;

// The application object: its title, its icon and the default report of errors that
// escape an event handler.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    QString Title() const { return title; }

    // Creates the main window with its errors going to ShowException, and shows it. The
    // program, its tests and its benchmarks all get their window here; the first window
    // created so is the main window, the owner of the error boxes.
    std::unique_ptr<TForm1> CreateForm();

public slots:
    // Shows the error's box modally, over the main window that owns it, then gives the
    // window and the control that had the focus back, and returns to the event loop.
    void ShowException(const QString &message);

private:
    // The box that reports an error: stop icon, the application title as caption, one OK
    // button, and the message abridged to fit `screen` when it is long. It belongs to
    // `owner`: the window manager keeps it above that window, and centres it there.
    std::unique_ptr<QMessageBox> ExceptionBox(const QString &message, QWidget *owner, const QScreen *screen) const;

    QString title;
    QPointer<QWidget> mainWindow;  // the first window CreateForm made
    QTranslator toolkitTexts;
};

// The title from an executable's path: the file name up to its first full stop, with
// every letter after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// A message as the error report shows it: with a full stop appended unless it is empty
// or its last character sorts at or before the full stop.
QString WithFullStop(const QString &message);
