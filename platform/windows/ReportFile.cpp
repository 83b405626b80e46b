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

// A type chosen in the dialog's list replaces the type of the name in its field, as the
// toolkit's own dialog does: the suggested name's .html, or one typed before the choice.
// The system's dialog leaves the name as it is, so that choosing «Документ PDF» alone would
// still save the page.
UINT_PTR CALLBACK FollowType(HWND hook, UINT message, WPARAM, LPARAM parameter)
{
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR *>(parameter)->code != CDN_TYPECHANGE)
        return 0;
    const auto *notice = reinterpret_cast<const OFNOTIFYW *>(parameter);
    const DWORD type = notice->lpOFN->nFilterIndex;
    if (type < 1 || type > 3)
        return 0;
    const HWND dialog = GetParent(hook);
    std::vector<wchar_t> field(32768, L'\0');
    if (SendMessageW(dialog, CDM_GETSPEC, WPARAM(field.size()), LPARAM(field.data())) <= 0)
        return 0;
    QString name = QString::fromWCharArray(field.data());
    for (const QString &suffix : {QStringLiteral(".html"), QStringLiteral(".htm"), QStringLiteral(".pdf"), QStringLiteral(".csv")}) {
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            name += Suffixes[type - 1];
            SendMessageW(dialog, CDM_SETCONTROLTEXT, cmb13, LPARAM(name.toStdWString().c_str()));
            break;
        }
    }
    return 0;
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
        dialog.lpfnHook = FollowType;
        dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR
                       | OFN_HIDEREADONLY;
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
