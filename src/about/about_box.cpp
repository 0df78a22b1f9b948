#include "about/about_box.h"

#include "app/identity.h"
#include "core/about_layout.h"
#include "core/texts.h"
#include "core/text.h"
#include "core/units.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "platform/window_class.h"

#include <array>
#include <vector>

namespace kestrune {

namespace {

// Title bar and a fixed single border; no minimise or maximise box and no
// control menu, so no close box either: "了解" is the way out.
constexpr DWORD STYLE = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD EX_STYLE = WS_EX_CONTROLPARENT;

constexpr wchar_t FONT_FACE[] = L"ＭＳ Ｐゴシック";
constexpr double FONT_POINTS = 9.75;
constexpr double TITLE_POINTS = 36;
constexpr COLORREF LABEL_COLOUR = RGB(0, 0, 192);
constexpr double BUTTON_WIDTH = 1215, BUTTON_HEIGHT = 375;

// The design's client area, which the layout replaces.
constexpr TWIPS_RECT DESIGN_CLIENT{3165, 2175, 4320, 2700};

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

}  // namespace

std::u16string CONTACT_LINE() { return std::u16string(TEXT_OF(TEXT_ID::CONTACT_PREFIX)) + u"" KESTRUNE_CONTACT_ADDRESS; }

AboutBox::~AboutBox() {
    if (window_) {
        EnableWindow(main_, TRUE);
        DestroyWindow(window_);
    }
    if (font_) DeleteObject(font_);
    if (title_font_) DeleteObject(title_font_);
}

void AboutBox::SHOW() {
    if (LOAD()) SHOW_MODAL();
}

bool AboutBox::LOAD() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!REGISTER_WINDOW_CLASS(instance, about_ids::WINDOW_CLASS, OwnerWindowProc<AboutBox>::PROC)) return false;
    high_contrast_ = high_contrast_on();
    dpi_ = WINDOW_DPI(main_);
    const auto px = [&](double twips) { return TWIPS_TO_PIXELS(twips, dpi_); };
    const RECT client{px(DESIGN_CLIENT.left), px(DESIGN_CLIENT.top), px(DESIGN_CLIENT.left + DESIGN_CLIENT.width),
                      px(DESIGN_CLIENT.top + DESIGN_CLIENT.height)};
    const RECT outer = OUTER_FOR_CLIENT(client, STYLE, EX_STYLE, false, dpi_);
    window_ = CreateWindowExW(EX_STYLE, about_ids::WINDOW_CLASS, L"", STYLE, outer.left, outer.top,
                              outer.right - outer.left, outer.bottom - outer.top, main_, nullptr, instance, this);
    if (!window_ || !CREATE_CONTROLS()) return false;
    LAYOUT();
    return true;
}

bool AboutBox::CREATE_CONTROLS() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto child = [&](const wchar_t* class_name, const char16_t* text, DWORD style, int id) {
        return CreateWindowExW(0, class_name, WIDE(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    const DWORD LABEL = SS_NOTIFY | SS_NOPREFIX;
    // Each label is exactly as wide as its measured text, which the label's
    // own drawing may find a pixel short. A centred or left-aligned static
    // would then wrap its last word below its height; the one-line labels are
    // drawn as a single line (centred: SS_CENTERIMAGE) whatever their width.
    // Label 3 has two lines of its own and wraps at its line break.
    const DWORD ONE_LINE_CENTRED = LABEL | SS_CENTER | SS_CENTERIMAGE;
    // Created in tab order: 了解, labels 0 and 2, ID Copy, labels 3 and 1, the icon box.
    command_[1] = child(L"BUTTON", TEXT_OF(TEXT_ID::COMMAND1_1_CAPTION), WS_TABSTOP | BS_DEFPUSHBUTTON, about_ids::COMMAND1_1);
    label_[0] = child(L"STATIC", u"", ONE_LINE_CENTRED, about_ids::LABEL1_0);
    label_[2] = child(L"STATIC", u"", ONE_LINE_CENTRED, about_ids::LABEL1_0 + 2);
    command_[0] = child(L"BUTTON", TEXT_OF(TEXT_ID::COMMAND1_0_CAPTION), WS_TABSTOP | BS_PUSHBUTTON, about_ids::COMMAND1_0);
    label_[3] = child(L"STATIC", u"", LABEL | SS_CENTER, about_ids::LABEL1_0 + 3);
    label_[1] = child(L"STATIC", u"", LABEL | SS_LEFTNOWORDWRAP, about_ids::LABEL1_0 + 1);
    picture_ = child(L"STATIC", u"", WS_TABSTOP | SS_ICON | SS_NOTIFY, about_ids::PICTURE1);
    for (HWND control : CONTROLS()) {
        if (!control) return false;
    }
    APPLY_FONTS();
    return true;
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

// The load handler: texts from the program's identity, every place and size
// from the measured texts, then centred over the main window.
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
    RECT frame{0, 0, 0, 0};
    frame = OUTER_FOR_CLIENT(frame, STYLE, EX_STYLE, false, dpi_);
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
// chose stand instead: what the system gives any static, its window text on
// its 3D face.
LRESULT AboutBox::LABEL_COLOURS(WPARAM dc, LPARAM control) {
    if (high_contrast_) return DefWindowProcW(window_, WM_CTLCOLORSTATIC, dc, control);
    SetTextColor(reinterpret_cast<HDC>(dc), LABEL_COLOUR);
    SetBkColor(reinterpret_cast<HDC>(dc), GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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

void AboutBox::SHOW_MODAL() {
    EnableWindow(main_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(command_[1]);
    open_ = true;
    MSG message;
    while (open_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT ends the program's loop too: hand it on after closing.
            UNLOAD();
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void AboutBox::UNLOAD() {
    open_ = false;
    if (!window_) return;
    // The owner first, so that activation returns to it and not elsewhere.
    EnableWindow(main_, TRUE);
    HWND window = window_;
    window_ = nullptr;
    DestroyWindow(window);
}

void AboutBox::COMMAND1_CLICK(int index) {
    if (index == 1) {
        UNLOAD();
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

LRESULT AboutBox::HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            if (id == IDOK || id == IDCANCEL) COMMAND1_CLICK(1);
            else if (id == about_ids::COMMAND1_0) COMMAND1_CLICK(0);
            else if (id >= about_ids::LABEL1_0 && id < about_ids::LABEL1_0 + 4 && HIWORD(wparam) == STN_DBLCLK)
                LABEL1_DBLCLICK(id - about_ids::LABEL1_0);
            return 0;
        }
        case WM_CTLCOLORSTATIC: return LABEL_COLOURS(wparam, lparam);
        case WM_SYSCOLORCHANGE: FOLLOW_SYSTEM_COLOURS(true); return 0;
        case WM_SETTINGCHANGE: FOLLOW_SYSTEM_COLOURS(false); return 0;
        case DM_GETDEFID: return MAKELRESULT(about_ids::COMMAND1_1, DC_HASDEFID);
        case WM_DPICHANGED: ON_DPI_CHANGED(HIWORD(wparam), reinterpret_cast<const RECT*>(lparam)); return 0;
        case WM_CLOSE: COMMAND1_CLICK(1); return 0;
        default: return DefWindowProcW(window_, message, wparam, lparam);
    }
}

}  // namespace kestrune
