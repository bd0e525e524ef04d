// census: every interesting position of the 6 x 6 car puzzle, one cluster at a time.
//
// Cells are numbered 6 x row + x, rows counted from the top. Positions are ordered by the
// pair (cells of horizontal pieces and walls, cells of vertical pieces) compared as unsigned
// numbers, so sliding a horizontal piece left or a vertical piece up always gives a smaller
// position, and the least position of a cluster has every piece pushed left or up as far as
// it goes. The census generates only such packed positions and keeps a cluster when its
// packed candidate is its least position, a won position is reachable, and every piece but
// the primary is needed for the hardest position's length. Only candidates without walls are
// searched: the clusters with walls are parts of theirs (Analyzer::forEachWallVariant).
#ifndef PUZZLE_CENSUS_H
#define PUZZLE_CENSUS_H

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace census {

constexpr int Side = 6;
constexpr int PrimaryRow = 2;  // from the top: y = 3 of the puzzle programs
constexpr int MaxPieces = 18;  // 36 cells, two at least per moving piece, walls included
constexpr int MaxMoves = 128;

enum class Kind : std::uint8_t { Horizontal, Vertical, Wall };

struct Piece {
    Kind kind;
    std::uint8_t length;  // 1 for a wall
    std::uint8_t line;    // row of a horizontal piece or wall, column of a vertical piece
    std::uint8_t offset;  // x of a horizontal piece or wall, top row of a vertical piece
};

// Piece 0 is the primary; the others in any order.
using Position = std::vector<Piece>;

std::uint64_t cellsOf(const Piece& p);
// Horizontal pieces with walls, then vertical pieces: the two words of the order.
void orderWords(const Position& position, std::uint64_t& along, std::uint64_t& across);
bool precedes(const Position& a, const Position& b);
bool isWon(const Position& position);
// True when some column's vertical pieces can never all leave the primary's way: they keep
// their order, and walls or the border leave too little room above and below its row.
bool blockedForGood(const Position& position);

// The board row by row from the top: 'o' empty, 'x' wall, 'A' the primary, then 'B', 'C', ...
// for the other pieces in the order of their first cell.
std::string boardText(const Position& position);
// Reads boardText back; false when the text is no board of this puzzle.
bool positionFromBoard(const std::string& text, Position& position);
// The game identifier the puzzle programs read: piece 0 the primary, then the other pieces in
// the order of boardText's letters, then the walls.
std::string identifier(const Position& position);

struct Limits {
    int walls = 2;                  // at most this many walls
    int pieces = MaxPieces;         // at most this many pieces, walls and primary included
};

// The packed candidates, cut into work units by what fills the first rows. Units come in a
// fixed order, and each unit gives its candidates in a fixed order.
class Generator {
public:
    explicit Generator(const Limits& limits);
    ~Generator();
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    std::size_t units() const;
    // A rough measure of a unit's work, to start the largest ones first: its free cells.
    int weight(std::size_t unit) const;
    // Calls visit on every candidate of the unit.
    template <class Visit>
    void forEach(std::size_t unit, Visit&& visit) const {
        run(unit, [](void* v, const Position& p) { (*static_cast<Visit*>(v))(p); }, &visit);
    }

private:
    void run(std::size_t unit, void (*call)(void*, const Position&), void* context) const;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Blocked: a vertical piece crosses the primary's way in every position of the cluster
// (see blockedForGood), so it cannot be solvable; such clusters are not searched.
enum class Verdict { Blocked, NotLeast, Unsolvable, NotMinimal, Kept };

struct Report {
    Verdict verdict = Verdict::NotLeast;
    std::uint64_t size = 0;  // positions of the cluster, once the candidate is its least
    int moves = 0;           // of the hardest position, once solvable (see Puzzles)
    Position puzzle;         // the hardest position, once solvable (see Puzzles)
};

// Which reports of clusters with walls carry their moves and puzzle: all solvable ones, or
// only the kept ones, for a census that writes no other. Most clusters with walls have the
// moves of a cluster with one wall less, and their hardest position is then never looked for.
enum class Puzzles { OfSolvable, OfKept };

// The searches of one worker: its tables grow to the largest cluster met and stay.
class Analyzer {
public:
    // Moves are kept, 4 bytes each, for clusters of up to edgeBudget of them, and found again
    // for larger ones: the budget bounds what the worker holds beyond the cluster itself.
    explicit Analyzer(std::size_t edgeBudget = std::size_t{1} << 23,
                      Puzzles puzzles = Puzzles::OfSolvable);
    ~Analyzer();
    Analyzer(const Analyzer&) = delete;
    Analyzer& operator=(const Analyzer&) = delete;

    Report analyze(const Position& candidate);
    // The clusters of the same pieces with walls added: once analyze(candidate) has found a
    // candidate without walls the least of its cluster (neither Blocked nor NotLeast), calls
    // visit(report) for every cluster of its positions with 1 to limits.walls walls in cells
    // they leave free, within the generator's rules, whose positions are not blocked for
    // good. Every cluster with walls that the census counts is one of these, met once, so
    // that candidates with walls need no search of their own.
    template <class Visit>
    void forEachWallVariant(const Position& candidate, const Limits& limits, Visit&& visit) {
        using V = std::remove_reference_t<Visit>;
        wallVariants(candidate, limits, [](void* v, const Report& r) { (*static_cast<V*>(v))(r); },
                     &visit);
    }
    // Fewest moves that win from the position, or -1; for tests and the minimality check.
    int solve(const Position& position, int limit = MaxMoves);
    std::uint64_t explored() const;  // positions stored by all searches so far

private:
    void wallVariants(const Position& candidate, const Limits& limits,
                      void (*visit)(void*, const Report&), void* context);
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace census

#endif
