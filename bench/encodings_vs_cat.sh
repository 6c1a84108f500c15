#!/usr/bin/env bash
# Times every encoding through the executable on generated systems whose outputs have about a
# million rules, against cat copying the same number of bytes, and prints the ratio.
# Usage: bench/encodings_vs_cat.sh PATH-TO-ZARVO
set -euo pipefail

zarvo=$(realpath "${1:?usage: $0 PATH-TO-ZARVO}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# rules over `symbols` letters s0, s1, ...: every symbol occurs, left sides of `width` symbols.
generate() {  # rules symbols width
    awk -v rules="$1" -v symbols="$2" -v width="$3" 'BEGIN {
        for (i = 0; i < rules; i++) {
            line = ""
            for (j = 0; j < width; j++) line = line "s" ((i * width + j) % symbols) " "
            print line "-> s" (i % symbols) " s" ((i + 7) % symbols)
        }
    }'
}

now() { date +%s%N; }

best_of_three() {  # command...: the fastest of three runs, in nanoseconds
    local best="" t0 t1
    for _ in 1 2 3; do
        t0=$(now)
        "$@"
        t1=$(now)
        if [[ -z $best || $((t1 - t0)) -lt $best ]]; then best=$((t1 - t0)); fi
    done
    echo "$best"
}

copy() { cat out.srs > copy.srs; }

generate 500 1000 2 > alphabet1000.srs       # rotate, shift: k = 1000, about k^2 rules
generate 10000 50 3 > splits20000.srs         # split, split2: m = 20,000, |V| = 50
generate 1000000 1000 2 > rules1000000.srs    # srscyc: a million input rules

printf '%-8s %-18s %10s %12s %10s %10s %7s\n' encoding input rules bytes zarvo_ms cat_ms ratio
for run in "rotate alphabet1000.srs" "shift alphabet1000.srs" "split splits20000.srs" \
           "split2 splits20000.srs" "srscyc rules1000000.srs"; do
    set -- $run
    enc=$1 input=$2
    t_zarvo=$(best_of_three "$zarvo" encode srs "$enc" "$input" -oout.srs)
    t_cat=$(best_of_three copy)
    rules=$(($(wc -l < out.srs) - 1))
    bytes=$(wc -c < out.srs)
    awk -v e="$enc" -v i="$input" -v r="$rules" -v b="$bytes" -v z="$t_zarvo" -v c="$t_cat" \
        'BEGIN { printf "%-8s %-18s %10d %12d %10.1f %10.1f %7.2f\n", e, i, r, b, z / 1e6, c / 1e6, z / c }'
done
