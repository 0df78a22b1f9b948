#include "platform/full_names.h"

#include <windows.h>

#include <vector>

#include "platform/wide.h"

namespace kestrune {

std::u16string SystemFullNames::FULL_NAME(std::u16string_view name) {
    const std::wstring given = WIDE(name);
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    // A current folder changed by another thread between two calls can ask
    // for more again; a third answer too large gives up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length =
            GetFullPathNameW(given.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (length == 0) return {};
        if (length < buffer.size()) return U16(std::wstring_view(buffer.data(), length));
        buffer.resize(length);
    }
    return {};
}

}  // namespace kestrune
