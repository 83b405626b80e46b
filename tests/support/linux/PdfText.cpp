// SPDX-License-Identifier: GPL-3.0-or-later
// pdftotext on Linux: the PDF on its standard input, the text from its standard output.

#include "PdfText.h"

#include <QProcess>
#include <QStandardPaths>

std::optional<QString> PdfText(const QByteArray &pdf)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(reader, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-"),
                           QStringLiteral("-")});
    if (!process.waitForStarted(60000))
        return QString();
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
