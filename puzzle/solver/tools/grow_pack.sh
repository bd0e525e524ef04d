#!/bin/sh
# Grows a level pack: keeps its first three lines (the built-in levels), then orders its
# other levels and those of puzzle-levels by shortest solution, dropping repeats.
#   grow_pack.sh veltrac|klotski PACK BUILD_DIR [COUNT TRIALS SEED]
# The shipped packs came from
#   grow_pack.sh veltrac puzzle/levels/games_veltrac.txt build 22 40000 1
#   grow_pack.sh klotski puzzle/levels/games_ar.txt build 22 20000 1
set -eu
puzzle=$1 pack=$2 build=$3
shift 3
extra=$(mktemp)
trap 'rm -f "$extra"' EXIT
{ tail -n +4 "$pack"; "$build/tools/puzzle-levels" "$puzzle" "$@" 2>/dev/null; } |
  while read -r id; do
    moves=$("$build/bin/puzzle-solve" "$puzzle" "$id" | tail -n 1)
    echo "${moves% moves} $id"
  done | awk '!seen[$2]++' | sort -s -n -k1,1 | cut -d' ' -f2 > "$extra"
head -n 3 "$pack" > "$pack.new"
cat "$extra" >> "$pack.new"
mv "$pack.new" "$pack"
