// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "OpenedLink.h"
#include "Platform.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = application.CreateForm();
    // A link to the page names a run to open; a desktop starts with empty fields.
    if (const QString refusal = OpenLink(*Form1, OpenedQuery()); !refusal.isEmpty())
        ShowLinkRefusal(refusal);
    return application.exec();
}
