#include "platform/full_names.h"

#include <windows.h>

#include <vector>

#include "platform/wide.h"

namespace kestrune {

namespace {

// `ask`'s answer for `name` in a buffer as long as it asks for. Something
// changed between two calls (the current folder, by another thread; a
// folder renamed) can ask for more again; a third answer too large gives up.
template <typename Ask>
std::u16string ANSWER(std::u16string_view name, Ask ask) {
    const std::wstring given = WIDE(name);
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = ask(given.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return U16(std::wstring_view(buffer.data(), length));
        buffer.resize(length);
    }
    return {};
}

}  // namespace

std::u16string SystemFullNames::FULL_NAME(std::u16string_view name) {
    return ANSWER(name, [](LPCWSTR given, LPWSTR buffer, DWORD size) {
        return GetFullPathNameW(given, size, buffer, nullptr);
    });
}

std::u16string SystemFullNames::LONG_NAME(std::u16string_view name) {
    return ANSWER(name, [](LPCWSTR given, LPWSTR buffer, DWORD size) { return GetLongPathNameW(given, buffer, size); });
}

}  // namespace kestrune
