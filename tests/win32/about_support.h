// The About box for tests that look at it before it would be shown: made
// modeless from its own template and dialog procedure, laid out and hidden
// as WM_INITDIALOG leaves it. The modal SHOW() is tested through the
// system's dialog loop itself.
#pragma once

#include <windows.h>

#include "about/about_box.h"
#include "app/resource.h"

namespace kestrune::test {

inline bool LOAD_HIDDEN(AboutBox& box, HWND main_window) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    return AboutBox::REGISTER_CLASS(instance) &&
           CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), main_window, AboutBox::DIALOG_PROC,
                              reinterpret_cast<LPARAM>(&box)) != nullptr &&
           !IsWindowVisible(box.WINDOW());
}

}  // namespace kestrune::test
