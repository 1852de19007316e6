#!/usr/bin/env bash
# Runs clang-tidy (the checks of the top-level .clang-tidy) over the sources
# of the core library, kelvara_core, and fails on any finding.
#
#   tidy.sh [-j JOBS] [BUILD_DIR]
#
# BUILD_DIR (default build/test) is a configured build tree of Kelvara; its
# compile_commands.json gives the flags. A missing build/test is configured
# as `kelvara.sh test` does. JOBS defaults to the number of processors.
# ctest runs this as the test core_clang_tidy.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
if [ "${1:-}" = "-j" ]; then
    jobs=$2
    shift 2
fi
build=${1:-$root/build/test}

for tool in clang-tidy run-clang-tidy python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "tidy.sh: $tool not found; install the Debian package clang-tidy" >&2
        exit 2
    fi
done

if [ ! -f "$build/compile_commands.json" ]; then
    if [ "$build" != "$root/build/test" ]; then
        echo "tidy.sh: no compile_commands.json in $build" >&2
        exit 2
    fi
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVARA_SANITIZE=ON >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A compile database of kelvara_core's own translation units: those CMake
# compiles into kelvara_core's object folder, less the generated moc file.
# The commands are gcc's; clang-tidy understands all of their flags
# (the sanitizers included), so they are kept as they are.
python3 - "$build/compile_commands.json" "$root/src/" "$work/compile_commands.json" <<'EOF'
import json, os, sys

database, sources, out = sys.argv[1:]
with open(database) as f:
    entries = json.load(f)
core = []
for entry in entries:
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if "/kelvara_core.dir/" in command and path.startswith(sources):
        core.append(entry)
if not core:
    sys.exit("tidy.sh: no kelvara_core sources in " + database)
with open(out, "w") as f:
    json.dump(core, f, indent=1)
print("clang-tidy over %d kelvara_core sources" % len(core))
EOF

status=0
run-clang-tidy -clang-tidy-binary "$(command -v clang-tidy)" -p "$work" -j "$jobs" -quiet \
    >"$work/tidy.log" 2>&1 || status=$?

# Only the findings, without colours (run-clang-tidy asks for them): not the
# command of each file nor clang's counts of the warnings left out.
sed -e 's/\x1b\[[0-9;]*m//g' "$work/tidy.log" |
    grep -v -e '^/[^ ]*clang-tidy ' -e '^[0-9]* warnings\? generated\.$' || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy: findings in the core library (see above)" >&2
    exit 1
fi
echo "clang-tidy: no findings"
