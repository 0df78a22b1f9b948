#include "main_window/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "about/about_box.h"
#include "app/resource.h"
#include "core/help_text.h"
#include "core/number_text.h"
#include "core/path_parts.h"
#include "core/path_text.h"
#include "core/text.h"
#include "core/texts.h"
#include "main_window/main_window_ids.h"
#include "main_window/system_menu.h"
#include "platform/app_identity.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/shell_drop.h"
#include "platform/stored_settings.h"
#include "platform/text_measure.h"
#include "platform/twips.h"
#include "platform/wide.h"
#include "platform/window_class.h"

namespace kestrune {

namespace {

// Title bar, system menu, minimise box and sizable border; no maximise box.
constexpr DWORD STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD EX_STYLE = WS_EX_CONTROLPARENT;

RECT DESIGN_CLIENT_PIXELS(int dpi) {
    const PIXEL_RECT c = TWIPS_TO_PIXELS(design::MF_CLIENT, dpi);
    return RECT{c.left, c.top, c.left + c.width, c.top + c.height};
}

// The outer size that gives the design's client area at `dpi`, with the
// frame and the menu bar the window has at that DPI.
SIZE DESIGN_OUTER_SIZE(int dpi) {
    const RECT outer = OUTER_FOR_CLIENT(DESIGN_CLIENT_PIXELS(dpi), STYLE, EX_STYLE, true, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Hides the sign after CP, when the user has neither typed nor clicked elsewhere.
constexpr UINT_PTR COPIED_SIGN_TIMER = 1;

// The menu bar's commands and their captions; the About item names the
// product once the start has read it (LOAD_COMMON_TAIL).
constexpr struct {
    int id;
    TEXT_ID caption;
} MENU_BAR_ITEMS[] = {
    {ids::FIL, TEXT_ID::MENU_FIL},           {ids::CP, TEXT_ID::MENU_CP},
    {ids::HLP, TEXT_ID::MENU_HLP},           {ids::HLP_ABOUT, TEXT_ID::MENU_HLP_ABOUT_DESIGN},
    {ids::AP_END, TEXT_ID::MENU_AP_END},
};

HMENU CREATE_MENU_BAR() {
    HMENU menu = CreateMenu();
    if (!menu) return nullptr;
    for (const auto& item : MENU_BAR_ITEMS) {
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.id), WIDE(TEXT_OF(item.caption)).c_str());
    }
    return menu;
}

// The About item's caption, with the product's name.
std::u16string ABOUT_ITEM_CAPTION() { return FORMATTED(TEXT_ID::MENU_HLP_ABOUT, {APP().product_name}); }

}  // namespace

MainWindow::MainWindow(SettingsStore& settings, const KEPT_CHOICES& choices) : settings_(settings), choices_(choices) {
    CommonDialog1.Flags = design::DIALOG_FLAGS;
}

MainWindow::~MainWindow() {
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

bool MainWindow::CREATE(HINSTANCE instance) {
    creation_error_ = ERROR_SUCCESS;
    const auto failed = [this] {
        if (!creation_error_) creation_error_ = GetLastError();
        return false;
    };
    // The class keeps its icons for the rest of the process: they are loaded
    // for its registration only, and a later window loads none. The small
    // icon is not shared, so a failed registration frees it.
    if (!WINDOW_CLASS_REGISTERED(instance, ids::MAIN_WINDOW_CLASS)) {
        HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_KESTRUNE));
        HICON small_icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KESTRUNE), IMAGE_ICON,
                                                         GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                         LR_DEFAULTCOLOR));
        if (!REGISTER_WINDOW_CLASS(instance, ids::MAIN_WINDOW_CLASS, OwnerWindowProc<MainWindow>::PROC, icon,
                                   small_icon)) {
            failed();
            if (small_icon) DestroyIcon(small_icon);
            return false;
        }
    }
    // Until the window exists, only the system's DPI is known.
    const int created_at = SYSTEM_DPI();
    menu_ = CREATE_MENU_BAR();
    if (!menu_) return failed();
    const RECT outer = OUTER_FOR_CLIENT(DESIGN_CLIENT_PIXELS(created_at), STYLE, EX_STYLE, true, created_at);
    // A refusal in WM_CREATE sets no error code of its own: CREATE_CONTROLS
    // keeps the one of the control that could not be made.
    SetLastError(ERROR_SUCCESS);
    window_ = CreateWindowExW(EX_STYLE, ids::MAIN_WINDOW_CLASS, WIDE(APP().product_name).c_str(), STYLE, outer.left,
                              outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr, menu_,
                              instance, this);
    if (!window_) {
        failed();
        DestroyMenu(menu_);
        menu_ = nullptr;
        return false;
    }
    // The window was laid out at its own DPI (CREATE_CONTROLS), which is the
    // primary monitor's and differs from the system's after the user changed
    // the scaling without signing out again. The size follows, before the
    // window is shown; the size rule then sets the height.
    if (dpi_ != created_at) {
        const SIZE size = DESIGN_OUTER_SIZE(dpi_);
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    APPEND_SYSTEM_MENU_ITEMS(window_, choices_);
    return true;
}

LRESULT MainWindow::HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam) {
    if (WinMsg1.REPORTS(window_, message)) {
        DD_RECEIVE(*this, message, wparam);
        return 0;
    }
    switch (message) {
        case WM_CREATE: return CREATE_CONTROLS() ? 0 : -1;
        case WM_COMMAND: ON_COMMAND(LOWORD(wparam), HIWORD(wparam)); return 0;
        case WM_SYSCOMMAND: return ON_SYS_COMMAND(wparam, lparam);
        case WM_INITMENUPOPUP: return ON_INIT_MENU_POPUP(wparam, lparam);
        case WM_SIZE: ON_SIZE(wparam); return 0;
        case WM_GETMINMAXINFO: ON_GET_MIN_MAX_INFO(*reinterpret_cast<MINMAXINFO*>(lparam)); return 0;
        case WM_ACTIVATE: ON_ACTIVATE(LOWORD(wparam) != WA_INACTIVE); return 0;
        case WM_TIMER: ON_TIMER(wparam); return 0;
        case WM_DPICHANGED: ON_DPI_CHANGED(HIWORD(wparam), reinterpret_cast<const RECT*>(lparam)); return 0;
        case WM_GETDPISCALEDSIZE: return ON_GET_DPI_SCALED_SIZE(LOWORD(wparam), reinterpret_cast<SIZE*>(lparam));
        case WM_SETTINGCHANGE: ON_SETTING_CHANGE(wparam); return 0;
        // A drop while WinMsg1 is disarmed is released unread, so that its memory is not lost.
        case WM_DROPFILES: DRAG_FINISH(reinterpret_cast<HDROP>(wparam)); return 0;
        case WM_CLOSE: CLOSE(); return 0;
        case WM_ENDSESSION: if (wparam) QUERY_UNLOAD(); return 0;
        case WM_DESTROY: window_ = nullptr; PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window_, message, wparam, lparam);
    }
}

bool MainWindow::CREATE_CONTROLS() {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    const auto child = [&](DWORD ex_style, const wchar_t* class_name, const char16_t* text, DWORD style, int id) {
        return CreateWindowExW(ex_style, class_name, WIDE(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // The label just before the text box, so that screen readers take its
    // caption for the text box's name; then the tab order: the text box, the
    // check box.
    label_ = child(0, L"STATIC", TEXT_OF(TEXT_ID::LABEL_FILE_NAME), SS_LEFT | SS_NOPREFIX, ids::LABEL1_0);
    text_ = label_ ? child(WS_EX_CLIENTEDGE, L"EDIT", u"", WS_TABSTOP | ES_AUTOHSCROLL, ids::TEXT1) : nullptr;
    check_ = text_ ? child(0, L"BUTTON", TEXT_OF(TEXT_ID::CHECK1_CAPTION), WS_TABSTOP | BS_AUTOCHECKBOX, ids::CHECK1) : nullptr;
    if (!check_) {
        creation_error_ = GetLastError();
        return false;
    }
    // Paths reach 32,767 characters; the edit's default limit is lower.
    SendMessageW(text_, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    dpi_ = OWN_DPI();
    APPLY_FONT_AND_LAYOUT();
    focus_ = text_;
    return true;
}

int MainWindow::OWN_DPI() const { return WINDOW_DPI(window_, get_dpi_for_window); }

// The system's message font, which is what Windows itself writes its
// windows' text in: Segoe UI, or Yu Gothic UI on Japanese Windows, at the
// size the user chose, and at the window's own DPI. The controls are then
// made as large as that font needs.
void MainWindow::APPLY_FONT_AND_LAYOUT() {
    HFONT old_font = font_;
    font_ = CREATE_UI_FONT(dpi_);
    for (HWND control : {label_, check_, text_}) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (old_font) DeleteObject(old_font);

    MF_FONT_MEASURES font;
    font.line_height = LINE_HEIGHT(font_);
    font.text_frame = 2 * SYSTEM_METRIC(SM_CYEDGE, dpi_);
    font.label_width = static_cast<int>(std::max(MEASURE_TEXT(font_, TEXT_OF(TEXT_ID::LABEL_FILE_NAME)).cx,
                                                 MEASURE_TEXT(font_, TEXT_OF(TEXT_ID::LABEL_PATH_NAME)).cx));
    font.check_width = CHECK_BOX_WIDTH(check_, font_, TEXT_OF(TEXT_ID::CHECK1_CAPTION), dpi_);
    layout_ = MF_ARRANGE(dpi_, font);

    for (const auto& [control, r] : {std::pair{label_, layout_.Label1_0}, std::pair{check_, layout_.Check1}}) {
        MoveWindow(control, r.left, r.top, r.width, r.height, TRUE);
    }
    // The text box as wide as the size rule makes it for the client area.
    const PIXEL_RECT& r = layout_.Text1;
    RECT client{};
    GetClientRect(window_, &client);
    MoveWindow(text_, r.left, r.top, client.right > 0 ? SIZE_RULE_TEXT_WIDTH(client.right, r.left) : r.width, r.height,
               TRUE);
}

int MainWindow::RULE_OUTER_HEIGHT() const {
    RECT outer, client;
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    return SIZE_RULE_OUTER_HEIGHT(outer.bottom - outer.top, client.bottom, layout_.Text1.top, layout_.Text1.height,
                                  layout_.Text1.left);
}

void MainWindow::ON_SIZE(WPARAM kind) {
    if (kind == SIZE_MINIMIZED || !text_) return;
    RECT outer;
    GetWindowRect(window_, &outer);
    const int height = RULE_OUTER_HEIGHT();
    if (height != outer.bottom - outer.top) {
        // Only when the menu bar wraps or the font or the DPI changes: the
        // user's dragging stops at this height already (WM_GETMINMAXINFO).
        // Raises a nested WM_SIZE, which finds the height right and sets the width.
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT client;
    GetClientRect(window_, &client);
    SetWindowPos(text_, nullptr, 0, 0, SIZE_RULE_TEXT_WIDTH(client.right, layout_.Text1.left), layout_.Text1.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ON_GET_MIN_MAX_INFO(MINMAXINFO& limits) const {
    // Before the controls exist, and while minimised, the window has no
    // client area to measure; the system's limits stand.
    if (!text_ || IsIconic(window_)) return;
    const int height = RULE_OUTER_HEIGHT();
    limits.ptMinTrackSize.y = height;
    limits.ptMaxTrackSize.y = height;
}

void MainWindow::ON_DPI_CHANGED(int dpi, const RECT* suggested) {
    const int old_dpi = dpi_;
    dpi_ = dpi;
    APPLY_FONT_AND_LAYOUT();
    if (suggested) {
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // No rectangle from the sender: the window keeps its place and scales
    // with the DPI, as the system's rectangle would scale it.
    RECT outer;
    GetWindowRect(window_, &outer);
    SetWindowPos(window_, nullptr, 0, 0, MulDiv(outer.right - outer.left, dpi, old_dpi),
                 MulDiv(outer.bottom - outer.top, dpi, old_dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows 10 1703 and later ask before a move onto a monitor of another
// scaling, and WM_DPICHANGED then brings a rectangle of the size answered.
// Scaled linearly, the height is not the size rule's, which sets it again
// after the move: the window jumps, or bounces between the monitors. The
// answer is the design laid out at the new DPI in the message font of that
// DPI, as wide as the user has it, scaled. A menu bar that wraps takes rows
// the frame's measure leaves out; they come along, scaled. A minimised
// window's client area says nothing of its restored size: Windows scales it.
BOOL MainWindow::ON_GET_DPI_SCALED_SIZE(int dpi, SIZE* size) const {
    if (dpi <= 0 || !size || !text_ || IsIconic(window_)) return FALSE;
    RECT outer, client;
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    MF_FONT_MEASURES font;
    const HFONT font_at_dpi = CREATE_UI_FONT(dpi);
    font.line_height = LINE_HEIGHT(font_at_dpi);
    DeleteObject(font_at_dpi);
    font.text_frame = 2 * SYSTEM_METRIC(SM_CYEDGE, dpi);
    const int width = MulDiv(size->cx - (outer.right - outer.left - client.right), dpi, dpi_);
    const RECT one_row = OUTER_FOR_CLIENT({0, 0, 0, 0}, STYLE, EX_STYLE, true, dpi_);
    const int more_rows = (outer.bottom - outer.top - client.bottom) - (one_row.bottom - one_row.top);
    const RECT framed =
        OUTER_FOR_CLIENT({0, 0, width, MF_ARRANGE(dpi, font).client_height}, STYLE, EX_STYLE, true, dpi);
    *size = {framed.right - framed.left, framed.bottom - framed.top + std::max(0, MulDiv(more_rows, dpi, dpi_))};
    return TRUE;
}

void MainWindow::ON_SETTING_CHANGE(WPARAM what) {
    // The user changed the text size or the fonts of Windows.
    if (what != SPI_SETNONCLIENTMETRICS) return;
    APPLY_FONT_AND_LAYOUT();
    if (!IsIconic(window_)) ON_SIZE(SIZE_RESTORED);
}

void MainWindow::ON_ACTIVATE(bool active) {
    if (active) {
        SetFocus(focus_ ? focus_ : text_);
    } else if (HWND focus = GetFocus(); focus && IsChild(window_, focus)) {
        focus_ = focus;
    }
}

void MainWindow::ON_TIMER(WPARAM timer) {
    if (timer != COPIED_SIGN_TIMER) return;
    KillTimer(window_, timer);
    Edit_HideBalloonTip(text_);
}

void MainWindow::ON_COMMAND(int id, int notification) {
    switch (id) {
        case ids::FIL: FIL(); break;
        case ids::CP: CP(); break;
        case ids::HLP: HLP(); break;
        case ids::HLP_ABOUT: HLP_ABOUT(); break;
        case ids::AP_END: AP_END(); break;
        case ids::CHECK1: if (notification == BN_CLICKED) TEXT_SET(); break;
        default: break;
    }
}

LRESULT MainWindow::ON_SYS_COMMAND(WPARAM command, LPARAM lparam) {
    const SYSTEM_MENU_ITEM item = SYSTEM_MENU_COMMAND(window_, OWNER(), command);
    if (!item.ours) return DefWindowProcW(window_, WM_SYSCOMMAND, command, lparam);
    if (item.choice) CHOOSE(*item.choice);
    return 0;
}

LRESULT MainWindow::ON_INIT_MENU_POPUP(WPARAM menu, LPARAM lparam) {
    // The system sets its own items' states first.
    const LRESULT result = DefWindowProcW(window_, WM_INITMENUPOPUP, menu, lparam);
    SYSTEM_MENU_OPENING(window_, HIWORD(lparam) != 0);
    return result;
}

void MainWindow::CHOOSE(CHOICE choice) {
    choices_ = WITH_CHOICE(choices_, choice, !CHOSEN(choices_, choice));
    // From here on, a message about the choice is in the language chosen.
    if (choice == CHOICE::ENGLISH) SET_LANGUAGE(choices_.language);
    MARK_CHOICE(window_, choices_, choice);
    // A choice that could not be stored still holds for this run; the
    // message says it was not kept.
    STORE_CHOICE(settings_, OWNER(), choices_, choice);
    switch (choice) {
        case CHOICE::NETWORK_FORM:
        case CHOICE::MAIL_FORM: TEXT_SET(); break;
        case CHOICE::ENGLISH: APPLY_LANGUAGE(); break;
        case CHOICE::NOTICE: break;
    }
}

HWND MainWindow::OWNER() const { return window_ && IsWindowVisible(window_) ? window_ : nullptr; }

std::u16string MainWindow::TEXT1_TEXT() const {
    if (held_text1_) return *held_text1_;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(text_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(text_, text.data(), static_cast<int>(text.size()))));
    return U16(text);
}

void MainWindow::SET_TEXT1(const std::u16string& text) {
    if (holding_text1_) {
        held_text1_ = text;
    } else {
        SetWindowTextW(text_, WIDE(text).c_str());
    }
}

void MainWindow::SET_LABEL(TEXT_ID caption) {
    label_caption_ = caption;
    SetWindowTextW(label_, WIDE(TEXT_OF(caption)).c_str());
}

void MainWindow::LOAD_COMMAND_LINE(const RUN_PLAN& plan) {
    if (!plan.conflict.empty()) {
        MSG_BOX(OWNER(), plan.conflict, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Button_SetCheck(check_, plan.check_value ? BST_CHECKED : BST_UNCHECKED);
    CommonDialog1.FileName = plan.file_name;
    CommonDialog1.InitDir = plan.init_dir;
    SET_LABEL(plan.label);
    if (!plan.text.empty()) SET_TEXT1(plan.text);
    // The text box shows the first file; the clipboard gets every file named,
    // which for one file is what the text box shows.
    COPY_LINES(OWNER(), plan.clipboard_lines, plan.links, clipboard_calls);
}

void MainWindow::LOAD_NORMAL() {
    const std::u16string stored = settings_.GET_SETTING(u"INFILE", u"");
    SET_TEXT1(stored);
    // The dialog starts from the name the text was derived from, on the
    // drive the user picked it from, where a text in the network form names
    // the share; choosing a form derives the text from it again. A text
    // typed by hand, or stored by an earlier version, stands for itself,
    // without its mail form: the next TEXT_SET would wrap it again, and the
    // dialog would start in a folder named "<C:\...".
    BatchDrives drives(drive_calls);
    CommonDialog1.FileName = NAME_AT_START(stored, settings_.GET_SETTING(NAME_KEY, u""), &drives.LOOKUP());
    // Only the parts are needed; the text box keeps the text as stored.
    std::u16string split = CommonDialog1.FileName;
    PATH_SPLIT(split);
    CommonDialog1.DialogTitle = TEXT_OF(TEXT_ID::DIALOG_TITLE);
    CommonDialog1.Flags = design::DIALOG_FLAGS;
    CommonDialog1.InitDir = FOLDER_PATH();
}

void MainWindow::LOAD_COMMON_TAIL() {
    const std::u16string product = APP().product_name;
    ModifyMenuW(menu_, static_cast<UINT>(ids::HLP_ABOUT), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(ids::HLP_ABOUT),
                WIDE(ABOUT_ITEM_CAPTION()).c_str());
    DrawMenuBar(window_);
    SetWindowTextW(window_, WIDE(product).c_str());

    const int system_dpi = SYSTEM_DPI();
    const MONITOR_AREAS monitors = MONITOR_TWIPS(system_dpi);
    // Nothing stored: the top-left corner of the primary monitor's work
    // area, clear of a taskbar along its top or left edge. The store hands
    // back the fallback for an absent value only; a stored "0" stays 0.
    const SCREEN_AREA first_start = PRIMARY_WORK_AREA(monitors);
    PLACE_AT({POSITION_FROM_TEXT(settings_.GET_SETTING(u"Top", NUMBER_TO_TEXT(first_start.top)), system_dpi),
              POSITION_FROM_TEXT(settings_.GET_SETTING(u"Left", NUMBER_TO_TEXT(first_start.left)), system_dpi)},
             monitors);
    DD_START(*this);
}

void MainWindow::PLACE_AT(WINDOW_POSITION stored, const MONITOR_AREAS& monitors) {
    const int system_dpi = SYSTEM_DPI();
    // A move onto a monitor of another scaling changes the window's DPI and
    // so its size: the edges are then kept on that monitor once more, at the
    // new size. Windows may say so with WM_DPICHANGED, but the window is not
    // shown yet, so its DPI is read again after the move; a change that no
    // message brought is taken the same way, at the design's size. Where
    // GetDpiForWindow does not exist, the last WM_DPICHANGED is all there is
    // to know, and the system's DPI would only undo it.
    for (int pass = 0; pass < 2; ++pass) {
        const int dpi_before = dpi_;
        RECT outer;
        GetWindowRect(window_, &outer);
        // The resize border, which Windows 10 and later draw invisible on the
        // left, right and bottom: a window snapped against an edge has it
        // beyond the edge, and stays where it was.
        const float frame =
            PIXELS_TO_TWIPS(SYSTEM_METRIC(SM_CXSIZEFRAME, dpi_) + SYSTEM_METRIC(SM_CXPADDEDBORDER, dpi_), system_dpi);
        const WINDOW_POSITION position =
            CLAMP_TO_MONITOR(stored, PIXELS_TO_TWIPS(outer.bottom - outer.top, system_dpi),
                             PIXELS_TO_TWIPS(outer.right - outer.left, system_dpi), monitors, frame);
        SetWindowPos(window_, nullptr, TWIPS_TO_PIXELS(position.left, system_dpi),
                     TWIPS_TO_PIXELS(position.top, system_dpi), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (const int dpi = ANSWERED_WINDOW_DPI(window_, get_dpi_for_window); dpi && dpi != dpi_) {
            GetWindowRect(window_, &outer);
            const SIZE size = DESIGN_OUTER_SIZE(dpi);
            const RECT at_dpi{outer.left, outer.top, outer.left + size.cx, outer.top + size.cy};
            ON_DPI_CHANGED(dpi, &at_dpi);
        }
        if (dpi_ == dpi_before) break;
    }
}

void MainWindow::TEXT_SET() {
    BatchDrives drives(drive_calls);
    const TEXT_SET_RESULT derived = TEXT_SET_DERIVE(
        CommonDialog1.FileName, Button_GetCheck(check_) == BST_CHECKED ? 1 : 0, choices_.forms, &drives.LOOKUP());
    if (!derived.runs) return;
    CommonDialog1.InitDir = derived.init_dir;
    SET_LABEL(derived.label);
    if (!derived.text.empty()) SET_TEXT1(derived.text);
}

void MainWindow::DD_EXEC(const std::u16string& FN) {
    if (FN.empty()) return;
    std::optional<BatchDrives> own;
    DriveLookup& drives = (held_drives_ ? *held_drives_ : own.emplace(drive_calls)).LOOKUP();
    SET_TEXT1(DROP_TEXT(FN, choices_.forms, &drives));
}

void MainWindow::HOLD_TEXT1(bool hold) {
    holding_text1_ = hold;
    if (hold) {
        held_drives_.emplace(drive_calls);
        return;
    }
    held_drives_.reset();
    if (!held_text1_) return;
    const std::u16string text = std::move(*held_text1_);
    held_text1_.reset();
    SET_TEXT1(text);
}

// The text box's text as it stands, typed or derived, the mail form's
// brackets as the user left them; its lines, should it hold a line break,
// each a line of the copy.
bool MainWindow::CP() {
    if (!COPY(SPLIT_LINES(TEXT1_TEXT()))) return false;
    SHOW_COPIED_SIGN();
    return true;
}

// Without it a copy changes nothing on screen, and the user cannot tell it
// from a key that missed. The edit control's own balloon takes no focus, so
// typing goes on into the text box, and the control hides it when the user
// types or the focus leaves; the documentation promises no end of its own,
// so the timer takes it away after a tooltip's time. One line, no title and
// no icon: it confirms, it does not call for attention. A control that
// shows no balloon (Wine's answers FALSE) needs no timer.
void MainWindow::SHOW_COPIED_SIGN() {
    const std::wstring text = WIDE(TEXT_OF(TEXT_ID::COPIED_SIGN));
    EDITBALLOONTIP sign{};
    sign.cbStruct = sizeof sign;
    sign.pszTitle = L"";
    sign.pszText = text.c_str();
    sign.ttiIcon = TTI_NONE;
    if (Edit_ShowBalloonTip(text_, &sign)) SetTimer(window_, COPIED_SIGN_TIMER, copied_sign_ms, nullptr);
}

bool MainWindow::COPY(const std::vector<std::u16string>& lines) {
    return COPY_LINES(OWNER(), lines, choices_.forms.mail, clipboard_calls);
}

void MainWindow::FIL() {
    const CommonDialog::OPEN_RESULT result = CommonDialog1.ShowOpen(window_);
    if (result.failure) {
        MSG_BOX(OWNER(), FILE_DIALOG_FAILURE_TEXT(result.failure), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    TEXT_SET();
}

void MainWindow::HLP() { MSG_BOX(OWNER(), HELP_TEXT(APP().exe_name), MB_OK | MB_ICONINFORMATION); }

void MainWindow::HLP_ABOUT() {
    AboutBox about(window_);
    about.SHOW();
}

void MainWindow::AP_END() { CLOSE(); }

void MainWindow::APPLY_LANGUAGE() {
    SET_LABEL(label_caption_);
    SetWindowTextW(check_, WIDE(TEXT_OF(TEXT_ID::CHECK1_CAPTION)).c_str());
    for (const auto& item : MENU_BAR_ITEMS) {
        const std::u16string caption = item.id == ids::HLP_ABOUT ? ABOUT_ITEM_CAPTION() : TEXT_OF(item.caption);
        ModifyMenuW(menu_, static_cast<UINT>(item.id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(item.id),
                    WIDE(caption).c_str());
    }
    DrawMenuBar(window_);
    SYSTEM_MENU_IN_LANGUAGE(window_);
    // Only a normal start gives the dialog its title; a command-line run
    // leaves it unset, and so does the change of language.
    if (!CommonDialog1.DialogTitle.empty()) CommonDialog1.DialogTitle = TEXT_OF(TEXT_ID::DIALOG_TITLE);
    // New captions, new widths; a menu bar that wraps or unwraps, a new height.
    APPLY_FONT_AND_LAYOUT();
    if (!IsIconic(window_)) ON_SIZE(SIZE_RESTORED);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::CLOSE() {
    if (!window_) return;
    QUERY_UNLOAD();
    DestroyWindow(window_);
}

void MainWindow::QUERY_UNLOAD() {
    const RECT outer = RESTORED_WINDOW_RECT(window_);
    const int system_dpi = SYSTEM_DPI();
    STORE_SETTINGS(settings_, OWNER(),
                   WINDOW_POSITION{PIXELS_TO_TWIPS(outer.top, system_dpi), PIXELS_TO_TWIPS(outer.left, system_dpi)},
                   TEXT1_TEXT(), CommonDialog1.FileName);
}

}  // namespace kestrune
