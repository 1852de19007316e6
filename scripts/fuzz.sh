#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs them.
#
#   fuzz.sh TARGET SECONDS    TARGET: server_stream, command_line, sgf_reader or all
#
# The build is build/fuzz: the targets and the core they need, nothing else,
# with AddressSanitizer and UndefinedBehaviorSanitizer. Each target starts
# from the seeds made from the test data (transcripts, game files), the corpus its earlier
# runs grew (build/fuzz/corpus/TARGET) and the regression inputs
# (tests/fuzz/regressions/TARGET), with its dictionary (tests/fuzz/TARGET.dict),
# and runs for SECONDS. A finding (crash, sanitizer report, leak, an input
# slower than 10 s) is kept in build/fuzz/findings/TARGET/ and ends the script
# with an error. tests/fuzz/README.md says how to replay and keep one.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/fuzz
all_targets=(server_stream command_line sgf_reader)

usage() {
    echo "usage: $0 server_stream|command_line|sgf_reader|all SECONDS" >&2
    exit 2
}

[ $# -eq 2 ] || usage
case "$1" in
all) targets=("${all_targets[@]}") ;;
server_stream | command_line | sgf_reader) targets=("$1") ;;
*) usage ;;
esac
[[ $2 =~ ^[1-9][0-9]*$ ]] || usage
seconds=$2

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is not installed. The fuzz targets are built with clang's" \
        "libFuzzer: install the Debian packages clang and libclang-rt-14-dev" \
        "(scripts/debian-packages.txt lists them)." >&2
    exit 1
fi
mkdir -p "$build"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o "$build/libfuzzer-probe" 2>/dev/null; then
    echo "fuzz.sh: clang++ cannot link libFuzzer with the sanitizers: install the Debian" \
        "package libclang-rt-14-dev." >&2
    exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DKELVARA_FUZZ=ON -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
    --target kelvara_fuzz_seeds "${targets[@]/#/fuzz_}"
"$build/tests/fuzz/kelvara_fuzz_seeds" "$root/tests/data" "$build/seeds"

for target in "${targets[@]}"; do
    case "$target" in
    server_stream) max_len=8192 ;;
    command_line) max_len=4096 ;;
    sgf_reader) max_len=16384 ;;
    esac
    corpus=$build/corpus/$target
    findings=$build/findings/$target
    mkdir -p "$corpus" "$findings"
    inputs=("$corpus" "$build/seeds/$target")
    regressions=$root/tests/fuzz/regressions/$target
    [ -d "$regressions" ] && inputs+=("$regressions")
    echo "== fuzz_$target for $seconds s"
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -max_len="$max_len" -dict="$root/tests/fuzz/$target.dict" \
        -artifact_prefix="$findings/" -print_final_stats=1 "${inputs[@]}"
done
