// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "FormFixture.h"
#include "QueueTestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// An editable field's menu as the toolkit's Russian catalogue words it.
const QStringList FieldMenu = {
    QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"), QStringLiteral("&Вырезать"),
    QStringLiteral("&Копировать"),        QStringLiteral("В&ставить"),           QStringLiteral("Удалить"),
    QStringLiteral("Выделить всё"),
};

// Entries that hold a Latin letter, which no Russian text does.
QStringList Untranslated(const QStringList &entries)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return entries.filter(latin);
}

} // namespace

// The toolkit's own texts that the window and its error box show, whatever the locale the
// program is started in (the test command runs this under several).
class ToolkitTextsTest : public FormFixture
{
    Q_OBJECT

private slots:
    void everyFieldsMenuIsRussian();
    void errorBoxDetailsAreRussian();
};

void ToolkitTextsTest::everyFieldsMenuIsRussian()
{
    const QList<QLineEdit *> fields = form->findChildren<QLineEdit *>();
    QCOMPARE(fields.size(), 8);
    for (QLineEdit *field : fields) {
        field->setText(QStringLiteral("12"));  // every entry applies to a field with text
        const QStringList entries = ContextMenuEntries(field);
        QVERIFY2(Untranslated(entries).isEmpty(), qPrintable(field->objectName() + u' ' + entries.join(u',')));
        // The output fields' menus have the items that open the run window and the series
        // window on top.
        const bool output = QStringList({"edt3", "edt4", "edt6", "edt7", "edt9"}).contains(field->objectName());
        const QStringList ours = {QStringLiteral("Ход моделирования…"), QStringLiteral("Серия прогонов…")};
        QCOMPARE(entries, output ? ours + FieldMenu : FieldMenu);
    }
    QCOMPARE(boxes->take().size(), 0);
}

void ToolkitTextsTest::errorBoxDetailsAreRussian()
{
    boxes->setOpenDetails(true);
    // Enough lines that the box abridges the message and puts the whole of it under details.
    QGuiApplication::clipboard()->setText(QStringLiteral("строка\n").repeated(200));
    QLineEdit *field = control("edt1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

    const QList<Box> seen = boxes->take();
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].detailsShown);
    // The catalogue keeps OK as it is.
    QCOMPARE(seen[0].buttons, QStringList({QStringLiteral("OK"), QStringLiteral("Показать подробности...")}));
    QCOMPARE(seen[0].hideButton, QStringLiteral("Скрыть подробности..."));
    QCOMPARE(seen[0].detailsMenu, QStringList({QStringLiteral("&Копировать"), QStringLiteral("Выделить всё")}));
}

QUEUE_TEST_MAIN(ToolkitTextsTest)

#include "ToolkitTextsTest.moc"
