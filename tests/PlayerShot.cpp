// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the run window's player on the tests' hand-worked run (bounds 10 and 10, customer
// 10 chosen) at one moment, for pictures of it as a person sees it: the moment comes from
// QUEUE_SHOT_MOMENT (63 unless given). With a file name as its argument it saves the run
// window, without its frame, and ends; without one it stays open for a screen shot.
#include "Application.h"
#include "PinnedClock.h"
#include "RunWindow.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const std::unique_ptr<TForm1> form = application.CreateForm();
    const PinnedClock clock(HandWorkedClock());
    for (const auto &[field, text] : {std::pair{"edt1", "10"}, {"edt2", "10"}, {"edt8", "10"}})
        form->findChild<QLineEdit *>(field)->setText(QString::fromLatin1(text));
    form->findChild<QPushButton *>("Button1")->click();
    QMetaObject::invokeMethod(form.get(), "RunItemClick");
    auto *window = form->findChild<TRunWindow *>();
    if (!window)
        return 1;
    bool known = false;
    const int moment = qEnvironmentVariableIntValue("QUEUE_SHOT_MOMENT", &known);
    window->Player().SetMoment(known ? moment : 63);
    if (argc < 2)
        return application.exec();
    QTimer::singleShot(500, [&] {
        application.exit(window->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1);
    });
    return application.exec();
}
