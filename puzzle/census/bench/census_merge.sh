#!/bin/bash
# census_merge.sh [--best] OUTPUT...
# One census from the outputs of slices that together cover it, run on other days or other
# machines (for instance --slice 0:1000000000:2 and --slice 1:1000000000:2 of the same
# census): their kept puzzles, then their summary with every count summed, as one run prints
# it. The puzzles come in the order of the files, which is not a whole run's. With --best,
# only the puzzle that puzzle-census --pack would take for each number of moves (the fewest
# pieces, then the largest cluster, then the first): a small file that still merges.
#   census_merge.sh walls2-half0.txt walls2-half1.txt > walls2.txt
set -eu
best=0
[ "${1:-}" = --best ] && { best=1; shift; }
[ $# -ge 1 ] || { echo "usage: census_merge.sh [--best] OUTPUT..." >&2; exit 2; }
awk -v best="$best" '
    function pieces(board,    i, c, n, seen) {
        for (i = 1; i <= length(board); i++) {
            c = substr(board, i, 1)
            if (c == "x" || (c != "o" && !(c in seen))) n++
            seen[c] = 1
        }
        return n
    }
    /^# moves / { puzzles[$3] += $5; if ($3 > hardest) hardest = $3; next }
    /^# / {
        name = $0; sub(/ [0-9]+$/, "", name)
        if (!(name in total)) order[++names] = name
        total[name] += $NF; next
    }
    !best { print; next }
    {
        p = pieces($2)
        if (!($1 in line) || p < fewest[$1] || (p == fewest[$1] && $3 > size[$1])) {
            line[$1] = $0; fewest[$1] = p; size[$1] = $3
        }
        if ($1 > longest) longest = $1
    }
    END {
        for (m = 1; m <= longest; m++) if (m in line) print line[m]
        for (i = 1; i <= names; i++) printf "%s %.0f\n", order[i], total[order[i]]
        for (m = 1; m <= hardest; m++) printf "# moves %d puzzles %d\n", m, puzzles[m]
    }' "$@"
