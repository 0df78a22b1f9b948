#include "core/path_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <string>

#include "fake_drives.h"
#include "row_name.h"
#include "u16_print.h"

namespace kestrune {
namespace {

struct FormCase {
    const char* what;
    const char16_t* name;
    const char16_t* expected;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.what; }

class NetworkForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(NetworkForm, GivesWhatTheDriveStandsFor) {
    const FormCase& c = GetParam();
    FakeDrives drives = OFFICE_DRIVES();
    EXPECT_EQ(NETWORK_FORM(c.name, drives), c.expected) << TO_UTF8(c.name);
}

INSTANTIATE_TEST_SUITE_P(MappedDrives, NetworkForm, ::testing::Values(
    FormCase{"mapped", uR"(X:\営業\2026\見積.XLSX)", uR"(\\filesrv\share\営業\2026\見積.XLSX)"},
    FormCase{"the name's case stays", uR"(x:\Docs\a b.txt)", uR"(\\filesrv\share\Docs\a b.txt)"},
    FormCase{"an answer ending in a separator", uR"(Y:\D\B.TXT)", uR"(\\filesrv\share\D\B.TXT)"},
    FormCase{"the drive alone", u"X:", uR"(\\filesrv\share)"},
    FormCase{"the drive's root", uR"(X:\)", uR"(\\filesrv\share\)"},
    FormCase{"remembered, not connected now", uR"(R:\a.txt)", uR"(\\oldsrv\docs\a.txt)"},
    FormCase{"not mapped", uR"(N:\a.txt)", uR"(N:\a.txt)"},
    FormCase{"local", uR"(C:\Users\a.txt)", uR"(C:\Users\a.txt)"},
    FormCase{"local, its letter in lower case", uR"(c:\Users\a.txt)", uR"(c:\Users\a.txt)"}),
    test::RowName());

// What the letter is now decides, whatever mapping Windows remembers for it.
INSTANTIATE_TEST_SUITE_P(ReusedLetters, NetworkForm, ::testing::Values(
    FormCase{"a USB stick at a letter once mapped", uR"(E:\写真\a.jpg)", uR"(E:\写真\a.jpg)"},
    FormCase{"a partition at a letter once mapped", uR"(F:\a.txt)", uR"(F:\a.txt)"},
    FormCase{"no drive now, remembered", uR"(R:\a.txt)", uR"(\\oldsrv\docs\a.txt)"},
    FormCase{"a network drive", uR"(X:\a.txt)", uR"(\\filesrv\share\a.txt)"},
    FormCase{"SUBST to a folder on a reused letter", uR"(G:\a.txt)", uR"(E:\sub\a.txt)"}),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(SubstDrives, NetworkForm, ::testing::Values(
    FormCase{"to a local folder", uR"(S:\a.txt)", uR"(C:\dir\a.txt)"},
    FormCase{"to a local drive's root", uR"(U:\a.txt)", uR"(C:\a.txt)"},
    FormCase{"the drive alone, to a local folder", u"S:", uR"(C:\dir)"},
    FormCase{"to a share", uR"(T:\a.txt)", uR"(\\filesrv\share\sub\a.txt)"},
    FormCase{"to a mapped drive", uR"(V:\a.txt)", uR"(\\filesrv\share\deep\a.txt)"},
    FormCase{"a chain of three", uR"(w:\a.txt)", uR"(\\filesrv\share\deep\w\a.txt)"}),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(OtherNames, NetworkForm, ::testing::Values(
    FormCase{"already a share", uR"(\\filesrv\share\a.txt)", uR"(\\filesrv\share\a.txt)"},
    FormCase{"long form, mapped", uR"(\\?\X:\a.txt)", uR"(\\?\UNC\filesrv\share\a.txt)"},
    FormCase{"long form, SUBST to a share", uR"(\\?\T:\a.txt)", uR"(\\?\UNC\filesrv\share\sub\a.txt)"},
    FormCase{"long form, SUBST", uR"(\\?\S:\a.txt)", uR"(\\?\C:\dir\a.txt)"},
    FormCase{"long form, local", uR"(\\?\C:\a.txt)", uR"(\\?\C:\a.txt)"},
    FormCase{"long form, a share", uR"(\\?\UNC\srv\sh\a.txt)", uR"(\\?\UNC\srv\sh\a.txt)"},
    FormCase{"a device name", uR"(\\.\X:\a.txt)", uR"(\\.\X:\a.txt)"},
    FormCase{"relative to the drive's current folder", uR"(X:a.txt)", uR"(X:a.txt)"},
    FormCase{"relative", uR"(dir\a.txt)", uR"(dir\a.txt)"},
    FormCase{"rooted without a drive", uR"(\dir\a.txt)", uR"(\dir\a.txt)"},
    FormCase{"no letter before the colon", uR"(1:\a.txt)", uR"(1:\a.txt)"},
    FormCase{"empty", u"", u""}),
    test::RowName());

// Answers that are not what they should be leave the name alone.
TEST(NetworkForm, UsesOnlyAShareNameOrAFolderOnADrive) {
    const std::u16string odd_connections[] = {
        uR"(Q:\)",                 // a drive root, as Wine's WNetGetUniversalNameW gives back
        uR"(\\?\UNC\srv\share)",   // a long-path name
        uR"(\\.\pipe\x)",          // a device
        uR"(\\srv)",               // a server without a share
        uR"(\\srv\)",
        uR"(\\\share)",            // a share without a server
        uR"(\\srv\\share)",
        u"filesrv",
    };
    for (const std::u16string& answer : odd_connections) {
        FakeDrives drives;
        drives.drives[u'Q'] = {u"", answer};
        EXPECT_EQ(NETWORK_FORM(uR"(Q:\a.txt)", drives), uR"(Q:\a.txt)") << TO_UTF8(answer);
    }
    const std::u16string odd_devices[] = {
        uR"(\??\Volume{0b1c2d3e-0000-0000-0000-100000000000}\dir)",  // no drive letter to go on with
        uR"(\??\UNC\srv)",                                           // a share without a name
        uR"(\??\c)",
        uR"(\??\)",
    };
    for (const std::u16string& answer : odd_devices) {
        FakeDrives drives;
        drives.drives[u'Q'] = {answer, u"\\\\filesrv\\share"};
        EXPECT_EQ(NETWORK_FORM(uR"(Q:\a.txt)", drives), uR"(Q:\a.txt)") << TO_UTF8(answer);
    }
}

TEST(NetworkForm, ALoopOrALongChainLeavesTheNameAsItWas) {
    FakeDrives loop;
    loop.drives = {{u'A', {uR"(\??\B:\a)", u""}}, {u'B', {uR"(\??\A:\b)", u""}}};
    EXPECT_EQ(NETWORK_FORM(uR"(A:\x.txt)", loop), uR"(A:\x.txt)");
    FakeDrives self;
    self.drives = {{u'A', {uR"(\??\A:\a)", u""}}};
    EXPECT_EQ(NETWORK_FORM(uR"(A:\x.txt)", self), uR"(A:\x.txt)");

    // D: on E: on F: ... each a SUBST drive for the next one's root, the
    // last on the share: as many drives as are followed, then one more.
    const auto chain = [](int drives_in_chain) {
        FakeDrives fake;
        for (int i = 0; i + 1 < drives_in_chain; ++i) {
            const char16_t next = static_cast<char16_t>(u'E' + i);
            fake.drives[static_cast<char16_t>(u'D' + i)] = {u"\\??\\" + std::u16string(1, next) + u":\\", u""};
        }
        fake.drives[static_cast<char16_t>(u'D' + drives_in_chain - 1)] = {u"", u"\\\\filesrv\\share"};
        return fake;
    };
    FakeDrives longest = chain(NETWORK_FORM_STEPS);
    EXPECT_EQ(NETWORK_FORM(uR"(D:\x.txt)", longest), uR"(\\filesrv\share\x.txt)");
    FakeDrives too_long = chain(NETWORK_FORM_STEPS + 1);
    EXPECT_EQ(NETWORK_FORM(uR"(D:\x.txt)", too_long), uR"(D:\x.txt)");
}

// mpr.dll and the network providers behind it are never asked about a drive
// of this PC: a slow provider cannot hold up a local name.
TEST(NetworkForm, ADriveOfThisPcIsNeverAskedForAConnection) {
    FakeDrives drives = OFFICE_DRIVES();
    for (const char16_t* name : {uR"(C:\a.txt)", uR"(E:\a.txt)", uR"(\\?\F:\a.txt)", uR"(S:\a.txt)", uR"(G:\a.txt)"}) {
        NETWORK_FORM(name, drives);
    }
    EXPECT_EQ(drives.connection_questions, 0);
}

TEST(NetworkForm, NamesThatAreNoDrivePathAskNothing) {
    FakeDrives drives = OFFICE_DRIVES();
    for (const char16_t* name : {uR"(\\filesrv\share\a.txt)", u"a.txt", u"", uR"(X:a.txt)"}) {
        NETWORK_FORM(name, drives);
    }
    EXPECT_EQ(drives.questions, 0);
}

TEST(RememberedDrives, AsksOnceForEachLetterAndAnswer) {
    FakeDrives source = OFFICE_DRIVES();
    RememberedDrives drives(source);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(NETWORK_FORM(uR"(X:\a.txt)", drives), uR"(\\filesrv\share\a.txt)");
        ASSERT_EQ(NETWORK_FORM(uR"(x:\b.txt)", drives), uR"(\\filesrv\share\b.txt)");
        ASSERT_EQ(NETWORK_FORM(uR"(C:\c.txt)", drives), uR"(C:\c.txt)");
    }
    // X: asked for its device, its kind and its connection, once; C:, a
    // local disk, for its device and its kind.
    EXPECT_EQ(source.questions, 5);
    // Something that is no drive letter is passed on, never remembered in a slot of its own.
    EXPECT_EQ(drives.DOS_DEVICE(u'1'), u"");
    EXPECT_EQ(drives.DRIVE_TYPE(u'1'), DRIVE_KIND::UNDEFINED);
    EXPECT_EQ(source.questions, 7);
}

// Where upper case would name another file, the name keeps its case: a
// WSL share is known by its name alone; a drive of this PC has each folder
// on the way to the name asked whether it is case-sensitive, up to the
// root; nothing else is asked.
TEST(KeepsCase, OnWslSharesAndInCaseSensitiveFolders) {
    const struct {
        const char* what;
        const char16_t* name;
        bool network_form;
        bool keeps;
        bool keeps_without_drives;  // with no drives to ask, only a share's name counts
        std::vector<std::u16string> asked;  // the folders asked about
    } cases[] = {
        {"a WSL share", uR"(\\wsl$\Ubuntu\home\Me\Notes.md)", false, true, true, {}},
        {"the newer WSL name, in any case", uR"(\\WSL.LOCALHOST\Ubuntu\home\Me)", false, true, true, {}},
        {"a WSL share as a long path", uR"(\\?\UNC\wsl$\Ubuntu\home\a)", false, true, true, {}},
        {"another server", uR"(\\filesrv\share\Docs\a.txt)", false, false, false, {}},
        {"a server named like WSL", uR"(\\wslhost\share\a.txt)", false, false, false, {}},
        {"a case-sensitive folder", uR"(C:\src\Proj\Makefile)", false, true, false, {uR"(C:\src\Proj)"}},
        {"the same folder in upper case", uR"(C:\SRC\PROJ\MAKEFILE)", false, true, false, {uR"(C:\SRC\PROJ)"}},
        {"its parent, which is not", uR"(C:\src\readme.txt)", false, false, false, {uR"(C:\src)"}},
        // A folder made before its parent was marked is not marked itself,
        // and its name is looked up in the marked parent.
        {"under a case-sensitive folder", uR"(C:\src\Proj\sub\main.c)", false, true, false,
         {uR"(C:\src\Proj\sub)", uR"(C:\src\Proj)"}},
        {"a drive's root, which no one marks", uR"(C:\a.txt)", false, false, false, {}},
        {"a one-letter folder at the root", uR"(C:\w\notes.txt)", false, false, false, {uR"(C:\w)"}},
        {"a long path", uR"(\\?\C:\src\Proj\Makefile)", false, true, false, {uR"(\\?\C:\src\Proj)"}},
        {"a long path at the root", uR"(\\?\C:\a.txt)", false, false, false, {}},
        {"a USB stick", uR"(E:\src\Proj\a)", false, false, false, {uR"(E:\src\Proj)", uR"(E:\src)"}},
        {"a network drive", uR"(X:\src\Proj\Makefile)", false, false, false, {}},
        {"a letter that is no drive now", uR"(R:\src\Proj\Makefile)", false, false, false, {}},
        {"a drive alone", u"C:", false, false, false, {}},
        {"not full", uR"(src\Proj\Makefile)", false, false, false, {}},
        {"a drive's current folder", uR"(C:Makefile)", false, false, false, {}},
        // A drive mapped to WSL keeps its case as its network form only.
        {"a drive mapped to WSL", uR"(L:\home\Me\Notes.md)", false, false, false, {}},
        {"a drive mapped to WSL, in the network form", uR"(L:\home\Me\Notes.md)", true, true, false, {}},
        {"a share in the network form", uR"(X:\src\Proj\a)", true, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDrives drives = CASE_DRIVES();
        EXPECT_EQ(KEEPS_CASE(c.name, &drives, c.network_form), c.keeps);
        EXPECT_EQ(drives.folders_asked, c.asked);
        EXPECT_EQ(KEEPS_CASE(c.name, nullptr, c.network_form), c.keeps_without_drives);
    }
}

TEST(RememberedDrives, AsksEachFolderOnceWhateverItsCase) {
    FakeDrives source = CASE_DRIVES();
    RememberedDrives drives(source);
    for (const char16_t* name : {uR"(C:\src\Proj\a)", uR"(C:\SRC\PROJ\b)", uR"(c:\src\proj\c)", uR"(C:\src\d)",
                                 uR"(C:\SRC\e)"}) {
        KEEPS_CASE(name, &drives);
    }
    EXPECT_EQ(source.folders_asked, (std::vector<std::u16string>{uR"(C:\src\Proj)", uR"(C:\src)"}));
}

TEST(MailForm, WrapsTheLineAndUnwrapsItOnce) {
    EXPECT_EQ(MAIL_FORM(uR"(\\FILESRV\SHARE\営業\見積 2026.XLSX)"), uR"(<\\FILESRV\SHARE\営業\見積 2026.XLSX>)");
    EXPECT_EQ(MAIL_FORM(u""), u"<>");
    const struct {
        const char16_t* text;
        const char16_t* unwrapped;
    } cases[] = {
        {uR"(<C:\A B\C.TXT>)", uR"(C:\A B\C.TXT)"}, {uR"(<<C:\A>>)", uR"(<C:\A>)"}, {u"<>", u""},
        {uR"(C:\A.TXT)", uR"(C:\A.TXT)"},          {u"<", u"<"},                  {uR"(<C:\A)", uR"(<C:\A)"},
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(WITHOUT_MAIL_FORM(c.text), c.unwrapped) << TO_UTF8(c.text);
}

TEST(DropText, KeepsTheDroppedCaseInEveryForm) {
    FakeDrives drives = OFFICE_DRIVES();
    const std::u16string dropped = uR"(X:\Docs\Plan.txt)";
    EXPECT_EQ(DROP_TEXT(dropped, {}, &drives), dropped);
    EXPECT_EQ(DROP_TEXT(dropped, {true, false}, &drives), uR"(\\filesrv\share\Docs\Plan.txt)");
    EXPECT_EQ(DROP_TEXT(dropped, {false, true}, &drives), uR"(<X:\Docs\Plan.txt>)");
    EXPECT_EQ(DROP_TEXT(dropped, {true, true}, &drives), uR"(<\\filesrv\share\Docs\Plan.txt>)");
    // Without a lookup the network form has nothing to go on.
    EXPECT_EQ(DROP_TEXT(dropped, {true, false}, nullptr), dropped);
}

}  // namespace
}  // namespace kestrune
