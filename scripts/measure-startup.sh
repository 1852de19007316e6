#!/usr/bin/env bash
# Measures how fast and how lean Kelvara starts: the time from running the
# program to the end of its main window's first paint, and its resident memory
# once it has been idle for two seconds. An empty profile each time, under the
# offscreen platform and, when Xvfb is installed, on a virtual X display.
#
#   measure-startup.sh [runs]     (default 7 runs on each platform)
#
# Builds the optimised program first, without tests, in build/startup (or
# in KELVARA_BUILD_DIR).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
build=${KELVARA_BUILD_DIR:-$root/build/startup}
program="$build/src/kelvara"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kelvara >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# One start: prints "<ms> <processor ms> <MB>".
measure_once() {
    local config="$work/config-$RANDOM"
    mkdir -p "$config"
    XDG_CONFIG_HOME="$config" KELVARA_STARTUP_T0=$EPOCHREALTIME "$program" 2>/dev/null |
        awk '/^first paint:/ {ms=$3} /^processor time/ {cpu=$6} /^idle resident memory:/ {mb=$4}
             END {print ms, cpu, mb}'
    rm -rf "$config"
}

# measure PLATFORM: runs the program `runs` times and prints the figures.
measure() {
    local platform=$1 times=() processor=() memories=()
    # A first start warms the file cache; it is not counted.
    QT_QPA_PLATFORM=$platform measure_once >/dev/null
    for _ in $(seq "$runs"); do
        read -r ms cpu mb < <(QT_QPA_PLATFORM=$platform measure_once)
        times+=("$ms")
        processor+=("$cpu")
        memories+=("$mb")
    done
    summary "$platform" "first paint" ms "${times[@]}"
    summary "$platform" "processor time to first paint" ms "${processor[@]}"
    summary "$platform" "idle resident memory" MB "${memories[@]}"
}

# summary PLATFORM WHAT UNIT VALUES...: median, best and worst.
summary() {
    local platform=$1 what=$2 unit=$3
    shift 3
    printf '%s\n' "$@" | sort -n | awk -v p="$platform" -v w="$what" -v u="$unit" '
        {v[NR]=$1} END {printf "%-9s %s: median %.1f %s, best %.1f, worst %.1f (%d runs)\n",
                        p, w, v[int((NR+1)/2)], u, v[1], v[NR], NR}'
}

measure offscreen

if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    DISPLAY=$display measure xcb
else
    echo "xcb       not measured: Xvfb is not installed (apt-get install xvfb)"
fi
