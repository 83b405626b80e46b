// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a report on Linux: the toolkit's save dialog, then the file.

#include "ReportFile.h"

#include "Report.h"

#include <QDir>
#include <QFileDialog>

namespace {

const QStringList FileTypes = {QStringLiteral("Страница HTML (*.html *.htm)"), QStringLiteral("Документ PDF (*.pdf)"),
                               QStringLiteral("Таблицы CSV (*.csv)")};
const QStringList Suffixes = {QStringLiteral("html"), QStringLiteral("pdf"), QStringLiteral("csv")};

} // namespace

void SaveReport(QWidget *button, const QString &name, std::function<TReport()> make)
{
    QWidget *window = button->window();
    auto *dialog = new QFileDialog(window, QStringLiteral("Сохранить отчёт"), QDir::home().filePath(name + u'.' + Suffixes[0]),
                                   FileTypes.join(QStringLiteral(";;")));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(Suffixes[0]);
    // A name typed without a type takes the type chosen.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        dialog->setDefaultSuffix(Suffixes.value(FileTypes.indexOf(filter), Suffixes[0]));
    });
    QObject::connect(dialog, &QFileDialog::fileSelected, window, [window, make = std::move(make)](const QString &fileName) {
        WriteReportFile(window, fileName, make);
    });
    // Returns at once: the dialog answers from the event loop.
    dialog->open();
}
