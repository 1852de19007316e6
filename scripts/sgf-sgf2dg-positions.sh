#!/bin/bash
# Writes tests/data/sgf/sgf2dg-positions.txt: for every SGF file of the test
# data that takes stones off with AE, the positions sgf2dg (an independent
# reader that, unlike GNU Go's loadsgf, applies AE) shows along the file's
# main line. sgf2dg draws one diagram per move; the stones drawn as X and O
# in the diagram of move N are the position before move N, after the setup
# that comes before it. When the main line ends in setup, its last diagram
# has no move: that position is written as "end". A stone set up on an
# occupied point takes its place (SGF adds stones by overwriting), which
# sgf2dg refuses to do; as sgf2dg empties a node's AE points before it adds
# its AB and AW stones, each node's AB and AW points are given to it as AE
# points of the node as well. One line a position:
#   FILE <tab> N or end <tab> SIZE <tab> black stones <tab> white stones
# (GTP points, "A1" bottom left, no column I).
# Run it again after adding SGF files:  bash scripts/sgf-sgf2dg-positions.sh
set -euo pipefail
data="$(cd "$(dirname "$0")/../tests/data/sgf" && pwd)"
out="$data/sgf2dg-positions.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{
    echo "# sgf2dg $(dpkg-query -W -f='${Version}' sgf2dg): one ASCII diagram a move; see scripts/sgf-sgf2dg-positions.sh"
    for file in "$data"/*.sgf; do
        grep -q 'AE\[' "$file" || continue
        name="$(basename "$file")"
        perl -0777 -pe 's/\b(A[BW])((?:\s*\[[^\]]*\])+)/$1$2AE$2/g' "$file" > "$work/$name"
        sgf2dg -converter ASCII -ic -il -im -iv -movesPerDiagram 1 -i "$work/$name" -o STDOUT 2>/dev/null |
            awk -v name="$name" '
                function gtp(x, y) { return substr("ABCDEFGHJKLMNOPQRST", x + 1, 1) (size - y) }
                # The diagram just read, when it shows the position before a move or at the end.
                function emit(label,    x, y, c, black, white) {
                    black = ""; white = ""
                    for (y = 0; y < size; ++y)
                        for (x = 0; x < size; ++x) {
                            c = substr(rows[y], 2 + 4 * x, 1)
                            if (c == "X") black = black (black == "" ? "" : " ") gtp(x, y)
                            else if (c == "O") white = white (white == "" ? "" : " ") gtp(x, y)
                        }
                    printf "%s\t%s\t%d\t%s\t%s\n", name, label, size, black, white
                }
                /^Diagram [0-9]+/ { move = ($0 ~ /: [0-9]+$/) ? $NF : ""; line = -1; next }
                # The top edge, right after the title: one point every four
                # characters from the second on (a move number of three
                # digits takes one more on each side).
                line == -1 {
                    edge = $0
                    sub(/ +$/, "", edge)
                    size = int((length(edge) - 2) / 4) + 1
                    line = 0
                }
                line >= 0 && line < 2 * size - 1 {
                    if (line % 2 == 0) rows[line / 2] = $0
                    if (++line == 2 * size - 1) {
                        if (move != "") emit(move)
                        last = move
                    }
                }
                END { if (last == "" && size > 0) emit("end") }'
    done
} > "$out"
