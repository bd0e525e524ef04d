#!/bin/bash
# census_merge_check.sh PUZZLE-CENSUS CENSUS-MERGE [CENSUS OPTIONS...]
# The two halves of a census, merged, give its summary byte for byte and its kept puzzles;
# merged from their --best files, its summary and its level pack.
set -eu
census=$1 merge=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$census" "$@" > "$work/whole"
"$census" "$@" --slice 0:1000000000:2 > "$work/half0"
"$census" "$@" --slice 1:1000000000:2 > "$work/half1"
"$merge" "$work/half0" "$work/half1" > "$work/merged"
diff <(grep '^#' "$work/whole") <(grep '^#' "$work/merged")
diff <(grep -v '^#' "$work/whole" | sort) <(grep -v '^#' "$work/merged" | sort)
"$merge" --best "$work/half0" > "$work/best0"
"$merge" --best "$work/half1" > "$work/best1"
"$merge" --best "$work/best0" "$work/best1" > "$work/best"
diff <(grep '^#' "$work/whole") <(grep '^#' "$work/best")
diff <("$census" --pack "$work/whole") <("$census" --pack "$work/best")
