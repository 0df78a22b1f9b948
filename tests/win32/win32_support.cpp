#include "win32_support.h"

#include <algorithm>
#include <string_view>

namespace kestrune::test {

std::u16string MemorySettings::GET_SETTING(std::u16string_view key, std::u16string_view fallback) {
    const auto found = values.find(std::u16string(key));
    return found == values.end() ? std::u16string(fallback) : found->second;
}

DWORD MemorySettings::SAVE_SETTING(std::u16string_view key, std::u16string_view value) {
    writes.emplace_back(key, value);
    if (fail_with) return fail_with;
    values[std::u16string(key)] = value;
    return ERROR_SUCCESS;
}

void PUMP_MESSAGES(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (milliseconds) Sleep(5);
    } while (GetTickCount64() < end);
}

DialogAnswerer::DialogAnswerer(Answer answer, DWORD timeout, const wchar_t* class_name) {
    thread_ = std::thread([this, answer, timeout, class_name] {
        const ULONGLONG end = GetTickCount64() + timeout;
        while (GetTickCount64() < end) {
            if (HWND found = VISIBLE_WINDOW(GetCurrentProcessId(), class_name)) {
                Sleep(100);  // let the dialog finish its own start-up
                title = WINDOW_TEXT(found);
                if (HWND text_control = GetDlgItem(found, 0xFFFF)) text = WINDOW_TEXT(text_control);
                HWND icon = GetDlgItem(found, 1088);
                has_icon = icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
                owner = GetWindow(found, GW_OWNER);
                answer(found);
                answered_ = true;
                return;
            }
            Sleep(20);
        }
    });
}

DialogAnswerer::~DialogAnswerer() {
    if (thread_.joinable()) thread_.join();
}

bool DialogAnswerer::DONE() {
    if (thread_.joinable()) thread_.join();
    return answered_;
}

void PRESS(HWND dialog, int button_id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button_id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button_id)));
}

DialogAnswerer::Answer PRESS_BUTTON(int button_id) {
    return [button_id](HWND dialog) { PRESS(dialog, button_id); };
}

RECT CLIENT_RECT(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

RECT CHILD_RECT(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool WHOLLY_INVALID(HWND window) {
    const RECT client = CLIENT_RECT(window);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    HRGN missing = CreateRectRgnIndirect(&client);
    GetUpdateRgn(window, update, FALSE);
    const int left_over = CombineRgn(missing, missing, update, RGN_DIFF);
    DeleteObject(update);
    DeleteObject(missing);
    return left_over == NULLREGION;
}

INK_BOX INK_OF(HWND control, COLORREF background) {
    const RECT client = CLIENT_RECT(control);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    INK_BOX ink;
    if (!bitmap) return ink;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    // A pixel of the bitmap is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    const DWORD paper = RGB(GetBValue(background), GetGValue(background), GetRValue(background));
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            if ((pixels[y * client.right + x] & 0xFFFFFF) == paper) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (ink.top < 0) ink.top = y;
            if (x > ink.right) ink.right = x;
            ink.bottom = y;
        }
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return ink;
}

std::wstring WINDOW_TEXT(HWND window) {
    // Messages, not GetWindowText, so that controls of other processes answer
    // too; with a timeout, so that a hung program cannot block the test.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return L"<hung>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             5000, &copied)) {
        return L"<hung>";
    }
    text.resize(copied);
    return text;
}

namespace {

// The program under test may hold the clipboard for a moment: opening is
// tried for about a second.
bool OPEN_CLIPBOARD_WAITING() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

std::wstring CLIPBOARD_TEXT() {
    if (!OPEN_CLIPBOARD_WAITING()) return L"<clipboard busy>";
    std::wstring text = L"<no text>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool SET_CLIPBOARD_TEXT(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    bool done = false;
    if (memory) {
        auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, chars);
        GlobalUnlock(memory);
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!done) GlobalFree(memory);
    }
    CloseClipboard();
    return done;
}

std::optional<std::string> CLIPBOARD_BYTES(UINT format) {
    if (!OPEN_CLIPBOARD_WAITING()) {
        ADD_FAILURE() << "the clipboard stayed busy";
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    if (HANDLE data = GetClipboardData(format)) {
        if (const auto* chars = static_cast<const char*>(GlobalLock(data))) {
            const std::string_view memory(chars, GlobalSize(data));
            if (const std::size_t end = memory.find('\0'); end != std::string_view::npos) {
                bytes = std::string(memory.substr(0, end));
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return bytes;
}

std::optional<std::vector<HTML_LINE>> CLIPBOARD_HTML_LINES() {
    const std::optional<std::string> bytes = CLIPBOARD_BYTES(RegisterClipboardFormatW(HTML_FORMAT_NAME));
    if (!bytes) return std::nullopt;
    HTML_BLOCK block;
    const std::string error = READ_HTML_BLOCK(*bytes, block);
    if (!error.empty()) {
        ADD_FAILURE() << error << "\n" << *bytes;
        return std::vector<HTML_LINE>{};
    }
    const std::optional<std::vector<HTML_LINE>> lines = FRAGMENT_LINES(block.fragment);
    if (!lines) ADD_FAILURE() << "a fragment of another shape: " << block.fragment;
    return lines ? *lines : std::vector<HTML_LINE>{};
}

namespace {

HANDLE WINAPI STAND_IN_SET_DATA(UINT format, HANDLE data) {
    auto& s = ClipboardStandIns::refuse;
    if (std::find(s.begin(), s.end(), format) == s.end()) {
        if (SetClipboardData(format, data)) {
            ClipboardStandIns::taken.emplace_back(format, data);
            return data;
        }
    } else {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    ClipboardStandIns::refused.emplace_back(format, data);
    return nullptr;
}

HGLOBAL WINAPI STAND_IN_FREE(HGLOBAL memory) {
    ClipboardStandIns::freed.push_back(memory);
    return GlobalFree(memory);
}

}  // namespace

ClipboardCalls ClipboardStandIns::CALLS(std::vector<UINT> formats) {
    refuse = std::move(formats);
    taken.clear();
    refused.clear();
    freed.clear();
    return ClipboardCalls{STAND_IN_SET_DATA, STAND_IN_FREE};
}

::testing::AssertionResult ClipboardStandIns::MEMORY_ACCOUNTED_FOR() {
    const auto times_freed = [](HANDLE memory) { return std::count(freed.begin(), freed.end(), memory); };
    for (const auto& [format, memory] : refused) {
        if (times_freed(memory) != 1) {
            return ::testing::AssertionFailure()
                   << "memory refused as format " << format << " freed " << times_freed(memory) << " times";
        }
    }
    for (const auto& [format, memory] : taken) {
        if (times_freed(memory) != 0) {
            return ::testing::AssertionFailure() << "memory the clipboard took as format " << format << " freed";
        }
    }
    for (HGLOBAL memory : freed) {
        if (times_freed(memory) != 1) return ::testing::AssertionFailure() << "memory freed twice";
    }
    return ::testing::AssertionSuccess();
}

ClipboardHolder::ClipboardHolder(DWORD milliseconds) {
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([milliseconds, opened] {
        HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        const BOOL open = OpenClipboard(owner);
        SetEvent(opened);
        Sleep(milliseconds);
        if (open) CloseClipboard();
        DestroyWindow(owner);
    });
    WaitForSingleObject(opened, 5000);
    CloseHandle(opened);
}

ClipboardHolder::~ClipboardHolder() {
    if (thread_.joinable()) thread_.join();
}

wchar_t FREE_DRIVE_LETTER() {
    const DWORD used = GetLogicalDrives();
    for (wchar_t letter = L'K'; letter <= L'W'; ++letter) {
        if (!(used & (1u << (letter - L'A')))) return letter;
    }
    return 0;
}

SubstDrive::SubstDrive(std::wstring target, bool raw) : nt_target_(raw ? target : L"\\??\\" + target) {
    const wchar_t letter = FREE_DRIVE_LETTER();
    if (!letter) return;
    const std::wstring device{letter, L':'};
    if (DefineDosDeviceW(raw ? DDD_RAW_TARGET_PATH : 0, device.c_str(), target.c_str())) device_ = device;
}

SubstDrive::~SubstDrive() {
    // Removed by the form Windows keeps for it, and only that definition,
    // never one another program put on the same letter since.
    if (!device_.empty()) {
        DefineDosDeviceW(DDD_RAW_TARGET_PATH | DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, device_.c_str(),
                         nt_target_.c_str());
    }
}

}  // namespace kestrune::test
