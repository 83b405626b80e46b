// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportFile.h"

#include "Report.h"

#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

// Opens the file before making the report and writes through QSaveFile, so a failure before the
// commit leaves an earlier file of that name untouched.
void WriteReportFile(QWidget *window, const QString &fileName, const std::function<TReport()> &make)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(make().Contents(FormatOfName(fileName)));
        // An error during the write also makes commit() fail, which leads to the box below.
        if (file.commit())
            return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Сохранить отчёт"),
                                QStringLiteral("Отчёт не сохранён в %1: %2.")
                                    .arg(QDir::toNativeSeparators(fileName), file.errorString()),
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
