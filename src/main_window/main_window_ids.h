// Control and menu identifiers of the main window, shared with the tests that
// look at it from outside. None is 1 or 2, which stand for Enter and Esc.
#pragma once

namespace kestrune::ids {

inline constexpr int LABEL1_0 = 100;
inline constexpr int CHECK1 = 101;
inline constexpr int TEXT1 = 102;

inline constexpr int FIL = 201;
inline constexpr int CP = 202;
inline constexpr int HLP = 203;
inline constexpr int HLP_ABOUT = 204;
inline constexpr int AP_END = 205;

// Items of the system menu: below the system's own (0xF000 and up) and with
// the low four bits clear, which WM_SYSCOMMAND keeps for the system.
inline constexpr int SEND_TO_REGISTER = 0x1000;
inline constexpr int SEND_TO_REMOVE = 0x1010;
inline constexpr int NETWORK_FORM = 0x1020;
inline constexpr int MAIL_FORM = 0x1030;
inline constexpr int KEYBOARD_ROUTE = 0x1040;
inline constexpr int NOTICE = 0x1050;
inline constexpr int ENGLISH = 0x1060;

inline constexpr wchar_t MAIN_WINDOW_CLASS[] = L"Kestrune";

}  // namespace kestrune::ids
