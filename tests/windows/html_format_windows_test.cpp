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
#include <vector>

#include "platform/wide.h"
#include "shortcut_support.h"
#include "u16_print.h"
#include "win32_support.h"
#include "windows_support.h"

namespace kestrune::windows_test {
namespace {

std::string UTF8(const std::wstring& text) { return TO_UTF8(U16(text)); }

std::wstring UTF16(const std::string& bytes) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

using ClipboardOnWindows = OnWindows;

TEST_F(ClipboardOnWindows, TheMailFormsHtmlFormatLinksTheFileWhereWindowsFindsIt) {
    test::ScratchFolder scratch;
    const std::wstring file = LONG_NAME(scratch.PATH()) + L"\\見積 2026 #1.txt";
    ASSERT_TRUE(test::PUT_FILE_BYTES(file, "x"));
    EXPECT_EQ(COPIED_BY(L"/fem \"" + file + L"\""), L"<" + UPPER(file) + L">");

    // The block Windows hands out, up to the zero that ends it, read by its
    // header's offsets.
    const std::optional<std::vector<test::HTML_LINE>> lines = test::CLIPBOARD_HTML_LINES();
    ASSERT_TRUE(lines) << "no HTML Format on the clipboard, or no zero ends it";
    ASSERT_EQ(lines->size(), 1u);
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
