// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <initializer_list>
#include <memory>

class FieldTips;
class QLineEdit;
class TRunWindow;
class TSeriesWindow;
struct TClearOf;
struct TRunLink;
enum class TInputText;
struct TSimulationResult;

namespace Ui {
class TForm1;
}

// The three input values, kept for the whole program. Each is 0 at start and is
// replaced whenever its field's text converts to a whole number.
extern std::int32_t maxService;   // from edt1: upper bound of a service duration, minutes
extern std::int32_t maxInterval;  // from edt2: upper bound of the gap between arrivals, minutes
extern std::int32_t customerNo;   // from edt8: the customer whose own figures are shown

// The program's window: three input fields, the button that runs the queue model and
// five output fields. Layout and texts come from Unit1.ui.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The run of the link's bounds and seed, not the clock's: its bounds and customer go
    // into the input fields, its figures into the five output fields as a press puts them,
    // and the run window opens on it.
    void ShowSeededRun(const TRunLink &link);

signals:
    // An error escaped one of the handlers; the handler stopped where it was raised.
    void exceptionRaised(const QString &message);

private slots:
    void edt1Change();
    void edt2Change();
    void edt8Change();
    void Button1Click();
    void RunItemClick();
    void SeriesItemClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs a handler's body and turns any error it raises into exceptionRaised,
    // so that no exception unwinds through the toolkit.
    template <typename Body>
    void Guarded(Body body);

    // Stores the field's text as a whole number in `value`, and explains the value in
    // force in the field's tooltip, whether the text converted or not.
    using Explain = QString (*)(std::int32_t value, TInputText text);
    void StoreInput(QLineEdit *field, std::int32_t &value, Explain explain);
    static void SetExplanation(QWidget *field, const QString &text);

    // Writes the run's figures into the five output fields and their explanations, keeps
    // the run, and shows it in the run window where that is open.
    void ShowInFields(const TSharedRun &run, TRunOrigin origin);

    // The output field's own context menu with the items that open the run window and the
    // series window on top.
    void OutputFieldMenu(QLineEdit *field, const QPoint &place);

    // The designed place and outer size, within the screen's area for windows.
    void PlaceWithinScreen();
    // Where the controls show on the screen.
    QRect OnScreen(std::initializer_list<const QWidget *> controls) const;
    // What `window`, one of ours, stands clear of: this window's fields and button, and our
    // other window where it is shown.
    TClearOf ClearOf(const QWidget *window) const;
    void FitLabelsAndScrollRange();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<FieldTips> tips;  // the fields' tooltips, placed beside them
    QSize outerSize;        // the form file's size, frame included, within the screen's area
    TSharedRun lastRun;              // the run the output fields show, once made
    TRunBounds lastBounds;           // the bounds it was made with
    TRunOrigin lastOrigin = TRunOrigin::Clock;  // and where its seed came from
    QPointer<TRunWindow> runWindow;  // made when first asked for; this window owns it
    QPointer<TSeriesWindow> seriesWindow;  // made when first asked for; this window owns it
};
