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

#include <string>
#include <thread>
#include <vector>

namespace {

// The file types as the dialog takes them: a name and its patterns, each ended by a null.
const wchar_t FileTypes[] = L"Страница HTML (*.html)\0*.html;*.htm\0Документ PDF (*.pdf)\0*.pdf\0Таблицы CSV (*.csv)\0*.csv\0";
const QString Suffixes[] = {QStringLiteral(".html"), QStringLiteral(".pdf"), QStringLiteral(".csv")};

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
        QString chosen = QString::fromWCharArray(file.data());
        if (FormatOfName(chosen) == TReportFormat::Html && !chosen.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
            && !chosen.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive) && dialog.nFilterIndex >= 2 && dialog.nFilterIndex <= 3)
            chosen += Suffixes[dialog.nFilterIndex - 1];
        // The file is written on the program's own thread, where the window lives.
        QMetaObject::invokeMethod(qApp, [window, chosen, make] {
            if (window)
                WriteReportFile(window, chosen, make);
        }, Qt::QueuedConnection);
    }).detach();
}
