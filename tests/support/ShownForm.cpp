#include "ShownForm.h"

#include "Application.h"
#include "Unit1.h"

std::unique_ptr<TForm1> ShowForm()
{
    maxService = maxInterval = customerNo = 0;
    std::unique_ptr<TForm1> form = static_cast<TApplication *>(qApp)->CreateForm();
    QApplication::setActiveWindow(form.get());
    return form;
}
