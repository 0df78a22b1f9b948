// A DLL of no use, planted beside a program as an attacker plants one in a
// Downloads folder: the end-to-end tests ask a running program to load it
// by its name alone, as system code in the program loads a DLL.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
