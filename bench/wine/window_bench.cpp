// window_bench.exe: in-process figures for the main window, printed as
// tab-separated lines "what<TAB>milliseconds":
//   drop N       a drop of N paths, from WM_DROPFILES until the text box shows the first
//   text_set N   TEXT_SET on an N-character path
//   system_menu N  N times: the window's system menu made afresh with its own items, as the start makes it
//   network N    a command tail of N names on the mapped drive X:, planned with U (the network form)
//   plain N      the same tail planned without it, for reference
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drop_block.h"
#include "main_window/main_window.h"
#include "main_window/system_menu.h"
#include "platform/drive_lookup.h"
#include "platform/settings_store.h"
#include "platform/wide.h"

namespace {

class NoSettings final : public kestrune::SettingsStore {
public:
    std::u16string GET_SETTING(std::u16string_view, std::u16string_view fallback) override {
        return std::u16string(fallback);
    }
    DWORD SAVE_SETTING(std::u16string_view, std::u16string_view) override { return ERROR_SUCCESS; }
};

double NOW_MS() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::vector<std::wstring> DROP_PATHS(int count) {
    std::vector<std::wstring> paths;
    paths.reserve(count);
    for (int i = 0; i < count; ++i) {
        paths.push_back(L"C:\\Users\\Public\\Documents\\Drop\\File number " + std::to_wstring(i) + L".txt");
    }
    return paths;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring what = argc > 1 ? argv[1] : L"drop";
    const int count = argc > 2 ? _wtoi(argv[2]) : 100000;
    NoSettings settings;
    kestrune::MainWindow mf(settings);
    if (!mf.CREATE(GetModuleHandleW(nullptr))) return 1;
    mf.LOAD_NORMAL();
    mf.LOAD_COMMON_TAIL();
    ShowWindow(mf.WINDOW(), SW_SHOWNORMAL);
    UpdateWindow(mf.WINDOW());

    double elapsed = 0;
    if (what == L"drop") {
        HDROP drop = kestrune::tools::MAKE_DROP(DROP_PATHS(count));
        const double start = NOW_MS();
        SendMessageW(mf.WINDOW(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        UpdateWindow(mf.WINDOW());
        elapsed = NOW_MS() - start;
        wchar_t first[128] = {};
        GetWindowTextW(mf.Text1(), first, 128);
        if (std::wstring(first).find(L"File number 0.txt") == std::wstring::npos) return 2;
    } else if (what == L"network" || what == L"plain") {
        // As many names as a command line holds, Send To's "/fe" and the
        // file names a selection in a folder on a file server gives.
        std::u16string tail = u"/fe";
        for (int i = 0; i < count; ++i) {
            wchar_t name[32];
            swprintf(name, 32, L" X:\\Docs\\f%05d.txt", i);
            tail += kestrune::U16(name);
        }
        const kestrune::PATH_FORMS forms{what == L"network", false};
        const double start = NOW_MS();
        kestrune::BatchDrives drives;
        const kestrune::RUN_PLAN run =
            kestrune::PLAN_COMMAND_LINE_RUN(kestrune::READ_TAIL(tail), forms, &drives.LOOKUP());
        elapsed = NOW_MS() - start;
        const std::u16string first =
            forms.network ? u"\\\\FILESRV\\SHARE\\DOCS\\F00000.TXT" : u"X:\\DOCS\\F00000.TXT";
        // X: is no network drive here.
        if (run.clipboard_lines.empty() || run.clipboard_lines.front().substr(0, first.size()) != first) return 2;
    } else if (what == L"system_menu") {
        const double start = NOW_MS();
        for (int i = 0; i < count; ++i) {
            GetSystemMenu(mf.WINDOW(), TRUE);  // back to the system's own menu
            kestrune::APPEND_SYSTEM_MENU_ITEMS(mf.WINDOW(), mf.CHOICES());
        }
        elapsed = NOW_MS() - start;
        if (GetMenuItemCount(GetSystemMenu(mf.WINDOW(), FALSE)) < 3) return 2;
    } else {
        mf.CommonDialog1.FileName = u"c:\\" + std::u16string(static_cast<std::size_t>(count) - 9, u'a') + u"\\b.txt";
        const double start = NOW_MS();
        mf.TEXT_SET();
        UpdateWindow(mf.WINDOW());
        elapsed = NOW_MS() - start;
        if (GetWindowTextLengthW(mf.Text1()) != count) return 2;
    }
    std::printf("%ls %d\t%.1f\n", what.c_str(), count, elapsed);
    return 0;
}
