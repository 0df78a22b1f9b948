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

inline constexpr wchar_t MAIN_WINDOW_CLASS[] = L"Kestrune";

}  // namespace kestrune::ids
