// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownForm.h"

#include "Application.h"
#include "Unit1.h"

// The cast yields null for a plain QApplication, which stops here. The globals are zeroed before
// the form exists, because they outlive each form.
std::unique_ptr<TForm1> ShowForm()
{
    auto *application = qobject_cast<TApplication *>(qApp);
    if (!application)
        qFatal("ShowForm: the application object is not the program's TApplication");
    maxService = maxInterval = customerNo = 0;
    std::unique_ptr<TForm1> form = application->CreateForm();
    QApplication::setActiveWindow(form.get());
    return form;
}
