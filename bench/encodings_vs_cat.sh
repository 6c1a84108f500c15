#!/usr/bin/env bash
# Every encoding through the executable, as a user runs it (`zarvo encode FORMAT ENC in -oout`),
# against `cat` copying the same output bytes: for each row the median over paired runs of
# the time ratio zarvo / cat, and zarvo's peak memory (/usr/bin/time -v) beside the output's
# size. Use a Release or RelWithDebInfo build (scripts/build).
# Usage: bench/encodings_vs_cat.sh PATH-TO-ZARVO [PAIRS]   (PAIRS defaults to 7, at least 5)
set -euo pipefail

zarvo=$(realpath "${1:?usage: $0 PATH-TO-ZARVO [PAIRS]}")
pairs=${2:-7}
(( pairs >= 5 )) || { echo "$0: at least 5 pairs" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# `rules` rules over the letters s0 ... s(symbols-1): left sides of `lwidth` symbols, right
# sides of `rwidth`, the letters taken round-robin so that every one occurs.
generate() {  # rules symbols lwidth rwidth
    awk -v rules="$1" -v symbols="$2" -v lw="$3" -v rw="$4" 'BEGIN {
        k = 0
        for (i = 0; i < rules; i++) {
            line = ""
            for (j = 0; j < lw; j++) line = line "s" (k++ % symbols) " "
            line = line "->"
            for (j = 0; j < rw; j++) line = line " s" ((i * 7 + j * 13) % symbols)
            print line
        }
    }'
}

generate 1000 1000 2 2 > alphabet1000.srs     # rotate, shift: an alphabet of 1,000
generate 3000 3000 2 2 > alphabet3000.srs     # rotate: an output of about 400 MiB
generate 1000 50 5 2 > splits.srs             # split, split2: 4,000 splits over 50 letters
generate 300000 307 3 2 > rules300000.srs     # srscyc, none: 300,000 rules

now() { local t=${EPOCHREALTIME/./}; echo "$t"; }  # microseconds, no process started

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-8s %-6s %-17s %9s %10s %8s %8s %8s %10s\n' \
    encoding format input rules out_MiB zarvo_ms cat_ms ratio peak_MiB
for run in "rotate srs alphabet1000.srs" "shift srs alphabet1000.srs" "rotate srs alphabet3000.srs" "split srs splits.srs" \
           "split2 srs splits.srs" "srscyc srs rules300000.srs" "none srs rules300000.srs" \
           "srscyc trs rules300000.srs" "none trs rules300000.srs"; do
    set -- $run
    enc=$1 format=$2 input=$3
    "$zarvo" encode "$format" "$enc" "$input" -oout  # warm the caches once
    ratios=() zs=() cs=()
    for _ in $(seq "$pairs"); do
        t0=$(now); "$zarvo" encode "$format" "$enc" "$input" -oout; t1=$(now)
        cat out > copy; t2=$(now)
        zs+=($((t1 - t0))) cs+=($((t2 - t1)))
        ratios+=("$(awk -v z=$((t1 - t0)) -v c=$((t2 - t1)) 'BEGIN { print z / c }')")
    done
    peak=$(/usr/bin/time -v "$zarvo" encode "$format" "$enc" "$input" -oout 2>&1 >/dev/null |
           awk -F: '/Maximum resident set size/ { print $2 }')
    rules=$(($(grep -c -- ' -> ' out || true)))
    awk -v e="$enc" -v f="$format" -v i="$input" -v r="$rules" -v b="$(wc -c < out)" \
        -v z="$(printf '%s\n' "${zs[@]}" | median)" -v c="$(printf '%s\n' "${cs[@]}" | median)" \
        -v q="$(printf '%s\n' "${ratios[@]}" | median)" -v p="$peak" \
        'BEGIN { printf "%-8s %-6s %-17s %9d %10.1f %8.1f %8.1f %8.2f %10.1f\n",
                 e, f, i, r, b / 1048576, z / 1000, c / 1000, q, p / 1024 }'
done
