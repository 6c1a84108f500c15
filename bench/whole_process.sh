#!/usr/bin/env bash
# Whole-process comparisons: `zarvo encode` against cat writing the same bytes, and
# `zarvo help` against /bin/true. Prints the best of five runs of each and the ratio.
# Usage: bench/whole_process.sh PATH-TO-ZARVO
set -euo pipefail

zarvo=$(realpath "${1:?usage: $0 PATH-TO-ZARVO}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now() { date +%s%N; }
best_of_five() {  # command...: the fastest of five runs, in nanoseconds
    local best="" t0 t1
    for _ in 1 2 3 4 5; do
        t0=$(now); "$@" >/dev/null; t1=$(now)
        if [[ -z $best || $((t1 - t0)) -lt $best ]]; then best=$((t1 - t0)); fi
    done
    echo "$best"
}
row() {  # label, zarvo ns, baseline ns
    awk -v l="$1" -v z="$2" -v b="$3" 'BEGIN { printf "%-34s %10.1f %10.1f %7.2f\n", l, z / 1e6, b / 1e6, z / b }'
}
copy() { cat "$1" > copy.out; }

awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d s%d -> s%d s%d s%d\n", i % 1000, (i + 1) % 1000, i % 997, i % 13, i }' > r100k.srs
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "s%d s%d -> s%d s%d\n", i % 1000, (i + 1) % 1000, i % 997, i % 13 }' > r1m.srs
awk 'BEGIN { printf "<problem><trs><rules><rule><lhs>"; for (i = 0; i < 100000; i++) printf "<funapp><name>a</name><arg>";
             printf "<var>x</var>"; for (i = 0; i < 100000; i++) printf "</arg></funapp>";
             print "</lhs><rhs><var>x</var></rhs></rule></rules><signature/></trs><strategy>FULL</strategy></problem>" }' > chain.xml

printf '%-34s %10s %10s %7s\n' run zarvo_ms base_ms ratio
for run in "srs r100k.srs" "trs r100k.srs" "srs r1m.srs" "trs r1m.srs" "srs chain.xml"; do
    set -- $run
    t_z=$(best_of_five "$zarvo" encode "$1" none "$2" -oout)
    t_c=$(best_of_five copy out)
    row "encode $1 none $2 vs cat" "$t_z" "$t_c"
done
row "help vs /bin/true" "$(best_of_five "$zarvo" help)" "$(best_of_five /bin/true)"
