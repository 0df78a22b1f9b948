#include <windows.h>

#include <cstdlib>

#include "app/run_program.h"
#include "core/command_line.h"
#include "platform/system_library.h"
#include "platform/wide.h"

#if defined(__GLIBCXX__)
// libstdc++'s default terminate handler writes the exception's demangled
// type to stderr, which a windowed program does not have, and it brings the
// whole C++ demangler into the executable (some 45 KB). Ending at once is
// all it would do here anyway.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // Before anything can load a DLL by its name (docs/technical.md, "Where
    // DLLs come from").
    kestrune::LIMIT_DLL_SEARCH();
    return kestrune::RUN_PROGRAM(instance, kestrune::COMMAND_TAIL(kestrune::U16(GetCommandLineW())), show);
}
