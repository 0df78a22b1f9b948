#include "platform/message_box.h"

#include <string>

#include "core/texts.h"
#include "core/text.h"
#include "platform/app_identity.h"
#include "platform/wide.h"

namespace kestrune {

int MSG_BOX(HWND owner, std::u16string_view text, unsigned style) {
    return MessageBoxW(owner, WIDE(text).c_str(), WIDE(APP().title).c_str(), style);
}

namespace {

// The system's message for `code` in `language` (0: Windows' own choice),
// without the trailing line break; empty when it has none.
std::wstring SYSTEM_MESSAGE_IN(DWORD code, DWORD language) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
    return text;
}

// The system's message for `code`: in English where the user chose English
// and Windows has its English messages, else in Windows' own language.
std::wstring SYSTEM_MESSAGE(DWORD code) {
    if (CURRENT_LANGUAGE() == LANGUAGE::ENGLISH) {
        std::wstring english = SYSTEM_MESSAGE_IN(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        if (!english.empty()) return english;
    }
    return SYSTEM_MESSAGE_IN(code, 0);
}

}  // namespace

std::u16string SYSTEM_ERROR_TEXT(DWORD error) {
    const std::wstring text = SYSTEM_MESSAGE(error);
    return text.empty() ? FORMATTED(TEXT_ID::ERROR_NUMBER, {DECIMAL_TEXT(error)}) : U16(text);
}

std::u16string HRESULT_TEXT(HRESULT result) {
    // FormatMessageW knows a Win32 error by its own code; not every system
    // knows it in its HRESULT form (0x8007....).
    std::wstring text = SYSTEM_MESSAGE(HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result)
                                                                                  : static_cast<DWORD>(result));
    if (text.empty()) text = SYSTEM_MESSAGE(static_cast<DWORD>(result));
    if (!text.empty()) return U16(text);
    return FORMATTED(TEXT_ID::ERROR_CODE, {HEX_TEXT(static_cast<std::uint32_t>(result), 8)});
}

}  // namespace kestrune
