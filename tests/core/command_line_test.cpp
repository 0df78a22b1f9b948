#include "core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

TEST(CommandTail, DropsTheProgramNameAndSurroundingBlanks) {
    struct Case {
        const char16_t* line;
        const char16_t* tail;
    };
    const Case cases[] = {
        {uR"("C:\Program Files\Kestrune\KESTRUNE.EXE" /pe a:\command.com)", uR"(/pe a:\command.com)"},
        {uR"(KESTRUNE.EXE /f c:\a b.txt)", uR"(/f c:\a b.txt)"},
        {uR"(KESTRUNE.EXE)", u""},
        {uR"("KESTRUNE.EXE")", u""},
        {u"KESTRUNE.EXE \t  /e   c:\\x  \t", u"/e   c:\\x"},
        {uR"("C:\a b\K.EXE"/p c:\x)", uR"(/p c:\x)"},
        {uR"("unclosed quote /p c:\x)", u""},
        {uR"(K.EXE "c:\with space\a.txt")", uR"("c:\with space\a.txt")"},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(COMMAND_TAIL(c.line), c.tail) << TO_UTF8(c.line);
}

TEST(FileNames, UnquotesAndCutsTheTextIntoNames) {
    struct Case {
        const char* what;
        const char16_t* file_text;
        std::vector<std::u16string> names;
    };
    const Case cases[] = {
        {"plain name", uR"(C:\A\X.TXT)", {uR"(C:\A\X.TXT)"}},
        {"unquoted blanks stay", uR"(C:\MY DOCUMENTS\X Y.TXT)", {uR"(C:\MY DOCUMENTS\X Y.TXT)"}},
        {"quoted", uR"("C:\PROGRAM FILES\SUB DIR\X Y.TXT")", {uR"(C:\PROGRAM FILES\SUB DIR\X Y.TXT)"}},
        {"quoted without blanks", uR"("C:\A\X.TXT")", {uR"(C:\A\X.TXT)"}},
        {"two quoted", uR"("C:\A B\X.TXT" "C:\C D\Y.TXT")", {uR"(C:\A B\X.TXT)", uR"(C:\C D\Y.TXT)"}},
        {"two unquoted", uR"(C:\A\X.TXT C:\B\Y.TXT)", {uR"(C:\A\X.TXT)", uR"(C:\B\Y.TXT)"}},
        {"unquoted, then quoted", uR"(C:\A\X.TXT "C:\C D\Y.TXT")", {uR"(C:\A\X.TXT)", uR"(C:\C D\Y.TXT)"}},
        {"quoted, then unquoted", uR"("C:\A B\X.TXT" C:\B\Y.TXT)", {uR"(C:\A B\X.TXT)", uR"(C:\B\Y.TXT)"}},
        {"blanks inside, then another", uR"(C:\MY DOCS\X Y.TXT D:\Z.TXT)", {uR"(C:\MY DOCS\X Y.TXT)", uR"(D:\Z.TXT)"}},
        {"unquoted with blanks, twice", uR"(C:\A B\X.TXT C:\C D\Y Z.TXT)", {uR"(C:\A B\X.TXT)", uR"(C:\C D\Y Z.TXT)"}},
        {"several blanks between", u"C:\\A.TXT  \t \"C:\\B.TXT\"", {uR"(C:\A.TXT)", uR"(C:\B.TXT)"}},
        {"three names", uR"(C:\A.TXT C:\B.TXT C:\C.TXT)", {uR"(C:\A.TXT)", uR"(C:\B.TXT)", uR"(C:\C.TXT)"}},
        {"three, mixed", uR"("C:\A B.TXT" C:\C.TXT "D:\E F\G.TXT")",
         {uR"(C:\A B.TXT)", uR"(C:\C.TXT)", uR"(D:\E F\G.TXT)"}},
        {"lower-case drive letter next", uR"(c:\a.txt d:\b.txt)", {uR"(c:\a.txt)", uR"(d:\b.txt)"}},
        {"the same name twice", uR"(C:\A.TXT C:\A.TXT)", {uR"(C:\A.TXT)", uR"(C:\A.TXT)"}},
        {"unclosed quote", uR"("C:\A B\X.TXT)", {uR"(C:\A B\X.TXT)"}},
        {"unclosed quote runs to the end", uR"("C:\A B\X.TXT C:\Y.TXT)", {uR"(C:\A B\X.TXT C:\Y.TXT)"}},
        {"unclosed quote after a name", uR"(C:\A.TXT "C:\B C.TXT)", {uR"(C:\A.TXT)", uR"(C:\B C.TXT)"}},
        {"lone quote", u"\"", {}},
        {"empty quotes name no file", u"\"\" C:\\A.TXT", {uR"(C:\A.TXT)"}},
        {"quote inside an unquoted name", uR"(C:\"A B"\X.TXT)", {uR"(C:\A B\X.TXT)"}},
        // Glued to the closing quote, as Windows splits a command line.
        {"text after the closing quote", uR"("C:\A B"\X.TXT)", {uR"(C:\A B\X.TXT)"}},
        {"text after the closing quote, then a name", uR"("C:\A B"\X.TXT C:\Y.TXT)", {uR"(C:\A B\X.TXT)", uR"(C:\Y.TXT)"}},
        {"an extension after the closing quote", uR"("C:\A B".TXT)", {uR"(C:\A B.TXT)"}},
        {"a word after a blank after the closing quote is no name", uR"("C:\A B" X.TXT "C:\C.TXT")",
         {uR"(C:\A B)", uR"(C:\C.TXT)"}},
        // Backslashes before a quote, as Windows counts them.
        {"two backslashes before the closing quote", uR"("C:\MY DIR\\")", {uR"(C:\MY DIR\)"}},
        {"two, then a name", uR"("C:\MY DIR\\" "C:\B.TXT")", {uR"(C:\MY DIR\)", uR"(C:\B.TXT)"}},
        {"four before the closing quote", uR"("\\SRV\SH\\\\")", {uR"(\\SRV\SH\\)"}},
        {"a quote escaped inside quotes", uR"("C:\A \"B\".TXT")", {uR"(C:\A "B".TXT)"}},
        // An escaped quote before a blank is read as a drive's root is: the
        // quote closes, and the rest is no name.
        {"an escaped quote before a blank", uR"("C:\A \"B\" C")", {uR"(C:\A "B\)"}},
        {"three before a quote: one and a quote", uR"("C:\A\\\"B")", {uR"(C:\A\"B)"}},
        {"backslashes before no quote stay", uR"("C:\\A\\B C.TXT")", {uR"(C:\\A\\B C.TXT)"}},
        // Explorer's drive root: the backslash is the root's.
        {"a drive's root in quotes", uR"("D:\")", {uR"(D:\)"}},
        {"two roots", uR"("D:\" "E:\")", {uR"(D:\)", uR"(E:\)"}},
        {"a folder ending in its backslash, then a blank", uR"("C:\A B\" C:\X.TXT)", {uR"(C:\A B\)", uR"(C:\X.TXT)"}},
        {"a blank and a drive inside a quoted part", uR"(C:\"A D:\B"\C.TXT)", {uR"(C:\A D:\B\C.TXT)"}},
        {"Japanese names", u"\"C:\\ユーザー\\資料 一覧.TXT\" \"C:\\表.TXT\"",
         {u"C:\\ユーザー\\資料 一覧.TXT", u"C:\\表.TXT"}},
        {"Japanese, unquoted", u"C:\\資料\\報告書　最終.TXT C:\\表.TXT", {u"C:\\資料\\報告書　最終.TXT", u"C:\\表.TXT"}},
        {"UNC", uR"(\\SERVER\SHARE\A B.TXT)", {uR"(\\SERVER\SHARE\A B.TXT)"}},
        {"UNC, then UNC", uR"(\\SERVER\SHARE\A B.TXT \\SERVER\SHARE\C.TXT)",
         {uR"(\\SERVER\SHARE\A B.TXT)", uR"(\\SERVER\SHARE\C.TXT)"}},
        {"quoted UNC", uR"("\\SERVER\SHARE\A B.TXT" "\\S\T\U.TXT")", {uR"(\\SERVER\SHARE\A B.TXT)", uR"(\\S\T\U.TXT)"}},
        {"one backslash after a blank is no new name", uR"(C:\A \B.TXT)", {uR"(C:\A \B.TXT)"}},
        {"a colon not after one letter is no new name", uR"(C:\A B\NO:NAME)", {uR"(C:\A B\NO:NAME)"}},
        {"blanks before a quote are skipped", u"  \"C:\\A B.TXT\"", {uR"(C:\A B.TXT)"}},
        {"blanks before an unquoted name are skipped", u" \t C:\\A.TXT", {uR"(C:\A.TXT)"}},
        {"blanks before an unquoted name, then another", u" C:\\A.TXT C:\\B.TXT", {uR"(C:\A.TXT)", uR"(C:\B.TXT)"}},
        {"a tab and a blank before an unquoted name", u"\t C:\\A B.TXT", {uR"(C:\A B.TXT)"}},
        {"blanks before a UNC name", u"  \\\\SERVER\\SHARE\\A.TXT", {uR"(\\SERVER\SHARE\A.TXT)"}},
        {"blanks before a quote inside an unquoted name", uR"(  C:\"A B"\X.TXT)", {uR"(C:\A B\X.TXT)"}},
        {"blanks after the last name", u"C:\\A.TXT C:\\B.TXT  ", {uR"(C:\A.TXT)", uR"(C:\B.TXT)"}},
        {"empty", u"", {}},
        {"blanks only", u" \t ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FILE_NAMES(c.file_text), c.names) << c.what;
}

TEST(ExeBaseName, IsTheFileNameWithoutExtension) {
    struct Case {
        const char16_t* path;
        const char16_t* name;
    };
    const Case cases[] = {
        {uR"(C:\TOOLS\KESTRUNE.EXE)", u"KESTRUNE"},
        {uR"(C:\tools\kestrune-copy.exe)", u"kestrune-copy"},
        {uR"(C:\a.b\my.tool.exe)", u"my.tool"},
        {u"Z:/work/KESTRUNE.EXE", u"KESTRUNE"},
        {uR"(C:\TOOLS\NOEXT)", u"NOEXT"},
        {u"KESTRUNE.EXE", u"KESTRUNE"},
    };
    for (const Case& c : cases) EXPECT_EQ(EXE_BASE_NAME(c.path), c.name) << TO_UTF8(c.path);
}

TEST(IsFullName, ADriveAndItsRootOrTwoSeparators) {
    for (const char16_t* full : {uR"(C:\)", uR"(c:\a.txt)", u"C:/a.txt", uR"(\\srv\sh)", uR"(\\?\C:\a)", uR"(\\.\COM1)",
                                 u"//srv/sh"}) {
        EXPECT_TRUE(IS_FULL_NAME(full)) << TO_UTF8(full);
    }
    for (const char16_t* relative : {u"", u"a.txt", uR"(.\a.txt)", uR"(..\a.txt)", uR"(\a.txt)", u"/a.txt", u"C:",
                                     u"C:a.txt", uR"(1:\a.txt)", u"\u00C4:\\a.txt"}) {
        EXPECT_FALSE(IS_FULL_NAME(relative)) << TO_UTF8(relative);
    }
}

}  // namespace
}  // namespace kestrune
