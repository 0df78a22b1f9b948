#include "core/html_link.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html_block_reader.h"
#include "row_name.h"
#include "u16_print.h"

namespace kestrune {
namespace {

using test::HTML_BLOCK;
using test::HTML_LINE;

struct UriCase {
    const char* what;
    std::u16string path;
    std::u16string uri;  // empty: no link
};

void PrintTo(const UriCase& c, std::ostream* os) { *os << c.what; }

class FileUri : public ::testing::TestWithParam<UriCase> {};

TEST_P(FileUri, IsTheUriWindowsReadsThePathFrom) {
    const UriCase& c = GetParam();
    EXPECT_EQ(FILE_URI(c.path), c.uri) << TO_UTF8(c.path);
}

INSTANTIATE_TEST_SUITE_P(Paths, FileUri, ::testing::Values(
    UriCase{"a drive path with a blank", uR"(C:\dir\a b.txt)", u"file:///C:/dir/a%20b.txt"},
    UriCase{"a share", uR"(\\server\share\d\x.txt)", u"file://server/share/d/x.txt"},
    UriCase{"Japanese names stand as they are", uR"(Z:\営業\2026\見積 第2版.XLSX)",
            u"file:///Z:/営業/2026/見積%20第2版.XLSX"},
    UriCase{"a character beyond the BMP", u"C:\\\U0002000B.txt", u"file:///C:/\U0002000B.txt"},
    UriCase{"# and %, which a URI reads as its own", uR"(C:\#1 100%.txt)", u"file:///C:/%231%20100%25.txt"},
    UriCase{"& and ', which a URI allows", uR"(C:\Tom & Jerry's.txt)", u"file:///C:/Tom%20&%20Jerry's.txt"},
    UriCase{"what a URI's path cannot hold", u"C:\\{a}^b`c[d]\t.txt", u"file:///C:/%7Ba%7D%5Eb%60c%5Bd%5D%09.txt"},
    UriCase{"what a path may hold as it is", uR"(C:\a-b_c~d!e$f(g)h+i,j;k=l@m.txt)",
            u"file:///C:/a-b_c~d!e$f(g)h+i,j;k=l@m.txt"},
    UriCase{"what a typed line may hold", uR"(C:\"a"<b>|c?)", u"file:///C:/%22a%22%3Cb%3E%7Cc%3F"},
    UriCase{"a long path's prefix", uR"(\\?\C:\long\x.txt)", u"file:///C:/long/x.txt"},
    UriCase{"a long path's prefix on a share", uR"(\\?\UNC\srv\sh\x.txt)", u"file://srv/sh/x.txt"},
    UriCase{"the object manager's names are case-blind", uR"(\\?\unc\srv\sh)", u"file://srv/sh"},
    UriCase{"a share's root", uR"(\\FILESRV\SHARE)", u"file://FILESRV/SHARE"},
    UriCase{"a folder", uR"(C:\dir)", u"file:///C:/dir"},
    UriCase{"a folder with its separator", uR"(C:\dir\)", u"file:///C:/dir/"},
    UriCase{"a drive alone is its root", u"C:", u"file:///C:/"},
    UriCase{"a drive's root", uR"(c:\)", u"file:///c:/"},
    UriCase{"a long path's drive alone", uR"(\\?\D:)", u"file:///D:/"},
    UriCase{"a server name cannot hold :", uR"(\\a:b\share)", u"file://a%3Ab/share"},
    UriCase{"a long path's dots where Windows keeps them", uR"(\\?\C:\.config\a.b\x)", u"file:///C:/.config/a.b/x"},
    UriCase{"as long as Windows reads a file URI", u"C:\\" + std::u16string(256, u'x'),
            u"file:///C:/" + std::u16string(256, u'x')},
    UriCase{"/ is a separator to Windows", uR"(C:\a/b)", u"file:///C:/a/b"}),
    test::RowName());

// Where a link could open another file or none, there is none.
INSTANTIATE_TEST_SUITE_P(LinksThatWouldMislead, FileUri, ::testing::Values(
    UriCase{"a long path's name ending in a dot and a blank", u"\\\\?\\C:\\dir\\name. ", u""},
    UriCase{"a long path's ..", uR"(\\?\C:\dir\..\x.txt)", u""},
    UriCase{"a long path's .", uR"(\\?\UNC\srv\sh\.\x.txt)", u""},
    UriCase{"longer than Windows reads a file URI", u"C:\\" + std::u16string(257, u'x'), u""},
    UriCase{"localhost, which a URI reads as this PC", uR"(\\LocalHost\share\x.txt)", u""},
    UriCase{"a server name beyond ASCII", uR"(\\ファイル鯖\share\x.txt)", u""},
    UriCase{"WebDAV's server name", uR"(\\srv@SSL@443\DavWWWRoot\x.txt)", u""}),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(NotFullPaths, FileUri, ::testing::Values(
    UriCase{"relative", uR"(dir\a.txt)", u""},
    UriCase{"relative to the drive's current folder", uR"(C:a.txt)", u""},
    UriCase{"rooted without a drive", uR"(\dir\a.txt)", u""},
    UriCase{"a server without a share", uR"(\\server)", u""},
    UriCase{"a server and a separator", uR"(\\server\)", u""},
    UriCase{"a device", uR"(\\.\X:\a.txt)", u""},
    UriCase{"a volume's long name", uR"(\\?\Volume{0b1c2d3e-0000-0000-0000-100000000000}\a.txt)", u""},
    UriCase{"a long prefix before a share", uR"(\\?\\\srv\sh\a)", u""},
    UriCase{"a long share without a share", uR"(\\?\UNC\srv)", u""},
    UriCase{"half a surrogate pair", u"C:\\\xD840.txt", u""},
    UriCase{"text", u"hello", u""},
    UriCase{"empty", u"", u""}),
    test::RowName());

// The block read back as a pasting program reads it: the offsets must agree
// with the markers (a Japanese character is three bytes), and the lines are
// what each copied line should become.
struct BlockCase {
    const char* what;
    std::u16string text;
    std::vector<HTML_LINE> lines;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

std::vector<HTML_LINE> READ_BACK(const std::string& block) {
    HTML_BLOCK parts;
    const std::string error = test::READ_HTML_BLOCK(block, parts);
    EXPECT_EQ(error, "") << block;
    if (!error.empty()) return {};
    const auto lines = test::FRAGMENT_LINES(parts.fragment);
    EXPECT_TRUE(lines) << parts.fragment;
    return lines ? *lines : std::vector<HTML_LINE>{};
}

class HtmlFormatBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(HtmlFormatBlock, HoldsALinkForEachPathAndTheOtherLinesAsText) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(READ_BACK(HTML_FORMAT_BLOCK(SPLIT_LINES(c.text))), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Lines, HtmlFormatBlock, ::testing::Values(
    BlockCase{"a path in the mail form", uR"(<C:\dir\a b.txt>)",
              {{true, "file:///C:/dir/a%20b.txt", R"(C:\dir\a b.txt)", true}}},
    BlockCase{"Japanese names", uR"(<\\FILESRV\SHARE\営業\見積 2026.XLSX>)",
              {{true, "file://FILESRV/SHARE/営業/見積%202026.XLSX", R"(\\FILESRV\SHARE\営業\見積 2026.XLSX)", true}}},
    BlockCase{"escaped in the target and in the text", uR"(<C:\Tom & Jerry's #1 "x".txt>)",
              {{true, "file:///C:/Tom%20&%20Jerry's%20%231%20%22x%22.txt", R"(C:\Tom & Jerry's #1 "x".txt)", true}}},
    BlockCase{"a long path keeps its prefix in the text", uR"(<\\?\UNC\srv\sh\100%.txt>)",
              {{true, "file://srv/sh/100%25.txt", R"(\\?\UNC\srv\sh\100%.txt)", true}}},
    BlockCase{"a share's root and a folder", u"<\\\\srv\\share>\r\n<C:\\Users\\Public>",
              {{true, "file://srv/share", R"(\\srv\share)", true}, {true, "file:///C:/Users/Public", R"(C:\Users\Public)", true}}},
    BlockCase{"a path typed without the brackets", uR"(C:\x.txt)", {{true, "file:///C:/x.txt", R"(C:\x.txt)"}}},
    BlockCase{"lines that are not paths stand as they are",
              u"<C:\\a.txt>\r\n<see & <read> \"this\">\r\n\r\nC:a.txt",
              {{true, "file:///C:/a.txt", R"(C:\a.txt)", true},
               {false, "", R"(<see & <read> "this">)"},
               {false, "", ""},
               {false, "", "C:a.txt"}}},
    BlockCase{"a lone line feed is no line break", u"<C:\\a\nC:\\b>",
              {{true, "file:///C:/a%0AC:/b", "C:\\a\nC:\\b", true}}},
    BlockCase{"what no reader could take", std::u16string(u"C:\\a\0b.txt \xDC00", 12),
              {{false, "", "C:\\a\xEF\xBF\xBD" "b.txt \xEF\xBF\xBD"}}},
    BlockCase{"nothing copied", u"", {{false, "", ""}}}),
    test::RowName());

// The whole block for one link, as Microsoft's "HTML Clipboard Format" lays
// it out: every offset ten digits, so the header is 105 bytes whatever they are.
TEST(HtmlFormatBlock, IsLaidOutAsTheClipboardFormatDescribes) {
    EXPECT_EQ(HTML_FORMAT_BLOCK({uR"(<C:\a b.txt>)"}),
              "Version:0.9\r\n"
              "StartHTML:0000000105\r\n"
              "EndHTML:0000000239\r\n"
              "StartFragment:0000000139\r\n"
              "EndFragment:0000000205\r\n"
              "<html><body>\r\n"
              "<!--StartFragment--><span>&lt;<a href=\"file:///C:/a%20b.txt\">C:\\a b.txt</a>&gt;</span>"
              "<!--EndFragment-->\r\n"
              "</body></html>");
}

// The longest path Windows takes, as one line, and the longest Send To tail
// as lines: every link's target names its own line's path again, and a path
// too long for Windows to read from a link stands as text.
TEST(HtmlFormatBlock, TakesTheLongestPathAndTheLongestSendToTail) {
    std::u16string path = u"C:\\";
    while (path.size() + 5 <= 32767) path += u"日本 #\\";
    path.resize(32767, u'x');
    std::u16string tail_lines;
    std::vector<std::u16string> names;
    for (int i = 0; tail_lines.size() < 32767; ++i) {
        names.push_back(u"\\\\srv\\share\\f " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u".txt");
        if (!tail_lines.empty()) tail_lines += u"\r\n";
        tail_lines += u"<" + names.back() + u">";
    }
    const std::vector<HTML_LINE> long_line = READ_BACK(HTML_FORMAT_BLOCK({u"<" + path + u">"}));
    EXPECT_EQ(long_line, (std::vector<HTML_LINE>{{false, "", TO_UTF8(u"<" + path + u">")}}));
    const std::vector<HTML_LINE> lines = READ_BACK(HTML_FORMAT_BLOCK(SPLIT_LINES(tail_lines)));
    ASSERT_EQ(lines.size(), names.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].link && lines[i].bracketed);
        EXPECT_EQ(lines[i].text, TO_UTF8(names[i]));
        EXPECT_EQ(test::PATH_OF_FILE_URI(lines[i].href), TO_UTF8(names[i]));
    }
}

// A copy carries its lines as they go on the clipboard: one line of the
// fragment for each, empty ones and text among paths too.
TEST(HtmlFormatBlock, HoldsOneLineForEachLineOfTheCopy) {
    const struct {
        std::vector<std::u16string> copied;
        std::vector<HTML_LINE> lines;
    } copies[] = {
        {{uR"(C:\X\A.TXT)"}, {{true, "file:///C:/X/A.TXT", R"(C:\X\A.TXT)"}}},
        {{uR"(<\\FILESRV\SHARE\見積 2026.XLSX>)", uR"(<C:\A#1.TXT>)", u"typed & <kept>"},
         {{true, "file://FILESRV/SHARE/見積%202026.XLSX", R"(\\FILESRV\SHARE\見積 2026.XLSX)", true},
          {true, "file:///C:/A%231.TXT", R"(C:\A#1.TXT)", true},
          {false, "", "typed & <kept>"}}},
        {{u"E-mail:someone", u""}, {{false, "", "E-mail:someone"}, {false, "", ""}}},
        {{u"", u"", uR"(C:\Y)"}, {{false, "", ""}, {false, "", ""}, {true, "file:///C:/Y", R"(C:\Y)"}}},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(TO_UTF8(JOINED_LINES(copy.copied)));
        EXPECT_EQ(READ_BACK(HTML_FORMAT_BLOCK(copy.copied)), copy.lines);
    }
}

}  // namespace
}  // namespace kestrune
