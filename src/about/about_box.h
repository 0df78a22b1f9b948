// ABOUT, the About box: the program's identity beside its icon, laid out
// from the measured texts each time it opens, with "ID Copy" and "了解".
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "platform/high_contrast.h"
#include "platform/window_class.h"

namespace kestrune {

// Control identifiers, shared with the tests. "了解" is IDOK, so Enter
// presses it; Esc arrives as IDCANCEL and closes the box the same way.
namespace about_ids {
inline constexpr int COMMAND1_1 = IDOK;
inline constexpr int COMMAND1_0 = 300;
inline constexpr int LABEL1_0 = 310;  // Label1(i) is LABEL1_0 + i
inline constexpr int PICTURE1 = 320;
inline constexpr wchar_t WINDOW_CLASS[] = L"KestruneAbout";
}  // namespace about_ids

// The author's contact line: "E-mail:" and the address.
std::u16string CONTACT_LINE();

class AboutBox {
public:
    explicit AboutBox(HWND main_window) : main_(main_window) {}
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;
    ~AboutBox();

    // Creates and lays out the box (the load handler), hidden.
    bool LOAD();
    // Shows it modally over the main window until it is unloaded.
    void SHOW_MODAL();
    // LOAD and SHOW_MODAL: what the menu command does.
    void SHOW();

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
    friend struct OwnerWindowProc<AboutBox>;
    LRESULT HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam);
    bool CREATE_CONTROLS();
    void APPLY_FONTS();
    void LAYOUT();
    void ARRANGE(HICON icon);
    void FORM_CENTER();
    void ON_DPI_CHANGED(int dpi, const RECT* suggested);  // null: the sender gave no rectangle
    std::array<HWND, 7> CONTROLS() const;  // every control, for what goes to all of them
    void REDRAW();
    LRESULT LABEL_COLOURS(WPARAM dc, LPARAM control);
    void FOLLOW_SYSTEM_COLOURS(bool colours_changed);
    void UNLOAD();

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
    bool open_ = false;
};

}  // namespace kestrune
