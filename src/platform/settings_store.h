// The per-user settings: texts under an application name, a section name and
// a key, read with a fallback.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kestrune {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when the key is absent or holds no text.
    virtual std::u16string GET_SETTING(std::u16string_view key, std::u16string_view fallback) = 0;
    // Stores `value`; the system's error code on failure, ERROR_SUCCESS otherwise.
    virtual DWORD SAVE_SETTING(std::u16string_view key, std::u16string_view value) = 0;
};

// Under HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>,
// as string values: where earlier versions of the program kept them, so that
// an upgrade keeps the user's position and text.
class RegistrySettings final : public SettingsStore {
public:
    RegistrySettings(std::u16string_view application, std::u16string_view section);
    std::u16string GET_SETTING(std::u16string_view key, std::u16string_view fallback) override;
    DWORD SAVE_SETTING(std::u16string_view key, std::u16string_view value) override;

private:
    std::wstring key_path_;
};

}  // namespace kestrune
