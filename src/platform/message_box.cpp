#include "platform/message_box.h"

#include <string>

#include "platform/app_identity.h"
#include "platform/wide.h"

namespace kestrune {

int MSG_BOX(HWND owner, std::u16string_view text, unsigned style) {
    return MessageBoxW(owner, WIDE(text).c_str(), WIDE(APP().title).c_str(), style);
}

std::u16string SYSTEM_ERROR_TEXT(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : L"Error " + std::to_wstring(error);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
    return U16(text);
}

}  // namespace kestrune
