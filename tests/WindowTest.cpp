// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "FormFixture.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "ServingFonts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Drives the main window as a user would, by keys and presses of the button, and compares what it
// shows with fixed figures. Text typed into edt1, edt2 and edt8 is converted at each change into
// maxService, maxInterval and customerNo; a press then runs the model on these stored values and
// writes the five output fields. Text that does not convert, or a negative bound at a press,
// brings up a box, which boxes records and take() hands over, leaving the list empty. Tests whose
// figures depend on the clock pin it before they press.
QString Minutes(int value)
{
    return QString::number(value) + QStringLiteral(" мин");
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row. The tests expect empty fields, stored values of 0 and the focus on Button1 at their
// start.
class WindowTest : public FormFixture
{
    Q_OBJECT

private slots:
    void windowHasCaptionPlaceAndIcon();
    void controlsStandWhereTheLayoutPutsThem();
    void fontsAreAskedForByName();
    void focusStartsOnButtonAndTabFollowsTheOrder();
    void fieldsAreNamedByTheirLabels();
    void scrollBarsAppearWhenTheWindowIsSmall();

    void typingStoresEachConvertedText_data();
    void typingStoresEachConvertedText();
    void emptyingAFieldKeepsTheValueForTheNextRun();
    void errorBoxRestoresFocus();

    void buttonWritesFiveFieldsInOrder();
    void spaceAndEnterPressTheButton();
    void pressBeforeTypingRunsWithBoundsZero();
    void customerWithoutFiguresShowsEmptyFields_data();
    void customerWithoutFiguresShowsEmptyFields();
    void negativeBoundIsReportedAndChangesNothing_data();
    void negativeBoundIsReportedAndChangesNothing();
    void changingCustomerAfterARunChangesNothingUntilNextPress();

private:
    void type(const char *field, const QString &text);
};

// Types the text key by key; characters beyond ASCII arrive as keys that carry their text.
void WindowTest::type(const char *field, const QString &text)
{
    QLineEdit *edit = control(field);
    for (QChar c : text) {
        // keyClick derives the key from a plain char, which serves for ASCII alone. toLatin1 would
        // turn a letter such as ы into 0 and lose it, so the other branch sends the press and
        // release with the text attached.
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void WindowTest::windowHasCaptionPlaceAndIcon()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("моделирование очереди"));
    // The application title comes from this executable's name, WindowTest.
    QCOMPARE(static_cast<TApplication *>(qApp)->Title(), QStringLiteral("Windowtest"));
    // The title has to reach the native window too, since that is the one the window system
    // displays.
    QCOMPARE(form->windowHandle()->title(), form->windowTitle());
    // Place and outer size are screen pixels whatever the scale, to within the one logical
    // pixel that the toolkit rounds a window to.
    const qreal ratio = form->devicePixelRatioF();
    // frameGeometry counts the title bar and borders in, which geometry would leave out. At a
    // ratio of 1.5, for example, a width of 1291 pixels becomes 861 logical ones, which multiply
    // back to 1291.5: off by 0.5, within the allowed 1.5.
    const QRect frame = form->frameGeometry();
    const qreal placed[] = {frame.x() * ratio, frame.y() * ratio, frame.width() * ratio, frame.height() * ratio};
    const qreal wanted[] = {180, 194, 1291, 593};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(placed[i] - wanted[i]) < ratio, qPrintable(QString::number(placed[i])));

    const QIcon icon = form->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // The ratio of 1.0 is given so that the picture has 32 x 32 pixels on a dense screen as well.
    const QImage picture = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours << picture.pixel(x, y);
    // A blank or single-coloured picture would give one value, and a blended or resampled one
    // could give far more than 16. The pixel values include alpha, so a transparent background
    // counts as a colour of its own.
    QVERIFY(colours.size() > 2 && colours.size() <= 16);
}

void WindowTest::controlsStandWhereTheLayoutPutsThem()
{
    // The places are x, y, width and height relative to the controls' common parent, in logical
    // pixels, so they hold at any screen density and wherever the window stands.
    const struct { const char *name; QRect place; } fixed[] = {
        {"Button1", {624, 152, 201, 41}}, {"edt1", {288, 32, 169, 21}},
        {"edt2", {840, 32, 177, 21}},     {"edt6", {256, 320, 241, 21}},
        {"edt7", {624, 320, 273, 21}},    {"edt8", {424, 152, 65, 21}},
        {"edt9", {424, 392, 289, 21}},    {"edt3", {1080, 136, 177, 21}},
        {"edt4", {1080, 176, 169, 21}},
    };
    for (const auto &c : fixed) {
        // Looked up as a plain QWidget because Button1 is in the table beside the line edits; the
        // cast below then picks out the edits.
        QWidget *widget = control<QWidget>(c.name);
        QVERIFY2(widget, c.name);
        QCOMPARE(widget->geometry(), c.place);
        QVERIFY(widget->isVisible());
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            QVERIFY(edit->text().isEmpty());
            // This covers the output fields as well: the user may type into them, and a later test
            // relies on that when it fills them before a run.
            QVERIFY(!edit->isReadOnly());
        }
    }

    // Labels keep their top left and take the size of their text.
    const struct { const char *name; QPoint topLeft; QString text; } labels[] = {
        {"lbl1", {24, 24}, QStringLiteral("максимальная длительность\nобслуживания покупателя\n(в мин)")},
        {"lbl2", {520, 22}, QStringLiteral("максимальные промежутки между \nприходами покупателей\n(в мин)")},
        {"lbl3", {248, 144}, QStringLiteral("номер покупателя\nв очереди")},
        {"lbl4", {256, 304}, QStringLiteral("время, проведенное покупателем в магазине")},
        {"lbl5", {624, 304}, QStringLiteral("время, проведенное покупателем в очереди")},
        {"lbl6", {432, 368}, QStringLiteral("время, проведенное продавцом в ожидании клиента")},
        {"lbl7", {872, 136}, QStringLiteral("среднее время проведенное в очереди")},
        {"lbl8", {880, 184}, QStringLiteral("среднее время ожидания клиента")},
    };
    for (const auto &c : labels) {
        auto *label = control<QLabel>(c.name);
        QVERIFY2(label, c.name);
        QCOMPARE(label->text(), c.text);
        QCOMPARE(label->pos(), c.topLeft);
        // A label smaller than its size hint would cut its text off, and a larger one could reach
        // over its neighbours.
        QCOMPARE(label->size(), label->sizeHint());
    }

    // No label runs into another control.
    const QList<QWidget *> controls = control<QWidget>("Button1")->parentWidget()->findChildren<QWidget *>(
        Qt::FindDirectChildrenOnly);
    // Nine controls from the first table and eight labels from the second make 17, so a control
    // added to the form without a place in either table fails here.
    QCOMPARE(controls.size(), 17);
    // Only pairs with a label in them are compared: the other controls have fixed rectangles,
    // checked above, while a label grows with its font. A label is not compared with itself, as it
    // would always intersect.
    for (QWidget *label : controls) {
        if (!qobject_cast<QLabel *>(label))
            continue;
        for (QWidget *other : controls)
            QVERIFY2(other == label || !label->geometry().intersects(other->geometry()),
                     qPrintable(label->objectName() + u' ' + other->objectName()));
    }
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("моделировать очередь"));

    // In Times New Roman's metric twin the three large labels are the size the layout was
    // drawn for, within the toolkit's rounding: it rounds each glyph's advance to a whole
    // pixel (a few pixels over a line), and a font's ascent and descent up one by one (up
    // to two pixels a line).
    const struct { const char *name; QSize size; int lines; } large[] = {
        {"lbl1", {249, 69}, 3}, {"lbl2", {305, 69}, 3}, {"lbl3", {157, 46}, 2}};
    // The width may differ either way but the height may only grow. For lbl1, with three lines,
    // heights from 69 to 75 pass; for lbl3, with two, 46 to 50.
    for (const auto &c : large) {
        const QSize size = control<QLabel>(c.name)->size();
        const int extra = size.height() - c.size.height();
        QVERIFY2(qAbs(size.width() - c.size.width()) <= 5 && extra >= 0 && extra <= 2 * c.lines,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(c.name).arg(size.width()).arg(size.height())));
    }
}

void WindowTest::fontsAreAskedForByName()
{
    // QFont::family gives the name that was asked for, and QFontInfo the font that the system
    // serves for it. Both are checked, because a missing font is replaced without any error.
    QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(form->font()).pixelSize(), 11);
    for (const char *name : {"lbl1", "lbl2", "lbl3"}) {
        const QFont font = control<QLabel>(name)->font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(QFontInfo(font).pixelSize(), 21);
        QVERIFY(!font.italic());
        QCOMPARE(QFontInfo(font).family(), ServingSerif);
    }
    const QFont button = control<QPushButton>("Button1")->font();
    QCOMPARE(button.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(QFontInfo(button).pixelSize(), 19);
    QVERIFY(button.italic());
    // Equality with the form's whole font, not only its family, shows that these controls use the
    // form's font unchanged.
    for (const char *name : {"edt1", "lbl4", "lbl8"})
        QCOMPARE(control<QWidget>(name)->font(), form->font());
    // On Linux, Liberation Sans, whose widths match the layout.
    QCOMPARE(QFontInfo(form->font()).family(), ServingSans);
}

void WindowTest::focusStartsOnButtonAndTabFollowsTheOrder()
{
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button1"));
    QStringList visited;
    // There are nine controls that take the focus, so nine Tabs visit each one and come back to
    // Button1. Each key goes to the widget that has the focus at that moment, and a label that
    // took the focus would show up in the list.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"edt1", "edt2", "edt6", "edt7", "edt8", "edt9", "edt3", "edt4", "Button1"}));
}

void WindowTest::fieldsAreNamedByTheirLabels()
{
    // The numbers of a field and its label do not always match: edt8 belongs to lbl3, and edt3 to
    // lbl7. A screen reader announces the field by this name, so a wrong pair would mislead its
    // user.
    const struct { const char *field, *label; } pairs[] = {
        {"edt1", "lbl1"}, {"edt2", "lbl2"}, {"edt8", "lbl3"}, {"edt6", "lbl4"},
        {"edt7", "lbl5"}, {"edt9", "lbl6"}, {"edt3", "lbl7"}, {"edt4", "lbl8"},
    };
    for (const auto &p : pairs) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(control(p.field));
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), control<QLabel>(p.label)->text());
    }
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(control<QPushButton>("Button1"));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("моделировать очередь"));
}

void WindowTest::scrollBarsAppearWhenTheWindowIsSmall()
{
    auto *area = form->findChild<QScrollArea *>();
    QVERIFY(area);
    // Controls scale with the screen and the window does not: from one and a half times
    // the density on, the window is too small for them from the start.
    const bool dense = form->devicePixelRatioF() >= 1.5;
    QCOMPARE(area->horizontalScrollBar()->isVisible(), dense);
    QCOMPARE(area->verticalScrollBar()->isVisible(), dense);

    form->resize(700, 300);
    // The resize takes effect through events, so the first check waits for it; the vertical bar is
    // settled by the same layout and can be checked at once.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // Scrolling to the far end shows the right edge of edt3 and the bottom of edt9.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 1257 - area->viewport()->width());
    // The 413 is the bottom of edt9, 392 + 21, as the 1257 above is the right edge of edt3, 1080 +
    // 177. A bar's maximum is that extent less the part the viewport already shows.
    QCOMPARE(area->verticalScrollBar()->maximum(), 413 - area->viewport()->height());
    QCOMPARE(control("edt3")->geometry(), QRect(1080, 136, 177, 21));

    form->resize(1291, 593);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
}

void WindowTest::typingStoresEachConvertedText_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("stored");      // the value after each key
    QTest::addColumn<QStringList>("failures");   // the texts that brought up a box

    // Text that fails leaves the stored value as it was. Here 1 and 12 convert, then "12a" fails
    // and 12 stays; a failure at the first key leaves the initial 0.
    QTest::newRow("12a") << "12a" << QList<int>{1, 12, 12} << QStringList{"12a"};
    QTest::newRow("-5") << "-5" << QList<int>{0, -5} << QStringList{"-"};
    // A blank before the number is accepted and one after it is not, so the two rows with blanks
    // fail at different keys.
    QTest::newRow("blank then 7") << " 7" << QList<int>{0, 7} << QStringList{" "};
    QTest::newRow("7 then blank") << "7 " << QList<int>{7, 7} << QStringList{"7 "};
    // A dollar sign starts a hexadecimal number: alone it fails, "$1" gives 1 and "$1f" gives 16 +
    // 15 = 31.
    QTest::newRow("hex") << "$1f" << QList<int>{0, 1, 31} << QStringList{"$"};
    QTest::newRow("cyrillic") << QStringLiteral("3ы") << QList<int>{3, 3} << QStringList{QStringLiteral("3ы")};
    QTest::newRow("markup") << "<b>" << QList<int>{0, 0, 0} << QStringList{"<", "<b", "<b>"};
}

void WindowTest::typingStoresEachConvertedText()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, stored);
    QFETCH(QStringList, failures);

    // The three inputs must convert alike, so each row runs on all of them, with a pointer to the
    // variable that the field fills.
    const struct { const char *field; std::int32_t *value; } inputs[] = {
        {"edt1", &maxService}, {"edt2", &maxInterval}, {"edt8", &customerNo}};
    for (const auto &input : inputs) {
        QList<int> values;
        for (QChar key : keys) {
            type(input.field, QString(key));
            values << *input.value;
        }
        QCOMPARE(values, stored);
        // The rejected text stays in the field for the user to correct, although the variable no
        // longer matches it.
        QCOMPARE(control(input.field)->text(), keys);

        // Taken inside the loop, so that the next field starts with no boxes. The sizes are
        // compared before the texts, since QCOMPARE leaves the function on a mismatch and so keeps
        // the index within both lists.
        const QList<Box> seen = boxes->take();
        QCOMPARE(seen.size(), failures.size());
        for (qsizetype i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].text, u'\'' + failures[i] + QStringLiteral("' is not a valid integer value."));
            QCOMPARE(seen[i].caption, static_cast<TApplication *>(qApp)->Title());
            QCOMPARE(seen[i].icon, QMessageBox::Critical);
            // As plain text the box shows "<b>" literally; read as rich text, it would vanish as a
            // tag.
            QCOMPARE(seen[i].format, Qt::PlainText);
            QCOMPARE(seen[i].buttons, QStringList{"OK"});
        }
    }
}

void WindowTest::emptyingAFieldKeepsTheValueForTheNextRun()
{
    // The run's figures depend on the clock's reading, so without the pin the 9 and 140 below
    // would not be repeatable.
    PinnedClock clock(GrowingQueueClock());
    type("edt1", "10");
    type("edt2", "4");
    type("edt8", "2");
    QTest::keyClick(control("edt1"), Qt::Key_Backspace);
    QTest::keyClick(control("edt1"), Qt::Key_Backspace);
    const QList<Box> seen = boxes->take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(maxService, 1);  // "1" converted before the field was emptied

    type("edt1", "10");
    // Selecting everything and deleting it empties the field in one change. No shorter number is
    // converted on the way, so 10 stays stored, where the two Backspaces above left 1.
    QTest::keyClick(control("edt1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control("edt1"), Qt::Key_Delete);
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(control("edt1")->text(), QString());
    QCOMPARE(maxService, 10);

    // The run uses the stored 10, not the empty field: the growing queue of bounds 10 and
    // 4, where customer 2 waits 9.
    press();
    QCOMPARE(control("edt7")->text(), Minutes(9));
    QCOMPARE(control("edt3")->text(), Minutes(140));
}

void WindowTest::errorBoxRestoresFocus()
{
    // The focus starts on Button1, so it is moved first; otherwise its return to edt2 would prove
    // nothing.
    control("edt2")->setFocus();
    type("edt2", "x");
    const QList<Box> seen = boxes->take();
    QCOMPARE(seen.size(), 1);
    // The box belongs to the main window, which the window system then keeps below it, and
    // blocks every window of the program while it is open.
    QCOMPARE(seen[0].owner, form.get());
    QVERIFY(seen[0].transientParent);
    QCOMPARE(seen[0].transientParent, form->windowHandle());
    QCOMPARE(seen[0].modality, Qt::ApplicationModal);
    QVERIFY(seen[0].modalNow);
    // The window system may hand activation back a little after the box closes, hence the wait
    // before the focus is read.
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("edt2"));
    type("edt2", "9");
    QCOMPARE(maxInterval, 9);  // "x9" is hexadecimal 9
}

void WindowTest::buttonWritesFiveFieldsInOrder()
{
    // The growing queue of bounds 10 and 4: customer 72 waits 272 and is served for 8.
    PinnedClock clock(GrowingQueueClock());
    type("edt1", "10");
    type("edt2", "4");
    type("edt8", "72");

    // Connected after the typing, so that only the run's own writes are recorded. The inputs are
    // watched too, which shows that a run leaves them alone.
    QStringList written;
    for (const char *name : {"edt3", "edt4", "edt6", "edt7", "edt9", "edt1", "edt2", "edt8"})
        connect(control(name), &QLineEdit::textChanged, this, [&written, name] { written << name; });
    press();

    QCOMPARE(written, QStringList({"edt3", "edt4", "edt6", "edt7", "edt9"}));
    QCOMPARE(control("edt3")->text(), Minutes(140));
    QCOMPARE(control("edt4")->text(), Minutes(0));
    // Time in the shop is the wait and the service together: 272 + 8 = 280.
    QCOMPARE(control("edt6")->text(), Minutes(280));
    QCOMPARE(control("edt7")->text(), Minutes(272));
    QCOMPARE(control("edt9")->text(), Minutes(0));
    QCOMPARE(control("edt1")->text(), QStringLiteral("10"));
}

void WindowTest::spaceAndEnterPressTheButton()
{
    auto *button = control<QPushButton>("Button1");
    QCOMPARE(QApplication::focusWidget(), button);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Cleared before each key, so that the text checked below can only come from this key's
        // press. Key_Return is the main key and Key_Enter the one on the keypad.
        control("edt3")->clear();
        QTest::keyClick(button, key);
        QCOMPARE(control("edt3")->text(), Minutes(0));
    }
}

void WindowTest::pressBeforeTypingRunsWithBoundsZero()
{
    press();
    QCOMPARE(control("edt3")->text(), Minutes(0));
    QCOMPARE(control("edt4")->text(), Minutes(0));
    for (const char *name : {"edt6", "edt7", "edt9"})
        QCOMPARE(control(name)->text(), QString());  // customer number 0 has no figures
}

void WindowTest::customerWithoutFiguresShowsEmptyFields_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("shown");  // edt6, edt7, edt9

    // Reading 58 on bounds 10 and 10: customer 72 arrives 2 minutes after the seller is
    // free and is served for 4; customer 73 arrives 6 minutes after that service ends.
    QTest::newRow("1") << "1" << QStringList{Minutes(9), Minutes(0), Minutes(0)};
    QTest::newRow("72") << "72" << QStringList{Minutes(4), Minutes(0), Minutes(2)};
    // Customer 73 has only the seller's wait before the arrival, and from 74 on there is nothing
    // to show.
    QTest::newRow("73") << "73" << QStringList{"", "", Minutes(6)};
    QTest::newRow("74") << "74" << QStringList{"", "", ""};
    QTest::newRow("0") << "0" << QStringList{"", "", ""};
    QTest::newRow("-1") << "-1" << QStringList{"", "", ""};
    // The two ends of the 32-bit range convert without a box, so they reach the run as customer
    // numbers and must give empty fields like any other number without figures.
    QTest::newRow("max") << "2147483647" << QStringList{"", "", ""};
    QTest::newRow("min") << "-2147483648" << QStringList{"", "", ""};
}

void WindowTest::customerWithoutFiguresShowsEmptyFields()
{
    QFETCH(QString, customer);
    QFETCH(QStringList, shown);
    PinnedClock clock(FixedClock(58));
    type("edt1", "10");
    type("edt2", "10");
    // Set in one change, because typing "-1" would convert "-" first and bring up a box.
    control("edt8")->setText(customer);
    // Filled beforehand, so that an empty field afterwards shows that the run cleared it and did
    // not merely skip it.
    for (const char *name : {"edt6", "edt7", "edt9"})
        control(name)->setText(QStringLiteral("typed by the user"));

    press();
    QCOMPARE(QStringList({control("edt6")->text(), control("edt7")->text(), control("edt9")->text()}), shown);
    QCOMPARE(control("edt4")->text(), Minutes(0));  // 41 / 72 truncates to 0
}

void WindowTest::negativeBoundIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("message");

    const QString service = QStringLiteral("Максимальная длительность обслуживания должна быть не меньше 0.");
    const QString interval = QStringLiteral("Максимальный промежуток между приходами должен быть не меньше 0.");
    QTest::newRow("service") << "-1" << "5" << service;
    QTest::newRow("interval") << "5" << "-2147483648" << interval;
    // With both bounds negative only the service is reported: one box for a press, and the service
    // bound comes first.
    QTest::newRow("both") << "-3" << "-4" << service;
}

void WindowTest::negativeBoundIsReportedAndChangesNothing()
{
    QFETCH(QString, service);
    QFETCH(QString, interval);
    QFETCH(QString, message);

    press();  // bounds 0: fills edt3 and edt4
    control("edt1")->setText(service);
    control("edt2")->setText(interval);
    control("edt8")->setText("1");
    control("edt7")->setText(QStringLiteral("typed"));
    // A negative number is a valid integer, so entering it raises no box; it is refused only at
    // the press.
    QCOMPARE(boxes->take().size(), 0);

    press();
    const QList<Box> seen = boxes->take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, message);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    // These are the first press's results. Customer 1 has figures, so a run in spite of the
    // message would have filled edt6 and replaced the text in edt7.
    QCOMPARE(control("edt3")->text(), Minutes(0));
    QCOMPARE(control("edt6")->text(), QString());
    QCOMPARE(control("edt7")->text(), QStringLiteral("typed"));

    // Zero is a valid bound again.
    control("edt1")->setText("0");
    control("edt2")->setText("0");
    press();
    QCOMPARE(boxes->take().size(), 0);
    QCOMPARE(control("edt7")->text(), Minutes(0));
}

void WindowTest::changingCustomerAfterARunChangesNothingUntilNextPress()
{
    int reads = 0;
    // Each reading is counted, which tells a run from a mere redisplay of the last results.
    PinnedClock clock([&reads] { ++reads; return GrowingQueueReading; });
    type("edt1", "10");
    type("edt2", "4");
    type("edt8", "3");
    press();
    QCOMPARE(control("edt7")->text(), Minutes(17));
    QCOMPARE(reads, 1);  // a run reads the clock once

    // The key is added after the 3 already in the field, which makes 30.
    type("edt8", "0");  // customer 30
    QCOMPARE(control("edt7")->text(), Minutes(17));
    QCOMPARE(reads, 1);
    press();
    QCOMPARE(control("edt7")->text(), Minutes(120));
    QCOMPARE(reads, 2);
}

QUEUE_TEST_MAIN(WindowTest)

#include "WindowTest.moc"
