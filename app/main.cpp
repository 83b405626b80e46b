// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Unit1.h"

// Runs the program's window; declared after the application, it is destroyed first.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const std::unique_ptr<TForm1> Form1 = application.CreateForm();
    return application.exec();
}
