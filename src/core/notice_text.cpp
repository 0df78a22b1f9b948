#include "notice_text.h"

#include <algorithm>

#include "texts.h"
#include "text.h"

namespace kestrune {

namespace {

constexpr char16_t ELLIPSIS[] = u"…";

bool IS_HIGH_SURROGATE(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IS_LOW_SURROGATE(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The first `head` and the last `tail` code units of `line` around "…",
// each end moved in rather than cut through a surrogate pair.
std::u16string AROUND_ELLIPSIS(std::u16string_view line, std::size_t head, std::size_t tail) {
    if (head > 0 && IS_HIGH_SURROGATE(line[head - 1])) --head;
    if (tail > 0 && IS_LOW_SURROGATE(line[line.size() - tail])) --tail;
    std::u16string text(line.substr(0, head));
    text += ELLIPSIS;
    text += line.substr(line.size() - tail);
    return text;
}

// The largest n from 0 to `most` for which `fits(n)` holds, where it holds
// for every n below one that does; -1 when it holds for none.
template <typename Fits>
long LARGEST_THAT_FITS(std::size_t most, Fits fits) {
    long low = -1, high = static_cast<long>(most);
    while (low < high) {
        const long middle = low + (high - low + 1) / 2;
        if (fits(static_cast<std::size_t>(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// The monitor under the pointer, or the nearest one; null for none.
const MONITOR_AREA* MONITOR_UNDER(const MONITOR_AREAS& monitors, float x, float y) {
    return MONITOR_OF(monitors, {x, y, x + 1, y + 1});
}

}  // namespace

std::u16string SHORTENED_IN_THE_MIDDLE(std::u16string_view line, int width, const TEXT_WIDTH_FN& width_of) {
    if (width_of(line) <= width) return std::u16string(line);
    const auto fits = [&](std::size_t head, std::size_t tail) {
        return width_of(AROUND_ELLIPSIS(line, head, tail)) <= width;
    };
    // The file name and what follows it, after the last separator, kept
    // whole with as much of the start as fits, while that is a few
    // characters at least: "C:\USERS\…\REPORT.TXT".
    constexpr std::size_t FEW = 3;
    const std::size_t separator = line.find_last_of(u"\\/");
    if (separator != std::u16string_view::npos && separator >= FEW) {
        const std::size_t tail = line.size() - separator;
        const long head = LARGEST_THAT_FITS(separator, [&](std::size_t n) { return fits(n, tail); });
        if (head >= static_cast<long>(FEW)) return AROUND_ELLIPSIS(line, static_cast<std::size_t>(head), tail);
    }
    // Else as many characters as fit, half from each end.
    const long kept = LARGEST_THAT_FITS(line.size() - 1, [&](std::size_t n) { return fits(n - n / 2, n / 2); });
    const std::size_t n = kept < 0 ? 0 : static_cast<std::size_t>(kept);
    return AROUND_ELLIPSIS(line, n - n / 2, n / 2);
}

std::u16string NOTICE_TEXT(const std::vector<std::u16string>& lines, int width, const TEXT_WIDTH_FN& width_of) {
    std::u16string text = TEXT_OF(TEXT_ID::NOTICE_COPIED);
    if (lines.empty()) return text;
    text += u"\r\n";
    text += SHORTENED_IN_THE_MIDDLE(lines.front(), width, width_of);
    if (lines.size() > 1) {
        text += u"\r\n";
        const auto more = static_cast<std::uint32_t>(std::min<std::size_t>(lines.size() - 1, 0xFFFFFFFFu));
        text += FORMATTED(TEXT_ID::NOTICE_MORE, {DECIMAL_TEXT(more)});
    }
    return text;
}

int NOTICE_TEXT_WIDTH(const MONITOR_AREAS& monitors, float pointer_x, float pointer_y, int widest, int around) {
    const MONITOR_AREA* monitor = MONITOR_UNDER(monitors, pointer_x, pointer_y);
    if (!monitor) return widest;
    const int room = static_cast<int>(monitor->work.right - monitor->work.left) - around;
    return std::max(1, std::min(widest, room));
}

SCREEN_AREA NOTICE_AREA(const MONITOR_AREAS& monitors, float pointer_x, float pointer_y, float width, float height,
                        float margin) {
    const MONITOR_AREA* monitor = MONITOR_UNDER(monitors, pointer_x, pointer_y);
    if (!monitor) return {pointer_x, pointer_y, pointer_x + width, pointer_y + height};
    const SCREEN_AREA& work = monitor->work;
    const float left = KEEP_WITHIN(work.right - margin - width, width, work.left, work.right);
    const float top = KEEP_WITHIN(work.bottom - margin - height, height, work.top, work.bottom);
    return {left, top, left + width, top + height};
}

}  // namespace kestrune
