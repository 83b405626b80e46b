// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a report on Windows: the system's save dialog, then the file. The toolkit's build
// for Windows has no file dialog of its own; the system's waits for its answer in a loop of
// its own, so it runs on a thread of its own and the program's event loop goes on.

#include "ReportFile.h"

#include "Report.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// The file types as the dialog takes them: a name and its patterns, each ended by a null.
const wchar_t FileTypes[] = L"Страница HTML (*.html)\0*.html;*.htm\0Документ PDF (*.pdf)\0*.pdf\0Таблицы CSV (*.csv)\0*.csv\0";
const QString Suffixes[] = {QStringLiteral(".html"), QStringLiteral(".pdf"), QStringLiteral(".csv")};

// The name the dialog returns, of the type chosen in its list: a type chosen other than the
// first, HTML, replaces the type the name has (the suggested name's .html, or one typed) or
// is added where it has none; with HTML left chosen the name keeps the type typed. The
// system's newer dialog changes the name's type with the choice itself, the older one does
// not; a hook to do so there would bring the older one back on every Windows.
QString NameOfType(QString name, DWORD type)
{
    if (type < 2 || type > 3 || name.endsWith(Suffixes[type - 1], Qt::CaseInsensitive))
        return name;
    for (const QString &suffix : {QStringLiteral(".html"), QStringLiteral(".htm"), QStringLiteral(".pdf"), QStringLiteral(".csv")}) {
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name + Suffixes[type - 1];
}

} // namespace

void SaveReport(QWidget *button, const QString &name, std::function<TReport()> make)
{
    QWidget *window = button->window();
    const HWND owner = reinterpret_cast<HWND>(window->winId());
    const std::wstring suggested = QDir::toNativeSeparators(QDir::home().filePath(name + Suffixes[0])).toStdWString();
    std::thread([owner, suggested, window = QPointer<QWidget>(window), make = std::move(make)] {
        std::vector<wchar_t> file(32768, L'\0');
        suggested.copy(file.data(), file.size() - 1);
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = FileTypes;
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = file.data();
        dialog.nMaxFile = static_cast<DWORD>(file.size());
        dialog.lpstrTitle = L"Сохранить отчёт";
        // A name typed without a type takes the type chosen.
        dialog.lpstrDefExt = L"html";
        dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
        if (!GetSaveFileNameW(&dialog))
            return;
        const QString chosen = NameOfType(QString::fromWCharArray(file.data()), dialog.nFilterIndex);
        // The file is written on the program's own thread, where the window lives.
        QMetaObject::invokeMethod(qApp, [window, chosen, make] {
            if (window)
                WriteReportFile(window, chosen, make);
        }, Qt::QueuedConnection);
    }).detach();
}
