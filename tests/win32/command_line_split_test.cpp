// The command line as Windows splits it: for the tails Explorer and scripts
// write, the names the program reads are shell32's own arguments
// (CommandLineToArgvW) after the switch group. Where the program reads a
// tail otherwise on purpose, the row says so and what it reads instead.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "platform/wide.h"
#include "u16_print.h"

namespace kestrune {
namespace {

// shell32's arguments for `tail` after the program's name, the switch group
// left out.
std::vector<std::u16string> SHELL_ARGUMENTS(std::u16string_view tail) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW((L"KESTRUNE.EXE " + WIDE(tail)).c_str(), &count);
    std::vector<std::u16string> names;
    for (int i = 1; arguments && i < count; ++i) {
        if (i == 1 && arguments[i][0] == L'/') continue;
        names.push_back(U16(arguments[i]));
    }
    LocalFree(arguments);
    return names;
}

TEST(CommandLineSplit, NamesAreWindowsOwnArguments) {
    const struct {
        const char* what;
        const char16_t* tail;
        // What the program reads where it reads otherwise than shell32.
        std::optional<std::vector<std::u16string>> instead;
    } rows[] = {
        // As Explorer writes them: Send To, the key's names, a drop onto the icon.
        {"one quoted name", uR"(/fen "C:\Users\Public\Documents\Report 2026.txt")", std::nullopt},
        {"two quoted names", uR"(/fen "C:\a b\x.txt" "C:\c d\y.txt")", std::nullopt},
        {"unquoted names", uR"(/pen C:\a\x.txt C:\b\y.txt)", std::nullopt},
        {"shares", uR"(/fen \\server\share\a.txt "\\server\share\b c.txt")", std::nullopt},
        {"Japanese", u"/fen \"C:\\日本語\\資料 一覧.txt\" C:\\表.txt", std::nullopt},
        {"dropped onto the icon", uR"("C:\a b\x.txt" C:\c\y.txt)", std::nullopt},
        // shell32 reads Explorer's quoted drive root as "D:" and a quote.
        {"a drive's root", uR"(/pen "D:\")", std::vector<std::u16string>{uR"(D:\)"}},
        {"two roots", uR"(/pen "D:\" "E:\")", std::vector<std::u16string>{uR"(D:\)", uR"(E:\)"}},
        // As scripts write them, quoting every argument.
        {"a folder's backslash before the closing quote", uR"(/fe "C:\My Dir\\")", std::nullopt},
        {"text glued to the closing quote", uR"(/fe "C:\a b".txt)", std::nullopt},
        {"an escaped quote", uR"(/fe "C:\a \"b\".txt")", std::nullopt},
        {"a share's folder with its backslash", uR"(/fe "\\srv\sh\d\\" "C:\x.txt")", std::nullopt},
        // Typed at a prompt without quotes: one name, blanks and all.
        {"unquoted blanks", uR"(/fe C:\My Documents\a.txt)", std::vector<std::u16string>{uR"(C:\My Documents\a.txt)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const TAIL_READING reading = READ_TAIL(row.tail);
        ASSERT_EQ(reading.asks, TAIL_ASKS::COPY_NAMES);
        const std::vector<std::u16string> shell = SHELL_ARGUMENTS(row.tail);
        if (row.instead) {
            EXPECT_EQ(reading.names, *row.instead);
            EXPECT_NE(reading.names, shell);
        } else {
            EXPECT_EQ(reading.names, shell);
        }
    }
}

}  // namespace
}  // namespace kestrune
