#!/bin/bash
# census_estimate_check.sh PUZZLE-CENSUS CENSUS-ESTIMATE [CENSUS OPTIONS...]
# Slices that together cover a census must give back its own figures: every summary count,
# and the puzzles of every number of moves.
set -eu
census=$1 estimate=$2
shift 2
whole=$("$census" "$@")
slices=$("$estimate" "$census" 3 3 "$@")
expected=$(sed -n 's/^# \(clusters .*\|positions .*\) \([0-9]*\)$/\1 \2/p; s/^# moves \([0-9]*\) puzzles \([0-9]*\)$/moves \1 \2/p' <<<"$whole")
got=$(awk '/^(clusters|positions in)/ { print }
           /^moves/ { print $1, $2, $NF }' <<<"$slices" | sed 's/  */ /g')
[ "$expected" = "$got" ] || {
    echo "the slices disagree with the census:"
    diff <(echo "$expected") <(echo "$got")
    exit 1
}
