#!/bin/bash
# pack_from_results.sh PUZZLE-CENSUS LEVEL-FILE MOVES-FILE RESULTS...
# The census pack is what puzzle-census --pack takes from the committed census results, so
# that neither is changed without the other.
set -eu
census=$1 levels=$2 lengths=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$@" > "$work/results"
"$census" --pack "$work/results" > "$work/pack"
paste -d' ' "$lengths" "$levels" | diff "$work/pack" - || {
    echo "the pack differs from the one the results give (<: theirs, >: the committed one)" >&2
    exit 1
}
