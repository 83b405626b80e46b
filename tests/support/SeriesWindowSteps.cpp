// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesWindowSteps.h"

#include "ContextMenu.h"
#include "CountEdit.h"
#include "SeriesWindow.h"
#include "ShownForm.h"
#include "Unit1.h"
#include "WindowParts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the series window through its widgets. OpenSeriesWindow comes first, since the other two
// steps need the window it returns; RunSeriesIn fills the fields and leaves the click and the
// wait, bounded by this limit, to PressAndWait.
constexpr int Patience = 60000;  // milliseconds

} // namespace

TSeriesWindow *OpenSeriesWindow(TForm1 &form, const QString &service, const QString &gaps)
{
    Control(form, "edt1")->setText(service);
    Control(form, "edt2")->setText(gaps);
    // The menu's second entry, under the run's: «Серия прогонов…».
    if (!ChooseContextMenuEntry(Control(form, "edt3"), 1))
        return nullptr;
    return form.findChild<TSeriesWindow *>();
}

bool RunSeriesIn(TSeriesWindow &window, const QString &seed, std::int64_t runs)
{
    Part<QLineEdit>(&window, "edtSeed")->setText(seed);
    Part<TCountEdit>(&window, "edtRuns")->SetCount(runs);
    return PressAndWait(window, "btnRunSeries", &TSeriesWindow::seriesShown);
}

bool PressAndWait(TSeriesWindow &window, const char *button, void (TSeriesWindow::*shown)())
{
    // Connected before the click, so that a signal emitted during it is counted: the count is then
    // 1 and no wait follows. wait() notices later emissions only.
    QSignalSpy spy(&window, shown);
    QTest::mouseClick(Part<QPushButton>(&window, button), Qt::LeftButton);
    return spy.count() == 1 || spy.wait(Patience);
}
