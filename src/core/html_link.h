// A copied path as a link that rich editors keep: Outlook's HTML mail, Word,
// OneNote and Excel take "HTML Format" from the clipboard before the text,
// and keep a link whole and clickable with the path as its text, where their
// own automatic links would end at the first blank or Japanese character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The file URI of a full path, as Windows writes them: "C:\dir\a b.txt" is
// "file:///C:/dir/a%20b.txt", "\\server\share\d\x.txt" is
// "file://server/share/d/x.txt", and "C:" alone is its root, "file:///C:/".
// A "\\?\" or "\\?\UNC\" prefix is left out, as a URI has no place for it.
// Every "\" becomes "/". "%", "#" and every other ASCII character that a URI
// cannot hold where it stands (blanks, control characters, "{}^`[]" and the
// rest that RFC 3986 leaves out of a path or a host name) is percent-escaped;
// characters beyond ASCII stand as they are, since parts of Windows read
// escapes in file URIs in the ANSI code page, where escaped UTF-8 would name
// another file on a Japanese PC.
// Empty when `path` is no full path: not a drive path ("X:" or "X:\..."), a
// "\\server\share" path or a "\\?\" name of either, or a path holding half a
// surrogate pair, which UTF-8 cannot carry. Empty too where a link could
// open another file or none: a path of MAX_PATH characters or more, which
// Windows' reading of a file URI does not take; a "\\?\" name with a part
// that Windows reads differently without the prefix (".", "..", or one
// ending in a dot or a blank); a server named "localhost", which a URI
// reads as this PC; a server whose name holds "@" (WebDAV's "srv@SSL") or
// characters beyond ASCII, which readers of URIs refuse or turn into
// another name.
//
// The URI is built here rather than by UrlCreateFromPathW: that function
// refuses "\\?\" names, takes no path longer than INTERNET_MAX_URL_LENGTH
// (2,083 characters) where a path may be 32,767, and would bring shlwapi.dll
// into a program that imports only Windows' core DLLs.
std::u16string FILE_URI(std::u16string_view path);

// What the clipboard's "HTML Format" holds for the copied `lines` (CR LF
// between them in the text), as UTF-8 bytes without the terminating zero:
// the header (Version 0.9 and the byte offsets of the document and of the
// fragment, ten digits each so that the header's length is known before the
// offsets are), then a whole <html><body> document whose fragment holds one
// line for each of `lines`, joined by <br>. A line that is a full path,
// alone or in the mail form's "<" ">", becomes a link to its FILE_URI, the
// brackets, when it has them, standing as text around the link; any other
// line stands as text. Text is HTML-escaped ("&", "<", ">", '"'); a U+0000
// or half a surrogate pair becomes U+FFFD, so that no reader ends the block
// early. Built in one pass: a copy as long as a command line is no slower
// per character than a short one.
std::string HTML_FORMAT_BLOCK(const std::vector<std::u16string>& lines);

}  // namespace kestrune
