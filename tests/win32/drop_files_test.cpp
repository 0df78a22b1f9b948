// Drops onto the real main window in this process: an HDROP built here and
// sent as WM_DROPFILES, as the shell would send it.
#include "main_window/drop_files.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windowsx.h>

#include <memory>
#include <string>
#include <vector>

#include "core/texts.h"
#include "drop_block.h"
#include "main_window/main_window.h"
#include "platform/wide.h"
#include "win32_support.h"

namespace kestrune {
namespace {

using test::WINDOW_TEXT;

using tools::MAKE_DROP;

// The main window, recording every path handed to DD_EXEC in order.
class RecordingMainWindow final : public MainWindow {
public:
    using MainWindow::MainWindow;
    void DD_EXEC(const std::u16string& FN) override {
        handed.push_back(WIDE(FN));
        MainWindow::DD_EXEC(FN);
    }
    std::vector<std::wstring> handed;
};

class DropTest : public ::testing::Test {
protected:
    void SetUp() override {
        mf = std::make_unique<RecordingMainWindow>(settings);
        ASSERT_TRUE(mf->CREATE(GetModuleHandleW(nullptr)));
        mf->LOAD_NORMAL();
        mf->LOAD_COMMON_TAIL();  // ends with DD_START
        ShowWindow(mf->WINDOW(), SW_SHOWNORMAL);
        test::PUMP_MESSAGES();
    }
    void TearDown() override {
        mf.reset();
        test::PUMP_MESSAGES();
    }
    void DROP(const std::vector<std::wstring>& paths) {
        SendMessageW(mf->WINDOW(), WM_DROPFILES, reinterpret_cast<WPARAM>(MAKE_DROP(paths)), 0);
    }
    std::wstring TEXT1_NOW() const { return WINDOW_TEXT(mf->Text1()); }

    test::MemorySettings settings;
    std::unique_ptr<RecordingMainWindow> mf;
};

TEST_F(DropTest, StartArmsTheHookOnTheWindow) {
    EXPECT_EQ(mf->WinMsg1.WINDOW(), mf->WINDOW());
    EXPECT_EQ(mf->WinMsg1.MESSAGE0(), 563u);
    EXPECT_TRUE(GetWindowLongW(mf->WINDOW(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(DropTest, OneFileShowsExactlyAsGivenAndNothingElseChanges) {
    mf->CommonDialog1.FileName = uR"(c:\given\a.txt)";
    mf->CommonDialog1.InitDir = uR"(C:\GIVEN)";
    test::SET_CLIPBOARD_TEXT(L"OLD");
    for (bool path_only : {false, true}) {
        Button_SetCheck(mf->Check1(), path_only ? BST_CHECKED : BST_UNCHECKED);
        DROP({L"C:\\Users\\Me\\Mixed Case.TxT"});
        EXPECT_EQ(TEXT1_NOW(), L"C:\\Users\\Me\\Mixed Case.TxT");  // not upper-cased, not cut to the folder
        EXPECT_EQ(WINDOW_TEXT(mf->Label1_0()), WIDE(TEXT_OF(TEXT_ID::LABEL_FILE_NAME)));
        EXPECT_EQ(Button_GetCheck(mf->Check1()) == BST_CHECKED, path_only);
        EXPECT_EQ(mf->CommonDialog1.FileName, uR"(c:\given\a.txt)");
        EXPECT_EQ(mf->CommonDialog1.InitDir, uR"(C:\GIVEN)");
        EXPECT_EQ(test::CLIPBOARD_TEXT(), L"OLD");
        SetWindowTextW(mf->Text1(), L"");
    }
}

TEST_F(DropTest, PathsAreHandedOverLastFirstAndTheQueueEmpties) {
    DROP({L"C:\\A.TXT", L"C:\\B.TXT", L"C:\\C.TXT"});
    EXPECT_EQ(mf->handed, (std::vector<std::wstring>{L"C:\\C.TXT", L"C:\\B.TXT", L"C:\\A.TXT"}));
    EXPECT_EQ(TEXT1_NOW(), L"C:\\A.TXT");
    EXPECT_EQ(DD_COUNT, 0);
    EXPECT_EQ(mf->WinMsg1.MESSAGE0(), 563u);  // armed again

    // A second drop starts at slot 0; the slots above keep their old paths.
    DROP({L"D:\\X.TXT"});
    EXPECT_EQ(TEXT1_NOW(), L"D:\\X.TXT");
    EXPECT_EQ(DD_LIST[0], u"D:\\X.TXT");
    EXPECT_EQ(DD_LIST[1], u"C:\\B.TXT");
    EXPECT_EQ(DD_COUNT, 0);
}

TEST_F(DropTest, LargeDropsAreHandledWhole) {
    for (int count : {1002, 1003, 5000, 100000}) {
        std::vector<std::wstring> paths;
        for (int i = 0; i < count; ++i) paths.push_back(L"C:\\DROP\\FILE" + std::to_wstring(i) + L".TXT");
        mf->handed.clear();
        DROP(paths);
        EXPECT_EQ(TEXT1_NOW(), L"C:\\DROP\\FILE0.TXT") << count;
        EXPECT_EQ(mf->handed.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(mf->handed.front(), paths.back());
        EXPECT_EQ(DD_COUNT, 0);
        EXPECT_GE(DD_LIST.size(), static_cast<std::size_t>(count));
    }
}

TEST_F(DropTest, NamesOutsideTheCodePageAndLongPathsArriveWhole) {
    const std::wstring long_path = L"C:\\" + std::wstring(590, L'd') + L"\\FILE.TXT";
    ASSERT_EQ(long_path.size(), 602u);
    const std::wstring names[] = {
        L"C:\\Ä ą ß\\한글 文件 😀.txt",  // none of these is in code page 932
        long_path,
        L"C:\\" + std::wstring(32000 - 10, L'z') + L"\\FILE.TXT",  // as long as Windows allows
        L"\\\\server\\share\\ファイル.txt",
    };
    for (const std::wstring& name : names) {
        DROP({name});
        EXPECT_EQ(TEXT1_NOW(), name);
    }
}

TEST_F(DropTest, EmptyDropsAndEmptyPathsLeaveTheTextAlone) {
    SetWindowTextW(mf->Text1(), L"kept");
    DROP({});
    EXPECT_EQ(TEXT1_NOW(), L"kept");
    EXPECT_EQ(DD_COUNT, 0);
    EXPECT_EQ(mf->WinMsg1.MESSAGE0(), 563u);
    mf->DD_EXEC(u"");
    EXPECT_EQ(TEXT1_NOW(), L"kept");
}

TEST_F(DropTest, NoReportWhileDisarmed) {
    SetWindowTextW(mf->Text1(), L"kept");
    mf->WinMsg1.SET_MESSAGE0(0);
    DROP({L"C:\\NOT\\REPORTED.TXT"});
    EXPECT_EQ(TEXT1_NOW(), L"kept");
    mf->WinMsg1.SET_MESSAGE0(563);
    DROP({L"C:\\REPORTED.TXT"});
    EXPECT_EQ(TEXT1_NOW(), L"C:\\REPORTED.TXT");
}

TEST_F(DropTest, AnUnexpectedMessageIsIgnoredAndTheHookReArmed) {
    SetWindowTextW(mf->Text1(), L"kept");
    mf->WinMsg1.SET_MESSAGE0(WM_APP + 7);
    SendMessageW(mf->WINDOW(), WM_APP + 7, 12345, 0);
    EXPECT_TRUE(IsWindow(mf->WINDOW()));
    EXPECT_EQ(TEXT1_NOW(), L"kept");
    EXPECT_EQ(mf->WinMsg1.MESSAGE0(), 563u);
}

TEST_F(DropTest, CheckBoxClickAfterADropRederivesFromTheFileName) {
    mf->CommonDialog1.FileName = uR"(c:\given\a.txt)";
    DROP({L"C:\\Dropped\\File.txt"});
    SendMessageW(mf->Check1(), BM_CLICK, 0, 0);
    EXPECT_EQ(TEXT1_NOW(), L"C:\\GIVEN");
}

}  // namespace
}  // namespace kestrune
