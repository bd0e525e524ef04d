#!/bin/bash
# census_ab.sh OLD-CENSUS NEW-CENSUS THREADS [OPTIONS]
# Runs two builds of puzzle-census on the same census at the same time, THREADS threads
# each, so that both meet the same machine, and prints their wall and CPU times side by
# side with the ratios old / new. Both must print the same summary and the same kept
# puzzles, in any order.
#   census_ab.sh /tmp/old/puzzle-census build/bin/puzzle-census 7 --walls 2 --max-pieces 7
set -eu
[ $# -ge 3 ] || { echo "usage: census_ab.sh OLD-CENSUS NEW-CENSUS THREADS [OPTIONS]" >&2; exit 2; }
old=$1 new=$2 threads=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# label census: the run's output in $work/label.out, "wall cpu" seconds in $work/label.time.
measure() {
    local label=$1 census=$2 start cpu
    shift 2
    start=$(date +%s.%N)
    # The CPU time of the census alone: times reports the children of this subshell.
    cpu=$( ( "$census" --threads "$threads" "$@" > "$work/$label.out" && times ) |
           awk 'NR == 2 { split($1, t, "m"); sub("s", "", t[2]); print t[1] * 60 + t[2] }')
    [ -n "$cpu" ] || { echo "$census failed" >&2; exit 1; }
    awk -v from="$start" -v to="$(date +%s.%N)" -v cpu="$cpu" 'BEGIN { print to - from, cpu }' \
        > "$work/$label.time"
}
measure old "$old" "$@" & first=$!
measure new "$new" "$@" & second=$!
failed=0
wait $first || failed=1
wait $second || failed=1
[ $failed = 0 ] || exit 1

read -r old_wall old_cpu < "$work/old.time"
read -r new_wall new_cpu < "$work/new.time"
awk -v ow="$old_wall" -v oc="$old_cpu" -v nw="$new_wall" -v nc="$new_cpu" 'BEGIN {
    printf "%10s %10s %10s\n", "", "wall s", "cpu s"
    printf "%10s %10.2f %10.2f\n%10s %10.2f %10.2f\n", "old", ow, oc, "new", nw, nc
    printf "%10s %10.2f %10.2f\n", "old / new", ow / nw, oc / nc }'
cmp -s <(grep '^#' "$work/old.out") <(grep '^#' "$work/new.out") ||
    { echo "the two builds print different summaries" >&2; exit 1; }
cmp -s <(grep -v '^#' "$work/old.out" | sort) <(grep -v '^#' "$work/new.out" | sort) ||
    { echo "the two builds keep different puzzles" >&2; exit 1; }
