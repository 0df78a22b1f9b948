#!/usr/bin/env bash
# Measures Kestrune and prints one table: whole-process start-up against floor
# programs under the same Wine in one run (alternating, medians), the size of
# KESTRUNE.EXE and what it imports, in-process drop and TEXT_SET timings; then
# Explorer's selection read through stand-ins (bench/selection.sh) and the
# core's micro-benchmarks. Not part of the tests.
#
#   bash bench/run.sh [ROUNDS]     (default 40 rounds per start-up measure)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
cd "$KESTRUNE_ROOT"
rounds=${1:-40}

install_missing "${KESTRUNE_PACKAGES[@]}" libbenchmark-dev
build_preset mingw --target kestrune floor_copy floor_main_window floor_window launch_bench window_bench probe >/dev/null

bin="$KESTRUNE_MINGW/bin"
wine_environment
wine_prefix_ready "$KESTRUNE_MINGW/wineprefix"
export WINEPREFIX="$KESTRUNE_MINGW/wineprefix-bench"
rm -rf "$WINEPREFIX"
cp -a "$KESTRUNE_MINGW/wineprefix" "$WINEPREFIX"
wine_network_drives "$WINEPREFIX"
trap 'wine_server_stop; xvfb_stop; rm -rf "$WINEPREFIX"' EXIT
xvfb_start
wine_server_start
wine "$bin/probe.exe" keepalive </dev/null >/dev/null 2>&1 &

# launch_bench prints a line for each command: median q1 q3, and the ratio of
# Kestrune's median (the first command's) to this one's.
start_up() {
  (cd "$bin" && wine launch_bench.exe "$@") | tr -d '\r'
}
{ read -r e_med e_q1 e_q3 _; read -r f_med f_q1 f_q3 e_ratio; } \
  < <(start_up exit "$rounds" 'KESTRUNE.EXE /fe C:\x\y.txt' 'floor_copy.exe C:\X\Y.TXT')
# The mail form's copy, which puts each path as a link too, against a floor
# that puts the same two formats, and against the text alone for reference.
{ read -r m_med m_q1 m_q3 _; read -r l_med l_q1 l_q3 m_ratio; read -r t_med t_q1 t_q3 t_ratio; } \
  < <(start_up exit "$rounds" 'KESTRUNE.EXE /fem C:\x\y.txt' 'floor_copy.exe /html <C:\X\Y.TXT>' \
        'floor_copy.exe <C:\X\Y.TXT>')
# With the notice, as the program's own shortcuts start it: the time until
# the clipboard holds the copy, against the same run without the notice and
# the floor's; the notice comes after the clipboard and is not timed.
{ read -r n_med n_q1 n_q3 _; read -r o_med o_q1 o_q3 n_ratio; read -r c_med c_q1 c_q3 c_ratio; } \
  < <(start_up clipboard "$rounds" 'KESTRUNE.EXE /fen C:\x\y.txt' 'KESTRUNE.EXE /fe C:\x\y.txt' \
        'floor_copy.exe C:\X\Y.TXT')
# The normal start against its floor, Kestrune's window with nothing behind
# it, and against a bare captioned window for reference, in one alternating run.
{ read -r w_med w_q1 w_q3 _; read -r g_med g_q1 g_q3 w_ratio; read -r b_med b_q1 b_q3 b_ratio; } \
  < <(start_up window "$rounds" 'KESTRUNE.EXE' 'floor_main_window.exe' 'floor_window.exe')

size=$(stat -c %s "$bin/KESTRUNE.EXE")
imports=$(x86_64-w64-mingw32-objdump -p "$bin/KESTRUNE.EXE" | awk '/DLL Name:/{print $3}' | sort -f | tr '\n' ' ')
# Windows' own DLLs, as shipped with every Windows since 7.
own='^(ADVAPI32|COMCTL32|COMDLG32|GDI32|KERNEL32|MSVCRT|SHELL32|USER32)\.DLL$'
foreign=$(for d in $imports; do echo "$d" | tr a-z A-Z | grep -Eq "$own" || echo "$d"; done | tr '\n' ' ')

median_of() {  # median of the second column of 5 runs of window_bench
  for _ in 1 2 3 4 5; do (cd "$bin" && wine window_bench.exe "$@") | tr -d '\r' | cut -f2; done | sort -n | sed -n 3p
}
drop_ms=$(median_of drop 100000)
text_set_ms=$(median_of text_set 32767)
# The system menu with its own items (the shortcuts, the two forms, the
# notice, the language), made 1000 times: the total in ms is the time of one in microseconds.
system_menu_us=$(median_of system_menu 1000)
# A command tail of 1,500 names on the mapped drive X: (about 29,000
# characters, as long as a command line gets), planned with the network form
# and without it: names per second.
names=1500
per_second() { awk -v n="$names" -v ms="$1" 'BEGIN{printf "%d", (ms > 0) ? n * 1000 / ms : 0}'; }
network_per_s=$(per_second "$(median_of network $names)")
plain_per_s=$(per_second "$(median_of plain $names)")

verdict() { awk -v v="$1" -v t="$2" 'BEGIN{print (v <= t) ? "yes" : "no"}'; }
echo
echo "Kestrune benchmarks, $(date -u +%Y-%m-%d), $(nproc) cores, $(wine --version), $rounds rounds"
echo
echo "| Measure | Kestrune | Floor | Ratio or value | Target | Met |"
echo "|---|---|---|---|---|---|"
echo "| Copy-and-exit run, \`/fe C:\\x\\y.txt\` (median ms, q1-q3) | $e_med ($e_q1-$e_q3) | $f_med ($f_q1-$f_q3) | $e_ratio | ≤ 1.10 | $(verdict "$e_ratio" 1.10) |"
echo "| Copy-and-exit run in the mail form, \`/fem C:\\x\\y.txt\`, against a floor that puts the link too (median ms, q1-q3) | $m_med ($m_q1-$m_q3) | $l_med ($l_q1-$l_q3) | $m_ratio | ≤ 1.10 | $(verdict "$m_ratio" 1.10) |"
echo "| The same against the floor that puts the text alone, for reference | $m_med ($m_q1-$m_q3) | $t_med ($t_q1-$t_q3) | $t_ratio | | |"
echo "| Until the clipboard holds the copy with the notice, \`/fen C:\\x\\y.txt\` as Send To starts it, against the same run without it (median ms, q1-q3) | $n_med ($n_q1-$n_q3) | $o_med ($o_q1-$o_q3) | $n_ratio | ≤ 1.10 | $(verdict "$n_ratio" 1.10) |"
echo "| The same against the floor's copy, for reference | $n_med ($n_q1-$n_q3) | $c_med ($c_q1-$c_q3) | $c_ratio | | |"
echo "| Normal start until the window is visible (median ms, q1-q3), against the same window with nothing behind it (\`floor_main_window\`) | $w_med ($w_q1-$w_q3) | $g_med ($g_q1-$g_q3) | $w_ratio | ≤ 1.10 | $(verdict "$w_ratio" 1.10) |"
echo "| The same against a bare captioned window (\`floor_window\`), for reference | $w_med ($w_q1-$w_q3) | $b_med ($b_q1-$b_q3) | $b_ratio | | |"
echo "| Size of KESTRUNE.EXE (KB), with both languages' texts | $((size / 1024)) | | | ≤ 420 | $(verdict $((size / 1024)) 420) |"
echo "| DLLs imported | ${imports% } | | | Windows' own only | $([ -z "${foreign// }" ] && echo yes || echo "no: $foreign") |"
echo "| Drop of 100,000 paths until the text box shows the first (ms, median of 5) | $drop_ms | | | < 1000 | $(verdict "$drop_ms" 999.9) |"
echo "| TEXT_SET on a 32,767-character path (ms, median of 5) | $text_set_ms | | | | |"
echo "| The system menu with its own items (the shortcuts, the two forms, the notice, the language), as the start makes it (µs, median of 5) | $system_menu_us | | | | |"
echo "| A command tail of $names names on the mapped drive X: with U, the network form (names per second, median of 5) | $network_per_s | | | | |"
echo "| The same tail without U, for reference (names per second, median of 5) | $plain_per_s | | | | |"
echo
echo "Explorer's selection through stand-ins (bench/selection.sh):"
echo
bash "$KESTRUNE_ROOT/bench/selection.sh"
echo
if [ -f "$KESTRUNE_ROOT/bench/core.sh" ]; then
  echo "Core, natively (Google Benchmark):"
  echo
  bash "$KESTRUNE_ROOT/bench/core.sh"
fi
