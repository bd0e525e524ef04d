#!/usr/bin/env bash
# Plays a puzzle program through its three built-in levels with a script of moves and
# checks that each move was one turn, every level was won and the program ended well.
# usage: win_all_levels.sh PROGRAM MOVES
set -euo pipefail
program=$1 moves=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
cd "$scratch/bin"
status=0
"$program" < "$moves" > out.txt || status=$?
fail() { echo "$program: $*" >&2; exit 1; }
[[ $status -eq 0 ]] || fail "ended with status $status"
prompts=$(grep -c "^Enter the car's number you want to move :$" out.txt || true)
[[ $prompts -eq $(wc -l < "$moves") ]] || fail "$prompts turns for $(wc -l < "$moves") moves"
banners=$(grep -c -- '^\*--- GG ---\*$' out.txt || true)
[[ $banners -eq 3 ]] || fail "$banners levels won instead of 3"
[[ $(tail -n 3 out.txt) == $'************\n*--- GG ---*\n************' ]] || fail "does not end on the banner"
