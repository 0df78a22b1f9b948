// "HTML Format" as a program that pastes reads it from Windows' own
// clipboard after a copy in the mail form: the memory Windows hands out,
// the header's byte offsets in it, the fragment's link, and that link read
// back by Windows' own reader of file URIs. Under Wine the block passes
// through Wine's clipboard, and an X program reads it (html_link_x_test.py).
#include <windows.h>
// Needs windows.h before it.
#include <shlwapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html_block_reader.h"
#include "shortcut_support.h"
#include "windows_support.h"

namespace kestrune::windows_test {
namespace {

std::string UTF8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                            nullptr);
    }
    return bytes;
}

std::wstring UTF16(const std::string& bytes) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

// All the memory the clipboard's `format` holds, as Windows hands it out
// (GlobalSize may round it up); nothing when the format is not there.
std::optional<std::string> CLIPBOARD_MEMORY(UINT format) {
    int tries = 0;
    while (!OpenClipboard(nullptr)) {
        if (++tries == 50) return std::nullopt;
        Sleep(20);
    }
    std::optional<std::string> memory;
    if (HANDLE data = GetClipboardData(format)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            memory = std::string(bytes, GlobalSize(data));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return memory;
}

using ClipboardOnWindows = OnWindows;

TEST_F(ClipboardOnWindows, TheMailFormsHtmlFormatLinksTheFileWhereWindowsFindsIt) {
    test::ScratchFolder scratch;
    const std::wstring file = LONG_NAME(scratch.PATH()) + L"\\見積 2026 #1.txt";
    ASSERT_TRUE(test::PUT_FILE_BYTES(file, "x"));
    EXPECT_EQ(COPIED_BY(L"/fem \"" + file + L"\""), L"<" + UPPER(file) + L">");

    const std::optional<std::string> memory = CLIPBOARD_MEMORY(RegisterClipboardFormatW(L"HTML Format"));
    ASSERT_TRUE(memory) << "no HTML Format on the clipboard";
    const std::size_t end = memory->find('\0');
    ASSERT_NE(end, std::string::npos) << "no zero ends the block within the " << memory->size() << " bytes";
    test::HTML_BLOCK block;
    ASSERT_EQ(test::READ_HTML_BLOCK(std::string_view(memory->data(), end), block), "");
    const std::optional<std::vector<test::HTML_LINE>> lines = test::FRAGMENT_LINES(block.fragment);
    ASSERT_TRUE(lines) << block.fragment;
    ASSERT_EQ(lines->size(), 1u) << block.fragment;
    const test::HTML_LINE& line = lines->front();
    EXPECT_TRUE(line.link);
    EXPECT_TRUE(line.bracketed);
    EXPECT_EQ(line.text, UTF8(UPPER(file)));
    EXPECT_EQ(line.href.substr(0, 11), "file:///" + UTF8(UPPER(file.substr(0, 1))) + ":/") << line.href;
    EXPECT_EQ(test::PATH_OF_FILE_URI(line.href), UTF8(UPPER(file))) << line.href;

    // Windows' own reader of file URIs, as the shell and Office use it,
    // finds the file there.
    wchar_t path[MAX_PATH * 2] = {};
    DWORD length = MAX_PATH * 2;
    ASSERT_EQ(PathCreateFromUrlW(UTF16(line.href).c_str(), path, &length, 0), S_OK) << line.href;
    EXPECT_EQ(lstrcmpiW(path, file.c_str()), 0) << testing::PrintToString(std::wstring(path));
    EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace kestrune::windows_test
