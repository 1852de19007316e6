#!/usr/bin/env bash
# Measures how fast and how lean Kelvara starts: the time from running the
# program to its main window's mapping and to the end of its first paint, and
# its resident memory once it has been idle for two seconds. An empty profile
# each time, under the offscreen platform and, when Xvfb is installed, on a
# virtual X display.
#
# A bare Qt window of the same size (bench/startup) is started by turns with
# the program and measured the same way, so that the figures can be read
# against the least a Qt window takes on this machine at this moment.
#
#   measure-startup.sh [runs]     (default 9 runs of each on each platform)
#
# Builds the optimised program first, without tests, in build/startup (or
# in KELVARA_BUILD_DIR).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-9}
build=${KELVARA_BUILD_DIR:-$root/build/startup}
program="$build/src/kelvara"
bare="$build/bench/startup/bare_window"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kelvara bare_window >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# measure_once PROGRAM: one start; prints "<mapped ms> <paint ms> <processor ms> <MB>",
# with "-" for a figure the program did not report.
measure_once() {
    local config="$work/config-$RANDOM"
    mkdir -p "$config"
    XDG_CONFIG_HOME="$config" KELVARA_STARTUP_T0=$EPOCHREALTIME "$1" 2>/dev/null |
        awk '/^window mapped:/ {mapped=$3} /^first paint:/ {ms=$3}
             /^processor time/ {cpu=$6} /^idle resident memory:/ {mb=$4}
             END {print (mapped == "" ? "-" : mapped), (ms == "" ? "-" : ms),
                        (cpu == "" ? "-" : cpu), (mb == "" ? "-" : mb)}'
    rm -rf "$config"
}

# summary LABEL UNIT VALUES...: median, best and worst of the figures given.
summary() {
    local label=$1 unit=$2
    shift 2
    printf '%s\n' "$@" | awk '$1 != "-"' | sort -n | awk -v l="$label" -v u="$unit" '
        {v[NR]=$1}
        END {if (NR == 0) {printf "%-54s not reported\n", l; exit}
             printf "%-54s median %6.1f %s, best %6.1f, worst %6.1f (%d runs)\n",
                    l, v[int((NR+1)/2)], u, v[1], v[NR], NR}'
}

# measure PLATFORM: runs the program and the bare window by turns.
measure() {
    local platform=$1
    local mapped=() painted=() processor=() memories=() bare_mapped=() bare_painted=() bare_memories=()
    # First starts warm the file cache; they are not counted.
    QT_QPA_PLATFORM=$platform measure_once "$program" >/dev/null
    QT_QPA_PLATFORM=$platform measure_once "$bare" >/dev/null
    for _ in $(seq "$runs"); do
        read -r m p c mb < <(QT_QPA_PLATFORM=$platform measure_once "$program")
        mapped+=("$m") painted+=("$p") processor+=("$c") memories+=("$mb")
        read -r m p c mb < <(QT_QPA_PLATFORM=$platform measure_once "$bare")
        bare_mapped+=("$m") bare_painted+=("$p") bare_memories+=("$mb")
    done
    summary "$platform kelvara: window mapped" ms "${mapped[@]}"
    summary "$platform kelvara: first paint" ms "${painted[@]}"
    summary "$platform kelvara: processor time to first paint" ms "${processor[@]}"
    summary "$platform kelvara: idle resident memory" MB "${memories[@]}"
    summary "$platform bare Qt window: window mapped" ms "${bare_mapped[@]}"
    summary "$platform bare Qt window: first paint" ms "${bare_painted[@]}"
    summary "$platform bare Qt window: idle resident memory" MB "${bare_memories[@]}"
}

measure offscreen

if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    DISPLAY=$display measure xcb
else
    echo "xcb not measured: Xvfb is not installed (apt-get install xvfb)"
fi
