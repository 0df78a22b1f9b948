#include "platform/web_mark.h"

#include <windows.h>

#include "core/web_mark.h"
#include "platform/wide.h"

namespace kestrune {

namespace {

class OpenFile {
public:
    explicit OpenFile(const std::wstring& path)
        : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenFile() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    HANDLE RAW() const { return file_; }

private:
    HANDLE file_;
};

}  // namespace

std::optional<std::string> READ_WEB_MARK(std::u16string_view file) {
    const OpenFile stream(WIDE(file) + L":Zone.Identifier");
    if (stream.RAW() == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(WEB_MARK_LIMIT + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(stream.RAW(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                      nullptr)) {
            return std::nullopt;
        }
        if (read == 0) break;
        filled += read;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace kestrune
