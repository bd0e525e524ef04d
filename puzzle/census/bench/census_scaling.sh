#!/bin/bash
# census_scaling.sh PUZZLE-CENSUS WALLS SLICE THREADS...
# Runs the same slice of a census once per thread count and prints, side by side, the
# time each took and its throughput against the first run's: per thread of wall time, and
# per CPU second. The second tells what a core does when more run together; the first
# falls below it too when the slice's largest work unit outlasts all the others, which a
# slice of a few thousand units shows and a whole census does not. Every run must print
# the same output.
#   census_scaling.sh build/bin/puzzle-census 2 500:100000000:4000 1 2 4 8 16
set -eu
[ $# -ge 4 ] || { echo "usage: census_scaling.sh PUZZLE-CENSUS WALLS FIRST:COUNT:STEP THREADS..." >&2; exit 2; }
census=$1 walls=$2 slice=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%8s %10s %10s %12s %12s\n' threads "wall s" "cpu s" "per thread" "per cpu s"
first=""
for threads in "$@"; do
    start=$(date +%s.%N)
    # The CPU time of the census alone: times reports the children of this subshell.
    cpu=$( ( "$census" --walls "$walls" --threads "$threads" --slice "$slice" \
                 > "$work/out.$threads" && times ) |
           awk 'NR == 2 { split($1, t, "m"); sub("s", "", t[2]); print t[1] * 60 + t[2] }')
    wall=$(awk -v from="$start" -v to="$(date +%s.%N)" 'BEGIN { print to - from }')
    [ -n "$first" ] || { first=$threads first_wall=$wall first_cpu=$cpu; }
    # Work per second per thread and per CPU second, against the first run's.
    awk -v t="$threads" -v wall="$wall" -v cpu="$cpu" -v t1="$first" -v wall1="$first_wall" \
        -v cpu1="$first_cpu" 'BEGIN {
        printf "%8d %10.2f %10.2f %12.2f %12.2f\n", t, wall, cpu, wall1 * t1 / (wall * t), cpu1 / cpu }'
    cmp -s "$work/out.$first" "$work/out.$threads" ||
        { echo "the run with $threads threads printed another census" >&2; exit 1; }
done
grep '^# clusters\|^# positions' "$work/out.$first"
