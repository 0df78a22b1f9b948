#include "core/command_line.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrune
