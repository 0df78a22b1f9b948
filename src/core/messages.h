// Every text the program shows to its user, in one place. The half-width
// katakana, ideographic spaces and trailing blanks are deliberate: these are
// the program's own texts, character for character.
#pragma once

namespace kestrune::messages {

// Main window.
inline constexpr char16_t LABEL_FILE_NAME[] = u"ﾌｧｲﾙ名 :";
inline constexpr char16_t LABEL_PATH_NAME[] = u"ﾊﾟｽ名 :";
inline constexpr char16_t CHECK1_CAPTION[] = u"パス名のみ";

// Menu bar; "&" marks the access key.
inline constexpr char16_t MENU_FIL[] = u"File参照(&L)...";
inline constexpr char16_t MENU_CP[] = u"ｺﾋﾟｰ(&C)";
inline constexpr char16_t MENU_HLP[] = u"ﾍﾙﾌﾟ(&H)";
inline constexpr char16_t MENU_HLP_ABOUT_DESIGN[] = u"???について(&A)...";
inline constexpr char16_t MENU_HLP_ABOUT_SUFFIX[] = u"について(&A)...";  // after the product name
inline constexpr char16_t MENU_AP_END[] = u"終了(&E)";

// File-open dialog.
inline constexpr char16_t DIALOG_TITLE[] = u"ﾌｧｲﾙの参照";

// Start-up: P and F given together.
inline constexpr char16_t SWITCH_CONFLICT[] =
    u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。";

// Start-up: a tail that names no file (switches alone), or that writes a
// second switch group apart from the first. Nothing is copied; the second
// line says what to write instead, the second time in the help's own words.
inline constexpr char16_t HELP_SWITCHES_TOGETHER[] = u"/PEのように複数のスイッチは連続して設定してください。";
inline constexpr char16_t TAIL_NAME_MISSING[] = u"ファイル名が書かれていないため、何もコピーしていません。";
inline constexpr char16_t TAIL_NAME_AFTER_SWITCHES[] = u"スイッチの後に空白を一つ置いて、ファイル名を書いてください。";
inline constexpr char16_t TAIL_GROUPS_APART[] = u"スイッチが空白で区切られているため、何もコピーしていません。";

// The clipboard stayed locked by another program: nothing was copied.
inline constexpr char16_t CLIPBOARD_BUSY[] =
    u"クリップボードを開けませんでした。他のプログラムが使用中の可能性があります。\r\n"
    u"文字列はコピーされていません。";

// The clipboard was opened but the text could not be put there, usually
// after the old content was emptied out: nothing is said of what it holds.
// The system's reason, when it gave one, follows on a new line.
inline constexpr char16_t CLIPBOARD_NOT_SET[] = u"クリップボードにコピーできませんでした。";

// The file-open dialog failed; the dialog's error code follows.
inline constexpr char16_t FILE_DIALOG_FAILED[] = u"ファイルの参照ダイアログを開けませんでした。エラー コード: ";

// A system failure that has no text of its own: its code in hexadecimal follows.
inline constexpr char16_t ERROR_CODE_PREFIX[] = u"エラー コード: ";

// The main window could not be created; the system's reason, when it gave
// one, follows on a new line.
inline constexpr char16_t WINDOW_NOT_CREATED[] = u"ウィンドウを作成できませんでした。";

// The settings could not be stored; the system's reason follows on a new line.
inline constexpr char16_t SETTINGS_NOT_SAVED[] = u"設定を保存できませんでした。";

// Send To: the two items at the end of the main window's system menu, the
// two shortcuts they make in the user's Send To folder, and what the one
// message after each command is made of. A shortcut is named in 「」.
inline constexpr char16_t MENU_SEND_TO_REGISTER[] = u"「送る」メニューに登録(&I)";
inline constexpr char16_t MENU_SEND_TO_REMOVE[] = u"「送る」メニューから削除(&U)";
inline constexpr char16_t SEND_TO_FULL_PATH_NAME[] = u"フルパスをコピー";
inline constexpr char16_t SEND_TO_FOLDER_NAME[] = u"フォルダーをコピー";
inline constexpr char16_t SEND_TO_FULL_PATH_DESCRIPTION[] = u"ファイルのフルパスをクリップボードにコピーします";
inline constexpr char16_t SEND_TO_FOLDER_DESCRIPTION[] = u"ファイルのあるフォルダーのパスをクリップボードにコピーします";
inline constexpr char16_t SEND_TO_NAMES_AND[] = u"と";  // between two names
// Register: "「送る」メニューに「A」と「B」を登録しました。"
inline constexpr char16_t SEND_TO_MADE_BEFORE[] = u"「送る」メニューに";
inline constexpr char16_t SEND_TO_MADE_AFTER[] = u"を登録しました。";
inline constexpr char16_t SEND_TO_UPDATED_BEFORE[] = u"「送る」メニューの";
inline constexpr char16_t SEND_TO_UPDATED_AFTER[] = u"を、このプログラムを指すように更新しました。";
inline constexpr char16_t SEND_TO_NOTHING_REGISTERED[] = u"「送る」メニューには何も登録しませんでした。";
// Register: "「送る」メニューには「A」と「B」がすでに登録されています。", nothing written.
inline constexpr char16_t SEND_TO_ALREADY_BEFORE[] = u"「送る」メニューには";
inline constexpr char16_t SEND_TO_ALREADY_AFTER[] = u"がすでに登録されています。";
// After a register that put the shortcuts in place, on lines of their own,
// last: how to use them, and where Windows 11 keeps them.
inline constexpr char16_t SEND_TO_HOW_TO_USE[] =
    u"ファイルを右クリックして「送る」から選ぶと、そのパスをクリップボードにコピーします。";
inline constexpr char16_t SEND_TO_WINDOWS_11[] =
    u"Windows 11 では、右クリックメニューの「その他のオプションを確認」の中に「送る」があります"
    u"（Shift キーを押しながら右クリックすると、すぐに表示されます）。";
// After those lines, when KESTRUNE.EXE carries Windows' mark of the web
// (downloaded, and extracted by Windows' own ZIP folders): what Windows
// may do for the mark's zone, then how to stop it.
inline constexpr char16_t SEND_TO_FROM_THE_WEB[] =
    u"Windows のセキュリティの確認: この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
    u"「送る」から起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。";
inline constexpr char16_t SEND_TO_FROM_A_RESTRICTED_SITE[] =
    u"Windows のセキュリティの確認: この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
    u"「送る」から起動しても Windows が実行をブロックすることがあります。";
inline constexpr char16_t SEND_TO_UNBLOCK[] =
    u"確認やブロックを止めるには: KESTRUNE.EXE を右クリック →「プロパティ」→「全般」の「セキュリティ」で"
    u"「許可する」にチェック → OK";
// After the name of an updated shortcut whose old file, moved aside, could
// not be deleted; the file's full path follows.
inline constexpr char16_t SEND_TO_OLD_NOT_DELETED[] =
    u"の更新前のショートカットを削除できませんでした。次の隠しファイルに残っています: ";
inline constexpr char16_t SEND_TO_OTHER_NOT_CHANGED[] = u"は別のプログラムを指しているため、変更しませんでした。リンク先: ";
inline constexpr char16_t SEND_TO_UNREADABLE_NOT_CHANGED[] = u"はショートカットとして読み取れないため、変更しませんでした。";
inline constexpr char16_t SEND_TO_REGISTER_FAILED[] = u"「送る」メニューに登録できませんでした。";
inline constexpr char16_t SEND_TO_NOTHING_CHANGED[] = u"ショートカットは何も変更していません。";
inline constexpr char16_t SEND_TO_NOT_MADE[] = u"を作成できませんでした。";    // after the name; the reason follows
inline constexpr char16_t SEND_TO_NOT_UPDATED[] = u"を更新できませんでした。";  // after the name; the reason follows
inline constexpr char16_t SEND_TO_NOT_UNDONE[] = u"を元に戻せませんでした。";   // after the name; the reason follows
// On a line of its own after SEND_TO_NOT_UNDONE; the kept file's full path follows.
inline constexpr char16_t SEND_TO_OLD_KEPT[] = u"元のショートカットは次の隠しファイルに残っています: ";
// Register refused to begin: on a line of its own after SEND_TO_REGISTER_FAILED.
inline constexpr char16_t SEND_TO_RUN_FROM_TEMPORARY_FOLDER[] =
    u"KESTRUNE.EXE が一時フォルダーから実行されています（ZIP ファイルの中から開いたときなど）。"
    u"ZIP を展開したフォルダーの KESTRUNE.EXE から登録してください。";
inline constexpr char16_t SEND_TO_PATH_TOO_LONG[] =
    u"KESTRUNE.EXE のパスが長すぎます（260 文字以上）。もっと短いパスのフォルダーに置いてから登録してください。";
// Remove.
inline constexpr char16_t SEND_TO_REMOVED_BEFORE[] = u"「送る」メニューから";
inline constexpr char16_t SEND_TO_REMOVED_AFTER[] = u"を削除しました。";
inline constexpr char16_t SEND_TO_NOTHING_TO_REMOVE[] = u"「送る」メニューに、削除するショートカットはありませんでした。";
inline constexpr char16_t SEND_TO_NOTHING_REMOVED[] = u"「送る」メニューからは何も削除しませんでした。";
inline constexpr char16_t SEND_TO_OTHER_NOT_REMOVED[] = u"は別のプログラムを指しているため、削除しませんでした。リンク先: ";
inline constexpr char16_t SEND_TO_UNREADABLE_NOT_REMOVED[] = u"はショートカットとして読み取れないため、削除しませんでした。";
inline constexpr char16_t SEND_TO_REMOVE_FAILED[] = u"「送る」メニューから削除できませんでした。";
inline constexpr char16_t SEND_TO_NOT_REMOVED[] = u"を削除できませんでした。";  // after the name; the reason follows
// Remove also deletes the hidden scratch files an earlier register left; a
// full path follows the second text.
inline constexpr char16_t SEND_TO_LEFTOVERS_REMOVED[] = u"以前の登録で残っていた隠しファイルも削除しました。";
inline constexpr char16_t SEND_TO_LEFTOVER_NOT_REMOVED[] = u"以前の登録で残っていた次の隠しファイルを削除できませんでした: ";
// Either command, run elevated: on the second line, around the account's
// name (DOMAIN\user) whose Send To folder it worked on.
inline constexpr char16_t SEND_TO_ELEVATED_BEFORE[] = u"管理者として実行されているため、対象はアカウント「";
inline constexpr char16_t SEND_TO_ELEVATED_AFTER[] = u"」の「送る」メニューです。";

// The keyboard route: a check item in the system menu after the forms,
// marked while the program's shortcut is in the user's Start menu, and that
// shortcut, which starts the program with /fes at a key. Its messages say
// what the Send To ones say, of the Start menu; the shortcut is named in 「」.
// The key's name (HOTKEY_TEXT) between the two.
inline constexpr char16_t MENU_KEYBOARD_ROUTE_BEFORE[] = u"ショートカット キー ";
inline constexpr char16_t MENU_KEYBOARD_ROUTE_AFTER[] = u" を作る(&K)";
inline constexpr char16_t KEYBOARD_ROUTE_NAME[] = u"Kestrune 選択中のファイルのパスをコピー";
inline constexpr char16_t KEYBOARD_ROUTE_DESCRIPTION[] =
    u"エクスプローラーで選択中のファイルのフルパスをクリップボードにコピーします";
inline constexpr char16_t KEYBOARD_ROUTE_MADE_BEFORE[] = u"スタート メニューに";
inline constexpr char16_t KEYBOARD_ROUTE_MADE_AFTER[] = u"を作りました。";
inline constexpr char16_t KEYBOARD_ROUTE_UPDATED_BEFORE[] = u"スタート メニューの";
inline constexpr char16_t KEYBOARD_ROUTE_ALREADY_BEFORE[] = u"スタート メニューには";
inline constexpr char16_t KEYBOARD_ROUTE_ALREADY_AFTER[] = u"がすでにあります。";
inline constexpr char16_t KEYBOARD_ROUTE_NOTHING_MADE[] = u"スタート メニューには何も作りませんでした。";
inline constexpr char16_t KEYBOARD_ROUTE_MAKE_FAILED[] = u"スタート メニューにショートカットを作れませんでした。";
inline constexpr char16_t KEYBOARD_ROUTE_REMOVED_BEFORE[] = u"スタート メニューから";
inline constexpr char16_t KEYBOARD_ROUTE_NOTHING_TO_REMOVE[] =
    u"スタート メニューに、削除するショートカットはありませんでした。";
inline constexpr char16_t KEYBOARD_ROUTE_NOTHING_REMOVED[] = u"スタート メニューからは何も削除しませんでした。";
inline constexpr char16_t KEYBOARD_ROUTE_REMOVE_FAILED[] = u"スタート メニューから削除できませんでした。";
inline constexpr char16_t KEYBOARD_ROUTE_ELEVATED_AFTER[] = u"」のスタート メニューです。";
// After the shortcut was put in place: the key's name between the first
// two, then how to change it, what to do when it does nothing, and how to
// remove it.
inline constexpr char16_t KEYBOARD_ROUTE_KEY_BEFORE[] = u"エクスプローラーかデスクトップでファイルを選んで ";
inline constexpr char16_t KEYBOARD_ROUTE_KEY_AFTER[] = u" を押すと、そのパスをコピーします。";
inline constexpr char16_t KEYBOARD_ROUTE_CHANGE_KEY[] =
    u"キーを変えるには、shell:programs のフォルダーでこのショートカットのプロパティを開き、"
    u"「ショートカット キー」欄で新しいキーを押します。";
inline constexpr char16_t KEYBOARD_ROUTE_KEY_DOES_NOTHING[] =
    u"キーを押しても何も起きないときは、一度サインアウトしてサインインし直してください。";
inline constexpr char16_t KEYBOARD_ROUTE_CHOOSE_AGAIN[] = u"このメニュー項目をもう一度選ぶと、ショートカットを削除します。";
inline constexpr char16_t KEYBOARD_ROUTE_FROM_THE_WEB[] =
    u"Windows のセキュリティの確認: この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
    u"キーで起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。";
inline constexpr char16_t KEYBOARD_ROUTE_FROM_A_RESTRICTED_SITE[] =
    u"Windows のセキュリティの確認: この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
    u"キーで起動しても Windows が実行をブロックすることがあります。";

// Start-up with S, when nothing was copied: the first line, then the reason
// on a line of its own (for SELECTION_FAILED the system's reason on the next),
// then what to do.
inline constexpr char16_t SELECTION_NOT_COPIED[] = u"選択中のファイルのパスはコピーしていません。";
inline constexpr char16_t SELECTION_NO_WINDOW[] = u"エクスプローラーのウィンドウもデスクトップも前面にありませんでした。";
inline constexpr char16_t SELECTION_TAB_NOT_TOLD[] =
    u"前面のエクスプローラーのウィンドウで、どのタブが表示されているかを確かめられませんでした。";
inline constexpr char16_t SELECTION_NOTHING_SELECTED[] = u"何も選択されていませんでした。";
inline constexpr char16_t SELECTION_NO_PATHS[] =
    u"選択された項目には、ファイルやフォルダーのパスがありません（「PC」、コントロール パネルの項目、"
    u"ZIP ファイルの中のファイルなど）。";
inline constexpr char16_t SELECTION_NO_ANSWER[] = u"エクスプローラーが時間内に応答しませんでした。";
inline constexpr char16_t SELECTION_FAILED[] = u"エクスプローラーから選択中の項目を読み取れませんでした。";
inline constexpr char16_t SELECTION_WHAT_TO_DO[] =
    u"エクスプローラーかデスクトップでファイルを選んでから、もう一度キーを押してください。";

// The forms a copied path can take: check-mark items in the system menu,
// after the shortcuts' items. The system's own items use R, M, S, N, X and
// C, the Send To items I and U, the keyboard route's item K, the notice T.
inline constexpr char16_t MENU_NETWORK_FORM[] = u"ネットワークドライブを UNC パスで(&W)";
inline constexpr char16_t MENU_MAIL_FORM[] = u"メール用に < > で囲む(&L)";

// The notice after a copy from the program's own shortcuts, on or off.
inline constexpr char16_t MENU_NOTICE[] = u"「送る」・キーでコピーしたら通知を表示(&T)";

// The notice after a copy from Send To or the keyboard shortcut: the first
// line, then the first line copied, then for several "ほか N 件".
inline constexpr char16_t NOTICE_COPIED[] = u"クリップボードにコピーしました";
inline constexpr char16_t NOTICE_MORE_BEFORE[] = u"ほか ";
inline constexpr char16_t NOTICE_MORE_AFTER[] = u" 件";

// About box.
inline constexpr char16_t ABOUT_CAPTION_SUFFIX[] = u"について";  // after the title
inline constexpr char16_t VERSION_PREFIX[] = u"Ver ";
inline constexpr char16_t CONTACT_PREFIX[] = u"E-mail:";  // then the author's address
inline constexpr char16_t COMMAND1_0_CAPTION[] = u"ID Copy";
inline constexpr char16_t COMMAND1_1_CAPTION[] = u"了解";
inline constexpr char16_t COPY_PROMPT[] = u"次の作者宛ての電子メールアドレス文字列をクリップボードにコピーします。";
inline constexpr char16_t REVISION_PREFIX[] = u"Revision=";
inline constexpr char16_t OUCH[] = u"痛い。つつかないでください。";

// Help message: every line but the last, which is HELP_EXAMPLE_BEFORE, the
// executable's name and HELP_EXAMPLE_AFTER.
inline constexpr const char16_t* HELP_LINES[] = {
    u"\u3000ファイルのフルパスをクリップボードにコピーするプログラムです。",
    u"COMDLG32.OCXの仕様のためファイルが存在しないディレクトリ名を取",
    u"得することは出来ません\uFF61 ",
    u"",
    u"起動オプション",
    u"/F :ファイル名を含みクリップボードに即時コピー",
    u"/P :パス名のみをクリップボードに即時コピー",
    u"/E :作業後終了",
    u"/U :ネットワークドライブはUNCパス(\\\\サーバー名\\共有名\\…)でコピー",
    u"/M :メール用に各行を< >で囲んでコピー",
    u"/S :ファイル名の代わりにエクスプローラーで選択中の項目をコピー",
    u"/N :コピーした内容を通知で表示（「送る」とショートカットキーのショートカットが付けます）",
    // Not a switch: where the items of the window's system menu are.
    u"Alt+Space :「送る」・ショートカットキーの登録、UNC・< >、通知はウィンドウのメニューで",
    HELP_SWITCHES_TOGETHER,
    u"但し\uFF64FとPは排他となり、大文字小文字の区別はありません\uFF61 ",
    u"\uFF62-\uFF63はファイル名と区別がつかないので\uFF62/\uFF63の代わりには使えません。",
};
inline constexpr char16_t HELP_EXAMPLE_BEFORE[] = u"例 ";
inline constexpr char16_t HELP_EXAMPLE_AFTER[] = u" /pe a:\\command.com";

}  // namespace kestrune::messages
