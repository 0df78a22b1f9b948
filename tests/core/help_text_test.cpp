#include "core/help_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "u16_print.h"

namespace kestrune {
namespace {

std::vector<std::u16string> LINES(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(u"\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::u16string::npos) return lines;
        start = end + 2;
    }
}

TEST(HelpText, HasEighteenExactLines) {
    const std::u16string text = HELP_TEXT(u"KESTRUNE");
    const std::vector<std::u16string> lines = LINES(text);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], u"\u3000ファイルのフルパスをクリップボードにコピーするプログラムです。");
    EXPECT_EQ(lines[1], u"COMDLG32.OCXの仕様のためファイルが存在しないディレクトリ名を取");
    EXPECT_EQ(lines[2], u"得することは出来ません\uFF61 ");
    EXPECT_EQ(lines[3], u"");
    EXPECT_EQ(lines[4], u"起動オプション");
    EXPECT_EQ(lines[5], u"/F :ファイル名を含みクリップボードに即時コピー");
    EXPECT_EQ(lines[6], u"/P :パス名のみをクリップボードに即時コピー");
    EXPECT_EQ(lines[7], u"/E :作業後終了");
    // The two forms follow the three switches of old, in the same style.
    EXPECT_EQ(lines[8], u"/U :ネットワークドライブはUNCパス(\\\\サーバー名\\共有名\\…)でコピー");
    EXPECT_EQ(lines[9], u"/M :メール用に各行を< >で囲んでコピー");
    // S, the keyboard route's switch, after the forms.
    EXPECT_EQ(lines[10], u"/S :ファイル名の代わりにエクスプローラーで選択中の項目をコピー");
    // N, which only the program's own shortcuts carry.
    EXPECT_EQ(lines[11], u"/N :コピーした内容を通知で表示（「送る」とショートカットキーのショートカットが付けます）");
    // B, the names alone, and what it excludes.
    EXPECT_EQ(lines[12], u"/B :フォルダーを除いたファイル名だけを1行に1つずつコピー（FやPとは排他）");
    // Then where the window menu's own items are.
    EXPECT_EQ(lines[13], u"Alt+Space :「送る」・ショートカットキーの登録、UNC・< >、通知はウィンドウのメニューで");
    EXPECT_EQ(lines[14], u"/PEのように複数のスイッチは連続して設定してください。");
    EXPECT_EQ(lines[15], u"但し\uFF64FとPは排他となり\u3001大文字小文字の区別はありません\uFF61 ");
    EXPECT_EQ(lines[16], u"\uFF62-\uFF63はファイル名と区別がつかないので\uFF62/\uFF63の代わりには使えません。");
    EXPECT_EQ(lines[17], u"例 KESTRUNE /pe a:\\command.com");
    // Lines 3 and 5 are separated by two CR LF; nothing follows the example.
    EXPECT_NE(text.find(u"\uFF61 \r\n\r\n起動オプション"), std::u16string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), u"com");
}

TEST(HelpText, NamesTheExecutableAsGiven) {
    EXPECT_EQ(LINES(HELP_TEXT(u"kestrune-copy")).back(), u"例 kestrune-copy /pe a:\\command.com");
    EXPECT_EQ(LINES(HELP_TEXT(u"ファイル")).back(), u"例 ファイル /pe a:\\command.com");
}

}  // namespace
}  // namespace kestrune
