#!/bin/bash
# Writes tests/data/sgf/gnugo-positions.txt: for every SGF file of the test
# data, the position GNU Go reaches at the end of the file's main line, the
# oracle the SGF reader's tests compare with. One line a file:
#   FILE <tab> SIZE <tab> black stones <tab> white stones
# (GTP points, "A1" bottom left, no column I), or FILE <tab> refused.
# Run it again after adding SGF files:  bash scripts/sgf-gnugo-positions.sh
set -euo pipefail
data="$(cd "$(dirname "$0")/../tests/data/sgf" && pwd)"
gnugo="$(command -v gnugo || echo /usr/games/gnugo)"
out="$data/gnugo-positions.txt"
{
    echo "# GNU Go $("$gnugo" --version | head -1 | awk '{print $3}'): loadsgf, then list_stones; see scripts/sgf-gnugo-positions.sh"
    for file in "$data"/*.sgf; do
        name="$(basename "$file")"
        answer="$(printf 'loadsgf %s\nquery_boardsize\nlist_stones black\nlist_stones white\nquit\n' "$file" |
            timeout 20 "$gnugo" --mode gtp 2>/dev/null | grep -v '^$' || true)"
        if [ "$(echo "$answer" | head -1 | cut -c1)" != "=" ]; then
            printf '%s\trefused\n' "$name"
            continue
        fi
        size="$(echo "$answer" | sed -n 2p | cut -c3-)"
        black="$(echo "$answer" | sed -n 3p | cut -c3-)"
        white="$(echo "$answer" | sed -n 4p | cut -c3-)"
        printf '%s\t%s\t%s\t%s\n' "$name" "$size" "$black" "$white"
    done
} > "$out"
