// Floor for a copy-and-exit run: starts, puts a text on the clipboard the way
// Kestrune does (emptied, Unicode text, a message-only owner) and exits.
// Nothing a program with that job could leave out.
//
//   floor_copy.exe TEXT          the text alone
//   floor_copy.exe /html TEXT    the text as a link in "HTML Format" too, as
//                                the mail form's copy does: the block for a
//                                one-line ASCII path with no character to
//                                escape, written with one format string
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

HGLOBAL MEMORY_OF(const void* data, SIZE_T bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory) {
        memcpy(GlobalLock(memory), data, bytes);
        GlobalUnlock(memory);
    }
    return memory;
}

// "HTML Format" with one link to the path `text`.
std::string HTML_BLOCK(const wchar_t* text) {
    std::string path, uri;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'<' || *c == L'>') continue;
        path += static_cast<char>(*c);
        uri += *c == L'\\' ? '/' : static_cast<char>(*c);
    }
    const std::string fragment = "<span><a href=\"file:///" + uri + "\">" + path + "</a></span>";
    constexpr int HEADER = 105, BEFORE = 34, AFTER = 34;
    char header[HEADER + 1];
    std::snprintf(header, sizeof header,
                  "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n",
                  HEADER, HEADER + BEFORE + static_cast<int>(fragment.size()) + AFTER, HEADER + BEFORE,
                  HEADER + BEFORE + static_cast<int>(fragment.size()));
    return header + std::string("<html><body>\r\n<!--StartFragment-->") + fragment +
           "<!--EndFragment-->\r\n</body></html>";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command_line, int) {
    const wchar_t* text = command_line && *command_line ? command_line : L"C:\\X\\Y.TXT";
    const bool html = wcsncmp(text, L"/html ", 6) == 0;
    if (html) text += 6;
    HGLOBAL unicode = MEMORY_OF(text, (wcslen(text) + 1) * sizeof(wchar_t));
    if (!unicode) return 1;
    HGLOBAL link = nullptr;
    UINT html_format = 0;
    if (html) {
        const std::string block = HTML_BLOCK(text);
        html_format = RegisterClipboardFormatW(L"HTML Format");
        link = MEMORY_OF(block.c_str(), block.size() + 1);
        if (!html_format || !link) return 1;
    }
    HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboard(owner)) return 1;
    EmptyClipboard();
    const bool set = (!link || SetClipboardData(html_format, link)) && SetClipboardData(CF_UNICODETEXT, unicode);
    CloseClipboard();
    DestroyWindow(owner);
    return set ? 0 : 1;
}
