// MF, the main window: a label and a check box above a one-line text box
// with the path text, and five commands in the menu bar; the Send To
// commands, the keyboard route and the kept choices at the end of its
// system menu; files dropped onto it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/kept_choices.h"
#include "core/main_form.h"
#include "core/run_plan.h"
#include "main_window/drop_files.h"
#include "platform/clipboard.h"
#include "platform/drive_lookup.h"
#include "platform/file_dialog.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "platform/window_class.h"

namespace kestrune {

class MainWindow {
public:
    // `choices` are the window menu's choices as the start read them, with
    // the forms a command-line run turned on for itself.
    explicit MainWindow(SettingsStore& settings, const KEPT_CHOICES& choices = {});
    virtual ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window, hidden, with its design values. On failure,
    // CREATION_ERROR() holds the system's reason, 0 when it gave none.
    bool CREATE(HINSTANCE instance);
    DWORD CREATION_ERROR() const { return creation_error_; }

    // The start-up, in three parts; the window is shown after the last.
    void LOAD_COMMAND_LINE(const RUN_PLAN& plan);  // a run that does not end with its copy
    void LOAD_NORMAL();                                     // restore the last text
    void LOAD_COMMON_TAIL();                                // captions, position, drops armed

    // Derives the text box, the label and the initial directory from the
    // dialog's file name, the check box and the forms.
    void TEXT_SET();
    // Puts the text box's text on the clipboard, in the mail form with each
    // path as a link too; says so when it cannot, and when it can, with a
    // sign on the text box that goes by itself.
    bool CP();
    // Shows a dropped path in the text box as it is, in the forms chosen.
    virtual void DD_EXEC(const std::u16string& FN);
    // While held, the text box's new texts are kept back; on release the
    // last of them is set. Reads of the text see the kept text. Drive
    // letters are looked up once for all the texts of a hold.
    void HOLD_TEXT1(bool hold);

    // Closes the window the way the close box does: the settings are stored.
    void CLOSE();

    // A choice of the window menu, toggled: its mark, the store, and what
    // it changes at once (the text box derived again for a form; every
    // caption for the language).
    void CHOOSE(CHOICE choice);

    HWND WINDOW() const { return window_; }
    HWND OWNER() const;  // for message boxes: the window once it is shown
    SettingsStore& SETTINGS() const { return settings_; }
    HWND Label1_0() const { return label_; }
    HWND Check1() const { return check_; }
    HWND Text1() const { return text_; }
    // Where the controls stand for the window's font and DPI.
    const MF_LAYOUT& LAYOUT() const { return layout_; }
    // The forms a derived or dropped path takes, the notice and the
    // language, as the system menu shows them.
    const KEPT_CHOICES& CHOICES() const { return choices_; }
    CommonDialog CommonDialog1;
    MessageSlot WinMsg1;  // the message the window reports to DD_RECEIVE
    // The system calls CP puts the text on the clipboard with.
    ClipboardCalls clipboard_calls;
    // The system calls the network form looks drive letters up with.
    DriveLookupCalls drive_calls;
    // Asks the window for its DPI; GetDpiForWindow when null. Set before CREATE.
    GetDpiForWindowFn get_dpi_for_window = nullptr;
    // How long the sign after CP stays when the user neither types nor
    // clicks elsewhere first: as long as a tooltip stays by default
    // (TTDT_AUTOPOP, ten double-click times).
    UINT copied_sign_ms = 10 * GetDoubleClickTime();

private:
    friend struct OwnerWindowProc<MainWindow>;
    LRESULT HANDLE_MESSAGE(UINT message, WPARAM wparam, LPARAM lparam);

    bool CREATE_CONTROLS();
    void ON_COMMAND(int id, int notification);
    LRESULT ON_SYS_COMMAND(WPARAM command, LPARAM lparam);
    LRESULT ON_INIT_MENU_POPUP(WPARAM menu, LPARAM lparam);
    void ON_SIZE(WPARAM kind);
    void ON_GET_MIN_MAX_INFO(MINMAXINFO& limits) const;
    void ON_DPI_CHANGED(int dpi, const RECT* suggested);  // null: the sender gave no rectangle
    BOOL ON_GET_DPI_SCALED_SIZE(int dpi, SIZE* size) const;
    void ON_SETTING_CHANGE(WPARAM what);
    void ON_ACTIVATE(bool active);
    void ON_TIMER(WPARAM timer);
    void QUERY_UNLOAD();

    void FIL();
    void HLP();
    void HLP_ABOUT();
    void AP_END();

    int OWN_DPI() const;
    void APPLY_FONT_AND_LAYOUT();
    int RULE_OUTER_HEIGHT() const;  // the size rule's outer height for the window as it stands
    void PLACE_AT(WINDOW_POSITION stored, const MONITOR_AREAS& monitors);
    // Gives the window's captions, label, check box, menu bar and the
    // dialog's title in the language now chosen, and lays the controls out
    // again for their new widths.
    void APPLY_LANGUAGE();
    std::u16string TEXT1_TEXT() const;
    void SET_TEXT1(const std::u16string& text);
    void SET_LABEL(TEXT_ID caption);
    bool COPY(const std::vector<std::u16string>& lines);  // CP's copy, of any lines
    void SHOW_COPIED_SIGN();

    SettingsStore& settings_;
    KEPT_CHOICES choices_;
    HWND window_ = nullptr;
    HWND label_ = nullptr;
    TEXT_ID label_caption_ = TEXT_ID::LABEL_FILE_NAME;  // what the label says, in whichever language
    HWND check_ = nullptr;
    HWND text_ = nullptr;
    HMENU menu_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    MF_LAYOUT layout_;
    DWORD creation_error_ = ERROR_SUCCESS;
    HWND focus_ = nullptr;  // the control to give the focus back to on activation
    bool holding_text1_ = false;
    std::optional<std::u16string> held_text1_;
    std::optional<BatchDrives> held_drives_;
};

}  // namespace kestrune
