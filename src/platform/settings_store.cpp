#include "platform/settings_store.h"

#include "platform/wide.h"

namespace kestrune {

RegistrySettings::RegistrySettings(std::u16string_view application, std::u16string_view section)
    : key_path_(L"Software\\VB and VBA Program Settings\\" + WIDE(application) + L"\\" + WIDE(section)) {}

std::u16string RegistrySettings::GET_SETTING(std::u16string_view key, std::u16string_view fallback) {
    const std::wstring name = WIDE(key);
    // A value of another type (a DWORD where a text belongs) counts as absent.
    const DWORD types = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD bytes = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, key_path_.c_str(), name.c_str(), types, nullptr, nullptr, &bytes) !=
            ERROR_SUCCESS) {
            return std::u16string(fallback);
        }
        std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        const LSTATUS status =
            RegGetValueW(HKEY_CURRENT_USER, key_path_.c_str(), name.c_str(), types, nullptr, value.data(), &bytes);
        if (status == ERROR_MORE_DATA) continue;  // grew in between: ask again
        if (status != ERROR_SUCCESS) return std::u16string(fallback);
        value.resize(bytes / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0') value.pop_back();
        return U16(value);
    }
    return std::u16string(fallback);
}

DWORD RegistrySettings::SAVE_SETTING(std::u16string_view key, std::u16string_view value) {
    const std::wstring text = WIDE(value);
    return static_cast<DWORD>(RegSetKeyValueW(HKEY_CURRENT_USER, key_path_.c_str(), WIDE(key).c_str(), REG_SZ,
                                              text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))));
}

}  // namespace kestrune
