#include <windows.h>

#include "core/command_line.h"
#include "main_window/startup.h"
#include "platform/wide.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    return kestrune::RUN_PROGRAM(instance, kestrune::COMMAND_TAIL(kestrune::U16(GetCommandLineW())), show);
}
