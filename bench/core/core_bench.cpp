// How the path split, the switch parsing, the cutting of a command tail into
// names and the links of the mail form grow with the length of their input,
// from a short name to the longest path or command line Windows accepts
// (32,767 code units). All should stay linear: a quadratic step would show
// in the fitted complexity long before a user noticed it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/html_link.h"
#include "core/run_plan.h"
#include "core/path_parts.h"
#include "core/switches.h"

namespace {

using namespace kestrune;

// Folders as a user's paths hold them: mixed case to upper-case, a dotted
// name, a Japanese one.
const std::u16string FOLDERS[] = {u"\\Users",          u"\\Public",   u"\\Documents",   u"\\Projects",
                                  u"\\日本語フォルダ", u"\\Kestrune", u"\\archive.v2.1"};

// A path of exactly `length` code units (at least 3): folders, then a file
// name with an extension; a short length gets a short name in the root.
std::u16string REALISTIC_PATH(std::size_t length) {
    const std::u16string name = u"\\Report-2026.txt";
    std::u16string path = u"c:";
    for (std::size_t i = 0; path.size() + FOLDERS[i % std::size(FOLDERS)].size() + name.size() <= length; ++i) {
        path += FOLDERS[i % std::size(FOLDERS)];
    }
    std::size_t room = length - std::min(length, path.size() + name.size());
    if (room >= 2) {
        path += u'\\';
        --room;
    }
    path.append(room, u'x');
    path += name;
    if (path.size() > length) {
        path = length >= 8 ? u"c:\\" + std::u16string(length - 7, u'r') + u".txt"
                           : u"c:\\" + std::u16string(length - 3, u'r');
    }
    return path;
}

void FINISH(benchmark::State& state, std::size_t length) {
    state.SetComplexityN(static_cast<std::int64_t>(length));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length * sizeof(char16_t)));
}

// What a file chosen in the dialog goes through: the split, which
// upper-cases the caller's text, then the full path and the folder.
void PathSplitAndCompose(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string original = REALISTIC_PATH(length);
    if (original.size() != length) state.SkipWithError("the path has the wrong length");
    for (auto _ : state) {
        std::u16string path = original;  // the split works in place: every call starts from the same text
        PATH_SPLIT(path);
        std::u16string full = FULL_PATH();
        std::u16string folder = FOLDER_PATH();
        benchmark::DoNotOptimize(full.data());
        benchmark::DoNotOptimize(folder.data());
        benchmark::ClobberMemory();
    }
    FINISH(state, length);
}

// A command tail as the help text shows it: switches, one space, the path.
void SwitchParse(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string tail = u"/pe " + REALISTIC_PATH(length - 4);
    if (tail.size() != length) state.SkipWithError("the tail has the wrong length");
    for (auto _ : state) {
        SWITCHES switches = SWITCH_PARSE(tail);
        benchmark::DoNotOptimize(switches.FILE_TEXT.data());
        benchmark::DoNotOptimize(switches.P_POS);
        benchmark::ClobberMemory();
    }
    FINISH(state, length);
}

// A command tail of exactly `length` code units as Explorer's Send To writes
// it for many selected files: "/fe", then short names, every third one in
// quotes for the blank in its folder; blanks pad the end. How many names it
// holds goes to `names`.
std::u16string SEND_TO_TAIL(std::size_t length, std::size_t& names) {
    std::u16string tail = u"/fe";
    names = 0;
    for (;;) {
        std::u16string number = std::u16string(5, u'0');
        for (std::size_t n = names, i = 5; i-- > 0; n /= 10) number[i] = static_cast<char16_t>(u'0' + n % 10);
        const std::u16string name =
            names % 3 == 2 ? u" \"C:\\My Docs\\f" + number + u".txt\"" : u" C:\\Docs\\f" + number + u".txt";
        if (tail.size() + name.size() > length) break;
        tail += name;
        ++names;
    }
    tail.append(length - std::min(length, tail.size()), u' ');
    return tail;
}

// What a start with `tail` does up to the copy: the tail cut into names,
// each name's text, one line each. `names` is how many the tail holds.
void PLAN_AND_COPY(benchmark::State& state, const std::u16string& tail, std::size_t length, std::size_t names) {
    if (tail.size() != length) state.SkipWithError("the tail has the wrong length");
    for (auto _ : state) {
        RUN_PLAN run = PLAN_COMMAND_LINE_RUN(READ_TAIL(tail));
        benchmark::DoNotOptimize(run.clipboard_lines.data());
        benchmark::ClobberMemory();
    }
    FINISH(state, length);
    state.counters["names"] = static_cast<double>(names);
}

// The copy of many files sent at once.
void SeveralNames(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::size_t names = 0;
    const std::u16string tail = SEND_TO_TAIL(length, names);
    PLAN_AND_COPY(state, tail, length, names);
}

// The same cut where it has the most blanks to look behind: one long
// unquoted name made of one-letter words, then names with long runs of
// blanks between them, each run ending before a name that begins a new one.
void SeveralNamesManyBlanks(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::u16string tail = u"/fe C:\\";
    while (tail.size() + 2 <= length / 2) tail += u"a ";
    std::size_t names = 1;
    while (tail.size() + 16 + 5 <= length) {
        tail += std::u16string(16, u' ') + u"C:\\b";
        ++names;
    }
    tail.append(length - std::min(length, tail.size()), u'x');
    PLAN_AND_COPY(state, tail, length, names);
}

// The links of a copy in the mail form ("HTML Format"), built from the
// lines the copy carries: one line for each name of a Send To tail, or one
// path as long as Windows allows.
void HTML_LINKS(benchmark::State& state, const std::vector<std::u16string>& copied, std::size_t length) {
    for (auto _ : state) {
        std::string block = HTML_FORMAT_BLOCK(copied);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    FINISH(state, length);
}

void HtmlLinksOfSeveralNames(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    std::size_t names = 0;
    const std::u16string tail = SEND_TO_TAIL(length, names);
    HTML_LINKS(state, PLAN_COMMAND_LINE_RUN(READ_TAIL(tail), {false, true}).clipboard_lines, length);
    state.counters["names"] = static_cast<double>(names);
}

void HtmlLinkOfOnePath(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    HTML_LINKS(state, {MAIL_FORM(REALISTIC_PATH(length))}, length);
}

// 10, 16, 64, ..., 16384 and 32767 itself, the longest path Windows takes.
BENCHMARK(PathSplitAndCompose)->RangeMultiplier(4)->Range(10, 32767)->Complexity(benchmark::oN);
BENCHMARK(SwitchParse)->RangeMultiplier(4)->Range(10, 32767)->Complexity(benchmark::oN);
BENCHMARK(SeveralNames)->RangeMultiplier(4)->Range(64, 32767)->Complexity(benchmark::oN);
BENCHMARK(SeveralNamesManyBlanks)->RangeMultiplier(4)->Range(64, 32767)->Complexity(benchmark::oN);
BENCHMARK(HtmlLinksOfSeveralNames)->RangeMultiplier(4)->Range(64, 32767)->Complexity(benchmark::oN);
BENCHMARK(HtmlLinkOfOnePath)->RangeMultiplier(4)->Range(10, 32767)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
