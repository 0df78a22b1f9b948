#include "core/path_parts.h"

#include <gtest/gtest.h>

#include "row_name.h"
#include "u16_print.h"

namespace kestrune {
namespace {

struct SplitCase {
    const char* what;
    const char16_t* path;
    const char16_t* drive;
    const char16_t* dir;
    const char16_t* fname;
    const char16_t* ext;
    const char16_t* full;
    const char16_t* folder;
};

// In quotes: a path that ends in "\" must not end the line gtest lists it on.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << TO_UTF8(c.path) << '"'; }

class PathSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathSplit, GivesPartsAndCompositions) {
    const SplitCase& c = GetParam();
    std::u16string path = c.path;
    PATH_SPLIT(path);
    EXPECT_EQ(PARTS.DRIVE, c.drive);
    EXPECT_EQ(PARTS.DIR, c.dir);
    EXPECT_EQ(PARTS.FNAME, c.fname);
    EXPECT_EQ(PARTS.EXT, c.ext);
    EXPECT_EQ(FULL_PATH(), c.full);
    EXPECT_EQ(FOLDER_PATH(), c.folder);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PathSplit, ::testing::Values(
    SplitCase{"a file two folders down", uR"(c:\windows\system\foo.txt)", u"C:", uR"(\WINDOWS\SYSTEM)", u"FOO",
              u".TXT", uR"(C:\WINDOWS\SYSTEM\FOO.TXT)", uR"(C:\WINDOWS\SYSTEM)"},
    SplitCase{"a file at the root", uR"(A:\COMMAND.COM)", u"A:", u"", u"COMMAND", u".COM", uR"(A:\COMMAND.COM)", u"A:"},
    SplitCase{"dots in the folder and the name", uR"(D:\OLD.V1\DATA.TAR.GZ)", u"D:", uR"(\OLD.V1)", u"DATA",
              u".TAR.GZ", uR"(D:\OLD.V1\DATA.TAR.GZ)", uR"(D:\OLD.V1)"},
    SplitCase{"no extension", uR"(C:\WINDOWS\README)", u"C:", uR"(\WINDOWS)", u"README", u"", uR"(C:\WINDOWS\README)",
              uR"(C:\WINDOWS)"},
    SplitCase{"a folder with its separator", uR"(C:\WINDOWS\)", u"C:", uR"(\WINDOWS)", u"", u"", uR"(C:\WINDOWS\)",
              uR"(C:\WINDOWS)"},
    SplitCase{"a drive root", uR"(C:\)", u"C:", u"", u"", u"", uR"(C:\)", u"C:"}),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(EdgeCases, PathSplit, ::testing::Values(
    // The name's only dot is its first character: all of it is the extension.
    SplitCase{"a name that is all extension", uR"(c:\home\.profile)", u"C:", uR"(\HOME)", u"", u".PROFILE",
              uR"(C:\HOME\.PROFILE)", uR"(C:\HOME)"},
    SplitCase{"a name ending in a dot", uR"(C:\A\NAME.)", u"C:", uR"(\A)", u"NAME", u".", uR"(C:\A\NAME.)", uR"(C:\A)"},
    // A doubled "\" survives both compositions.
    SplitCase{"a doubled separator in a folder", uR"(C:\A\\B.TXT)", u"C:", uR"(\A\)", u"B", u".TXT", uR"(C:\A\\B.TXT)",
              uR"(C:\A\)"},
    SplitCase{"a doubled separator at the root", uR"(C:\\B.TXT)", u"C:", uR"(\)", u"B", u".TXT", uR"(C:\\B.TXT)",
              uR"(C:\)"},
    SplitCase{"a blank and mixed case", uR"(c:\Program Files\MiXeD.Txt)", u"C:", uR"(\PROGRAM FILES)", u"MIXED",
              u".TXT", uR"(C:\PROGRAM FILES\MIXED.TXT)", uR"(C:\PROGRAM FILES)"},
    // Only "\" separates folders.
    SplitCase{"slashes are no separators", uR"(C:\A/B\C/D.E)", u"C:", uR"(\A/B)", u"C/D", u".E", uR"(C:\A/B\C/D.E)",
              uR"(C:\A/B)"},
    SplitCase{"a drive alone", u"C:", u"C:", u"", u"", u"", uR"(C:\)", u"C:"},
    SplitCase{"one letter", u"c", u"", u"", u"C", u"", uR"(\C)", u""},
    SplitCase{"empty", u"", u"", u"", u"", u"", uR"(\)", u""},
    // Positions count UTF-16 code units; a surrogate pair is never cut.
    SplitCase{"Japanese and a surrogate pair", u"c:\\日本\\ファイル𠀋.ｔｘｔ", u"C:", u"\\日本", u"ファイル𠀋",
              u".ＴＸＴ", u"C:\\日本\\ファイル𠀋.ＴＸＴ", u"C:\\日本"}),
    test::RowName());

// Paths without "X:\" at their start keep what they hold: no "\" is added in
// front of a folder and no character after the drive is lost.
INSTANTIATE_TEST_SUITE_P(OtherForms, PathSplit, ::testing::Values(
    SplitCase{"a share", uR"(\\server\share\a.txt)", u"", uR"(\\SERVER\SHARE)", u"A", u".TXT",
              uR"(\\SERVER\SHARE\A.TXT)", uR"(\\SERVER\SHARE)"},
    SplitCase{"rooted without a drive", uR"(\dir\a.txt)", u"", uR"(\DIR)", u"A", u".TXT", uR"(\DIR\A.TXT)", uR"(\DIR)"},
    SplitCase{"a name at the root without a drive", uR"(\a.txt)", u"", u"", u"A", u".TXT", uR"(\A.TXT)", u""},
    SplitCase{"relative", uR"(dir\a.txt)", u"", u"DIR", u"A", u".TXT", uR"(DIR\A.TXT)", u"DIR"},
    SplitCase{"relative to the drive's current folder", uR"(c:dir\a.txt)", u"C:", u"DIR", u"A", u".TXT",
              uR"(C:DIR\A.TXT)", u"C:DIR"},
    // Without any "\" the composition has to put one in: the name alone.
    SplitCase{"a name alone", u"a.txt", u"", u"", u"A", u".TXT", uR"(\A.TXT)", u""},
    SplitCase{"a name in the drive's current folder", u"c:a.txt", u"C:", u"", u"A", u".TXT", uR"(C:\A.TXT)", u"C:"}),
    test::RowName());

TEST(PathSplitRecord, CallerTextIsUpperCasedAndOldPartsAreCleared) {
    std::u16string first = uR"(c:\windows\system\foo.txt)";
    PATH_SPLIT(first);
    EXPECT_EQ(first, uR"(C:\WINDOWS\SYSTEM\FOO.TXT)");

    std::u16string second = u"readme";
    PATH_SPLIT(second);
    EXPECT_EQ(second, u"README");
    EXPECT_EQ(PARTS.DRIVE, u"");
    EXPECT_EQ(PARTS.DIR, u"");
    EXPECT_EQ(PARTS.EXT, u"");
}

TEST(PathSplitRecord, FullPathReproducesEveryDrivePath) {
    // The property the main window relies on, over paths built from pieces.
    const char16_t* pieces[] = {u"", u"a", u".", u"..", u"\\", u"x.y", u"ÄÖ", u" "};
    for (const char16_t* p1 : pieces) {
        for (const char16_t* p2 : pieces) {
            for (const char16_t* p3 : pieces) {
                std::u16string path = std::u16string(u"q:\\") + p1 + p2 + p3;
                const std::u16string original = path;
                PATH_SPLIT(path);
                EXPECT_EQ(FULL_PATH(), path) << TO_UTF8(original);
                EXPECT_EQ(PARTS.FNAME.find_first_of(u"\\."), std::u16string::npos) << TO_UTF8(original);
            }
        }
    }
}

}  // namespace
}  // namespace kestrune
