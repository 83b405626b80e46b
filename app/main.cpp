// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "OpenedLink.h"
#include "Platform.h"
#include "Unit1.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = application.CreateForm();
    // A link to the page names a run to open; a desktop starts with empty fields. A link
    // that names one badly says why in the error box, once the event loop runs.
    if (const QString refusal = OpenLink(*Form1, OpenedQuery()); !refusal.isEmpty())
        QTimer::singleShot(0, &application, [&application, refusal] { application.ShowException(refusal); });
    return application.exec();
}
