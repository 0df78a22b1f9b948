// Floor for a normal start: Kestrune's main window with the least code that
// shows it. Kestrune's manifest (see floor_main_window.rc), the five-item
// menu bar, the label, the check box and the text box at their design
// places, in the message font; no settings, no version data, no command
// line, no icon. What Kestrune takes beyond this is its own doing.
#include <windows.h>

#include "core/main_form.h"
#include "core/texts.h"
#include "floor_support.h"
#include "platform/wide.h"

using kestrune::WIDE;
using kestrune::TWIPS_RECT;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const int dpi = static_cast<int>(GetDpiForSystem());
    // The design is in whole twips.
    const auto pixels = [dpi](double twips) { return MulDiv(static_cast<int>(twips), dpi, 1440); };

    kestrune::floor::REGISTER_CLASS(instance);
    HMENU menu = CreateMenu();
    using kestrune::TEXT_ID;
    for (const TEXT_ID caption : {TEXT_ID::MENU_FIL, TEXT_ID::MENU_CP, TEXT_ID::MENU_HLP, TEXT_ID::MENU_HLP_ABOUT_DESIGN,
                                  TEXT_ID::MENU_AP_END}) {
        AppendMenuW(menu, MF_STRING, 0, WIDE(kestrune::TEXT_OF(caption)).c_str());
    }

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
    const TWIPS_RECT& client = kestrune::design::MF_CLIENT;
    RECT outer{pixels(client.left), pixels(client.top), pixels(client.left + client.width),
               pixels(client.top + client.height)};
    AdjustWindowRectExForDpi(&outer, style, TRUE, WS_EX_CONTROLPARENT, static_cast<UINT>(dpi));
    HWND window =
        CreateWindowExW(WS_EX_CONTROLPARENT, kestrune::floor::CLASS_NAME, L"Kestrune", style, outer.left, outer.top,
                        outer.right - outer.left, outer.bottom - outer.top, nullptr, menu, instance, nullptr);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const auto child = [&](DWORD ex_style, const wchar_t* class_name, const wchar_t* text, DWORD child_style,
                           const TWIPS_RECT& place) {
        HWND control = CreateWindowExW(ex_style, class_name, text, WS_CHILD | WS_VISIBLE | child_style,
                                       pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height),
                                       window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    child(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, kestrune::design::TEXT1);
    child(0, L"BUTTON", WIDE(kestrune::TEXT_OF(kestrune::TEXT_ID::CHECK1_CAPTION)).c_str(), WS_TABSTOP | BS_AUTOCHECKBOX,
          kestrune::design::CHECK1);
    child(0, L"STATIC", WIDE(kestrune::TEXT_OF(kestrune::TEXT_ID::LABEL_FILE_NAME)).c_str(), SS_LEFT | SS_NOPREFIX,
          kestrune::design::LABEL1_0);

    ShowWindow(window, show);
    UpdateWindow(window);
    kestrune::floor::MESSAGE_LOOP();
    DeleteObject(font);
    return 0;
}
