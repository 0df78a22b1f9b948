// The About box's arithmetic: ABOUT_ARRANGE, FORM_CENTER_POSITION,
// ROUND_TWIPS, VERSION_TEXT and REVISION_TEXT. The first byte picks what the
// rest is:
//   0  measures as whole sixteenths of a twip below 2^20 twips, where every
//      sum the layout does is exact, so its results can be compared exactly
//   1  measures of which some are absurd (NaN, infinities, negative, huge)
//   2  FORM_CENTER's numbers with one monitor and its work area, sane and
//      then as raw floats
//   3  ROUND_TWIPS on a double; VERSION_TEXT and REVISION_TEXT on 16-bit numbers
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "core/about_layout.h"
#include "fuzz_support.h"

using namespace kestrune;
using namespace kestrune::fuzz;

namespace {

constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();

// Nearest, halves to even, saturated to 32 bits, NaN to 0: about_layout.h's
// rounding, here from the C library in its default rounding mode.
double REFERENCE_ROUND(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    return std::clamp(rounded, LOWEST, HIGHEST);
}

bool IS_WHOLE_INT32(double value) {
    return std::isfinite(value) && value == std::trunc(value) && value >= LOWEST && value <= HIGHEST;
}

std::string SHOW_NUMBER(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string SHOW_RECT(const char* name, const TWIPS_RECT& r) {
    return std::string(name) + " {" + SHOW_NUMBER(r.left) + ", " + SHOW_NUMBER(r.top) + ", " + SHOW_NUMBER(r.width) +
           ", " + SHOW_NUMBER(r.height) + "}\n";
}

std::string SHOW_MEASURES(const ABOUT_MEASURES& m) {
    std::string out = "measures: icon " + SHOW_NUMBER(m.icon.width) + " x " + SHOW_NUMBER(m.icon.height);
    for (int i = 0; i < 4; ++i) {
        out +=
            ", text" + std::to_string(i) + " " + SHOW_NUMBER(m.texts[i].width) + " x " + SHOW_NUMBER(m.texts[i].height);
    }
    for (int i = 0; i < 2; ++i) {
        out += ", button" + std::to_string(i) + " " + SHOW_NUMBER(m.buttons[i].width) + " x " +
               SHOW_NUMBER(m.buttons[i].height);
    }
    return out + ", frame " + SHOW_NUMBER(m.frame.width) + " x " + SHOW_NUMBER(m.frame.height) + "\n";
}

std::string SHOW_LAYOUT(const ABOUT_LAYOUT& l) {
    std::string out = SHOW_RECT("Picture1", l.Picture1);
    for (int i = 0; i < 4; ++i) out += SHOW_RECT(("Label1(" + std::to_string(i) + ")").c_str(), l.Label1[i]);
    for (int i = 0; i < 2; ++i) out += SHOW_RECT(("Command1(" + std::to_string(i) + ")").c_str(), l.Command1[i]);
    return out + "outer " + SHOW_NUMBER(l.outer_width) + " x " + SHOW_NUMBER(l.outer_height);
}

bool SAME_RECT(const TWIPS_RECT& a, const TWIPS_RECT& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// 0 to 2^20 twips in steps of 1/16: sums of a few of these stay exact.
double SANE(BYTES& bytes) {
    const std::uint32_t low = bytes.U16();
    return (low | (static_cast<std::uint32_t>(bytes.U8()) << 16)) / 16.0;
}

double ABSURD(BYTES& bytes) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             -1.0,
                             -1e6,
                             1e10,
                             2147483647.5,
                             -2147483648.5,
                             4294967296.0,
                             1e300};
    const std::uint8_t pick = bytes.U8();
    if (pick < std::size(values)) return values[pick];
    return bytes.F64();
}

void FILL(ABOUT_MEASURES& m, BYTES& bytes, bool absurd) {
    double* fields[] = {&m.icon.width,       &m.icon.height,       &m.texts[0].width,   &m.texts[0].height,
                        &m.texts[1].width,   &m.texts[1].height,   &m.texts[2].width,   &m.texts[2].height,
                        &m.texts[3].width,   &m.texts[3].height,   &m.buttons[0].width, &m.buttons[0].height,
                        &m.buttons[1].width, &m.buttons[1].height, &m.frame.width,      &m.frame.height};
    for (double* field : fields) {
        // Absurd values one time in eight, so that most fields stay sane
        // around them.
        *field = absurd && bytes.U8() % 8 == 0 ? ABSURD(bytes) : SANE(bytes);
    }
}

void CHECK_SANE_LAYOUT(const ABOUT_MEASURES& m) {
    const ABOUT_LAYOUT l = ABOUT_ARRANGE(m);
    const auto about = [&] { return SHOW_MEASURES(m) + SHOW_LAYOUT(l); };
    const auto& label = l.Label1;
    const auto& button = l.Command1;

    // The version's bottom edge on the product name's.
    KESTRUNE_CHECK(label[2].top + label[2].height == label[1].top + label[1].height, about());
    // The buttons 2 * SPACE_X apart, on one row.
    KESTRUNE_CHECK(button[1].left == button[0].left + button[0].width + 200, about());
    KESTRUNE_CHECK(button[0].top == button[1].top, about());
    // The client width: the rightmost of labels 0, 2 and 3 (label 3 still at
    // its provisional left of 200), rounded, and 100 either side.
    const double right_edge = REFERENCE_ROUND(
        std::max({label[0].left + label[0].width, label[2].left + label[2].width, 200 + label[3].width}));
    const double client_width = l.outer_width - m.frame.width;
    KESTRUNE_CHECK(client_width == right_edge + 200, about() + "\nright edge " + SHOW_NUMBER(right_edge));

    // Everything else, from the rules the tests describe: the text column
    // right of the icon, rows 200 apart from the comments down, label 3 and
    // the buttons centred in the client width with the division truncating.
    ABOUT_LAYOUT e;
    e.Picture1 = {100, 100, m.icon.width, m.icon.height};
    const double text_left = 100 + 100 + m.icon.width + 100;
    e.Label1[0] = {text_left, 100, m.texts[0].width, m.texts[0].height};
    const double name_top = REFERENCE_ROUND(100 + m.texts[0].height + 200);
    e.Label1[1] = {text_left, name_top, m.texts[1].width, m.texts[1].height};
    e.Label1[2] = {text_left + m.texts[1].width + 100, name_top + m.texts[1].height - m.texts[2].height,
                   m.texts[2].width, m.texts[2].height};
    const double notice_top = REFERENCE_ROUND(REFERENCE_ROUND(name_top + m.texts[1].height + 200) + 200);
    const double expected_client = right_edge + 200;
    e.Label1[3] = {std::trunc(REFERENCE_ROUND(expected_client - m.texts[3].width) / 2), notice_top, m.texts[3].width,
                   m.texts[3].height};
    const double buttons_top = REFERENCE_ROUND(notice_top + m.texts[3].height + 200);
    const double spare = REFERENCE_ROUND(expected_client - m.buttons[0].width - m.buttons[1].width - 200);
    e.Command1[0] = {std::trunc(spare / 2), buttons_top, m.buttons[0].width, m.buttons[0].height};
    e.Command1[1] = {e.Command1[0].left + m.buttons[0].width + 200, buttons_top, m.buttons[1].width,
                     m.buttons[1].height};
    e.outer_width = m.frame.width + expected_client;
    e.outer_height = m.frame.height + REFERENCE_ROUND(buttons_top + m.buttons[0].height + 200) + 200;

    bool same = SAME_RECT(l.Picture1, e.Picture1) && l.outer_width == e.outer_width && l.outer_height == e.outer_height;
    for (int i = 0; i < 4; ++i) same = same && SAME_RECT(l.Label1[i], e.Label1[i]);
    for (int i = 0; i < 2; ++i) same = same && SAME_RECT(l.Command1[i], e.Command1[i]);
    KESTRUNE_CHECK(same, about() + "\nexpected:\n" + SHOW_LAYOUT(e));
}

void CHECK_ABSURD_LAYOUT(const ABOUT_MEASURES& m) {
    const ABOUT_LAYOUT l = ABOUT_ARRANGE(m);
    const auto about = [&] { return SHOW_MEASURES(m) + SHOW_LAYOUT(l); };
    // Whatever the measures, the rounded values stay whole 32-bit numbers:
    // the window side converts them to integers.
    KESTRUNE_CHECK(IS_WHOLE_INT32(l.Label1[1].top), about());
    KESTRUNE_CHECK(IS_WHOLE_INT32(l.Label1[3].top), about());
    KESTRUNE_CHECK(IS_WHOLE_INT32(l.Label1[3].left), about());
    KESTRUNE_CHECK(IS_WHOLE_INT32(l.Command1[0].top) && l.Command1[1].top == l.Command1[0].top, about());
    KESTRUNE_CHECK(IS_WHOLE_INT32(l.Command1[0].left), about());
}

FORM_CENTER_INPUT SANE_CENTER_INPUT(BYTES& bytes) {
    // Positions anywhere within ±2^21 twips, sizes up to 2^22, in quarters:
    // all of them exact as floats.
    const auto position = [&] { return static_cast<float>((static_cast<double>(SANE(bytes) * 16) - 8388608) / 4); };
    const auto size = [&] { return static_cast<float>(SANE(bytes) * 16 / 4); };
    FORM_CENTER_INPUT in;
    in.main_left = position();
    in.main_top = position();
    in.main_width = size();
    in.main_height = size();
    in.width = size();
    in.height = size();
    MONITOR_AREA monitor;
    monitor.full.left = position();
    monitor.full.top = position();
    monitor.full.right = monitor.full.left + size();
    monitor.full.bottom = monitor.full.top + size();
    // A taskbar on one side, or none, no larger than the monitor.
    monitor.work = monitor.full;
    const std::uint8_t side = bytes.U8() % 5;
    const float bar = size();
    SCREEN_AREA& w = monitor.work;
    if (side == 0) w.top = std::min(w.top + bar, w.bottom);
    if (side == 1) w.bottom = std::max(w.bottom - bar, w.top);
    if (side == 2) w.left = std::min(w.left + bar, w.right);
    if (side == 3) w.right = std::max(w.right - bar, w.left);
    in.monitors = {monitor};
    return in;
}

std::string SHOW_AREA(const SCREEN_AREA& a) {
    return SHOW_NUMBER(a.left) + ", " + SHOW_NUMBER(a.top) + " to " + SHOW_NUMBER(a.right) + ", " +
           SHOW_NUMBER(a.bottom);
}

std::string SHOW_CENTER(const FORM_CENTER_INPUT& in, const FORM_POSITION& p) {
    const MONITOR_AREA& m = in.monitors.front();
    return "main " + SHOW_NUMBER(in.main_left) + ", " + SHOW_NUMBER(in.main_top) + " " + SHOW_NUMBER(in.main_width) +
           " x " + SHOW_NUMBER(in.main_height) + "; window " + SHOW_NUMBER(in.width) + " x " + SHOW_NUMBER(in.height) +
           "; monitor " + SHOW_AREA(m.full) + ", work area " + SHOW_AREA(m.work) +
           "\nFORM_CENTER_POSITION: " + SHOW_NUMBER(p.left) + ", " + SHOW_NUMBER(p.top);
}

// One axis, against the work area from `first` to `end`: inside it when the
// window fits, and over the main window's centre when that is inside; its
// near edge on the area's near edge when the window does not fit, so the
// title bar and the left edge stay in reach.
template <class DETAIL>
void CHECK_AXIS(float start, float main_start, float main_size, float size, float first, float end,
                const DETAIL& about) {
    const double slack =
        1e-6 * (std::fabs(main_size) + std::fabs(size) + std::fabs(main_start) + std::fabs(first) + std::fabs(end) + 1);
    const double centre = (static_cast<double>(main_size) - size) / 2 + main_start;
    const float last = end - size;  // the far edge flush with the area's
    // Too large for the area, or too large once rounded to a float.
    if (static_cast<double>(size) > static_cast<double>(end) - first || last < first) {
        // Only where the far edge's float sum rounds onto the area's end may
        // the near edge stand that rounding beyond `first`.
        KESTRUNE_CHECK(start >= first && start - static_cast<double>(first) <= slack,
                       about() + "\ncentre " + SHOW_NUMBER(centre));
        return;
    }
    KESTRUNE_CHECK(start >= first && static_cast<double>(start) + size <= end + slack, about());
    if (centre >= first + slack && centre <= last - slack) {
        KESTRUNE_CHECK(std::fabs(start - centre) <= slack, about() + "\ncentre " + SHOW_NUMBER(centre));
    } else if (centre < first - slack) {
        KESTRUNE_CHECK(start == first, about() + "\ncentre " + SHOW_NUMBER(centre));
    } else if (centre > last + slack) {
        KESTRUNE_CHECK(start == last, about() + "\ncentre " + SHOW_NUMBER(centre));
    }
}

void CHECK_CENTER(const FORM_CENTER_INPUT& in, bool sane) {
    const FORM_POSITION p = FORM_CENTER_POSITION(in);
    const SCREEN_AREA& m = in.monitors.front().full;
    const SCREEN_AREA& w = in.monitors.front().work;
    const float values[] = {in.main_left, in.main_top, in.main_width, in.main_height, in.width, in.height, m.left,
                            m.top,        m.right,     m.bottom,      w.left,         w.top,    w.right,   w.bottom};
    for (const float v : values) {
        if (!std::isfinite(v)) return;  // raw bits: only that it does not trap
    }
    if (!sane) {
        // Sums of finite floats may still overflow to infinity, and an area
        // must have its edges in order; leave those.
        if (!std::isfinite(in.main_width - in.width) || !std::isfinite(in.main_height - in.height) ||
            !std::isfinite(w.right - in.width) || !std::isfinite(w.bottom - in.height) ||
            !std::isfinite(w.right - w.left) || !std::isfinite(w.bottom - w.top) || w.right < w.left ||
            w.bottom < w.top || !std::isfinite((in.main_width - in.width) / 2.0f + in.main_left) ||
            !std::isfinite((in.main_height - in.height) / 2.0f + in.main_top) || !std::isfinite(p.left + in.width) ||
            !std::isfinite(p.top + in.height)) {
            return;
        }
    }
    const auto about = [&] { return SHOW_CENTER(in, p); };
    CHECK_AXIS(p.left, in.main_left, in.main_width, in.width, w.left, w.right, about);
    CHECK_AXIS(p.top, in.main_top, in.main_height, in.height, w.top, w.bottom, about);
}

void CHECK_ROUND(double value) {
    const std::int32_t rounded = ROUND_TWIPS(value);
    const double expected = REFERENCE_ROUND(value);
    KESTRUNE_CHECK(rounded == expected, "value " + SHOW_NUMBER(value) + "\nROUND_TWIPS " + std::to_string(rounded) +
                                            "\nexpected " + SHOW_NUMBER(expected));
}

std::u16string WIDEN(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Reads "Ver <major>.<minor>" back; false when the text is not of that form.
bool READ_VERSION(const std::u16string& text, unsigned long& major, unsigned long& minor, std::string& minor_digits) {
    const std::u16string prefix = u"Ver ";
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    std::string rest;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        if (text[i] > 0x7F) return false;
        rest += static_cast<char>(text[i]);
    }
    const std::size_t point = rest.find('.');
    if (point == std::string::npos || point == 0 || point + 1 == rest.size()) return false;
    const std::string major_digits = rest.substr(0, point);
    minor_digits = rest.substr(point + 1);
    for (const std::string* digits : {&std::as_const(major_digits), &std::as_const(minor_digits)}) {
        if (digits->size() > 6 || digits->find_first_not_of("0123456789") != std::string::npos) return false;
    }
    // The major number has no leading zero; the minor one is padded to two.
    if (major_digits.size() > 1 && major_digits[0] == '0') return false;
    major = std::stoul(major_digits);
    minor = std::stoul(minor_digits);
    return true;
}

void CHECK_VERSION(std::uint16_t major, std::uint16_t minor, std::uint16_t revision) {
    const std::u16string text = VERSION_TEXT(major, minor);
    const auto about = [&] {
        return "major " + std::to_string(major) + " minor " + std::to_string(minor) + "\nVERSION_TEXT: " + SHOW(text);
    };
    unsigned long read_major = 0, read_minor = 0;
    std::string minor_digits;
    KESTRUNE_CHECK(READ_VERSION(text, read_major, read_minor, minor_digits), about());
    KESTRUNE_CHECK(read_major == major && read_minor == minor, about());
    const std::string plain = std::to_string(minor);
    KESTRUNE_CHECK(minor_digits == (minor < 10 ? "0" + plain : plain), about());

    const std::u16string revision_text = REVISION_TEXT(revision);
    KESTRUNE_CHECK(revision_text == u"Revision=" + WIDEN(std::to_string(revision)),
                   "revision " + std::to_string(revision) + "\nREVISION_TEXT: " + SHOW(revision_text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BYTES bytes(data, size);
    switch (bytes.U8() % 4) {
        case 0: {
            ABOUT_MEASURES m;
            FILL(m, bytes, false);
            CHECK_SANE_LAYOUT(m);
            break;
        }
        case 1: {
            ABOUT_MEASURES m;
            FILL(m, bytes, true);
            CHECK_ABSURD_LAYOUT(m);
            break;
        }
        case 2: {
            CHECK_CENTER(SANE_CENTER_INPUT(bytes), true);
            FORM_CENTER_INPUT raw;
            MONITOR_AREA& monitor = raw.monitors.emplace_back();
            SCREEN_AREA& m = monitor.full;
            SCREEN_AREA& w = monitor.work;
            for (float* field :
                 {&raw.main_left, &raw.main_top, &raw.main_width, &raw.main_height, &raw.width, &raw.height, &m.left,
                  &m.top, &m.right, &m.bottom, &w.left, &w.top, &w.right, &w.bottom}) {
                *field = bytes.F32();
            }
            CHECK_CENTER(raw, false);
            break;
        }
        default: {
            CHECK_ROUND(bytes.F64());
            // Values near whole and half twips, where the rounding rule
            // matters, scaled down from a 40-bit integer.
            const std::int64_t n = static_cast<std::int64_t>(bytes.U64() << 24) >> 24;
            const int scale = bytes.U8() % 8;
            CHECK_ROUND(std::ldexp(static_cast<double>(n), -scale));
            const std::uint16_t major = bytes.U16();
            const std::uint16_t minor = bytes.U16();
            CHECK_VERSION(major, minor, bytes.U16());
            break;
        }
    }
    return 0;
}
