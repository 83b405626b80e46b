/*
 * Hands the caller sole ownership of a newly built form, already visible.
 */
#include "ShownForm.h"

#include "Application.h"
#include "Unit1.h"

std::unique_ptr<TForm1> ShowForm()
{
    maxService = maxInterval = customerNo = 0;
    auto form = std::make_unique<TForm1>();
    // The unchecked cast needs qApp to be a TApplication already.
    QObject::connect(form.get(), &TForm1::exceptionRaised, static_cast<TApplication *>(qApp),
                     &TApplication::ShowException);
    form->show();
    QApplication::setActiveWindow(form.get());
    return form;
}
