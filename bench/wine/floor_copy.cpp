// Floor for a copy-and-exit run: starts, puts a text on the clipboard the way
// Kestrune does (emptied, Unicode text, a message-only owner) and exits.
// Nothing a program with that job could leave out.
#include <windows.h>

#include <cstring>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command_line, int) {
    const wchar_t* text = command_line && *command_line ? command_line : L"C:\\X\\Y.TXT";
    const SIZE_T bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return 1;
    memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboard(owner)) return 1;
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    DestroyWindow(owner);
    return set ? 0 : 1;
}
