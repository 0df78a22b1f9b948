// launch_bench.exe MODE ROUNDS "COMMAND A" "COMMAND B" ["COMMAND C" ...]
//
// Starts the command lines in turn, ROUNDS times each, from inside Wine (so
// Wine's own launcher is not in the figures), and prints one line for each,
// tab-separated: the median, the quartiles, and the ratio of A's median to
// this one's (1 for A itself).
//   MODE exit:    from CreateProcess until the process has ended
//   MODE window:  from CreateProcess until it shows a visible top-level
//                 window; then the window is closed (not timed)
//   MODE clipboard: from CreateProcess until the clipboard changes; then
//                 a notice the run shows is closed, and its end waited for
//                 (not timed)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "visible_window.h"

namespace {

double NOW_MS() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One start; the time in milliseconds, or a negative value on failure,
// which is described on stderr.
enum class UNTIL { EXIT, WINDOW, CLIPBOARD };

double TIME_ONE(const std::wstring& command, UNTIL until) {
    const bool until_window = until == UNTIL::WINDOW;
    const DWORD clipboard_before = GetClipboardSequenceNumber();
    std::wstring line = command;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const double start = NOW_MS();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        std::fwprintf(stderr, L"%ls: could not start (error %lu)\n", command.c_str(), GetLastError());
        return -1;
    }
    double elapsed = -1;
    if (until == UNTIL::CLIPBOARD) {
        while (NOW_MS() - start < 20000 && GetClipboardSequenceNumber() == clipboard_before) {
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0 &&
                GetClipboardSequenceNumber() == clipboard_before) {
                break;
            }
        }
        if (GetClipboardSequenceNumber() != clipboard_before) {
            elapsed = NOW_MS() - start;
        } else {
            std::fwprintf(stderr, L"%ls: the clipboard did not change\n", command.c_str());
        }
        // The notice goes at once rather than after its two seconds.
        for (int i = 0; i < 100 && WaitForSingleObject(info.hProcess, 20) == WAIT_TIMEOUT; ++i) {
            if (HWND notice = FindWindowW(L"KestruneNotice", nullptr)) PostMessageW(notice, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 1);
    } else if (until_window) {
        HWND window = nullptr;
        while (NOW_MS() - start < 20000) {
            window = kestrune::tools::VISIBLE_WINDOW(info.dwProcessId);
            if (window) {
                elapsed = NOW_MS() - start;
                break;
            }
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) break;
        }
        if (window) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        } else {
            DWORD code = 0;
            GetExitCodeProcess(info.hProcess, &code);
            std::fwprintf(stderr, L"%ls: no window shown (exit code %lu)\n", command.c_str(), code);
        }
        if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 1);
    } else {
        if (WaitForSingleObject(info.hProcess, 20000) == WAIT_OBJECT_0) {
            elapsed = NOW_MS() - start;
        } else {
            std::fwprintf(stderr, L"%ls: still running after 20 s\n", command.c_str());
            TerminateProcess(info.hProcess, 1);
        }
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return elapsed;
}

double QUANTILE(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(at);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 5) {
        std::fwprintf(stderr, L"usage: launch_bench exit|window|clipboard ROUNDS \"COMMAND A\" \"COMMAND B\" ...\n");
        return 64;
    }
    const std::wstring mode = argv[1];
    const UNTIL until = mode == L"window" ? UNTIL::WINDOW : mode == L"clipboard" ? UNTIL::CLIPBOARD : UNTIL::EXIT;
    const int rounds = _wtoi(argv[2]);
    const std::vector<std::wstring> commands(argv + 3, argv + argc);
    std::vector<std::vector<double>> times(commands.size());
    for (const std::wstring& command : commands) TIME_ONE(command, until);  // warm the file cache and Wine
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const double elapsed = TIME_ONE(commands[c], until);
            if (elapsed < 0) {
                std::fwprintf(stderr, L"a run failed (round %d)\n", i);
                return 1;
            }
            times[c].push_back(elapsed);
        }
    }
    const double first = QUANTILE(times[0], 0.5);
    for (const std::vector<double>& t : times) {
        std::printf("%.1f\t%.1f\t%.1f\t%.3f\n", QUANTILE(t, 0.5), QUANTILE(t, 0.25), QUANTILE(t, 0.75),
                    first / QUANTILE(t, 0.5));
    }
    return 0;
}
