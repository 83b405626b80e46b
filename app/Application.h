// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <memory>

class QMessageBox;
class QScreen;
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
    // program, its tests and its benchmarks all get their window here.
    std::unique_ptr<TForm1> CreateForm();

public slots:
    // Shows the error's box modally, then gives the window and the control that had the
    // focus back, and returns to the event loop.
    void ShowException(const QString &message);

private:
    // The box that reports an error: stop icon, the application title as caption, one OK
    // button, and the message abridged to fit `screen` when it is long.
    std::unique_ptr<QMessageBox> ExceptionBox(const QString &message, const QScreen *screen) const;

    QString title;
    QTranslator toolkitTexts;
};

// The title from an executable's path: the file name up to its first full stop, with
// every letter after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// A message as the error report shows it: with a full stop appended unless it is empty
// or its last character sorts at or before the full stop.
QString WithFullStop(const QString &message);
