// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and works the installer's windows as a user sees them, for windows-test.sh under Wine:
//   InstallerWindows list      every visible top-level window: a line with whether it takes
//                              input, its caption and its owner window's caption (empty
//                              for none), then a line for each visible control in it: its
//                              id, class and text (line ends written as \n)
//   InstallerWindows press ID TEXT
//                              clicks the visible, enabled control ID of the window that
//                              takes input (a modal box's, not the window it blocks), if
//                              that window still shows TEXT in one of its controls: a page
//                              that has moved on in the meantime is not clicked
// The captions are written in brackets, so that a blank at either end shows.
// Output is UTF-8. Exit status: 0, or 1 where there was nothing to press.

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Write(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

// A window's text, asked of it as another process may (GetWindowText reads only a
// caption there), with its line ends written out.
std::wstring Text(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, LPARAM(text.data()), SMTO_ABORTIFHUNG, 2000, &copied);
    text.resize(copied);
    std::wstring shown;
    for (wchar_t c : text) {
        if (c == L'\r')
            continue;
        shown += c == L'\n' ? std::wstring(L"\\n") : std::wstring(1, c);
    }
    return shown;
}

// Adds a visible window to the list `found` points to.
BOOL CALLBACK AddVisible(HWND window, LPARAM found)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(AddVisible, LPARAM(&windows));
    return windows;
}

std::vector<HWND> Controls(HWND window)
{
    std::vector<HWND> controls;
    EnumChildWindows(window, AddVisible, LPARAM(&controls));
    return controls;
}

void List()
{
    for (HWND window : TopLevelWindows()) {
        const HWND owner = GetWindow(window, GW_OWNER);
        Write(std::wstring(IsWindowEnabled(window) ? L"window\tenabled\t[" : L"window\tdisabled\t[")
              + Text(window) + L"]\t[" + (owner ? Text(owner) : std::wstring()) + L"]\n");
        for (HWND control : Controls(window)) {
            wchar_t className[64] = {};
            GetClassNameW(control, className, 64);
            Write(L"\t" + std::to_wstring(GetDlgCtrlID(control)) + L"\t" + className + L"\t" + Text(control) + L"\n");
        }
    }
}

bool Press(int id, const std::wstring &shown)
{
    for (HWND window : TopLevelWindows()) {
        if (!IsWindowEnabled(window))
            continue;
        const std::vector<HWND> controls = Controls(window);
        bool showing = false;
        for (HWND control : controls)
            showing = showing || Text(control).find(shown) != std::wstring::npos;
        if (!showing)
            continue;
        for (HWND control : controls) {
            if (GetDlgCtrlID(control) == id && IsWindowEnabled(control)) {
                // Posted, so that this does not wait for what the click brings up.
                PostMessageW(control, BM_CLICK, 0, 0);
                return true;
            }
        }
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"list" && argc == 2) {
        List();
        return 0;
    }
    if (command == L"press" && argc == 4)
        return Press(_wtoi(argv[2]), argv[3]) ? 0 : 1;
    Write(L"usage: InstallerWindows list | press ID TEXT\n");
    return 2;
}
