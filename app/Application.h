#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

// The application object: its title, its icon and the default report of errors that
// escape an event handler.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    QString Title() const { return title; }

public slots:
    // Shows the error in a modal box with the stop icon and the application title as
    // caption, then returns to the event loop.
    void ShowException(const QString &message);

private:
    QString title;
    QTranslator toolkitTexts;
};

// The title from an executable's path: the file name up to its first full stop, with
// every letter after the first in lower case.
QString ApplicationTitle(const QString &executablePath);

// A message as the error report shows it: with a full stop appended unless it is empty
// or its last character sorts at or before the full stop.
QString WithFullStop(const QString &message);
