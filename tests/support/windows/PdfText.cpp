// SPDX-License-Identifier: GPL-3.0-or-later
// pdftotext of the Unix host, started from the Windows program under Wine. Wine starts a
// Unix program that CreateProcess is given (an ELF file, not a Windows one), but forks it off
// on its own: no process handle comes back to wait on or to read its exit code from, and its
// standard input and output are not the pipes it was given (QProcess's named pipes have no
// Unix file behind them). So the PDF and the text go through files, and a shell around the
// reader writes its exit status last, under a name of its own, once the text is complete.
// On Windows itself, which has no such host, there is no reader.

#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

// Wine's own functions from its kernel32, which Windows lacks: a Windows file name as the
// Unix host names it (in its character set, UTF-8 here), and back.
using TUnixName = char *(CDECL *)(const wchar_t *);
using TDosName = wchar_t *(CDECL *)(const char *);

// The Unix name of a file of the Windows program's; empty where there is none.
QString UnixName(TUnixName unixName, const QString &path)
{
    char *name = unixName(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()));
    if (!name)
        return {};
    const QString unix = QString::fromUtf8(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// The Windows name of a file of the Unix host's, without the "\\?\" before it; empty where
// there is none.
QString DosName(TDosName dosName, const char *path)
{
    wchar_t *name = dosName(path);
    if (!name)
        return {};
    QString dos = QString::fromWCharArray(name);
    HeapFree(GetProcessHeap(), 0, name);
    if (dos.startsWith(QStringLiteral("\\\\?\\")))
        dos.remove(0, 4);
    return QFile::exists(dos) ? dos : QString();
}

// The shell's script: $1 the PDF, $2 the text, $3 the exit status, written under a name of
// its own and renamed once whole. 127 is the shell's own code for a program not found.
const QString ReaderScript = QStringLiteral(
    "pdftotext -layout -enc UTF-8 \"$1\" \"$2\"; echo $? > \"$3.part\"; mv \"$3.part\" \"$3\"");

} // namespace

std::optional<QString> PdfText(const QByteArray &pdf)
{
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    // Through a function of no arguments, as GetProcAddress's result is to be cast.
    using TAny = void (*)();
    const auto unixName = reinterpret_cast<TUnixName>(reinterpret_cast<TAny>(GetProcAddress(kernel, "wine_get_unix_file_name")));
    const auto dosName = reinterpret_cast<TDosName>(reinterpret_cast<TAny>(GetProcAddress(kernel, "wine_get_dos_file_name")));
    if (!unixName || !dosName)
        return std::nullopt;
    const QString shell = DosName(dosName, "/bin/sh");
    if (shell.isEmpty())
        return std::nullopt;

    QTemporaryDir folder;
    const QString pdfFile = folder.filePath(QStringLiteral("report.pdf"));
    const QString textFile = folder.filePath(QStringLiteral("report.txt"));
    const QString statusFile = folder.filePath(QStringLiteral("status"));
    QFile written(pdfFile);
    if (!folder.isValid() || !written.open(QIODevice::WriteOnly) || written.write(pdf) != pdf.size())
        return QString();
    written.close();
    const QStringList names{UnixName(unixName, pdfFile), UnixName(unixName, textFile), UnixName(unixName, statusFile)};
    if (names.contains(QString()))
        return QString();
    if (!QProcess::startDetached(shell, QStringList{QStringLiteral("-c"), ReaderScript, QStringLiteral("sh")} + names))
        return QString();
    // Until the shell has written the status: the reader's own time, however long.
    if (!QTest::qWaitFor([&statusFile] { return QFile::exists(statusFile); }, 120000))
        return QString();
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray code = status.readAll().trimmed();
    if (code == "127")
        return std::nullopt;
    QFile text(textFile);
    if (code != "0" || !text.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(text.readAll());
}
