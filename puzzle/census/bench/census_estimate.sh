#!/bin/bash
# census_estimate.sh PUZZLE-CENSUS SAMPLES STEP [CENSUS OPTIONS...]
# Estimates a census too long to run from SAMPLES slices of its work units, each every
# STEP-th unit from a different first one (so SAMPLES / STEP of the work in all): every
# count of a slice times STEP is one estimate of the whole, and their spread gives the
# standard error. The first units are drawn at random (the same every time): slices that
# start side by side look too much alike, and their spread understates the error.
# Kept puzzles are also counted by their walls, so that one census with two walls
# estimates the censuses with fewer. With STEP equal to SAMPLES the slices cover the
# whole census and the figures are exact.
# The slices' own outputs are kept in SLICES_DIR when it is set.
#   census_estimate.sh build/bin/puzzle-census 10 400 --walls 2
set -eu
[ $# -ge 3 ] || { echo "usage: census_estimate.sh PUZZLE-CENSUS SAMPLES STEP [OPTIONS...]" >&2; exit 2; }
census=$1 samples=$2 step=$3
shift 3
[ "$samples" -ge 1 ] && [ "$step" -ge "$samples" ] || { echo "need 1 <= SAMPLES <= STEP" >&2; exit 2; }
if [ -n "${SLICES_DIR:-}" ]; then
    work=$SLICES_DIR
    mkdir -p "$work"
    rm -f "$work"/sample.*  # another estimate's slices
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

k=0
for first in $(shuf -i "0-$((step - 1))" -n "$samples" --random-source=<(yes)); do
    "$census" "$@" --slice "$first:1000000000:$step" > "$work/sample.$k"
    k=$((k + 1))
done

awk -v samples="$samples" -v step="$step" '
    FNR == 1 { k++ }
    /^# clusters|^# positions/ {
        name = $0; sub(/ [0-9]+$/, "", name); sub(/^# /, "", name)
        if (!(name in count)) order[++names] = name
        count[name] = 1; value[name, k] = $NF; next
    }
    /^#/ { next }
    {
        walls = gsub(/x/, "x", $2)
        for (w = walls; w <= 2; w++) {
            value["puzzles", w, k]++
            value["positions", w, k] += $3
            value[$1, w, k]++
        }
        if ($1 > hardest) hardest = $1
    }
    # The estimate of the whole from the samples of one figure, and its standard error
    # unless the samples covered everything.
    function estimate(key,    i, mean, var) {
        mean = 0; for (i = 1; i <= samples; i++) mean += value[key, i] * step
        mean /= samples
        var = 0; for (i = 1; i <= samples; i++) var += (value[key, i] * step - mean) ^ 2
        if (step == samples || samples == 1) return sprintf("%.0f", mean)
        return sprintf("%.0f +- %.0f", mean, sqrt(var / (samples - 1) / samples))
    }
    END {
        for (i = 1; i <= names; i++) printf "%-34s %s\n", order[i], estimate(order[i])
        printf "\n%-12s %24s %24s %24s\n", "", "at most 0 walls", "at most 1 wall", "at most 2 walls"
        printf "%-12s %24s %24s %24s\n", "puzzles", estimate("puzzles" SUBSEP 0),
               estimate("puzzles" SUBSEP 1), estimate("puzzles" SUBSEP 2)
        printf "%-12s %24s %24s %24s\n", "positions", estimate("positions" SUBSEP 0),
               estimate("positions" SUBSEP 1), estimate("positions" SUBSEP 2)
        for (m = 1; m <= hardest; m++)
            printf "moves %-6d %24s %24s %24s\n", m, estimate(m SUBSEP 0), estimate(m SUBSEP 1),
                   estimate(m SUBSEP 2)
    }' "$work"/sample.*
