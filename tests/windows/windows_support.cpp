#include "windows_support.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace kestrune::windows_test {

void OnWindows::SetUp() {
    const std::string wine = e2e::WINE_VERSION();
    if (!wine.empty()) GTEST_SKIP() << "runs only on Windows; this is Wine " << wine;
    e2e::DELETE_SETTINGS();
    e2e::SET_CLIPBOARD_TEXT(L"OLD");
}

void OnWindows::TearDown() { e2e::DELETE_SETTINGS(); }

std::wstring UPPER(std::wstring text) {
    if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring LONG_NAME(const std::wstring& path) {
    const DWORD needed = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (needed == 0) return path;
    std::wstring long_name(needed, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), long_name.data(), needed);
    if (length == 0 || length >= needed) return path;
    long_name.resize(length);
    return long_name;
}

std::wstring SYSTEM_TEXT(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring said = length ? std::wstring(text, length) : L"";
    if (text) LocalFree(text);
    while (!said.empty() && (said.back() == L'\n' || said.back() == L'\r' || said.back() == L' ')) said.pop_back();
    wchar_t number[16] = {};
    if (code > 0xFFFF) {
        swprintf(number, 16, L"0x%08lX", static_cast<unsigned long>(code));
    } else {
        swprintf(number, 16, L"%lu", static_cast<unsigned long>(code));
    }
    return said.empty() ? number : said + L" (" + number + L")";
}

std::wstring COPIED_BY(const std::wstring& tail) {
    e2e::SET_CLIPBOARD_TEXT(L"OLD");
    KestruneProcess program;
    if (!program.START(tail)) return L"<not started>";
    const std::optional<DWORD> code = program.WAIT_EXIT();
    if (!code) return L"<still running>";
    if (*code != 0) return L"<exit code " + std::to_wstring(*code) + L">";
    return e2e::CLIPBOARD_TEXT();
}

TOOL_RUN RUN_TOOL(std::wstring command_line, DWORD timeout) {
    TOOL_RUN run;
    std::string bytes;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) return run;
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    PROCESS_INFORMATION info{};
    const BOOL started = CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &info);
    CloseHandle(writing);
    if (!started) {
        run.output = L"could not start it: " + SYSTEM_TEXT(GetLastError());
        CloseHandle(reading);
        return run;
    }
    CloseHandle(info.hThread);
    const auto drain = [&] {
        DWORD available = 0;
        while (PeekNamedPipe(reading, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            std::vector<char> part(available);
            DWORD read = 0;
            if (!ReadFile(reading, part.data(), available, &read, nullptr) || read == 0) return;
            bytes.append(part.data(), read);
        }
    };
    const ULONGLONG start = GetTickCount64();
    bool ended = false;
    while (!ended) {
        ended = WaitForSingleObject(info.hProcess, 20) == WAIT_OBJECT_0;
        drain();
        if (!ended && GetTickCount64() - start > timeout) {
            TerminateProcess(info.hProcess, 0xFFFFFFFF);
            bytes += "\n(stopped after " + std::to_string(timeout) + " ms)";
            break;
        }
    }
    DWORD code = 0xFFFFFFFF;
    if (ended) GetExitCodeProcess(info.hProcess, &code);
    run.code = code;
    CloseHandle(info.hProcess);
    CloseHandle(reading);
    // A console program writes in the console's code page, the OEM one.
    const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    run.output.assign(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), run.output.data(), length);
    }
    while (!run.output.empty() && (run.output.back() == L'\n' || run.output.back() == L'\r')) run.output.pop_back();
    return run;
}

}  // namespace kestrune::windows_test
