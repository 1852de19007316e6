#!/usr/bin/env bash
# Sets up, builds and runs Kelvara on Debian 12.
#
#   kelvara.sh run [args...]   optimised build, then start the client
#   kelvara.sh test            sanitizer build, then the whole test suite
#   kelvara.sh bench           optimised build, then the benchmarks
#
# Missing Debian packages (scripts/debian-packages.txt) are installed first.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-}
[ $# -gt 0 ] && shift

install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -vE '^\s*(#|$)' "$root/scripts/debian-packages.txt")
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]
configure() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
}

# build DIR [targets...]: the named targets, or all of them
build() {
    local dir=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

# run and bench share one optimised build without tests; run builds only
# what the program loads, so the benchmarks stay configured for bench.
release=$root/build/release

case "$mode" in
run)
    install_missing_packages
    configure "$release" -DCMAKE_BUILD_TYPE=Release -DKELVARA_BUILD_TESTS=OFF
    build "$release" kelvara zelko98 kelvara_sound
    exec "$release/src/kelvara" "$@"
    ;;
test)
    install_missing_packages
    configure "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON
    build "$root/build/test"
    cd "$root/build/test"
    exec "$root/scripts/with-test-services.sh" \
        ctest --output-on-failure --parallel "$(nproc)" "$@"
    ;;
bench)
    install_missing_packages
    configure "$release" -DCMAKE_BUILD_TYPE=Release -DKELVARA_BUILD_TESTS=OFF \
        -DKELVARA_BUILD_BENCHMARKS=ON
    build "$release"
    # Only the programs: the build folders hold bench_*_autogen folders too.
    for bench in "$release"/bench/*/bench_*; do
        [ -f "$bench" ] && [ -x "$bench" ] || continue
        echo "== $(basename "$bench")"
        "$bench" "$@"
    done
    ;;
*)
    echo "usage: $0 run|test|bench [args...]" >&2
    exit 2
    ;;
esac
