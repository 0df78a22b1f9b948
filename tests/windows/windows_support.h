// What the Windows-only tests share. Each checks on real Windows a point
// that Wine cannot show; under Wine it skips, and wherever the machine
// cannot do what a test needs (no desktop, no short names, no right to make
// a share) it skips and says why. A skip is never a pass.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "kestrune_process.h"

namespace kestrune::windows_test {

using e2e::KestruneProcess;

// Every test here: skipped under Wine; the program's settings removed
// before and after; "OLD" on the clipboard, so that a copy that did not
// happen shows.
class OnWindows : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// `text` in upper case as Windows' own CharUpperBuffW makes it: the program
// upper-cases every name that does not keep its case. The tests' names are
// ASCII, with Japanese, which has no case.
std::wstring UPPER(std::wstring text);

// The long form of an existing `path` (GetLongPathNameW): the temporary
// folder of a runner's account is often given in its short form. `path`
// itself when Windows cannot tell.
std::wstring LONG_NAME(const std::wstring& path);

// Windows' text for a system error code or an HRESULT, with the number.
std::wstring SYSTEM_TEXT(DWORD code);

// A copy-and-exit run of KESTRUNE.EXE with `tail`; the clipboard's text
// afterwards, or what went wrong in angle brackets.
std::wstring COPIED_BY(const std::wstring& tail);

// A system tool run to its end with its output caught: `command_line` as
// CreateProcessW takes it. `code` is 0xFFFFFFFF when it could not start.
struct TOOL_RUN {
    DWORD code = 0xFFFFFFFF;
    std::wstring output;  // its standard output and error
};
TOOL_RUN RUN_TOOL(std::wstring command_line, DWORD timeout = 30000);

// A letter no drive uses now, and a SUBST drive, as every test program has them.
using test::FREE_DRIVE_LETTER;
using test::SubstDrive;

}  // namespace kestrune::windows_test
