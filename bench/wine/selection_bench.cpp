// selection_bench.exe: a start with S reading Explorer's selection, through
// the stand-ins for the shell's objects that the Windows tests use
// (tools/win32_common/explorer_stand_ins.h), for 10, 1,000 and 10,000
// selected items: every item with a path, which above
// SELECTION_ONE_CALL_ABOVE items comes in one data object, and the same with
// one item without a path, which is read item by item. Prints one line for
// each, tab-separated: the selection, the items, the calls into Explorer's
// process the reading made (each a round trip on Windows), and the time of
// one whole reading in this process (ms, median of 5 after one not
// counted), thread and all, the stand-ins' own work included.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "explorer_stand_ins.h"
#include "shell/explorer_selection.h"

namespace {

using namespace kestrune::stand_ins;

FakeShellWindows* WINDOWS = nullptr;
HRESULT GIVE_WINDOWS(IShellWindows** windows) {
    *windows = WINDOWS;
    WINDOWS->AddRef();
    return S_OK;
}

double NOW_MS() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain() {
    FolderWindow folder(FOLDER_CLASS(), 1, 0);
    if (!folder.TOP()) return 1;
    kestrune::SelectionCalls calls;
    calls.shell_windows = GIVE_WINDOWS;
    calls.cancel = CANCEL_STAND_IN_CALL;
    for (const bool one_without_path : {false, true}) {
        for (const int items : {10, 1000, 10000}) {
            FakeBrowser browser(folder.TAB(0));
            for (int i = 0; i < items; ++i) {
                const bool without = one_without_path && i == items / 2;
                FILL(browser, {without ? L"" : L"C:\\Users\\Public\\Pictures\\IMG_" + std::to_wstring(i) + L".jpg"});
            }
            FakeShellWindows windows;
            windows.browsers = {&browser};
            WINDOWS = &windows;
            std::vector<double> times;
            unsigned long asked = 0;
            // The first round, which loads ole32 and shell32, is not counted.
            for (int round = 0; round < 6; ++round) {
                STAND_IN_CALLS = 0;
                const double start = NOW_MS();
                const kestrune::SELECTION selection = kestrune::READ_EXPLORER_SELECTION(folder.TOP(), calls);
                if (round > 0) times.push_back(NOW_MS() - start);
                asked = STAND_IN_CALLS;
                const std::size_t expected = static_cast<std::size_t>(items) - (one_without_path ? 1 : 0);
                if (selection.outcome != kestrune::SELECTION_OUTCOME::NAMES || selection.names.size() != expected) {
                    std::fwprintf(stderr, L"%d items: the reading did not give every path\n", items);
                    return 2;
                }
            }
            std::sort(times.begin(), times.end());
            std::wprintf(L"%ls\t%d\t%lu\t%.2f\n",
                         one_without_path ? L"one item without a path" : L"every item with a path", items, asked,
                         times[2]);
        }
    }
    return 0;
}
