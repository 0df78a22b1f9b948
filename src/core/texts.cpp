#include "texts.h"

#include <cstddef>

namespace kestrune {

namespace {

constexpr TEXT_ENTRY JAPANESE[] = {

    {TEXT_ID::LABEL_FILE_NAME, u"ﾌｧｲﾙ名 :"},
    {TEXT_ID::LABEL_PATH_NAME, u"ﾊﾟｽ名 :"},
    {TEXT_ID::CHECK1_CAPTION, u"パス名のみ"},

    {TEXT_ID::MENU_FIL, u"File参照(&L)..."},
    {TEXT_ID::MENU_CP, u"ｺﾋﾟｰ(&C)"},
    {TEXT_ID::MENU_HLP, u"ﾍﾙﾌﾟ(&H)"},
    {TEXT_ID::MENU_HLP_ABOUT_DESIGN, u"???について(&A)..."},
    {TEXT_ID::MENU_HLP_ABOUT, u"%1について(&A)..."},
    {TEXT_ID::MENU_AP_END, u"終了(&E)"},

    {TEXT_ID::COPIED_SIGN, u"クリップボードにコピーしました。"},

    {TEXT_ID::DIALOG_TITLE, u"ﾌｧｲﾙの参照"},
    {TEXT_ID::DIALOG_ALL_FILES, u"すべてのファイル (*.*)"},

    {TEXT_ID::HELP,
         u"\u3000ファイルのフルパスをクリップボードにコピーするプログラムです。\r\n"
         u"COMDLG32.OCXの仕様のためファイルが存在しないディレクトリ名を取\r\n"
         u"得することは出来ません\uFF61 \r\n"
         u"\r\n"
         u"起動オプション\r\n"
         u"/F :ファイル名を含みクリップボードに即時コピー\r\n"
         u"/P :パス名のみをクリップボードに即時コピー\r\n"
         u"/E :作業後終了\r\n"
         u"/U :ネットワークドライブはUNCパス(\\\\サーバー名\\共有名\\…)でコピー\r\n"
         u"/M :メール用に各行を< >で囲んでコピー\r\n"
         u"/S :ファイル名の代わりにエクスプローラーで選択中の項目をコピー\r\n"
         u"/N :コピーした内容を通知で表示（「送る」とショートカットキーのショートカットが付けます）\r\n"
         u"/B :フォルダーを除いたファイル名だけを1行に1つずつコピー（FやPとは排他）\r\n"
         u"Alt+Space :「送る」・ショートカットキーの登録、UNC・< >、通知はウィンドウのメニューで\r\n"
         u"/PEのように複数のスイッチは連続して設定してください。\r\n"
         u"但し\uFF64FとPは排他となり、大文字小文字の区別はありません\uFF61 \r\n"
         u"\uFF62-\uFF63はファイル名と区別がつかないので\uFF62/\uFF63の代わりには使えません。\r\n"
         u"例 %1 /pe a:\\command.com"},

    {TEXT_ID::SWITCH_CONFLICT, u"起動時の動作指定で排他スイッチ、PとFが双方指定されています。"},
    {TEXT_ID::SWITCH_CONFLICT_WITH_B, u"起動時の動作指定で排他スイッチ、%1とBが双方指定されています。"},

    {TEXT_ID::TAIL_NAME_MISSING, u"ファイル名が書かれていないため、何もコピーしていません。"},
    {TEXT_ID::TAIL_NAME_AFTER_SWITCHES, u"スイッチの後に空白を一つ置いて、ファイル名を書いてください。"},
    {TEXT_ID::TAIL_GROUPS_APART, u"スイッチが空白で区切られているため、何もコピーしていません。"},
    {TEXT_ID::HELP_SWITCHES_TOGETHER, u"/PEのように複数のスイッチは連続して設定してください。"},
    {TEXT_ID::NO_FILE_NAMES, u"コピーできるファイル名がないため、何もコピーしていません。"},
    {TEXT_ID::NO_FILE_NAME_OF_A_DRIVE, u"ドライブそのものには、ファイル名がありません。"},

    {TEXT_ID::CLIPBOARD_BUSY,
         u"クリップボードを開けませんでした。他のプログラムが使用中の可能性があります。\r\n"
         u"文字列はコピーされていません。"},

    {TEXT_ID::CLIPBOARD_NOT_SET, u"クリップボードにコピーできませんでした。"},

    {TEXT_ID::FILE_DIALOG_FAILED, u"ファイルの参照ダイアログを開けませんでした。エラー コード: %1"},

    {TEXT_ID::ERROR_CODE, u"エラー コード: %1"},
    {TEXT_ID::ERROR_NUMBER, u"Error %1"},

    {TEXT_ID::WINDOW_NOT_CREATED, u"ウィンドウを作成できませんでした。"},
    {TEXT_ID::SETTINGS_NOT_SAVED, u"設定を保存できませんでした。"},

    {TEXT_ID::NAME_QUOTED, u"「%1」"},
    {TEXT_ID::LIST_SEPARATOR, u"と"},
    {TEXT_ID::LIST_LAST_SEPARATOR, u"と"},

    {TEXT_ID::MENU_SEND_TO_REGISTER, u"「送る」メニューに登録(&I)"},
    {TEXT_ID::MENU_SEND_TO_REMOVE, u"「送る」メニューから削除(&U)"},
    {TEXT_ID::SEND_TO_FULL_PATH_NAME, u"フルパスをコピー"},
    {TEXT_ID::SEND_TO_FOLDER_NAME, u"フォルダーをコピー"},
    {TEXT_ID::SEND_TO_FILE_NAMES_NAME, u"ファイル名をコピー"},
    {TEXT_ID::SEND_TO_FULL_PATH_DESCRIPTION, u"ファイルのフルパスをクリップボードにコピーします"},
    {TEXT_ID::SEND_TO_FOLDER_DESCRIPTION, u"ファイルのあるフォルダーのパスをクリップボードにコピーします"},
    {TEXT_ID::SEND_TO_FILE_NAMES_DESCRIPTION, u"ファイルの名前だけを、フォルダーを除いて1行に1つずつクリップボードにコピーします"},
    {TEXT_ID::SEND_TO_MADE, u"「送る」メニューに%1を登録しました。"},
    {TEXT_ID::SEND_TO_UPDATED, u"「送る」メニューの%1を、このプログラムを指すように更新しました。"},
    {TEXT_ID::SEND_TO_ALREADY, u"「送る」メニューには%1がすでに登録されています。"},
    {TEXT_ID::SEND_TO_NOTHING_REGISTERED, u"「送る」メニューには何も登録しませんでした。"},
    {TEXT_ID::SEND_TO_REGISTER_FAILED, u"「送る」メニューに登録できませんでした。"},
    {TEXT_ID::SEND_TO_REMOVED, u"「送る」メニューから%1を削除しました。"},
    {TEXT_ID::SEND_TO_NOTHING_TO_REMOVE, u"「送る」メニューに、削除するショートカットはありませんでした。"},
    {TEXT_ID::SEND_TO_NOTHING_REMOVED, u"「送る」メニューからは何も削除しませんでした。"},
    {TEXT_ID::SEND_TO_REMOVE_FAILED, u"「送る」メニューから削除できませんでした。"},
    {TEXT_ID::SEND_TO_ELEVATED, u"管理者として実行されているため、対象はアカウント「%1」の「送る」メニューです。"},

    {TEXT_ID::SEND_TO_HOW_TO_USE, u"ファイルを右クリックして「送る」から選ぶと、そのパスをクリップボードにコピーします。"},
    {TEXT_ID::SEND_TO_WINDOWS_11,
         u"Windows 11 では、"
         u"右クリックメニューの「その他のオプションを確認」の中に「送る」があります（Shift キーを押しながら右クリックすると、"
         u"すぐに表示されます）。"},

    {TEXT_ID::SEND_TO_FROM_THE_WEB,
         u"Windows のセキュリティの確認: "
         u"この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
         u"「送る」から起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。"},
    {TEXT_ID::SEND_TO_FROM_A_RESTRICTED_SITE,
         u"Windows のセキュリティの確認: "
         u"この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
         u"「送る」から起動しても Windows が実行をブロックすることがあります。"},
    {TEXT_ID::UNBLOCK,
         u"確認やブロックを止めるには: "
         u"KESTRUNE.EXE を右クリック →「プロパティ」→「全般」の「セキュリティ」で「許可する」にチェック → OK"},

    {TEXT_ID::OLD_NOT_DELETED,
         u"%1の更新前のショートカットを削除できませんでした。次の隠しファイルに残っています: "
         u"%2"},
    {TEXT_ID::OTHER_NOT_CHANGED, u"%1は別のプログラムを指しているため、変更しませんでした。リンク先: %2"},
    {TEXT_ID::UNREADABLE_NOT_CHANGED, u"%1はショートカットとして読み取れないため、変更しませんでした。"},
    {TEXT_ID::NOTHING_CHANGED, u"ショートカットは何も変更していません。"},
    {TEXT_ID::NOT_MADE, u"%1を作成できませんでした。%2"},
    {TEXT_ID::NOT_UPDATED, u"%1を更新できませんでした。%2"},
    {TEXT_ID::NOT_UNDONE, u"%1を元に戻せませんでした。%2"},
    {TEXT_ID::OLD_KEPT, u"元のショートカットは次の隠しファイルに残っています: %1"},
    {TEXT_ID::OTHER_NOT_REMOVED, u"%1は別のプログラムを指しているため、削除しませんでした。リンク先: %2"},
    {TEXT_ID::UNREADABLE_NOT_REMOVED, u"%1はショートカットとして読み取れないため、削除しませんでした。"},
    {TEXT_ID::NOT_REMOVED, u"%1を削除できませんでした。%2"},

    {TEXT_ID::RUN_FROM_TEMPORARY_FOLDER,
         u"KESTRUNE.EXE が一時フォルダーから実行されています（ZIP ファイルの中から開いたときなど）"
         u"。ZIP を展開したフォルダーの KESTRUNE.EXE から登録してください。"},
    {TEXT_ID::PATH_TOO_LONG,
         u"KESTRUNE.EXE のパスが長すぎます（260 文字以上）。"
         u"もっと短いパスのフォルダーに置いてから登録してください。"},

    {TEXT_ID::LEFTOVERS_REMOVED, u"以前の登録で残っていた隠しファイルも削除しました。"},
    {TEXT_ID::LEFTOVER_NOT_REMOVED, u"以前の登録で残っていた次の隠しファイルを削除できませんでした: %1"},

    {TEXT_ID::MENU_KEYBOARD_ROUTE, u"ショートカット キー %1 を作る(&K)"},
    {TEXT_ID::KEYBOARD_ROUTE_NAME, u"Kestrune 選択中のファイルのパスをコピー"},
    {TEXT_ID::KEYBOARD_ROUTE_DESCRIPTION, u"エクスプローラーで選択中のファイルのフルパスをクリップボードにコピーします"},
    {TEXT_ID::KEYBOARD_ROUTE_MADE, u"スタート メニューに%1を作りました。"},
    {TEXT_ID::KEYBOARD_ROUTE_UPDATED, u"スタート メニューの%1を、このプログラムを指すように更新しました。"},
    {TEXT_ID::KEYBOARD_ROUTE_ALREADY, u"スタート メニューには%1がすでにあります。"},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_MADE, u"スタート メニューには何も作りませんでした。"},
    {TEXT_ID::KEYBOARD_ROUTE_MAKE_FAILED, u"スタート メニューにショートカットを作れませんでした。"},
    {TEXT_ID::KEYBOARD_ROUTE_REMOVED, u"スタート メニューから%1を削除しました。"},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_TO_REMOVE, u"スタート メニューに、削除するショートカットはありませんでした。"},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_REMOVED, u"スタート メニューからは何も削除しませんでした。"},
    {TEXT_ID::KEYBOARD_ROUTE_REMOVE_FAILED, u"スタート メニューから削除できませんでした。"},
    {TEXT_ID::KEYBOARD_ROUTE_ELEVATED, u"管理者として実行されているため、対象はアカウント「%1」のスタート メニューです。"},

    {TEXT_ID::KEYBOARD_ROUTE_KEY, u"エクスプローラーかデスクトップでファイルを選んで %1 を押すと、そのパスをコピーします。"},
    {TEXT_ID::KEYBOARD_ROUTE_CHANGE_KEY,
         u"キーを変えるには、"
         u"shell:programs のフォルダーでこのショートカットのプロパティを開き、"
         u"「ショートカット キー」欄で新しいキーを押します。"},
    {TEXT_ID::KEYBOARD_ROUTE_KEY_DOES_NOTHING, u"キーを押しても何も起きないときは、一度サインアウトしてサインインし直してください。"},
    {TEXT_ID::KEYBOARD_ROUTE_CHOOSE_AGAIN, u"このメニュー項目をもう一度選ぶと、ショートカットを削除します。"},
    {TEXT_ID::KEYBOARD_ROUTE_FROM_THE_WEB,
         u"Windows のセキュリティの確認: "
         u"この KESTRUNE.EXE にはインターネットから入手したファイルの印があるため、"
         u"キーで起動するたびに「開いているファイル - セキュリティの警告」が出ることがあります。"},
    {TEXT_ID::KEYBOARD_ROUTE_FROM_A_RESTRICTED_SITE,
         u"Windows のセキュリティの確認: "
         u"この KESTRUNE.EXE には「制限付きサイト」から入手したファイルの印があるため、"
         u"キーで起動しても Windows が実行をブロックすることがあります。"},

    {TEXT_ID::KEY_CTRL, u"Ctrl + "},
    {TEXT_ID::KEY_SHIFT, u"Shift + "},
    {TEXT_ID::KEY_ALT, u"Alt + "},

    {TEXT_ID::SELECTION_NOT_COPIED, u"選択中のファイルのパスはコピーしていません。"},
    {TEXT_ID::SELECTION_NO_WINDOW, u"エクスプローラーのウィンドウもデスクトップも前面にありませんでした。"},
    {TEXT_ID::SELECTION_TAB_NOT_TOLD, u"前面のエクスプローラーのウィンドウで、どのタブが表示されているかを確かめられませんでした。"},
    {TEXT_ID::SELECTION_NOTHING_SELECTED, u"何も選択されていませんでした。"},
    {TEXT_ID::SELECTION_NO_PATHS,
         u"選択された項目には、ファイルやフォルダーのパスがありません（「PC」、"
         u"コントロール パネルの項目、ZIP ファイルの中のファイルなど）。"},
    {TEXT_ID::SELECTION_NO_ANSWER, u"エクスプローラーが時間内に応答しませんでした。"},
    {TEXT_ID::SELECTION_FAILED, u"エクスプローラーから選択中の項目を読み取れませんでした。"},
    {TEXT_ID::SELECTION_WHAT_TO_DO, u"エクスプローラーかデスクトップでファイルを選んでから、もう一度キーを押してください。"},

    {TEXT_ID::MENU_NETWORK_FORM, u"ネットワークドライブを UNC パスで(&W)"},
    {TEXT_ID::MENU_MAIL_FORM, u"メール用に < > で囲む(&L)"},
    {TEXT_ID::MENU_NOTICE, u"「送る」・キーでコピーしたら通知を表示(&T)"},
    {TEXT_ID::MENU_ENGLISH, u"English (&G)"},

    {TEXT_ID::NOTICE_COPIED, u"クリップボードにコピーしました"},
    {TEXT_ID::NOTICE_MORE, u"ほか %1 件"},

    {TEXT_ID::ABOUT_CAPTION, u"%1について"},
    {TEXT_ID::VERSION_PREFIX, u"Ver "},
    {TEXT_ID::CONTACT_PREFIX, u"E-mail:"},
    {TEXT_ID::COMMAND1_0_CAPTION, u"ID Copy"},
    {TEXT_ID::COMMAND1_1_CAPTION, u"了解"},
    {TEXT_ID::COPY_PROMPT, u"次の作者宛ての電子メールアドレス文字列をクリップボードにコピーします。"},
    {TEXT_ID::REVISION_PREFIX, u"Revision="},
    {TEXT_ID::OUCH, u"痛い。つつかないでください。"},
};

constexpr TEXT_ENTRY ENGLISH[] = {

    {TEXT_ID::LABEL_FILE_NAME, u"File name:"},
    {TEXT_ID::LABEL_PATH_NAME, u"Folder:"},
    {TEXT_ID::CHECK1_CAPTION, u"Folder only"},

    {TEXT_ID::MENU_FIL, u"Browse fi&le..."},
    {TEXT_ID::MENU_CP, u"&Copy"},
    {TEXT_ID::MENU_HLP, u"&Help"},
    {TEXT_ID::MENU_HLP_ABOUT_DESIGN, u"&About ???..."},
    {TEXT_ID::MENU_HLP_ABOUT, u"&About %1..."},
    {TEXT_ID::MENU_AP_END, u"&Exit"},

    {TEXT_ID::COPIED_SIGN, u"Copied to the clipboard."},

    {TEXT_ID::DIALOG_TITLE, u"Browse"},
    {TEXT_ID::DIALOG_ALL_FILES, u"All files (*.*)"},

    {TEXT_ID::HELP,
         u"Copies the full path of a file to the clipboard.\r\n"
         u"The file dialog picks files only: a folder that holds no file cannot be picked.\r\n"
         u"\r\n"
         u"Start-up switches\r\n"
         u"/F : copy the full path, file name included, at once\r\n"
         u"/P : copy the folder only, at once\r\n"
         u"/E : exit after copying\r\n"
         u"/U : network drives as UNC paths (\\\\server\\share\\…)\r\n"
         u"/M : each line in < > for mail\r\n"
         u"/S : copy what is selected in Explorer instead of a file name\r\n"
         u"/N : show a notice of the copy (the Send To and key shortcuts carry it)\r\n"
         u"/B : copy the file names alone, without their folders, one per line (not with F or P)\r\n"
         u"Alt+Space : the window menu holds Send To, the key, UNC, < > and the notice\r\n"
         u"Write several switches together, as in /PE.\r\n"
         u"F and P exclude each other. Switches are not case-sensitive.\r\n"
         u"\"-\" cannot stand for \"/\": it cannot be told from a file name.\r\n"
         u"Example: %1 /pe a:\\command.com"},

    {TEXT_ID::SWITCH_CONFLICT, u"The start-up switches P and F exclude each other, and both were given."},
    {TEXT_ID::SWITCH_CONFLICT_WITH_B, u"The start-up switches %1 and B exclude each other, and both were given."},

    {TEXT_ID::TAIL_NAME_MISSING, u"Nothing was copied: no file name was given."},
    {TEXT_ID::TAIL_NAME_AFTER_SWITCHES, u"After the switches, type one space and then the file name."},
    {TEXT_ID::TAIL_GROUPS_APART, u"Nothing was copied: the switches were separated by a space."},
    {TEXT_ID::HELP_SWITCHES_TOGETHER, u"Write several switches together, as in /PE."},
    {TEXT_ID::NO_FILE_NAMES, u"Nothing was copied: none of the items has a file name of its own."},
    {TEXT_ID::NO_FILE_NAME_OF_A_DRIVE, u"A drive itself has no file name."},

    {TEXT_ID::CLIPBOARD_BUSY,
         u"The clipboard could not be opened. Another program may be using it.\r\n"
         u"Nothing was copied."},

    {TEXT_ID::CLIPBOARD_NOT_SET, u"The text could not be copied to the clipboard."},

    {TEXT_ID::FILE_DIALOG_FAILED, u"The file dialog could not be opened. Error code: %1"},

    {TEXT_ID::ERROR_CODE, u"Error code: %1"},
    {TEXT_ID::ERROR_NUMBER, u"Error %1"},

    {TEXT_ID::WINDOW_NOT_CREATED, u"The window could not be created."},
    {TEXT_ID::SETTINGS_NOT_SAVED, u"The settings could not be saved."},

    {TEXT_ID::NAME_QUOTED, u"\"%1\""},
    {TEXT_ID::LIST_SEPARATOR, u", "},
    {TEXT_ID::LIST_LAST_SEPARATOR, u" and "},

    {TEXT_ID::MENU_SEND_TO_REGISTER, u"Register Send To &items"},
    {TEXT_ID::MENU_SEND_TO_REMOVE, u"&Unregister Send To items"},
    {TEXT_ID::SEND_TO_FULL_PATH_NAME, u"Copy full path"},
    {TEXT_ID::SEND_TO_FOLDER_NAME, u"Copy folder path"},
    {TEXT_ID::SEND_TO_FILE_NAMES_NAME, u"Copy file names"},
    {TEXT_ID::SEND_TO_FULL_PATH_DESCRIPTION, u"Copies the file's full path to the clipboard"},
    {TEXT_ID::SEND_TO_FOLDER_DESCRIPTION, u"Copies the path of the file's folder to the clipboard"},
    {TEXT_ID::SEND_TO_FILE_NAMES_DESCRIPTION, u"Copies the files' names alone, without their folders, one per line, to the clipboard"},
    {TEXT_ID::SEND_TO_MADE, u"Added %1 to the Send To menu."},
    {TEXT_ID::SEND_TO_UPDATED, u"Updated %1 in the Send To menu to start this program."},
    {TEXT_ID::SEND_TO_ALREADY, u"Already in the Send To menu: %1."},
    {TEXT_ID::SEND_TO_NOTHING_REGISTERED, u"Nothing was added to the Send To menu."},
    {TEXT_ID::SEND_TO_REGISTER_FAILED, u"The Send To items could not be registered."},
    {TEXT_ID::SEND_TO_REMOVED, u"Removed %1 from the Send To menu."},
    {TEXT_ID::SEND_TO_NOTHING_TO_REMOVE, u"The Send To menu holds no shortcut of this program to remove."},
    {TEXT_ID::SEND_TO_NOTHING_REMOVED, u"Nothing was removed from the Send To menu."},
    {TEXT_ID::SEND_TO_REMOVE_FAILED, u"The Send To items could not be removed."},
    {TEXT_ID::SEND_TO_ELEVATED, u"Kestrune is running as administrator, so this concerns the Send To menu of the account \"%1\"."},

    {TEXT_ID::SEND_TO_HOW_TO_USE,
         u"Right-click a file and choose one of them under Send To to copy its path to the clipboard."},
    {TEXT_ID::SEND_TO_WINDOWS_11,
         u"On Windows 11, "
         u"Send To is under \"Show more options\" in the right-click menu (right-click with Shift held down to see it at once)."},

    {TEXT_ID::SEND_TO_FROM_THE_WEB,
         u"Windows' security check: this KESTRUNE.EXE is marked as a file from the Internet, "
         u"so Windows may ask \"Open File - Security Warning\" each time Send To starts it."},
    {TEXT_ID::SEND_TO_FROM_A_RESTRICTED_SITE,
         u"Windows' security check: this KESTRUNE.EXE is marked as a file from a restricted site, "
         u"so Windows may block it when Send To starts it."},
    {TEXT_ID::UNBLOCK,
         u"To stop the check or the block: right-click KESTRUNE.EXE, Properties, General, "
         u"tick \"Unblock\" under Security, OK."},

    {TEXT_ID::OLD_NOT_DELETED, u"The old file of %1 could not be deleted. It stays as this hidden file: %2"},
    {TEXT_ID::OTHER_NOT_CHANGED, u"%1 starts another program, so it was not changed. It points to: %2"},
    {TEXT_ID::UNREADABLE_NOT_CHANGED, u"%1 cannot be read as a shortcut, so it was not changed."},
    {TEXT_ID::NOTHING_CHANGED, u" No shortcut was changed."},
    {TEXT_ID::NOT_MADE, u"%1 could not be created. %2"},
    {TEXT_ID::NOT_UPDATED, u"%1 could not be updated. %2"},
    {TEXT_ID::NOT_UNDONE, u"%1 could not be restored. %2"},
    {TEXT_ID::OLD_KEPT, u"The shortcut as it was stays as this hidden file: %1"},
    {TEXT_ID::OTHER_NOT_REMOVED, u"%1 starts another program, so it was not removed. It points to: %2"},
    {TEXT_ID::UNREADABLE_NOT_REMOVED, u"%1 cannot be read as a shortcut, so it was not removed."},
    {TEXT_ID::NOT_REMOVED, u"%1 could not be removed. %2"},

    {TEXT_ID::RUN_FROM_TEMPORARY_FOLDER,
         u"KESTRUNE.EXE is running from a temporary folder (as when it is opened inside a ZIP file). "
         u"Register from the KESTRUNE.EXE in the folder the ZIP file was extracted to."},
    {TEXT_ID::PATH_TOO_LONG,
         u"The path of KESTRUNE.EXE is too long (260 characters or more). "
         u"Put it in a folder with a shorter path, then register."},

    {TEXT_ID::LEFTOVERS_REMOVED, u"Hidden files an earlier registration left behind were deleted too."},
    {TEXT_ID::LEFTOVER_NOT_REMOVED,
         u"This hidden file an earlier registration left behind could not be deleted: %1"},

    {TEXT_ID::MENU_KEYBOARD_ROUTE, u"Create shortcut &key %1"},
    {TEXT_ID::KEYBOARD_ROUTE_NAME, u"Kestrune - Copy path of selected files"},
    {TEXT_ID::KEYBOARD_ROUTE_DESCRIPTION,
         u"Copies the full path of the files selected in Explorer to the clipboard"},
    {TEXT_ID::KEYBOARD_ROUTE_MADE, u"Created %1 in the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_UPDATED, u"Updated %1 in the Start menu to start this program."},
    {TEXT_ID::KEYBOARD_ROUTE_ALREADY, u"Already in the Start menu: %1."},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_MADE, u"Nothing was created in the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_MAKE_FAILED, u"The shortcut could not be created in the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_REMOVED, u"Removed %1 from the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_TO_REMOVE, u"The Start menu holds no shortcut of this program to remove."},
    {TEXT_ID::KEYBOARD_ROUTE_NOTHING_REMOVED, u"Nothing was removed from the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_REMOVE_FAILED, u"The shortcut could not be removed from the Start menu."},
    {TEXT_ID::KEYBOARD_ROUTE_ELEVATED, u"Kestrune is running as administrator, so this concerns the Start menu of the account \"%1\"."},

    {TEXT_ID::KEYBOARD_ROUTE_KEY, u"Select files in Explorer or on the desktop and press %1 to copy their paths."},
    {TEXT_ID::KEYBOARD_ROUTE_CHANGE_KEY,
         u"To change the key, "
         u"open the shortcut's Properties in the shell:programs folder and press the new key in its \"Shortcut key\" box."},
    {TEXT_ID::KEYBOARD_ROUTE_KEY_DOES_NOTHING, u"If the key does nothing, sign out of Windows and sign in again."},
    {TEXT_ID::KEYBOARD_ROUTE_CHOOSE_AGAIN, u"Choose this menu item again to remove the shortcut."},
    {TEXT_ID::KEYBOARD_ROUTE_FROM_THE_WEB,
         u"Windows' security check: this KESTRUNE.EXE is marked as a file from the Internet, "
         u"so Windows may ask \"Open File - Security Warning\" each time the key starts it."},
    {TEXT_ID::KEYBOARD_ROUTE_FROM_A_RESTRICTED_SITE,
         u"Windows' security check: this KESTRUNE.EXE is marked as a file from a restricted site, "
         u"so Windows may block it when the key starts it."},

    {TEXT_ID::KEY_CTRL, u"Ctrl + "},
    {TEXT_ID::KEY_SHIFT, u"Shift + "},
    {TEXT_ID::KEY_ALT, u"Alt + "},

    {TEXT_ID::SELECTION_NOT_COPIED, u"The paths of the selected files were not copied."},
    {TEXT_ID::SELECTION_NO_WINDOW, u"Neither an Explorer window nor the desktop was in front."},
    {TEXT_ID::SELECTION_TAB_NOT_TOLD, u"Could not tell which tab the Explorer window in front is showing."},
    {TEXT_ID::SELECTION_NOTHING_SELECTED, u"Nothing was selected."},
    {TEXT_ID::SELECTION_NO_PATHS,
         u"The selected items have no file or folder path (\"This PC\", Control Panel items, "
         u"files inside a ZIP file and the like)."},
    {TEXT_ID::SELECTION_NO_ANSWER, u"Explorer did not answer in time."},
    {TEXT_ID::SELECTION_FAILED, u"The selected items could not be read from Explorer."},
    {TEXT_ID::SELECTION_WHAT_TO_DO, u"Select files in Explorer or on the desktop, then press the key again."},

    {TEXT_ID::MENU_NETWORK_FORM, u"Net&work drives as UNC paths"},
    {TEXT_ID::MENU_MAIL_FORM, u"Enclose in < > for mai&l"},
    {TEXT_ID::MENU_NOTICE, u"Show a no&tice after copying from Send To or the key"},
    {TEXT_ID::MENU_ENGLISH, u"English (&G)"},

    {TEXT_ID::NOTICE_COPIED, u"Copied to the clipboard"},
    {TEXT_ID::NOTICE_MORE, u"and %1 more"},

    {TEXT_ID::ABOUT_CAPTION, u"About %1"},
    {TEXT_ID::VERSION_PREFIX, u"Ver "},
    {TEXT_ID::CONTACT_PREFIX, u"E-mail:"},
    {TEXT_ID::COMMAND1_0_CAPTION, u"Copy ID"},
    {TEXT_ID::COMMAND1_1_CAPTION, u"OK"},
    {TEXT_ID::COPY_PROMPT, u"Copy the author's e-mail address below to the clipboard?"},
    {TEXT_ID::REVISION_PREFIX, u"Revision="},
    {TEXT_ID::OUCH, u"Ouch. Please do not poke me."},
};

// A text added to one table only, or out of the enumeration's order, does
// not compile.
template <std::size_t N>
constexpr bool COMPLETE(const TEXT_ENTRY (&table)[N]) {
    if (N != static_cast<std::size_t>(TEXT_ID::COUNT)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].id != static_cast<TEXT_ID>(i) || table[i].text == nullptr) return false;
    }
    return true;
}
static_assert(COMPLETE(JAPANESE), "every text, in the enumeration's order, in Japanese");
static_assert(COMPLETE(ENGLISH), "every text, in the enumeration's order, in English");

LANGUAGE current = LANGUAGE::JAPANESE;

}  // namespace

std::span<const TEXT_ENTRY> TEXT_TABLE(LANGUAGE language) {
    if (language == LANGUAGE::ENGLISH) return ENGLISH;
    return JAPANESE;
}

LANGUAGE CURRENT_LANGUAGE() { return current; }

void SET_LANGUAGE(LANGUAGE language) { current = language; }

const char16_t* TEXT_OF(TEXT_ID id) { return TEXT_OF(id, current); }

const char16_t* TEXT_OF(TEXT_ID id, LANGUAGE language) {
    return TEXT_TABLE(language)[static_cast<std::size_t>(id)].text;
}

std::u16string FORMATTED(TEXT_ID id, std::initializer_list<std::u16string_view> slots) {
    const std::u16string_view text = TEXT_OF(id);
    std::u16string result;
    result.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
        if (c == u'%' && next == u'%') {
            result += u'%';
            ++i;
        } else if (c == u'%' && next >= u'1' && next <= u'9' && static_cast<std::size_t>(next - u'1') < slots.size()) {
            result += slots.begin()[next - u'1'];
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

std::vector<int> SLOTS_OF(std::u16string_view text) {
    std::vector<int> slots;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%') continue;
        if (text[i + 1] >= u'1' && text[i + 1] <= u'9') slots.push_back(text[i + 1] - u'0');
        ++i;  // "%%" is no slot
    }
    return slots;
}

std::u16string QUOTED_NAME(std::u16string_view name) { return FORMATTED(TEXT_ID::NAME_QUOTED, {name}); }

std::u16string LISTED(const std::vector<std::u16string>& items) {
    std::u16string listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) listed += TEXT_OF(i + 1 == items.size() ? TEXT_ID::LIST_LAST_SEPARATOR : TEXT_ID::LIST_SEPARATOR);
        listed += items[i];
    }
    return listed;
}

}  // namespace kestrune
