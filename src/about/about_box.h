// ABOUT, the About box: the program's identity beside its icon, laid out
// from the measured texts each time it opens, with "ID Copy" and "了解".
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/resource.h"
#include "platform/high_contrast.h"

namespace kestrune {

// Control identifiers, shared with the tests, as the dialog template has
// them. "了解" is IDOK, so Enter presses it; Esc arrives as IDCANCEL and
// closes the box the same way.
namespace about_ids {
inline constexpr int COMMAND1_1 = IDOK;
inline constexpr int COMMAND1_0 = IDC_ABOUT_COMMAND1_0;
inline constexpr int LABEL1_0 = IDC_ABOUT_LABEL1_0;  // Label1(i) is LABEL1_0 + i
inline constexpr int PICTURE1 = IDC_ABOUT_PICTURE1;
inline constexpr wchar_t WINDOW_CLASS[] = L"" KESTRUNE_ABOUT_CLASS;
static_assert(LABEL1_0 + 1 == IDC_ABOUT_LABEL1_1 && LABEL1_0 + 2 == IDC_ABOUT_LABEL1_2 &&
              LABEL1_0 + 3 == IDC_ABOUT_LABEL1_3);
}  // namespace about_ids

// The author's contact line: "E-mail:" and the address.
std::u16string CONTACT_LINE();

class AboutBox {
public:
    explicit AboutBox(HWND main_window) : main_(main_window) {}
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;
    ~AboutBox();

    // Shows the box modally over the main window (the template IDD_ABOUT
    // in the system's dialog loop) until "了解", Enter or Esc ends it: what
    // the menu command does.
    void SHOW();

    // The box's window class, a dialog's own (DefDlgProcW, DLGWINDOWEXTRA),
    // registered once; and its dialog procedure, which takes the AboutBox as
    // WM_INITDIALOG's parameter and lays the box out there, still hidden.
    static bool REGISTER_CLASS(HINSTANCE instance);
    static INT_PTR CALLBACK DIALOG_PROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

    HWND WINDOW() const { return window_; }
    const std::u16string& TAG() const { return tag_; }
    int DPI() const { return dpi_; }

    // The two event handlers, by index.
    void COMMAND1_CLICK(int index);
    void LABEL1_DBLCLICK(int index);

    // Asked whether high contrast is on when the box loads and whenever the
    // system's colours or settings change: the system's setting, unless a
    // test gives a stand-in.
    using HighContrastFn = bool (*)();
    HighContrastFn high_contrast_on = HIGH_CONTRAST_ON;

private:
    INT_PTR HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam);
    void INIT_DIALOG();
    void APPLY_FONTS();
    void LAYOUT();
    void ARRANGE(HICON icon);
    void FORM_CENTER();
    void ON_DPI_CHANGED(int dpi, const RECT* suggested);  // null: the sender gave no rectangle
    std::array<HWND, 7> CONTROLS() const;  // every control, for what goes to all of them
    void REDRAW();
    INT_PTR LABEL_COLOURS(WPARAM dc);
    void FOLLOW_SYSTEM_COLOURS(bool colours_changed);

    HWND main_;
    HWND window_ = nullptr;
    HWND label_[4] = {};
    HWND command_[2] = {};
    HWND picture_ = nullptr;
    HFONT font_ = nullptr;        // the window's: ＭＳ Ｐゴシック 9.75 pt
    HFONT title_font_ = nullptr;  // Label1(1)'s: 36 pt, underlined
    int dpi_ = 96;
    int recentring_ = 0;  // how deep a DPI change centres the hidden box again
    bool high_contrast_ = false;
    std::u16string tag_;
};

}  // namespace kestrune
