#!/usr/bin/env bash
# `zarvo statistic split split` on a plain problem of 99 rules whose two sides are each 30
# random letters over a, b, c: 14,458 rules after one split, 289,727,127 rules after two.
# Only the counts of the last split are printed, so its rules need never be held. Prints the
# statistic line, the wall time and the peak memory (/usr/bin/time -v) of each run.
# Usage: bench/statistic_split.sh PATH-TO-ZARVO [RUNS]   (RUNS defaults to 3)
set -euo pipefail

zarvo=$(realpath "${1:?usage: $0 PATH-TO-ZARVO [RUNS]}")
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The letters come from a fixed linear congruential sequence: the same problem every time
# (the figures depend only on the lengths of the sides).
awk 'BEGIN {
    x = 29415
    for (i = 0; i < 99; i++) {
        line = ""
        for (side = 0; side < 2; side++) {
            for (j = 0; j < 30; j++) {
                x = (x * 1103515245 + 12345) % 2147483648
                line = line (j ? " " : "") substr("abc", int(x / 65536) % 3 + 1, 1)
            }
            if (side == 0) line = line " -> "
        }
        print line
    }
}' > big99.srs

"$zarvo" statistic split big99.srs
for _ in $(seq "$runs"); do
    /usr/bin/time -v "$zarvo" statistic split split big99.srs 2> time.log
    awk -F': ' '/Elapsed \(wall clock\)/ { wall = $2 } /Maximum resident set size/ { peak = $2 }
                END { printf "wall %s  peak %.1f MiB\n", wall, peak / 1024 }' time.log
done
