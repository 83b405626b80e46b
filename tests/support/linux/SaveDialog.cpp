// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's save dialog, worked through its own controls.

#include "SaveDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Works the QFileDialog through its child widgets, found by class or object name. Find() stores
// the dialog here, and the steps that read or press something dereference it unchecked, so they
// need a Find() that returned true. The destructor, Closed() and WindowTakesInput() also work
// without one.
struct TSaveDialog::TShown
{
    // Turns null when the dialog is destroyed, which lets Closed() and the destructor test it
    // afterwards.
    QPointer<QFileDialog> dialog;
};

namespace {

void PressRole(QFileDialog *dialog, QDialogButtonBox::ButtonRole role)
{
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == role) {
            button->click();
            // Stops at the first match: the click may close the dialog, so its buttons are not
            // touched again.
            return;
        }
    }
}

} // namespace

QString TSaveDialog::Unavailable()
{
    return {};
}

TSaveDialog::TSaveDialog(QWidget *window) : window(window), shown(std::make_unique<TShown>()) {}

TSaveDialog::~TSaveDialog()
{
    if (shown->dialog && shown->dialog->isVisible())
        shown->dialog->reject();
}

bool TSaveDialog::Find()
{
    auto *dialog = window->findChild<QFileDialog *>();
    if (!dialog || !dialog->isVisible())
        return false;
    shown->dialog = dialog;
    return true;
}

QString TSaveDialog::Title() const
{
    return shown->dialog->windowTitle();
}

QStringList TSaveDialog::FileTypes() const
{
    // A dialog not set up for saving gives an empty list.
    return shown->dialog->acceptMode() == QFileDialog::AcceptSave ? shown->dialog->nameFilters() : QStringList();
}

bool TSaveDialog::BlocksWindow() const
{
    return shown->dialog->parentWidget() == window && shown->dialog->isModal() && QApplication::activeModalWidget() == shown->dialog;
}

QString TSaveDialog::Name() const
{
    return shown->dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
}

void TSaveDialog::TypeName(const QString &path)
{
    // Into the field itself, as pasted there: selectFile() leaves a field that has the focus
    // as it is.
    shown->dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
}

void TSaveDialog::ChooseType(const QString &type)
{
    // With the keys, as a user does: the dialog hears of the choice only from its list.
    auto *types = shown->dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    // Case-sensitive prefix match; with no match the current type stays chosen.
    const int index = types->findText(type, Qt::MatchStartsWith);
    if (index < 0)
        return;
    // Home goes to entry 0, so the count of Down presses equals the index: for index 2, Home,
    // Down, Down.
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(types, Qt::Key_Down);
}

void TSaveDialog::PressSave()
{
    PressRole(shown->dialog, QDialogButtonBox::AcceptRole);
}

void TSaveDialog::PressCancel()
{
    PressRole(shown->dialog, QDialogButtonBox::RejectRole);
}

bool TSaveDialog::Closed() const
{
    // A hidden dialog counts as closed even if the object lives on, and so does one never found.
    return !shown->dialog || !shown->dialog->isVisible();
}

bool TSaveDialog::WindowTakesInput() const
{
    // A modal widget anywhere in the application makes this false, not just this dialog.
    return window->isEnabled() && !QApplication::activeModalWidget();
}
