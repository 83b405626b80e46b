// SPDX-License-Identifier: GPL-3.0-or-later
// The system's save dialog, worked through its controls with the messages that a user's
// typing and clicks send them. The dialog runs on a thread of its own: what only reads or
// sets a control is sent and answered at once; a press is posted, since what it brings up
// (the file written, a question) must not hold up the test.

#include "SaveDialog.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include <string>

struct TSaveDialog::TShown
{
    HWND dialog = nullptr;
};

namespace {

// Sends `message`, waiting no longer than a dialog that answers at all would take.
LRESULT Ask(HWND control, UINT message, WPARAM w = 0, LPARAM l = 0)
{
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(control, message, w, l, SMTO_ABORTIFHUNG, 5000, &answer);
    return LRESULT(answer);
}

QString Text(HWND control)
{
    std::wstring text(std::size_t(Ask(control, WM_GETTEXTLENGTH)) + 1, L'\0');
    text.resize(std::size_t(Ask(control, WM_GETTEXT, text.size(), LPARAM(text.data()))));
    return QString::fromStdWString(text);
}

// The first visible dialog window of this process, as the system's dialogs are classed.
BOOL CALLBACK TakeDialog(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || std::wstring(className) != L"#32770")
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

// The field of the file's name: an edit within a combo box, or the edit alone in older
// layouts of the dialog.
HWND NameField(HWND dialog)
{
    if (HWND names = GetDlgItem(dialog, cmb13)) {
        if (HWND edit = HWND(Ask(names, CBEM_GETEDITCONTROL)))
            return edit;
        if (HWND edit = FindWindowExW(names, nullptr, L"Edit", nullptr))
            return edit;
        return names;
    }
    return GetDlgItem(dialog, edt1);
}

HWND Owner(const QWidget *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

} // namespace

QString TSaveDialog::Unavailable()
{
    if (QGuiApplication::platformName() != QStringLiteral("windows"))
        return QStringLiteral("the system's dialog shows only on the windows platform");
    return {};
}

TSaveDialog::TSaveDialog(QWidget *window) : window(window), shown(std::make_unique<TShown>()) {}

TSaveDialog::~TSaveDialog()
{
    if (shown->dialog && IsWindow(shown->dialog)) {
        PostMessageW(shown->dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(GetDlgItem(shown->dialog, IDCANCEL)));
        // A dialog that will not close is left to the test that failed with it.
        (void)QTest::qWaitFor([this] { return !IsWindow(shown->dialog); }, 5000);
    }
}

bool TSaveDialog::Find()
{
    HWND found = nullptr;
    EnumWindows(TakeDialog, LPARAM(&found));
    shown->dialog = found;
    return found;
}

QString TSaveDialog::Title() const
{
    return Text(shown->dialog);
}

QStringList TSaveDialog::FileTypes() const
{
    const HWND types = GetDlgItem(shown->dialog, cmb1);
    QStringList names;
    const int count = int(Ask(types, CB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        std::wstring name(std::size_t(Ask(types, CB_GETLBTEXTLEN, i)) + 1, L'\0');
        name.resize(std::size_t(Ask(types, CB_GETLBTEXT, i, LPARAM(name.data()))));
        names << QString::fromStdWString(name);
    }
    return names;
}

bool TSaveDialog::BlocksWindow() const
{
    return GetWindow(shown->dialog, GW_OWNER) == Owner(window) && !IsWindowEnabled(Owner(window));
}

QString TSaveDialog::Name() const
{
    return Text(NameField(shown->dialog));
}

void TSaveDialog::TypeName(const QString &path)
{
    const std::wstring name = path.toStdWString();
    Ask(NameField(shown->dialog), WM_SETTEXT, 0, LPARAM(name.c_str()));
}

void TSaveDialog::ChooseType(const QString &type)
{
    // The list is set, then the dialog told of the choice as a click on an item of the open
    // list tells it: the selection changed, then the selection made.
    const HWND types = GetDlgItem(shown->dialog, cmb1);
    const std::wstring prefix = type.toStdWString();
    const LRESULT index = Ask(types, CB_FINDSTRING, WPARAM(-1), LPARAM(prefix.c_str()));
    if (index == CB_ERR)
        return;
    Ask(types, CB_SETCURSEL, WPARAM(index));
    Ask(shown->dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), LPARAM(types));
    Ask(shown->dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK), LPARAM(types));
}

void TSaveDialog::PressSave()
{
    PostMessageW(GetDlgItem(shown->dialog, IDOK), BM_CLICK, 0, 0);
}

void TSaveDialog::PressCancel()
{
    PostMessageW(GetDlgItem(shown->dialog, IDCANCEL), BM_CLICK, 0, 0);
}

bool TSaveDialog::Closed() const
{
    return !IsWindow(shown->dialog);
}

bool TSaveDialog::WindowTakesInput() const
{
    return IsWindowEnabled(Owner(window));
}
