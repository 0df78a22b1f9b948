// An independent judge of UPPER_CHAR: the C library's Unicode case mapping
// (glibc's C.UTF-8), held to the ranges text.h names.
#pragma once

#include <locale.h>
#include <wctype.h>

#include <cstdio>
#include <cstdlib>

namespace kestrune::fuzz {

inline locale_t UNICODE_LOCALE() {
    static const locale_t locale = [] {
        const locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (l == static_cast<locale_t>(0)) {
            // Without it the oracle would judge nothing; better no run at all.
            std::fprintf(stderr, "the C.UTF-8 locale is missing: no reference for upper case\n");
            std::abort();
        }
        return l;
    }();
    return locale;
}

// Whether `upper` may stand for `c` upper-cased. Where the tests pin the
// rule down (a-z, full-width a-z, Latin-1 and Latin Extended-A, α-ω, а-џ)
// it must be Unicode's upper case; a letter whose partner lies outside the
// Latin blocks (ı, ſ) may also stay as it is. Greek and Cyrillic letters
// beyond those ranges may go either way; everything else stays.
inline bool UPPER_ACCEPTABLE(char16_t c, char16_t upper) {
    const auto within = [](unsigned value, unsigned first, unsigned last) { return value >= first && value <= last; };
    const unsigned unicode = static_cast<unsigned>(towupper_l(c, UNICODE_LOCALE()));
    if (within(c, u'a', u'z') || within(c, 0xFF41, 0xFF5A) || within(c, 0x03B1, 0x03C9) || within(c, 0x0430, 0x045F)) {
        return upper == unicode;
    }
    if (within(c, 0x00E0, 0x017F)) {
        return within(unicode, 0x00C0, 0x017F) ? upper == unicode : upper == c || upper == unicode;
    }
    if (within(c, 0x0370, 0x04FF)) return upper == c || upper == unicode;
    return upper == c;
}

}  // namespace kestrune::fuzz
