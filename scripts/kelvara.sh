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

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

case "$mode" in
run)
    install_missing_packages
    configure_and_build "$root/build/release" -DCMAKE_BUILD_TYPE=Release
    exec "$root/build/release/src/kelvara" "$@"
    ;;
test)
    install_missing_packages
    configure_and_build "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON
    cd "$root/build/test"
    exec "$root/scripts/with-test-services.sh" \
        ctest --output-on-failure --parallel "$(nproc)" "$@"
    ;;
bench)
    install_missing_packages
    configure_and_build "$root/build/release" -DCMAKE_BUILD_TYPE=Release
    for bench in "$root"/build/release/bench/*/bench_*; do
        [ -x "$bench" ] || continue
        echo "== $(basename "$bench")"
        "$bench" "$@"
    done
    ;;
*)
    echo "usage: $0 run|test|bench [args...]" >&2
    exit 2
    ;;
esac
