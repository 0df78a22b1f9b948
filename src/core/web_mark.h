// Windows' mark of the web: the alternate data stream "Zone.Identifier"
// that a browser, Outlook or Windows' own ZIP folders put on a file that
// came from elsewhere. Explorer looks at it before it runs the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The most of the stream that is read. A browser writes a few lines (the
// zone, the page and the address it came from); anything longer than this
// is not a mark Windows wrote, and counts as none.
inline constexpr std::size_t WEB_MARK_LIMIT = 8192;

// The zone the stream's "[ZoneTransfer]" section names as "ZoneId", read as
// Windows reads such a file: sections and keys in any case, blanks around
// them and the "=" passed over, the first "ZoneId" of the first such section
// counting, its value the whole number it begins with. ANSI or UTF-8 text,
// or UTF-16 with its byte-order mark. Nothing when there is no such value,
// or the stream is longer than WEB_MARK_LIMIT.
std::optional<long> MARKED_ZONE(std::string_view stream);

// Whether a file with this stream (nothing: none, or one that could not be
// read) is marked as from the Internet (zone 3) or a restricted site (4):
// the zones Explorer asks about before it runs a program.
bool FROM_THE_WEB(const std::optional<std::string>& stream);

}  // namespace kestrune
