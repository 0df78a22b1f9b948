#include "about/about_box.h"

#include "app/identity.h"
#include "core/about_layout.h"
#include "core/texts.h"
#include "core/text.h"
#include "core/units.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/system_calls.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "platform/window_class.h"

#include <array>
#include <vector>

namespace kestrune {

namespace {

constexpr wchar_t FONT_FACE[] = L"ＭＳ Ｐゴシック";
constexpr double FONT_POINTS = 9.75;
constexpr double TITLE_POINTS = 36;
constexpr COLORREF LABEL_COLOUR = RGB(0, 0, 192);
constexpr double BUTTON_WIDTH = 1215, BUTTON_HEIGHT = 375;

SIZE ICON_PIXELS(HICON icon) {
    SIZE size{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
    ICONINFO info{};
    if (icon && GetIconInfo(icon, &info)) {
        BITMAP bitmap{};
        if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
            size = SIZE{bitmap.bmWidth, bitmap.bmHeight};
        } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
            size = SIZE{bitmap.bmWidth, bitmap.bmHeight / 2};  // monochrome: mask and image stacked
        }
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    return size;
}

// Under per-monitor awareness (v2) Windows 10 1703 and later rescale a
// dialog made from a template when its DPI changes, and give its controls
// fonts of their own; the box lays itself out at every DPI from its measured
// texts and sets its own fonts (ON_DPI_CHANGED), so the dialog manager keeps
// out of it. Before 1703 there is no such scaling, and no such function.
void KEEP_DIALOG_MANAGER_OFF_DPI(HWND dialog, const std::array<HWND, 7>& controls) {
    const auto for_dialog = SYSTEM_CALLS.SetDialogDpiChangeBehavior.GET();
    const auto for_control = SYSTEM_CALLS.SetDialogControlDpiChangeBehavior.GET();
    if (for_dialog) for_dialog(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    if (!for_control) return;
    const auto neither =
        static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
    for (HWND control : controls) for_control(control, neither, neither);
}

}  // namespace

std::u16string CONTACT_LINE() { return std::u16string(TEXT_OF(TEXT_ID::CONTACT_PREFIX)) + u"" KESTRUNE_CONTACT_ADDRESS; }

AboutBox::~AboutBox() {
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
    if (title_font_) DeleteObject(title_font_);
}

// A private dialog class: its window procedure must be DefDlgProcW itself,
// which hands every message to the dialog procedure, and its windows carry
// the dialog manager's own bytes (DLGWINDOWEXTRA).
bool AboutBox::REGISTER_CLASS(HINSTANCE instance) {
    return REGISTER_WINDOW_CLASS(instance, about_ids::WINDOW_CLASS, DefDlgProcW, nullptr, nullptr, DLGWINDOWEXTRA);
}

// The system's modal loop disables the main window while the box is open,
// gives Enter to the default button and Esc as IDCANCEL, and on WM_QUIT
// closes the box and hands the message on to the program's own loop.
void AboutBox::SHOW() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!REGISTER_CLASS(instance)) return;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), main_, DIALOG_PROC, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK AboutBox::DIALOG_PROC(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lparam);
        auto* self = reinterpret_cast<AboutBox*>(lparam);
        self->window_ = dialog;
        self->INIT_DIALOG();
        return TRUE;  // the focus to the first control in tab order, "了解"
    }
    auto* self = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self) return FALSE;  // before WM_INITDIALOG: the system's
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        self->window_ = nullptr;
        return FALSE;
    }
    return self->HANDLE_MESSAGE(message, wparam, lparam);
}

// The load handler, with the template's controls made and the box hidden.
void AboutBox::INIT_DIALOG() {
    command_[1] = GetDlgItem(window_, about_ids::COMMAND1_1);
    command_[0] = GetDlgItem(window_, about_ids::COMMAND1_0);
    for (int i = 0; i < 4; ++i) label_[i] = GetDlgItem(window_, about_ids::LABEL1_0 + i);
    picture_ = GetDlgItem(window_, about_ids::PICTURE1);
    KEEP_DIALOG_MANAGER_OFF_DPI(window_, CONTROLS());
    SetWindowTextW(command_[1], WIDE(TEXT_OF(TEXT_ID::COMMAND1_1_CAPTION)).c_str());
    SetWindowTextW(command_[0], WIDE(TEXT_OF(TEXT_ID::COMMAND1_0_CAPTION)).c_str());
    high_contrast_ = high_contrast_on();
    dpi_ = WINDOW_DPI(main_);
    APPLY_FONTS();
    LAYOUT();
}

// The window's fonts at its DPI, given to the controls; the old ones go.
void AboutBox::APPLY_FONTS() {
    HFONT old_font = font_;
    HFONT old_title_font = title_font_;
    // Japanese in the box's own Japanese font; English in the system's
    // message font, which every Windows has for its own English texts.
    if (CURRENT_LANGUAGE() == LANGUAGE::ENGLISH) {
        font_ = CREATE_UI_FONT(dpi_);
        title_font_ = CREATE_UI_FONT(dpi_, TITLE_POINTS, true);
    } else {
        font_ = CREATE_POINT_FONT(FONT_FACE, FONT_POINTS, false, SHIFTJIS_CHARSET, dpi_);
        title_font_ = CREATE_POINT_FONT(FONT_FACE, TITLE_POINTS, true, SHIFTJIS_CHARSET, dpi_);
    }
    for (HWND control : {command_[0], command_[1], label_[0], label_[2], label_[3]}) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    SendMessageW(label_[1], WM_SETFONT, reinterpret_cast<WPARAM>(title_font_), FALSE);
    if (old_font) DeleteObject(old_font);
    if (old_title_font) DeleteObject(old_title_font);
}

// Texts from the program's identity, every place and size from the measured
// texts, then centred over the main window.
void AboutBox::LAYOUT() {
    const APP_IDENTITY& app = APP();
    SetWindowTextW(window_, WIDE(FORMATTED(TEXT_ID::ABOUT_CAPTION, {app.title})).c_str());

    // The icon box shows the icon the window has now; it was given none, so
    // that is the system's default application icon, 32 x 32 like ours.
    HICON icon = reinterpret_cast<HICON>(SendMessageW(window_, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512) /* IDI_APPLICATION */);
    SendMessageW(picture_, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);

    ARRANGE(icon);
    FORM_CENTER();
    // Centred over a main window on a monitor of other scaling, the box has
    // that monitor's DPI now; Windows need not say so to a hidden window.
    if (const int dpi = ANSWERED_WINDOW_DPI(window_); dpi && dpi != dpi_) ON_DPI_CHANGED(dpi, nullptr);
    SendMessageW(picture_, STM_SETICON, SendMessageW(window_, WM_GETICON, ICON_BIG, 0), 0);
}

// Every place and size from the texts measured in the window's fonts at its
// DPI, with the icon box as large as `icon`.
void AboutBox::ARRANGE(HICON icon) {
    const APP_IDENTITY& app = APP();
    const std::u16string texts[4] = {app.comments, app.product_name, VERSION_TEXT(app.major, app.minor),
                                     app.company_name + u"\r\n" + CONTACT_LINE()};
    const auto to_twips = [&](LONG pixels) { return static_cast<double>(PIXELS_TO_TWIPS(pixels, dpi_)); };
    ABOUT_MEASURES measures;
    const SIZE icon_size = ICON_PIXELS(icon);
    measures.icon = {.width = to_twips(icon_size.cx), .height = to_twips(icon_size.cy)};
    for (int i = 0; i < 4; ++i) {
        SetWindowTextW(label_[i], WIDE(texts[i]).c_str());
        const SIZE size = MEASURE_TEXT(i == 1 ? title_font_ : font_, texts[i]);
        measures.texts[i] = {.width = to_twips(size.cx), .height = to_twips(size.cy)};
    }
    measures.buttons[0] = measures.buttons[1] = {.width = BUTTON_WIDTH, .height = BUTTON_HEIGHT};
    // The frame of the styles the window has: the template's, with what the
    // system added when it made the window.
    const RECT frame = OUTER_FOR_CLIENT(RECT{0, 0, 0, 0}, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)),
                                        static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), false, dpi_);
    measures.frame = {.width = to_twips(frame.right - frame.left), .height = to_twips(frame.bottom - frame.top)};

    const ABOUT_LAYOUT layout = ABOUT_ARRANGE(measures);
    const auto px = [&](double twips) { return TWIPS_TO_PIXELS(twips, dpi_); };
    const auto place = [&](HWND control, const TWIPS_RECT& r) {
        MoveWindow(control, px(r.left), px(r.top), px(r.width), px(r.height), FALSE);
    };
    place(picture_, layout.Picture1);
    for (int i = 0; i < 4; ++i) place(label_[i], layout.Label1[i]);
    for (int i = 0; i < 2; ++i) place(command_[i], layout.Command1[i]);
    SetWindowPos(window_, nullptr, 0, 0, px(layout.outer_width), px(layout.outer_height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AboutBox::FORM_CENTER() {
    // The main window's icon, as its class holds it.
    const auto big = GetClassLongPtrW(main_, GCLP_HICON);
    const auto small_icon = GetClassLongPtrW(main_, GCLP_HICONSM);
    SendMessageW(window_, WM_SETICON, ICON_BIG, static_cast<LPARAM>(big));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, static_cast<LPARAM>(small_icon ? small_icon : big));

    // Screen coordinates in twips at the system's DPI, which all monitors share.
    RECT main, own;
    GetWindowRect(main_, &main);
    GetWindowRect(window_, &own);
    const int system_dpi = SYSTEM_DPI();
    const auto to_twips = [&](LONG pixels) { return PIXELS_TO_TWIPS(pixels, system_dpi); };
    const FORM_POSITION position = FORM_CENTER_POSITION(
        {to_twips(main.left), to_twips(main.top), to_twips(main.right - main.left), to_twips(main.bottom - main.top),
         to_twips(own.right - own.left), to_twips(own.bottom - own.top), MONITOR_TWIPS(system_dpi)});
    SetWindowPos(window_, nullptr, TWIPS_TO_PIXELS(position.left, system_dpi),
                 TWIPS_TO_PIXELS(position.top, system_dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AboutBox::ON_DPI_CHANGED(int dpi, const RECT* suggested) {
    // The same layout at the new DPI. Dragged onto a monitor of another
    // scaling, the box stays where the user took it (where it stands when the
    // sender gave no rectangle); moved there by its own centring while it
    // loads, it is centred again at its new size.
    dpi_ = dpi;
    APPLY_FONTS();
    ARRANGE(reinterpret_cast<HICON>(SendMessageW(picture_, STM_GETICON, 0, 0)));
    if (!IsWindowVisible(window_)) {
        // Centred again at the new size, the box may land back on a monitor
        // of the old scaling, and be told so, and so on: twice is enough.
        if (recentring_ < 2) {
            ++recentring_;
            FORM_CENTER();
            --recentring_;
        }
    } else if (suggested) {
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    REDRAW();
}

std::array<HWND, 7> AboutBox::CONTROLS() const {
    return {command_[0], command_[1], label_[0], label_[1], label_[2], label_[3], picture_};
}

// The box and every control in it, frame and background included: the box
// clips its children, so painting it alone leaves them as they were drawn.
void AboutBox::REDRAW() {
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Dark blue on the button face; under high contrast the colours the user
// chose stand instead: what the system gives any static (FALSE hands the
// message to it), its window text on its 3D face.
INT_PTR AboutBox::LABEL_COLOURS(WPARAM dc) {
    if (high_contrast_) return FALSE;
    SetTextColor(reinterpret_cast<HDC>(dc), LABEL_COLOUR);
    SetBkColor(reinterpret_cast<HDC>(dc), GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

// High contrast may be turned on or off while the box is open; Windows then
// changes the system's colours (WM_SYSCOLORCHANGE) and tells of the setting
// (WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST). The state is read again on any
// setting, since some senders name none; the box is drawn again when the
// colours or the state changed. The common controls hear of new colours only
// from their parent.
void AboutBox::FOLLOW_SYSTEM_COLOURS(bool colours_changed) {
    const bool high_contrast = high_contrast_on();
    if (!colours_changed && high_contrast == high_contrast_) return;
    high_contrast_ = high_contrast;
    if (colours_changed) {
        for (HWND control : CONTROLS()) {
            SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
        }
    }
    REDRAW();
}

void AboutBox::COMMAND1_CLICK(int index) {
    if (index == 1) {
        EndDialog(window_, IDOK);
    } else if (index == 0) {
        const std::u16string prompt = std::u16string(TEXT_OF(TEXT_ID::COPY_PROMPT)) + u"\r\n" + CONTACT_LINE();
        // Only Yes copies; No (and Esc, which Wine's message box answers
        // with Cancel) leaves the clipboard as it was.
        if (MSG_BOX(window_, prompt, MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
        // The contact line with its line break: an empty line after it.
        const std::vector<std::u16string> lines = {CONTACT_LINE(), u""};
        tag_ = JOINED_LINES(lines);
        COPY_LINES(window_, lines, false);
    }
}

void AboutBox::LABEL1_DBLCLICK(int index) {
    if (index == 2) MSG_BOX(window_, REVISION_TEXT(APP().revision), MB_OK);
    if (index == 3) MSG_BOX(window_, TEXT_OF(TEXT_ID::OUCH), MB_OK);
}

// TRUE: handled; FALSE: the dialog manager's (DefDlgProcW) to do.
INT_PTR AboutBox::HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            if (id == IDOK || id == IDCANCEL) COMMAND1_CLICK(1);
            else if (id == about_ids::COMMAND1_0) COMMAND1_CLICK(0);
            else if (id >= about_ids::LABEL1_0 && id < about_ids::LABEL1_0 + 4 && HIWORD(wparam) == STN_DBLCLK)
                LABEL1_DBLCLICK(id - about_ids::LABEL1_0);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: return LABEL_COLOURS(wparam);
        case WM_SYSCOLORCHANGE: FOLLOW_SYSTEM_COLOURS(true); return TRUE;
        case WM_SETTINGCHANGE: FOLLOW_SYSTEM_COLOURS(false); return TRUE;
        case WM_DPICHANGED: ON_DPI_CHANGED(HIWORD(wparam), reinterpret_cast<const RECT*>(lparam)); return TRUE;
        case WM_CLOSE: COMMAND1_CLICK(1); return TRUE;
        default: return FALSE;
    }
}

}  // namespace kestrune
