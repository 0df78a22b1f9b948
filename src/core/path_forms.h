// The two forms a copied path can take so that a colleague can open it:
// the network form, where a drive letter that stands for a share or for a
// folder (SUBST) gives way to what it stands for, and the mail form, where
// each line stands in "<" and ">" so that a mail program keeps it one link.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

struct PATH_FORMS {
    bool network = false;  // "\\server\share\..." for a mapped or SUBST drive
    bool mail = false;     // "<...>"
};

// The prefix of a name that Windows hands to the file system as it stands,
// however long: "\\?\C:\..." or "\\?\UNC\server\share\...".
inline constexpr std::u16string_view LONG_PREFIX = u"\\\\?\\";

// The plain name of a share's long form: "\\?\UNC\server\share\..." (UNC in
// any case: the object manager's names are case-blind) is
// "\\server\share\...". Empty for any other name, and for "\\?\UNC\" with
// nothing after it.
std::u16string SHARE_OF_LONG_FORM(std::u16string_view name);

// "X:" alone or "X:\...": a path from a drive's root. "X:dir" is relative to
// the drive's current folder, which only the process that ran knew.
bool IS_DRIVE_PATH(std::u16string_view path);

// The folder a path's file lies in, as a working folder: a drive's root
// keeps its "\" ("C:\"), any other folder has none.
std::u16string FOLDER_OF(std::u16string_view path);

// "\\server\share", alone or with whatever follows a "\" after it: a server
// and a share, each named, and nothing that marks a long-path or a device
// name ("\\?\", "\\.\").
bool IS_SHARE_PATH(std::u16string_view path);

// What kind of drive a letter is now, as GetDriveTypeW answers for its root.
enum class DRIVE_KIND {
    LOCAL,      // fixed, removable, optical, RAM disk, or a kind Windows cannot tell
    NETWORK,    // a network drive, connected now (DRIVE_REMOTE)
    UNDEFINED,  // no drive at all (DRIVE_NO_ROOT_DIR): a remembered mapping not connected at sign-in
};

// What Windows says a drive letter stands for on this PC. No question about
// a letter opens a file, a folder or a share: Windows is asked what the
// letter is now, what it is defined as, or what it was mapped to. One
// question opens a folder of a drive of this PC, to read one flag of it.
class DriveLookup {
public:
    virtual ~DriveLookup() = default;
    // The device "X:" is defined as, as QueryDosDeviceW gives its first
    // answer: "\??\C:\dir" for a SUBST drive; empty when there is none.
    virtual std::u16string DOS_DEVICE(char16_t letter) = 0;
    virtual DRIVE_KIND DRIVE_TYPE(char16_t letter) = 0;
    // The remote name a network drive "X:" was mapped to, connected now or
    // only remembered, as WNetGetConnectionW reports it; empty when none.
    // A remembered mapping says what the letter once was, not what it is.
    virtual std::u16string CONNECTION(char16_t letter) = 0;
    // Whether Windows marks `folder` case-sensitive (fsutil file
    // setCaseSensitiveInfo, as WSL does for the folders it makes): its
    // names then tell "a.txt" from "A.TXT". False when it cannot tell.
    virtual bool CASE_SENSITIVE_FOLDER(std::u16string_view folder) = 0;
};

// Asks `source` at most once for each letter and question: a long list of
// names on the same few drives costs a few lookups, not three per name.
// Meant for one batch of names; a mapping made later is not seen.
class RememberedDrives final : public DriveLookup {
public:
    explicit RememberedDrives(DriveLookup& source) : source_(source) {}
    std::u16string DOS_DEVICE(char16_t letter) override;
    DRIVE_KIND DRIVE_TYPE(char16_t letter) override;
    std::u16string CONNECTION(char16_t letter) override;
    // Asked once for each folder, whatever the case it is named in.
    bool CASE_SENSITIVE_FOLDER(std::u16string_view folder) override;

private:
    template <typename Answer>
    using ANSWERS = std::array<std::optional<Answer>, 26>;  // A to Z
    template <typename Answer>
    Answer REMEMBERED(ANSWERS<Answer>& answers, Answer (DriveLookup::*ask)(char16_t), char16_t letter);
    DriveLookup& source_;
    ANSWERS<std::u16string> dos_devices_, connections_;
    ANSWERS<DRIVE_KIND> kinds_;
    std::map<std::u16string, bool> case_sensitive_;
};

// How many drives NETWORK_FORM follows from one name, the name's own among
// them: a SUBST drive on a SUBST drive on a mapped drive is three.
inline constexpr int NETWORK_FORM_STEPS = 5;

// `name` with its drive letter replaced by what the drive stands for:
// - a SUBST drive (DOS_DEVICE answers "\??\C:\dir" or "\??\UNC\server\share\dir"):
//   that folder, followed again while it is itself on a SUBST or mapped drive;
// - a network drive, or a letter that is no drive now (DRIVE_TYPE), whose
//   CONNECTION answers "\\server\share": that name. A letter that is a
//   drive of this PC now (LOCAL) is never asked for a connection: a mapping
//   Windows remembers for it names what the letter once was.
// "X:\..." and "X:" are drive paths; "\\?\X:\..." keeps its kind and becomes
// "\\?\UNC\server\share\..." or "\\?\C:\dir\...". Everything else is given
// back as it is: a "\\server\share" name, a name on a local drive, one that
// is not a drive path at all, an answer that is not a "\\server\share" name
// or a "\??\" drive or share, and a chain that loops or runs longer than
// NETWORK_FORM_STEPS. The case of the name is kept; the share's name is
// Windows' own.
std::u16string NETWORK_FORM(std::u16string_view name, DriveLookup& drives);

// "<" `line` ">": Outlook and other mail programs end an automatic link at
// a blank or a Japanese character unless the path stands in angle brackets.
std::u16string MAIL_FORM(std::u16string_view line);

// `text` without one "<" ... ">" around it, when it has them: the name a
// text in the mail form was made from. No path holds "<" or ">", which
// Windows reserves, so nothing else is taken away.
std::u16string_view WITHOUT_MAIL_FORM(std::u16string_view text);

// Whether `name` keeps its case in every form, where upper case would name
// another file or none: on a WSL share ("\\wsl$\...", "\\wsl.localhost\...",
// Linux file systems), also as the network form of a mapped drive when that
// form is chosen (`network_form`), and on a drive of this PC under a folder
// Windows marks case-sensitive, the name's own or one above it. Only such a
// drive path has its folders asked about, each up to the drive's root
// (`drives` null: nothing is asked, and only a share's name counts).
// Everywhere else, upper case names the same file.
bool KEEPS_CASE(std::u16string_view name, DriveLookup* drives, bool network_form = false);

// A WSL share, "\\?\UNC\" written or not.
bool IS_WSL_SHARE(std::u16string_view name);

// A dropped path as the text box shows it: not upper-cased, not split, in
// the forms chosen. `drives` may be null when the network form is off.
std::u16string DROP_TEXT(std::u16string_view path, const PATH_FORMS& forms, DriveLookup* drives);

}  // namespace kestrune
