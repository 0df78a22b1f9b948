// A run of the program, from its command tail to its exit code: the tail is
// read once, then either the copy is made and the run ends without a
// window, or the main window opens and runs until it is closed.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/run_plan.h"
#include "platform/clipboard.h"
#include "platform/settings_store.h"

namespace kestrune {

// The whole run: the start-up with `tail`, the window and its message loop.
// Returns the process's exit code: EXIT_NOTHING_TO_COPY for a start with E
// that found nothing to copy, else as COPY_AND_END or the window's.
int RUN_PROGRAM(HINSTANCE instance, std::u16string_view tail, int show);

// How a run ends: with `code`, returned, or, when a reading of Explorer's
// selection was left running (stuck in a call to Explorer), by `terminate`
// (TerminateProcess) with that code at once: ExitProcess would run the
// DLLs' clean-up, which can wait forever for a lock the stuck thread holds.
// Called once nothing is left to do: no window made, or its window closed
// and its settings stored.
using TerminateProcessFn = decltype(&::TerminateProcess);
int END_RUN(int code, bool reading_left_running, TerminateProcessFn terminate = TerminateProcess);

// The window's message loop until the window has closed (which stores the
// settings), then END_RUN with the loop's exit code.
int RUN_UNTIL_CLOSED(HWND window, bool reading_left_running, TerminateProcessFn terminate = TerminateProcess);

// What the user is told when the main window cannot be created: that it
// could not, and the system's reason when it gave one (`error` not 0).
std::u16string CREATION_FAILURE_TEXT(DWORD error);

// A run with E: copy every named file, store the first one's text (what the
// text box would show) as "INFILE", end. No window is created, and the
// stored "Top" and "Left" stay as they are. In the mail form the copy
// carries each path as a link too. `calls` are the clipboard's system
// calls. With `notice` (a run from the program's own shortcuts, switch N,
// while the user keeps the notice on), a copy that went through is shown by
// it once the settings are stored, so that a newer run that takes the
// notice's place stores its text last. Returns 0, or 1 when the copy or the
// settings failed.
using NoticeFn = void (*)(const std::vector<std::u16string>& lines);
int COPY_AND_END(const RUN_PLAN& plan, SettingsStore& settings, const ClipboardCalls& calls = {},
                 NoticeFn notice = nullptr);

}  // namespace kestrune
