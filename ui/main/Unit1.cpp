// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "ui_Unit1.h"

#include "Exception.h"
#include "Explanation.h"
#include "FieldTips.h"
#include "FrameFit.h"
#include "QueueModel.h"
#include "RunLink.h"
#include "RunWindow.h"
#include "SeriesWindow.h"
#include "StrToInt.h"
#include "WithinArea.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <limits>
#include <optional>

std::int32_t maxService = 0;
std::int32_t maxInterval = 0;
std::int32_t customerNo = 0;

namespace {

const QString NegativeServiceMessage =
    QStringLiteral("Максимальная длительность обслуживания должна быть не меньше 0");
const QString NegativeIntervalMessage =
    QStringLiteral("Максимальный промежуток между приходами должен быть не меньше 0");

// The output fields' context menu item that shows the whole run, and the line of their
// tooltips that points to it.
const QString RunItemText = QStringLiteral("Ход моделирования…");
// The item under it that opens the series window, which needs no run made before.
const QString SeriesItemText = QStringLiteral("Серия прогонов…");
const QString RunShownLine =
    QStringLiteral("\nВесь ход моделирования: пункт «%1» в контекстном меню поля; много прогонов сразу — пункт «%2» там же.")
        .arg(RunItemText, SeriesItemText);

// A figure the run did not work out leaves its field empty.
QString FieldText(std::optional<std::int64_t> minutes)
{
    return minutes ? MinutesText(*minutes) : QString();
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , tips(std::make_unique<FieldTips>())
{
    ui->setupUi(this);
    // Every field holds text of any length, as typed or pasted: the toolkit's default
    // would silently cut it at 32767 characters, and the error box must quote it whole.
    for (QLineEdit *edit : ui->clientArea->findChildren<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    PlaceWithinScreen();
    FitLabelsAndScrollRange();

    // The fields' tooltips stand clear of the controls around them and follow their text;
    // Shift+F10 opens a field's context menu.
    for (QLineEdit *edit : ui->clientArea->findChildren<QLineEdit *>()) {
        tips->Watch(edit);
        edit->installEventFilter(this);
    }

    // What the input values in force mean, before anything is typed.
    SetExplanation(ui->edt1, ServiceBoundExplanation(maxService, TInputText::NothingTyped));
    SetExplanation(ui->edt2, IntervalBoundExplanation(maxInterval, TInputText::NothingTyped));
    SetExplanation(ui->edt8, CustomerNoExplanation(customerNo, TInputText::NothingTyped));

    connect(ui->edt1, &QLineEdit::textChanged, this, &TForm1::edt1Change);
    connect(ui->edt2, &QLineEdit::textChanged, this, &TForm1::edt2Change);
    connect(ui->edt8, &QLineEdit::textChanged, this, &TForm1::edt8Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    for (QLineEdit *field : {ui->edt3, ui->edt4, ui->edt6, ui->edt7, ui->edt9}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &place) { OutputFieldMenu(field, place); });
    }

    // The first control in tab order takes the focus when the window is activated.
    ui->Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::edt1Change()
{
    StoreInput(ui->edt1, maxService, ServiceBoundExplanation);
}

void TForm1::edt2Change()
{
    StoreInput(ui->edt2, maxInterval, IntervalBoundExplanation);
}

void TForm1::edt8Change()
{
    StoreInput(ui->edt8, customerNo, CustomerNoExplanation);
    // The run window follows the number at once; the main window's fields wait for a press.
    if (runWindow && runWindow->isVisible())
        runWindow->ShowCustomer(customerNo);
}

void TForm1::Button1Click()
{
    Guarded([this] {
        // Negative bounds would draw from nearly the whole 32-bit range.
        if (!IsAcceptedBound(maxService))
            throw Exception(NegativeServiceMessage);
        if (!IsAcceptedBound(maxInterval))
            throw Exception(NegativeIntervalMessage);

        // Every press is a fresh run from the clock.
        ShowInFields(std::make_shared<const TSimulationResult>(RunSimulation(maxService, maxInterval)), TRunOrigin::Clock);
    });
}

void TForm1::ShowSeededRun(const TRunLink &link)
{
    // The fields take the numbers as if typed, so that the values in force and their
    // tooltips are the run's; a link's numbers always convert.
    ui->edt1->setText(QString::number(link.maxService));
    ui->edt2->setText(QString::number(link.maxInterval));
    ui->edt8->setText(QString::number(link.customerNo));
    ShowInFields(std::make_shared<const TSimulationResult>(RunFromSeed(maxService, maxInterval, link.seed)),
                 TRunOrigin::GivenSeed);
    RunItemClick();
}

void TForm1::ShowInFields(const TSharedRun &run, TRunOrigin origin)
{
    const TSimulationResult &result = *run;
    const TCustomerFigures customer = CustomerFigures(result, customerNo);

    ui->edt3->setText(MinutesText(result.avgQueue));
    ui->edt4->setText(MinutesText(result.avgIdle));
    ui->edt6->setText(FieldText(customer.timeInShop));
    ui->edt7->setText(FieldText(customer.timeInQueue));
    ui->edt9->setText(FieldText(customer.sellerIdle));

    SetExplanation(ui->edt3, QueueAverageExplanation(result) + RunShownLine);
    SetExplanation(ui->edt4, IdleAverageExplanation(result) + RunShownLine);
    SetExplanation(ui->edt6, TimeInShopExplanation(result, customerNo) + RunShownLine);
    SetExplanation(ui->edt7, TimeInQueueExplanation(result, customerNo) + RunShownLine);
    SetExplanation(ui->edt9, SellerIdleExplanation(result, customerNo) + RunShownLine);

    lastRun = run;
    lastBounds = {maxService, maxInterval};
    lastOrigin = origin;
    if (runWindow && runWindow->isVisible())
        runWindow->ShowRun(lastRun, lastBounds, customerNo, lastOrigin);
}

void TForm1::RunItemClick()
{
    if (!lastRun)
        return;
    // Made once, with this window as its parent and only owner; should it ever be deleted
    // on its own, the pointer goes empty and the next request makes it again.
    if (!runWindow) {
        runWindow = new TRunWindow(this);
        // «Новый прогон» there is a click on the button here.
        connect(runWindow, &TRunWindow::NewRunRequested, ui->Button1, &QPushButton::click);
        connect(runWindow, &TRunWindow::SeededRunRequested, this, &TForm1::ShowSeededRun);
        runWindow->SetClearOf([this] { return ClearOf(runWindow); });
    }
    // A closed window missed the presses and the numbers typed since: it shows the last
    // run and the customer now in force.
    if (!runWindow->isVisible())
        runWindow->ShowRun(lastRun, lastBounds, customerNo, lastOrigin);
    runWindow->show();
    runWindow->raise();
    runWindow->activateWindow();
}

void TForm1::SeriesItemClick()
{
    // The series take the bounds in force when each one starts: the window is told them
    // now and at every change.
    if (!seriesWindow) {
        seriesWindow = new TSeriesWindow(this);
        seriesWindow->SetClearOf([this] { return ClearOf(seriesWindow); });
    }
    seriesWindow->SetBounds({maxService, maxInterval});
    seriesWindow->show();
    seriesWindow->raise();
    seriesWindow->activateWindow();
}

void TForm1::OutputFieldMenu(QLineEdit *field, const QPoint &place)
{
    // The toolkit's own items, in its Russian catalogue, stay under the new one.
    QMenu *menu = field->createStandardContextMenu();
    const QList<QAction *> standard = menu->actions();
    QAction *runItem = menu->addAction(RunItemText, this, &TForm1::RunItemClick);
    runItem->setEnabled(lastRun != nullptr);
    QAction *seriesItem = menu->addAction(SeriesItemText, this, &TForm1::SeriesItemClick);
    if (!standard.isEmpty()) {
        menu->insertAction(standard.first(), runItem);
        menu->insertAction(standard.first(), seriesItem);
        menu->insertSeparator(standard.first());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(field->mapToGlobal(place));
}

void TForm1::StoreInput(QLineEdit *field, std::int32_t &value, Explain explain)
{
    Guarded([&] {
        // The field's explanation follows every change, before any error box: a text that
        // is not a whole number leaves the previous value in force.
        try {
            value = StrToInt(field->text());
        } catch (const EConvertError &) {
            SetExplanation(field, explain(value, TInputText::NotConverted));
            throw;
        }
        SetExplanation(field, explain(value, TInputText::Converted));
        if (seriesWindow)
            seriesWindow->SetBounds({maxService, maxInterval});
    });
}

void TForm1::SetExplanation(QWidget *field, const QString &text)
{
    // The tooltip for the mouse, the same text for a screen reader.
    field->setToolTip(text);
    field->setAccessibleDescription(text);
}

template <typename Body>
void TForm1::Guarded(Body body)
{
    try {
        body();
    } catch (const Exception &error) {
        emit exceptionRaised(error.Message());
    } catch (const std::exception &error) {
        emit exceptionRaised(QString::fromUtf8(error.what()));
    }
}

QRect TForm1::OnScreen(std::initializer_list<const QWidget *> controls) const
{
    // Where they show on the screen: within the window's frame, however it scrolls.
    QRect shown;
    for (const QWidget *control : controls)
        shown |= QRect(control->mapToGlobal(QPoint()), control->size());
    return windowHandle() ? shown & windowHandle()->frameGeometry() : shown;
}

TClearOf TForm1::ClearOf(const QWidget *window) const
{
    TClearOf keep{windowHandle() ? windowHandle()->frameGeometry() : frameGeometry(),
                  OnScreen({ui->edt1, ui->edt2, ui->edt8, ui->Button1, ui->edt3, ui->edt4, ui->edt6, ui->edt7, ui->edt9}),
                  OnScreen({ui->edt1, ui->edt2, ui->edt8, ui->Button1}),
                  {}};
    // The run window's picture and chart stay in view, the series window whole.
    if (runWindow && runWindow != window && runWindow->isVisible())
        keep.others << runWindow->KeptInView();
    if (seriesWindow && seriesWindow != window && seriesWindow->isVisible() && seriesWindow->windowHandle())
        keep.others << seriesWindow->windowHandle()->frameGeometry();
    return keep;
}

void TForm1::PlaceWithinScreen()
{
    // The toolkit scales controls and fonts together on a denser screen; the window's own
    // place and outer size stay in screen pixels, so scroll bars may then show at once.
    const qreal ratio = devicePixelRatioF();
    // uic applies only the size of a top-level form; its place on the screen is the form's
    // property "place".
    const QPoint place = property("place").toPoint();
    const QRect designed((QPointF(place) / ratio).toPoint(), (QSizeF(size()) / ratio).toSize());
    // On a screen too small for that, the window moves left and up just enough to fit, and
    // is no larger than the screen's area for windows; the scroll bars show the rest.
    const QRect frame = WithinArea(designed, screen()->availableGeometry());
    outerSize = frame.size();
    resize(outerSize);
    move(frame.topLeft());
    // Once the frame is known, the outer size is the one fitted here.
    new TFrameFit(this, [this](const QMargins &frame) { resize(outerSize.shrunkBy(frame)); },
                  [this] { return windowHandle() ? windowHandle()->frameMargins() : QMargins(); });  // the window owns it
}

void TForm1::FitLabelsAndScrollRange()
{
    // Labels take the size of their text in whatever font the system matched.
    for (QLabel *label : ui->clientArea->findChildren<QLabel *>())
        label->adjustSize();

    // The scroll range is the area the controls cover, measured from the top left.
    QRect covered;
    for (QWidget *control : ui->clientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        covered |= control->geometry();
    ui->clientArea->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+F10 opens a field's context menu at its cursor, as the Menu key does: Windows
    // turns the keys into a context menu itself, X11 and the page do not.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            auto *field = static_cast<QWidget *>(watched);
            const QPoint place = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, field->mapToGlobal(place), key->modifiers());
            QApplication::sendEvent(field, &menu);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

