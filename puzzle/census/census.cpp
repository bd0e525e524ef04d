#include "census.h"

#include <algorithm>
#include <cstring>

namespace census {
namespace {

constexpr std::uint64_t bit(int x, int row) { return std::uint64_t{1} << (Side * row + x); }

// Cells taken among the six of a row: the x86-64 baseline that the census is built for has
// no popcount instruction, and the library's takes a call.
inline int cellsInRow(std::uint64_t row) {
    row -= row >> 1 & 0x15;                  // the count of each pair of cells
    row = (row & 0x33) + (row >> 2 & 0x33);  // of the first four, and of the last two
    return static_cast<int>((row & 0xF) + (row >> 4));
}

int firstCell(const Piece& p) {
    return p.kind == Kind::Vertical ? Side * p.offset + p.line : Side * p.line + p.offset;
}

}  // namespace

std::uint64_t cellsOf(const Piece& p) {
    std::uint64_t cells = 0;
    for (int i = 0; i < p.length; i++)
        cells |= p.kind == Kind::Vertical ? bit(p.line, p.offset + i) : bit(p.offset + i, p.line);
    return cells;
}

void orderWords(const Position& position, std::uint64_t& along, std::uint64_t& across) {
    along = across = 0;
    for (const Piece& p : position) (p.kind == Kind::Vertical ? across : along) |= cellsOf(p);
}

bool precedes(const Position& a, const Position& b) {
    std::uint64_t a1, a2, b1, b2;
    orderWords(a, a1, a2);
    orderWords(b, b1, b2);
    return a1 < b1 || (a1 == b1 && a2 < b2);
}

bool isWon(const Position& position) { return position[0].offset == Side - 2; }

namespace {

// What the blocked-for-good test needs of a position, column by column: read in one pass
// over its pieces, as the test runs on every candidate the census generates.
class Columns {
public:
    explicit Columns(const Position& position) : firstRight(position[0].offset + 2) {
        for (const Piece& p : position) {
            if (p.kind == Kind::Wall)
                wallRows[p.offset] |= static_cast<std::uint8_t>(1u << p.line);
            else if (p.kind == Kind::Vertical)
                lengthFrom[p.line][p.offset] = p.length;
        }
    }
    // Whether the column is right of the primary and its vertical pieces can never all leave
    // the primary's row.
    bool blocked(int column) const {
        if (column < firstRight) return false;
        // The stretch of the column between walls that holds the primary's row.
        const unsigned above = wallRows[column] & ((1u << PrimaryRow) - 1);
        const unsigned below = wallRows[column] >> (PrimaryRow + 1);
        const int top = above ? 32 - __builtin_clz(above) : 0;
        const int bottom = below ? PrimaryRow + __builtin_ctz(below) : Side - 1;
        // Its vertical pieces, top to bottom, keep their order: some of them must fit above
        // the row and the rest below it, so as many as fit above go there.
        const std::uint8_t* const length = lengthFrom[column];
        int total = 0;
        for (int row = top; row <= bottom; row++) total += length[row];
        if (total == 0) return false;
        int fitAbove = 0;
        for (int row = top; row <= bottom && fitAbove + length[row] <= PrimaryRow - top; row++)
            fitAbove += length[row];
        return total - fitAbove > bottom - PrimaryRow;
    }
    int firstBlockable() const { return firstRight; }

private:
    int firstRight;                          // the first column right of the primary
    std::uint8_t wallRows[Side] = {};        // by column, a bit per row
    std::uint8_t lengthFrom[Side][Side] = {};  // vertical pieces' lengths, by column and top row
};

bool columnBlocked(const Position& position, int column) {
    return Columns(position).blocked(column);
}

}  // namespace

bool blockedForGood(const Position& position) {
    const Columns columns(position);
    for (int column = columns.firstBlockable(); column < Side; column++)
        if (columns.blocked(column)) return true;
    return false;
}

namespace {

// Indexes of the pieces other than the primary and the walls, in the order of their first cell.
std::vector<int> lettered(const Position& position) {
    std::vector<int> order;
    for (std::size_t i = 1; i < position.size(); i++)
        if (position[i].kind != Kind::Wall) order.push_back(static_cast<int>(i));
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return firstCell(position[a]) < firstCell(position[b]); });
    return order;
}

void paint(std::string& board, const Piece& p, char c) {
    const std::uint64_t cells = cellsOf(p);
    for (int i = 0; i < Side * Side; i++)
        if (cells >> i & 1) board[i] = c;
}

}  // namespace

std::string boardText(const Position& position) {
    std::string board(Side * Side, 'o');
    paint(board, position[0], 'A');
    char letter = 'B';
    for (int i : lettered(position)) paint(board, position[i], letter++);
    for (const Piece& p : position)
        if (p.kind == Kind::Wall) paint(board, p, 'x');
    return board;
}

bool positionFromBoard(const std::string& text, Position& position) {
    if (text.size() != Side * Side) return false;
    position.assign(1, Piece{Kind::Horizontal, 0, 0, 0});
    bool primary = false;
    std::uint64_t seen = 0;
    for (int cell = 0; cell < Side * Side; cell++) {
        const char c = text[cell];
        const int row = cell / Side, x = cell % Side;
        if (c == 'o' || seen >> cell & 1) continue;
        if (c == 'x') {
            position.push_back(Piece{Kind::Wall, 1, static_cast<std::uint8_t>(row),
                                     static_cast<std::uint8_t>(x)});
            seen |= bit(x, row);
            continue;
        }
        if (c < 'A' || c > 'Z') return false;
        int across = 1, down = 1;
        while (x + across < Side && text[cell + across] == c) across++;
        while (row + down < Side && text[cell + Side * down] == c) down++;
        if ((across > 1) == (down > 1) || std::max(across, down) > 3) return false;
        Piece p = across > 1 ? Piece{Kind::Horizontal, static_cast<std::uint8_t>(across),
                                     static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(x)}
                             : Piece{Kind::Vertical, static_cast<std::uint8_t>(down),
                                     static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row)};
        seen |= cellsOf(p);
        if (c == 'A') {
            if (primary || p.kind != Kind::Horizontal || p.length != 2 || row != PrimaryRow)
                return false;
            position[0] = p;
            primary = true;
        } else {
            position.push_back(p);
        }
    }
    // Every letter must have formed exactly one piece.
    std::uint64_t painted = 0;
    for (int cell = 0; cell < Side * Side; cell++)
        if (text[cell] != 'o') painted |= std::uint64_t{1} << cell;
    return primary && painted == seen && boardText(position) == text;
}

std::string identifier(const Position& position) {
    std::string id = std::to_string(position.size()) + "n6x6";
    auto group = [&](const Piece& p) {
        const bool vertical = p.kind == Kind::Vertical;
        const int type = p.kind == Kind::Wall ? 0 : vertical ? 1 : 2;
        const int width = vertical ? 1 : p.length, height = vertical ? p.length : 1;
        const int x = vertical ? p.line : p.offset;
        const int bottom = vertical ? p.offset + p.length - 1 : p.line;
        id += "p" + std::to_string(type) + "w" + std::to_string(width) + "h" +
              std::to_string(height) + "x" + std::to_string(x) + "y" +
              std::to_string(Side - 1 - bottom);
    };
    group(position[0]);
    for (int i : lettered(position)) group(position[i]);
    for (const Piece& p : position)
        if (p.kind == Kind::Wall) group(p);
    return id;
}

// ---------------------------------------------------------------------------------------
// Generation: cells in reading order, each one left empty or made the first cell of a piece.
// A piece is pushed left or up as far as it goes exactly when the cell before it (to the left
// for a horizontal piece, above for a vertical one) is the border or taken, and that cell's
// fate is settled before the piece's own.

namespace {

// What fills the cells before UnitCells makes a prefix. A prefix that leaves many cells free
// holds far more work than the others: it is cut into parts, each a run of the ways to fill
// the cells up to SplitCells, so that no unit holds much of a census and threads end together.
constexpr int UnitCells = 2 * Side + 2;
constexpr int SplitCells = UnitCells + Side;

int partsFor(int freeCells) { return freeCells >= 20 ? 32 : freeCells >= 18 ? 4 : 1; }

struct Builder {
    std::uint64_t taken = 0;
    std::int8_t rowCells[Side] = {};     // horizontal pieces and walls
    std::int8_t columnCells[Side] = {};  // vertical pieces
    std::int8_t walls = 0;
    std::int8_t pieces = 0;
    bool primary = false;
    Piece slots[MaxPieces] = {};  // slots[0] the primary once placed
    std::int8_t others = 0;       // pieces in slots[1...]
};

}  // namespace

struct Generator::Impl {
    Limits limits;
    std::vector<Builder> prefixes;
    struct Unit {
        std::uint32_t prefix;
        std::uint32_t first, last;  // of the prefix's ways to fill up to SplitCells, for a part
        int weight;                 // free cells after the prefix
    };
    std::vector<Unit> units;

    template <class Leaf>
    void fill(Builder& b, int cell, int stop, Leaf& leaf) const {
        while (cell < stop && (b.taken >> cell & 1)) cell++;
        if (cell >= Side * (PrimaryRow + 1) && !b.primary) return;
        if (cell >= stop) {
            leaf(b);
            return;
        }
        const int row = cell / Side, x = cell % Side;
        fill(b, cell + 1, stop, leaf);  // empty
        if (b.pieces >= limits.pieces) return;
        const bool leftBlocked = x == 0 || (b.taken >> (cell - 1) & 1);
        const bool upBlocked = row == 0 || (b.taken >> (cell - Side) & 1);
        auto place = [&](const Piece& p, bool isPrimary) {
            const std::uint64_t cells = cellsOf(p);
            if (b.taken & cells) return;
            Builder saved = b;
            b.taken |= cells;
            b.pieces++;
            if (p.kind == Kind::Vertical)
                b.columnCells[x] += p.length;
            else
                b.rowCells[row] += p.length;
            if (p.kind == Kind::Wall) b.walls++;
            if (isPrimary) {
                b.slots[0] = p;
                b.primary = true;
            } else {
                b.slots[1 + b.others++] = p;
            }
            fill(b, cell + 1, stop, leaf);
            b = saved;
        };
        const auto ux = static_cast<std::uint8_t>(x), urow = static_cast<std::uint8_t>(row);
        if (leftBlocked) {
            if (row == PrimaryRow) {
                if (!b.primary && x + 2 <= Side && b.rowCells[row] + 2 < Side)
                    place(Piece{Kind::Horizontal, 2, urow, ux}, true);
            } else {
                for (int length = 2; length <= 3; length++)
                    if (x + length <= Side && b.rowCells[row] + length < Side)
                        place(Piece{Kind::Horizontal, static_cast<std::uint8_t>(length), urow, ux},
                              false);
            }
        }
        if (upBlocked)
            for (int length = 2; length <= 3; length++)
                if (row + length <= Side && b.columnCells[x] + length < Side)
                    place(Piece{Kind::Vertical, static_cast<std::uint8_t>(length), ux, urow}, false);
        if (b.walls < limits.walls && b.rowCells[row] + 1 < Side &&
            !(row == PrimaryRow && b.primary))
            place(Piece{Kind::Wall, 1, urow, ux}, false);
    }
};

Generator::Generator(const Limits& limits) : impl(new Impl) {
    impl->limits = limits;
    Builder start;
    auto keep = [&](const Builder& b) { impl->prefixes.push_back(b); };
    impl->fill(start, 0, UnitCells, keep);
    const std::uint64_t after = ~std::uint64_t{0} << UnitCells & ((std::uint64_t{1} << 36) - 1);
    for (std::size_t p = 0; p < impl->prefixes.size(); p++) {
        const int freeCells = __builtin_popcountll(after & ~impl->prefixes[p].taken);
        const std::uint32_t parts = static_cast<std::uint32_t>(partsFor(freeCells));
        std::uint32_t ways = 1;
        if (parts > 1) {
            ways = 0;
            Builder b = impl->prefixes[p];
            auto count = [&](const Builder&) { ways++; };
            impl->fill(b, UnitCells, SplitCells, count);
        }
        for (std::uint32_t k = 0; k < parts; k++) {
            const auto first = static_cast<std::uint32_t>(std::uint64_t{ways} * k / parts);
            const auto last = static_cast<std::uint32_t>(std::uint64_t{ways} * (k + 1) / parts);
            if (first < last || parts == 1)
                impl->units.push_back({static_cast<std::uint32_t>(p), parts > 1 ? first : 0,
                                       parts > 1 ? last : 0, freeCells});
        }
    }
}

Generator::~Generator() = default;

std::size_t Generator::units() const { return impl->units.size(); }

int Generator::weight(std::size_t unit) const {
    return impl->units[unit].weight;
}

void Generator::run(std::size_t unit, void (*call)(void*, const Position&), void* context) const {
    const Impl::Unit& u = impl->units[unit];
    Builder b = impl->prefixes[u.prefix];
    Position position;
    auto leaf = [&](const Builder& done) {
        position.assign(done.slots, done.slots + 1 + done.others);
        call(context, position);
    };
    if (u.first == u.last) {
        impl->fill(b, UnitCells, Side * Side, leaf);
        return;
    }
    std::uint32_t way = 0;
    auto part = [&](const Builder& upToSplit) {
        if (way >= u.first && way < u.last) {
            Builder rest = upToSplit;
            impl->fill(rest, SplitCells, Side * Side, leaf);
        }
        way++;
    };
    impl->fill(b, UnitCells, SplitCells, part);
}

// ---------------------------------------------------------------------------------------
// Search: the moving pieces of one cluster and a position as a word of 3-bit offsets.

namespace {

struct Layout {
    int count = 0;  // moving pieces; 0 is the primary
    bool horizontal[MaxPieces] = {};
    int lastOffset[MaxPieces] = {};
    std::uint64_t cells[MaxPieces][Side] = {};  // by offset
    std::uint64_t walls = 0;
    Piece pieces[MaxPieces] = {};  // as given, offsets aside
    int source[MaxPieces] = {};    // index in the position it was built from
    // By column, its vertical pieces: two in the census's positions (fewer than 6 cells); one
    // more, never listed, would only make exitsBlocked say no more often.
    int verticals[Side][2] = {};
    int verticalCount[Side] = {};
};

constexpr int OffsetBits = 3;
// Each piece reaches at most its other offsets.
constexpr std::size_t MaxMovesFromPosition = MaxPieces * (Side - 2);

std::uint64_t layoutOf(const Position& position, Layout& L) {
    L = Layout();
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < position.size(); i++) {
        const Piece& p = position[i];
        if (p.kind == Kind::Wall) {
            L.walls |= cellsOf(p);
            continue;
        }
        const int n = L.count++;
        L.horizontal[n] = p.kind == Kind::Horizontal;
        L.lastOffset[n] = Side - p.length;
        L.pieces[n] = p;
        L.source[n] = static_cast<int>(i);
        for (int o = 0; o <= L.lastOffset[n]; o++) {
            Piece q = p;
            q.offset = static_cast<std::uint8_t>(o);
            L.cells[n][o] = cellsOf(q);
        }
        key |= std::uint64_t{p.offset} << (OffsetBits * n);
        if (p.kind == Kind::Vertical && L.verticalCount[p.line] < 2)
            L.verticals[p.line][L.verticalCount[p.line]++] = n;
    }
    return key;
}

inline int offsetOf(std::uint64_t key, int piece) {
    return static_cast<int>(key >> (OffsetBits * piece) & 7);
}

inline bool wonKey(std::uint64_t key) { return offsetOf(key, 0) == Side - 2; }

// Fewest moves that can still win, at least: the primary's last slide, after one move of each
// vertical piece across its way (each such piece takes one cell of the row); across holds the
// cells of the vertical pieces.
inline int movesLeftAtLeast(std::uint64_t key, std::uint64_t across) {
    if (wonKey(key)) return 0;
    const int right = offsetOf(key, 0) + 2;
    return 1 + cellsInRow((across >> (Side * PrimaryRow) & 0x3F) >> right);
}

// Whether some vertical piece across the primary's way can leave its row neither up nor down
// without another piece moving first: that piece is neither the primary nor one of those
// movesLeftAtLeast counts, so one move more is needed. taken: all cells taken.
inline bool exitsBlocked(const Layout& L, std::uint64_t key, std::uint64_t across,
                         std::uint64_t taken) {
    for (int column = offsetOf(key, 0) + 2; column < Side; column++) {
        if (!(across >> (Side * PrimaryRow + column) & 1)) continue;
        for (int k = 0; k < L.verticalCount[column]; k++) {
            const int piece = L.verticals[column][k];
            const int top = offsetOf(key, piece), length = L.pieces[piece].length;
            if (top > PrimaryRow || top + length <= PrimaryRow) continue;
            const std::uint64_t others = taken & ~L.cells[piece][top];
            // Up, it must reach the top row, and only a car clears the primary's row there.
            const bool up = length <= PrimaryRow && !(others & L.cells[piece][0]);
            const bool down = !(others & L.cells[piece][PrimaryRow + 1]);
            if (!up && !down) return true;
        }
    }
    return false;
}

// Calls f(next, piece, along, across) for every move from key, with the order words of the
// position reached; stops early when f returns false, and then returns false too.
template <class F>
inline bool forEachMove(const Layout& L, std::uint64_t key, F&& f) {
    int offset[MaxPieces];
    std::uint64_t along = L.walls, across = 0;
    for (int i = 0; i < L.count; i++) {
        offset[i] = offsetOf(key, i);
        (L.horizontal[i] ? along : across) |= L.cells[i][offset[i]];
    }
    const std::uint64_t taken = along | across;
    for (int i = 0; i < L.count; i++) {
        const int o = offset[i];
        const std::uint64_t own = L.cells[i][o];
        const std::uint64_t others = taken ^ own;
        const int shift = OffsetBits * i;
        for (int to = o - 1; to >= 0 && !(L.cells[i][to] & others); to--) {
            const std::uint64_t moved = L.cells[i][to] ^ own;
            const std::uint64_t next = key - (std::uint64_t(o - to) << shift);
            if (!(L.horizontal[i] ? f(next, i, along ^ moved, across)
                                  : f(next, i, along, across ^ moved)))
                return false;
        }
        for (int to = o + 1; to <= L.lastOffset[i] && !(L.cells[i][to] & others); to++) {
            const std::uint64_t moved = L.cells[i][to] ^ own;
            const std::uint64_t next = key + (std::uint64_t(to - o) << shift);
            if (!(L.horizontal[i] ? f(next, i, along ^ moved, across)
                                  : f(next, i, along, across ^ moved)))
                return false;
        }
    }
    return true;
}

void wordsOf(const Layout& L, std::uint64_t key, std::uint64_t& along, std::uint64_t& across) {
    along = L.walls;
    across = 0;
    for (int i = 0; i < L.count; i++) (L.horizontal[i] ? along : across) |= L.cells[i][offsetOf(key, i)];
}

// Positions met by a search, in the order met, with an open-addressing index over them.
// The table starts small for every search, so that the many small clusters stay in the
// cache after a large one has made it grow.
class Visited {
public:
    void clear() {
        std::fill(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(active), Slot());
        resize(FirstSize);
        nodes.clear();
    }
    // Index of key, adding it when new; added tells which.
    std::uint32_t add(std::uint64_t key, bool& added) {
        if ((nodes.size() + 1) * 2 > active) grow();
        Slot& s = slots[find(key)];
        added = s.key == 0;
        if (added) {
            s.key = key | Used;
            s.index = static_cast<std::uint32_t>(nodes.size());
            nodes.push_back(key);
        }
        return s.index;
    }
    std::uint32_t indexOf(std::uint64_t key) const { return slots[find(key)].index; }
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&slots[home(key)]); }
    std::size_t size() const { return nodes.size(); }
    std::uint64_t operator[](std::size_t i) const { return nodes[i]; }

private:
    static constexpr std::uint64_t Used = std::uint64_t{1} << 63;
    static constexpr std::size_t FirstSize = 256;
    struct Slot {
        std::uint64_t key = 0;  // with Used set
        std::uint32_t index = 0;
    };
    std::size_t home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    }
    std::size_t find(std::uint64_t key) const {
        const std::size_t mask = active - 1;
        std::size_t at = home(key);
        while (slots[at].key != 0 && slots[at].key != (key | Used)) at = (at + 1) & mask;
        return at;
    }
    void resize(std::size_t size) {
        if (slots.size() < size) slots.resize(size);
        active = size;
        shift = 64;
        for (std::size_t n = size; n > 1; n >>= 1) shift--;
    }
    void grow() {
        std::fill(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(active), Slot());
        resize(std::max(FirstSize, active * 2));
        for (std::size_t i = 0; i < nodes.size(); i++) {
            Slot& s = slots[find(nodes[i])];
            s.key = nodes[i] | Used;
            s.index = static_cast<std::uint32_t>(i);
        }
    }
    std::vector<Slot> slots;
    std::size_t active = 0;  // slots in use: a power of two
    int shift = 64;          // keeps the top bits of the hash, as many as active needs
    std::vector<std::uint64_t> nodes;
};

// Gives the moving pieces of position, laid out as L, the offsets of key.
void setOffsets(const Layout& L, std::uint64_t key, Position& position) {
    for (int i = 0; i < L.count; i++)
        position[L.source[i]].offset = static_cast<std::uint8_t>(offsetOf(key, i));
}

Position positionOf(const Layout& L, std::uint64_t key, const Position& like) {
    Position p = like;
    setOffsets(L, key, p);
    return p;
}

}  // namespace

struct Analyzer::Impl {
    Layout layout, reduced;
    Visited cluster, search;
    std::vector<std::uint8_t> distance;
    std::vector<std::uint32_t> queue;
    // The cluster's moves, position by position: neighbour index, then the move (moveIndex)
    // in the low 10 bits. Kept up to a budget of moves and for clusters whose indexes fit, so
    // that memory stays bounded whatever the cluster; past it, moves are found again through
    // the index.
    static constexpr int MoveBits = 10;
    static constexpr std::size_t MaxEdgeBudget = std::size_t{1} << 31;  // edgeStart: 32 bits
    // Room left below the largest index for the positions one position's moves add.
    static constexpr std::size_t MaxNodesWithEdges = (std::size_t{1} << (32 - MoveBits)) - 128;
    std::size_t edgeBudget = 0;
    std::vector<std::uint32_t> edges, edgeStart;
    struct Move {
        std::uint64_t key;   // of the position reached
        std::uint32_t move;  // moveIndex
    };
    // The moves of the position analyze expands; kept here, as an array of analyze's own was
    // measured slower.
    Move expanded[MaxMovesFromPosition];
    bool edgesKept = true;
    bool allPuzzles = true;  // see Puzzles
    std::uint64_t explored = 0;
    bool lastLeast = false, lastSolvable = false;  // what analyze found of the last candidate
    std::uint32_t lastPuzzle = 0;                  // and its puzzle, once solvable

    // Walls added to the last cluster analyzed (see forEachWallVariant). Level k holds the
    // current cluster with k walls: its positions as indexes into `cluster`, each tagged with
    // the cluster's id, and their moves to win. Level 0 is the cluster without walls.
    struct WallLevel {
        std::vector<std::uint32_t> tag, nodes, queue;  // nodes: the first `size` of them
        std::size_t size = 0;
        std::vector<std::uint8_t> distance;
        const std::uint8_t* toWin = nullptr;  // moves to win: distance, or one level up's
        std::uint32_t id = 0, next = 1;
        std::uint32_t puzzle = 0;  // the current cluster's, once solvable
        bool solvable = false;
        std::uint64_t covered = 0;  // cells that some position of the cluster takes
        Position position;
        // For the clusters of one wall more, all cells at once: by position of the cluster one
        // level up, the cells whose wall leaves it in the part reached from that cell's seed,
        // and those for which it has a move one step nearer to winning.
        std::vector<std::uint64_t> reach, downhill;
        std::vector<std::uint8_t> queued;
        std::vector<std::uint32_t> work;
        // Those the spread left out of its part for some cell, in their order one level up,
        // with the cells for which it left them out: the seeds of the other parts.
        struct LeftOut {
            std::uint32_t position;
            std::uint64_t cells;
        };
        std::vector<LeftOut> unreached;
        // One level above the last: the cells of this level's walls where no piece of the
        // cluster one level up goes, so that their cluster is all of it (see derive).
        std::vector<int> bare;
        // At the last level, the parts that spread found, by cell (see tallySpread).
        std::uint32_t partSize[Side * Side] = {}, partSeed[Side * Side] = {},
                      partPuzzle[Side * Side] = {};
        int partMoves[Side * Side] = {};
        std::uint64_t partWon = 0, partSlower = 0;
    };
    std::vector<WallLevel> levels;
    std::vector<std::uint64_t> occupied, along, across;    // cells taken, order words
    std::uint64_t sweep[MaxPieces * Side * Side] = {};     // cells a move crosses, by moveIndex
    int rowCells[Side] = {};                               // lengths of horizontal pieces
    int wallLimit = 0;
    const Position* base = nullptr;
    void (*visit)(void*, const Report&) = nullptr;
    void* context = nullptr;

    // A move of piece from one offset to another, as one number, and back.
    static int moveIndex(int piece, int from, int to) { return (piece * Side + from) * Side + to; }
    static int pieceOfMove(std::uint32_t move) { return static_cast<int>(move / (Side * Side)); }
    static int offsetAfterMove(std::uint32_t move) { return static_cast<int>(move % Side); }
    template <class F>
    void forEachEdge(std::uint32_t at, F&& f);
    // Whether the rules let a wall go in cell beside the walls already placed.
    bool wallFits(std::uint64_t walls, int cell) const {
        const int row = cell / Side;
        return rowCells[row] + cellsInRow(walls >> (Side * row) & 0x3F) + 1 < Side;
    }
    // The cells of the primary's row right of the primary of key. A wall there leaves a cluster
    // that finish drops, the same for all its positions as the primary never passes the wall:
    // the parts such walls leave are neither spread to nor flooded.
    static std::uint64_t rightOfPrimary(std::uint64_t key) {
        return PrimaryRowCells & ~std::uint64_t{0} << (Side * PrimaryRow + offsetOf(key, 0) + 2);
    }
    // The cells where a wall leaves the cluster's position at in no part that is reported:
    // those it takes, and those right of its primary.
    std::uint64_t barred(std::uint32_t at) const {
        return occupied[at] | rightOfPrimary(cluster[at]);
    }
    static constexpr std::uint64_t PrimaryRowCells = std::uint64_t{0x3F} << (Side * PrimaryRow);
    // The last two cells of that row: wherever the primary stands, it takes them or lies left
    // of them, so every position bars them and descend offers no wall there.
    static constexpr std::uint64_t NeverLeftOfPrimary =
        PrimaryRowCells & PrimaryRowCells << (Side - 2);
    // The position of key with the walls, in increasing cells, as the census generates it.
    void placeWalls(Position& position, std::uint64_t key, std::uint64_t walls) const {
        position.assign(base->begin(), base->end());  // in the room it has: it is reused
        setOffsets(layout, key, position);
        for (int c = 0; c < Side * Side; c++)
            if (walls >> c & 1)
                position.push_back(Piece{Kind::Wall, 1, static_cast<std::uint8_t>(c / Side),
                                         static_cast<std::uint8_t>(c % Side)});
    }
    // Calls f(j, piece, to, crossed) for the moves from at that cross none of the walls.
    template <class F>
    void forEachEdgeAvoiding(std::uint64_t walls, std::uint32_t at, F&& f) {
        forEachEdge(at, [&](std::uint32_t j, int piece, int to, std::uint64_t crossed) {
            if (!(crossed & walls)) f(j, piece, to, crossed);
        });
    }
    // Moves to win from every position that forEachEdgeOf reaches from the won ones, given in
    // reached with toWin 0 (all others 0xFF); returns the puzzle: the least of the farthest.
    template <class Edges>
    std::uint32_t hardest(std::vector<std::uint32_t>& reached, std::vector<std::uint8_t>& toWinOf,
                          Edges&& forEachEdgeOf) {
        std::uint8_t* const toWin = toWinOf.data();  // kept: its stores could alias reached's
        for (std::size_t head = 0; head < reached.size(); head++) {
            const std::uint32_t at = reached[head];
            const std::uint8_t next = static_cast<std::uint8_t>(toWin[at] + 1);
            forEachEdgeOf(at, [&](std::uint32_t j, int, int, std::uint64_t) {
                if (toWin[j] == 0xFF) {
                    toWin[j] = next;
                    reached.push_back(j);
                }
            });
        }
        const int moves = toWin[reached.back()];
        std::uint64_t best1 = ~std::uint64_t{0}, best2 = ~std::uint64_t{0};
        std::uint32_t puzzle = 0;
        for (std::size_t i = reached.size(); i-- > 0 && toWin[reached[i]] == moves;) {
            std::uint64_t a, b;
            wordsOf(layout, cluster[reached[i]], a, b);
            if (a < best1 || (a == best1 && b < best2)) {
                best1 = a;
                best2 = b;
                puzzle = reached[i];
            }
        }
        return puzzle;
    }
    template <class Edges>
    bool needsEveryPiece(const Position& puzzle, std::uint32_t at, std::vector<std::uint8_t>& toWin,
                         std::uint32_t needed, Edges&& forEachEdgeOf);
    void addWalls(const Position& candidate, const Limits& limits);
    void descend(int level, std::uint64_t walls, int firstCell);
    void component(int level, std::uint32_t seed, std::uint64_t walls, std::uint32_t passStart,
                   int cell);
    void finish(int level, std::uint64_t walls, int cell, bool won, bool same,
                const std::uint32_t* puzzleIfSame = nullptr);
    std::size_t listSpreadPart(int level, std::uint64_t wall, bool& won, bool& same);
    void tallySpread(int level);
    // Whether position j, d moves from winning, makes a better puzzle than puzzle, moves away:
    // the farthest, and of those the first in the census's order (by order words).
    bool betterPuzzle(std::uint32_t j, int d, std::uint32_t puzzle, int moves) const {
        return d > moves || (d == moves && (along[j] < along[puzzle] ||
                                            (along[j] == along[puzzle] &&
                                             across[j] < across[puzzle])));
    }
    void derive(int level, std::uint64_t walls, int cell, const Report& report,
                std::uint32_t puzzle);
    std::uint64_t spread(int level, std::uint64_t walls, std::uint64_t cells);

    int solve(const Position& position, int limit) {
        const std::uint64_t start = layoutOf(position, reduced);
        if (limit < 0) return -1;
        if (wonKey(start)) return 0;
        search.clear();
        bool added;
        search.add(start, added);
        std::size_t levelEnd = 1, head = 0;
        int found = -1;
        for (int depth = 1; depth <= limit && head < levelEnd && found < 0; depth++) {
            for (; head < levelEnd && found < 0; head++) {
                forEachMove(reduced, search[head], [&](std::uint64_t next, int,
                                                       std::uint64_t horizontal,
                                                       std::uint64_t vertical) {
                    if (wonKey(next)) {
                        found = depth;
                        return false;
                    }
                    // Met first at its fewest moves: when it cannot win in time, it need not
                    // be kept, nor its moves followed. The blocked exits, dearer to test, are
                    // looked at only when they decide.
                    const int atLeast = depth + movesLeftAtLeast(next, vertical);
                    if (atLeast > limit) return true;
                    if (atLeast == limit && exitsBlocked(reduced, next, vertical,
                                                         horizontal | vertical))
                        return true;
                    search.add(next, added);
                    return true;
                });
            }
            levelEnd = search.size();
        }
        explored += search.size();
        return found;
    }
};

Analyzer::Analyzer(std::size_t edgeBudget, Puzzles puzzles) : impl(new Impl) {
    impl->edgeBudget = std::min(edgeBudget, Impl::MaxEdgeBudget);
    impl->allPuzzles = puzzles == Puzzles::OfSolvable;
}
Analyzer::~Analyzer() = default;
std::uint64_t Analyzer::explored() const { return impl->explored; }
int Analyzer::solve(const Position& position, int limit) { return impl->solve(position, limit); }

// Calls f(neighbour index, piece moved, its new offset, cells the move crosses or reaches)
// for every move from the cluster's position at, from the recorded edges when the cluster's
// edges were kept. The cells are those of the sweeps addWalls sets for the cluster; looked up
// by the move's number, they wait on no offset of the position: the walls' tests, on which
// the searches with walls branch, come sooner.
template <class F>
void Analyzer::Impl::forEachEdge(std::uint32_t at, F&& f) {
    if (edgesKept) {
        // Read once: the callers' stores could alias them.
        const std::uint32_t* const edge = edges.data();
        const std::uint32_t end = edgeStart[at + 1];
        for (std::uint32_t e = edgeStart[at]; e < end; e++) {
            const std::uint32_t move = edge[e] & ((1u << MoveBits) - 1);
            f(edge[e] >> MoveBits, pieceOfMove(move), offsetAfterMove(move), sweep[move]);
        }
        return;
    }
    const std::uint64_t from = cluster[at];
    forEachMove(layout, from, [&](std::uint64_t key, int piece, std::uint64_t, std::uint64_t) {
        const int to = offsetOf(key, piece);
        f(cluster.indexOf(key), piece, to, sweep[moveIndex(piece, offsetOf(from, piece), to)]);
        return true;
    });
}

Report Analyzer::analyze(const Position& candidate) {
    Impl& m = *impl;
    const Layout& L = m.layout;
    Visited& cluster = m.cluster;
    Report report;
    m.lastLeast = m.lastSolvable = false;
    if (blockedForGood(candidate)) {
        report.verdict = Verdict::Blocked;
        return report;
    }
    const std::uint64_t start = layoutOf(candidate, m.layout);
    std::uint64_t least1, least2;
    wordsOf(L, start, least1, least2);

    // The whole cluster, unless a smaller position turns up, with its moves as edges.
    cluster.clear();
    m.edgeStart.clear();
    m.edgesKept = true;
    // The moves are written by index, into room made once a position: a push for every move
    // would be a call, as GCC leaves it out of line.
    std::size_t edgeCount = 0;
    bool added;
    cluster.add(start, added);
    m.queue.clear();  // won positions
    bool least = true;
    for (std::size_t head = 0; head < cluster.size(); head++) {
        const std::uint64_t key = cluster[head];
        if (wonKey(key)) m.queue.push_back(static_cast<std::uint32_t>(head));
        std::uint32_t* edge = nullptr;
        if (m.edgesKept) {
            m.edgeStart.push_back(static_cast<std::uint32_t>(edgeCount));
            if (m.edges.size() < edgeCount + MaxMovesFromPosition)
                m.edges.resize(std::max(2 * m.edges.size(), edgeCount + MaxMovesFromPosition));
            edge = m.edges.data() + edgeCount;
        }
        // The moves first, each asking the cache for its slot of the index, then their
        // positions looked up: the lookups then wait on the memory together.
        std::size_t moves = 0;
        least = forEachMove(L, key, [&](std::uint64_t next, int piece, std::uint64_t along,
                                        std::uint64_t across) {
            if (along < least1 || (along == least1 && across < least2)) return false;
            cluster.prefetch(next);
            m.expanded[moves++] = {next, static_cast<std::uint32_t>(Impl::moveIndex(
                                          piece, offsetOf(key, piece), offsetOf(next, piece)))};
            return true;
        });
        if (!least) break;
        for (std::size_t k = 0; k < moves; k++) {
            const std::uint32_t j = cluster.add(m.expanded[k].key, added);
            if (edge) edge[k] = j << Impl::MoveBits | m.expanded[k].move;
        }
        if (edge) edgeCount += moves;
        if (edgeCount > m.edgeBudget || cluster.size() > Impl::MaxNodesWithEdges)
            m.edgesKept = false;
    }
    m.explored += cluster.size();
    if (!least) return report;
    m.lastLeast = true;
    m.edgeStart.push_back(static_cast<std::uint32_t>(edgeCount));
    report.size = cluster.size();
    if (m.queue.empty()) {
        report.verdict = Verdict::Unsolvable;
        return report;
    }
    m.lastSolvable = true;

    m.distance.assign(cluster.size(), 0xFF);
    for (std::uint32_t w : m.queue) m.distance[w] = 0;
    const std::uint32_t puzzle = m.hardest(m.queue, m.distance,
                                           [&](std::uint32_t at, auto&& f) { m.forEachEdge(at, f); });
    m.lastPuzzle = puzzle;
    const int moves = m.distance[puzzle];
    report.moves = moves;
    report.puzzle = positionOf(L, cluster[puzzle], candidate);
    report.verdict = Verdict::NotMinimal;

    if (m.needsEveryPiece(report.puzzle, puzzle, m.distance, 0,
                          [&](std::uint32_t at, auto&& f) { m.forEachEdge(at, f); }))
        report.verdict = Verdict::Kept;
    return report;
}

// A piece that moves in some shortest solution is needed: the solution without its moves
// still wins once it is gone. Walks the shortest solutions from the puzzle, at, to find those
// pieces, then takes every other one away, walls included, and solves the puzzle again.
// toWin holds the moves to win of the positions forEachEdgeOf reaches; the walk marks them
// with bit 7. needed: pieces (as indexes into puzzle) already known to be needed.
template <class Edges>
bool Analyzer::Impl::needsEveryPiece(const Position& puzzle, std::uint32_t at,
                                     std::vector<std::uint8_t>& toWin, std::uint32_t needed,
                                     Edges&& forEachEdgeOf) {
    const int moves = toWin[at] & 0x7F;
    std::uint32_t movers = 0;
    for (int i = 1; i < layout.count; i++) movers |= std::uint32_t{1} << layout.source[i];
    queue.clear();
    queue.push_back(at);
    toWin[at] |= 0x80;  // seen
    for (std::size_t head = 0; head < queue.size() && (needed & movers) != movers; head++) {
        const std::uint32_t from = queue[head];
        const int d = toWin[from] & 0x7F;
        if (d == 0) continue;
        forEachEdgeOf(from, [&](std::uint32_t j, int piece, int, std::uint64_t) {
            if ((toWin[j] & 0x7F) == d - 1) {
                needed |= std::uint32_t{1} << layout.source[piece];
                if (!(toWin[j] & 0x80)) {
                    toWin[j] |= 0x80;
                    queue.push_back(j);
                }
            }
        });
    }
    Position without;
    for (std::size_t i = 1; i < puzzle.size(); i++) {
        if (needed >> i & 1) continue;
        without = puzzle;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        if (solve(without, moves - 1) < 0) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Walls added: a cluster with walls holds positions of the same pieces without them, those
// leaving the walls' cells free, joined by the moves that cross no wall. So the clusters with
// walls are the parts of a cluster without walls that these moves join, and the parts of those
// for a further wall. Walls are added in increasing cells, so that each set comes once.

void Analyzer::wallVariants(const Position& candidate, const Limits& limits,
                            void (*visit)(void*, const Report&), void* context) {
    Impl& m = *impl;
    if (!m.lastLeast) return;
    m.visit = visit;
    m.context = context;
    m.addWalls(candidate, limits);
}

void Analyzer::Impl::addWalls(const Position& candidate, const Limits& limits) {
    wallLimit = std::min(limits.walls, limits.pieces - static_cast<int>(candidate.size()));
    if (wallLimit <= 0) return;
    base = &candidate;
    const std::size_t n = cluster.size();
    occupied.resize(n);
    along.resize(n);
    across.resize(n);
    for (std::size_t i = 0; i < n; i++) {
        wordsOf(layout, cluster[i], along[i], across[i]);
        occupied[i] = along[i] | across[i];
    }
    for (int i = 0; i < layout.count; i++)
        for (int from = 0; from <= layout.lastOffset[i]; from++) {
            std::uint64_t crossed = 0;
            for (int to = from; to <= layout.lastOffset[i]; to++) {
                crossed |= layout.cells[i][to];
                sweep[moveIndex(i, from, to)] = sweep[moveIndex(i, to, from)] = crossed;
            }
        }
    std::fill(rowCells, rowCells + Side, 0);
    for (const Piece& p : candidate)
        if (p.kind == Kind::Horizontal) rowCells[p.line] += p.length;

    if (levels.size() < static_cast<std::size_t>(wallLimit) + 1) levels.resize(wallLimit + 1);
    WallLevel& top = levels[0];
    top.nodes.resize(n);
    top.size = n;
    top.distance.resize(n);
    top.covered = 0;
    for (std::size_t i = 0; i < n; i++) {
        top.nodes[i] = static_cast<std::uint32_t>(i);
        if (lastSolvable) top.distance[i] = distance[i] & 0x7F;
        top.covered |= occupied[i];
    }
    top.solvable = lastSolvable;
    top.puzzle = lastPuzzle;
    top.toWin = top.distance.data();
    for (int k = 1; k <= wallLimit; k++) {
        levels[k].tag.assign(n, 0);
        levels[k].nodes.resize(n + 1);  // the flood writes one past the last
        levels[k].distance.resize(n);
        levels[k].reach.resize(n);
        levels[k].downhill.resize(n);
        levels[k].queued.assign(n, 0);
        levels[k].next = 1;
    }
    descend(0, 0, 0);
}

// Adds one wall, in every cell from firstCell on that the rules allow, to the current cluster
// of the level, and reports the clusters it splits into.
void Analyzer::Impl::descend(int level, std::uint64_t walls, int firstCell) {
    const WallLevel& up = levels[level];
    WallLevel& here = levels[level + 1];
    here.bare.clear();
    std::uint64_t cells = 0;  // where the rules let a wall go
    for (int cell = firstCell; cell < Side * Side; cell++)
        if (wallFits(walls, cell)) cells |= std::uint64_t{1} << cell;
    cells &= ~NeverLeftOfPrimary;
    const std::uint64_t split = spread(level, walls, cells & up.covered);
    const bool last = level + 1 == wallLimit;
    if (last) tallySpread(level);
    for (int cell = firstCell; cell < Side * Side; cell++) {
        const std::uint64_t wall = std::uint64_t{1} << cell;
        if (!(cells & wall)) continue;
        if (!(up.covered & wall)) {
            // A wall where no piece ever goes changes nothing.
            here.size = up.size;
            here.covered = up.covered;
            if (last)
                here.nodes[0] = up.nodes[0];  // its seed: all that finish reads of it
            else
                std::copy(up.nodes.begin(),
                          up.nodes.begin() + static_cast<std::ptrdiff_t>(up.size),
                          here.nodes.begin());
            finish(level + 1, walls | wall, cell, up.solvable, up.solvable, &up.puzzle);
            continue;
        }
        // The part that spread found, then the others, one flood each. At the last level no
        // wall follows: a part's positions are listed only for its own search of moves to win.
        bool won = false, same = false;
        if (!last) {
            if (listSpreadPart(level, wall, won, same) > 0)
                finish(level + 1, walls | wall, cell, won, same);
        } else if (here.partSize[cell] > 0) {
            won = here.partWon & wall;
            same = up.solvable && !(here.partSlower & wall);
            if (won && !same) {
                listSpreadPart(level, wall, won, same);  // finds the same flags again
            } else {
                here.size = here.partSize[cell];
                here.nodes[0] = here.partSeed[cell];
            }
            finish(level + 1, walls | wall, cell, won, same, &here.partPuzzle[cell]);
        }
        if (!(split & wall)) continue;
        if (here.next > UINT32_MAX - cluster.size()) {
            std::fill(here.tag.begin(), here.tag.end(), 0);
            here.next = 1;
        }
        const std::uint32_t passStart = here.next;
        for (const WallLevel::LeftOut& seed : here.unreached)
            if ((seed.cells & wall) && here.tag[seed.position] < passStart)
                component(level + 1, seed.position, walls | wall, passStart, cell);
    }
}

// Lists the positions of the part that spread found for a wall in the cell wall, in their
// order in the level's current cluster, with the cells they take; tells whether one of them is
// won and whether every other keeps a move one step nearer to winning. Returns their number.
std::size_t Analyzer::Impl::listSpreadPart(int level, std::uint64_t wall, bool& won, bool& same) {
    const WallLevel& up = levels[level];
    WallLevel& here = levels[level + 1];
    std::size_t size = 0;
    std::uint64_t covered = 0;
    won = false;
    same = up.solvable;
    for (std::size_t k = 0; k < up.size; k++) {
        const std::uint32_t at = up.nodes[k];
        if (!(here.reach[at] & wall)) continue;
        here.nodes[size++] = at;
        covered |= occupied[at];
        const bool isWon = wonKey(cluster[at]);
        won = won || isWon;
        same = same && (isWon || (here.downhill[at] & wall));
    }
    here.size = size;
    here.covered = covered;
    return size;
}

// At the last level, what the reports need of the parts that spread found, for all cells in
// one pass: each part's size and seed (its first position), the cells whose part holds a won
// position, those whose part holds a position without a move one step nearer to winning (its
// moves to win are not those one level up), and else its puzzle.
void Analyzer::Impl::tallySpread(int level) {
    const WallLevel& up = levels[level];
    WallLevel& here = levels[level + 1];
    std::fill(std::begin(here.partSize), std::end(here.partSize), 0);
    std::fill(std::begin(here.partMoves), std::end(here.partMoves), -1);
    std::uint64_t seen = 0, won = 0, slower = 0;
    for (std::size_t k = 0; k < up.size; k++) {
        const std::uint32_t at = up.nodes[k];
        std::uint64_t cells = here.reach[at];
        if (!cells) continue;
        for (std::uint64_t fresh = cells & ~seen; fresh; fresh &= fresh - 1)
            here.partSeed[__builtin_ctzll(fresh)] = at;
        seen |= cells;
        // Without a won position there are no moves to win to read.
        const int d = up.solvable ? up.toWin[at] & 0x7F : -1;
        if (d == 0)
            won |= cells;
        else if (d > 0)
            slower |= cells & ~here.downhill[at];
        if (up.solvable && allPuzzles) {
            for (; cells; cells &= cells - 1) {
                const int c = __builtin_ctzll(cells);
                here.partSize[c]++;
                if (betterPuzzle(at, d, here.partPuzzle[c], here.partMoves[c])) {
                    here.partMoves[c] = d;
                    here.partPuzzle[c] = at;
                }
            }
        } else {
            for (; cells; cells &= cells - 1) here.partSize[__builtin_ctzll(cells)]++;
        }
    }
    here.partWon = won;
    here.partSlower = slower;
}

// For every cell of cells at once, the part of the level's current cluster that a wall there
// leaves around the first position that the cell does not bar (see barred): each position's
// bit of the cell in reach, spread along the moves that cross neither the level's walls nor
// that cell. Returns the cells whose wall leaves other parts too, and lists as unreached the
// positions those parts hold.
std::uint64_t Analyzer::Impl::spread(int level, std::uint64_t walls, std::uint64_t cells) {
    const WallLevel& up = levels[level];
    WallLevel& here = levels[level + 1];
    std::vector<std::uint32_t>& work = here.work;
    // Pointers kept: a store through queued could alias the vectors'.
    std::uint64_t* const reach = here.reach.data();
    std::uint8_t* const queued = here.queued.data();
    const std::uint8_t* const toWin = up.toWin;
    work.clear();
    for (std::size_t k = 0; k < up.size; k++) reach[up.nodes[k]] = 0;
    std::uint64_t unseeded = cells;
    for (std::size_t k = 0; k < up.size && unseeded; k++) {
        const std::uint32_t at = up.nodes[k];
        const std::uint64_t seeded = unseeded & ~barred(at);
        if (!seeded) continue;
        reach[at] = seeded;
        unseeded &= ~seeded;
        queued[at] = 1;
        work.push_back(at);
    }
    // A position is met again when more bits reach it; the first time, it also finds the
    // cells for which it keeps a move one step nearer to winning.
    constexpr std::uint8_t Queued = 1, Seen = 2;
    const bool solvable = up.solvable;
    for (std::size_t h = 0; h < work.size(); h++) {
        const std::uint32_t at = work[h];
        const bool first = !(queued[at] & Seen);
        queued[at] = Seen;
        const std::uint64_t bits = reach[at];
        const int nearer = first && solvable ? (toWin[at] & 0x7F) - 1 : -2;
        std::uint64_t downhill = 0;
        forEachEdge(at, [&](std::uint32_t j, int, int, std::uint64_t crossed) {
            if (crossed & walls) return;
            if ((toWin[j] & 0x7F) == nearer) downhill |= ~crossed;
            const std::uint64_t add = bits & ~crossed & ~reach[j];
            if (!add) return;
            reach[j] |= add;
            if (!(queued[j] & Queued)) {
                queued[j] |= Queued;
                work.push_back(j);
            }
        });
        if (first) here.downhill[at] = downhill;
    }
    std::uint64_t split = 0;
    here.unreached.clear();
    for (std::size_t k = 0; k < up.size; k++) {
        const std::uint32_t at = up.nodes[k];
        const std::uint64_t left = cells & ~(barred(at) | reach[at]);
        if (left) {
            split |= left;
            here.unreached.push_back({at, left});
        }
        queued[at] = 0;
    }
    return split;
}

// The cluster with the level's walls that holds seed: found, reported, and given more walls.
void Analyzer::Impl::component(int level, std::uint32_t seed, std::uint64_t walls,
                               std::uint32_t passStart, int cell) {
    WallLevel& here = levels[level];
    const WallLevel& up = levels[level - 1];
    const std::uint32_t id = here.id = here.next++;
    std::uint32_t* const nodes = here.nodes.data();
    std::uint32_t* const tag = here.tag.data();
    const std::uint8_t* const toWin = up.toWin;
    std::size_t size = 1;
    nodes[0] = seed;
    tag[seed] = id;
    // Most walls lengthen no solution: when every position keeps a move to one a move nearer
    // to winning without the new wall, the moves to win are those of one wall less.
    bool won = false, same = up.solvable;
    std::uint64_t covered = 0;
    for (std::size_t h = 0; h < size; h++) {
        const std::uint32_t at = nodes[h];
        const std::uint64_t from = cluster[at];
        covered |= occupied[at];
        bool onTheWay = wonKey(from);
        won = won || onTheWay;
        const int nearer = (toWin[at] & 0x7F) - 1;
        // Plain branches: measured faster than selects, most moves reaching a position met.
        forEachEdge(at, [&](std::uint32_t j, int, int, std::uint64_t crossed) {
            if (crossed & walls) return;
            onTheWay |= (toWin[j] & 0x7F) == nearer;
            if (tag[j] >= passStart) return;
            tag[j] = id;
            nodes[size++] = j;
        });
        same = same && onTheWay;
    }
    here.size = size;
    here.covered = covered;
    finish(level, walls, cell, won, same);
}

// Reports the level's current cluster, found with or without a won position, and with the
// moves to win of one wall less or not, and gives it more walls. With those moves, the
// puzzle is puzzleIfSame when given; else it is looked for among the cluster's positions.
void Analyzer::Impl::finish(int level, std::uint64_t walls, int cell, bool won, bool same,
                            const std::uint32_t* puzzleIfSame) {
    WallLevel& here = levels[level];
    const WallLevel& up = levels[level - 1];
    const std::uint32_t* const nodes = here.nodes.data();
    const std::size_t size = here.size;
    const std::uint32_t seed = nodes[0];

    if (walls & rightOfPrimary(cluster[seed])) return;
    Position& position = here.position;
    placeWalls(position, cluster[seed], walls);
    // Blocked for good, with the other walls, only in the new wall's column; more walls only
    // block it further.
    const int column = cell % Side;
    if (columnBlocked(position, column)) return;

    Report report;
    report.size = size;
    explored += report.size;
    report.verdict = Verdict::Unsolvable;
    here.solvable = won;
    here.toWin = here.distance.data();  // the parts of an unsolvable one read it, to no use
    std::uint32_t puzzle = seed;
    if (same) {
        here.toWin = up.toWin;
        report.verdict = Verdict::NotMinimal;  // the new wall is not needed
        if (allPuzzles) {
            if (puzzleIfSame) {
                puzzle = *puzzleIfSame;
            } else {
                int moves = -1;
                for (std::size_t k = 0; k < size; k++) {
                    const std::uint32_t j = nodes[k];
                    const int d = here.toWin[j] & 0x7F;
                    if (betterPuzzle(j, d, puzzle, moves)) {
                        moves = d;
                        puzzle = j;
                    }
                }
            }
            report.moves = here.toWin[puzzle] & 0x7F;
            report.puzzle = positionOf(layout, cluster[puzzle], position);
        }
    } else if (won) {
        here.queue.clear();
        for (std::size_t k = 0; k < size; k++) {
            const std::uint32_t j = nodes[k];
            here.distance[j] = wonKey(cluster[j]) ? 0 : 0xFF;
            if (here.distance[j] == 0) here.queue.push_back(j);
        }
        puzzle =
            hardest(here.queue, here.distance,
                    [&](std::uint32_t at, auto&& f) { forEachEdgeAvoiding(walls, at, f); });
        const int moves = here.distance[puzzle];
        report.moves = moves;
        report.puzzle = positionOf(layout, cluster[puzzle], position);
        report.verdict = Verdict::NotMinimal;
        // The wall just added is needed when the puzzle is shorter without it, in the cluster
        // of one wall less; then the other pieces are tried.
        if ((up.toWin[puzzle] & 0x7F) < moves) {
            int index = static_cast<int>(base->size());
            for (int c = 0; c < cell; c++) index += walls >> c & 1;
            if (needsEveryPiece(report.puzzle, puzzle, here.distance, std::uint32_t{1} << index,
                                [&](std::uint32_t at, auto&& f) { forEachEdgeAvoiding(walls, at, f); }))
                report.verdict = Verdict::Kept;
        }
    }
    visit(context, report);
    here.puzzle = puzzle;
    if (level + 1 == wallLimit) {
        derive(level, walls, cell, report, puzzle);
        if (!(up.covered & std::uint64_t{1} << cell)) {
            here.bare.push_back(cell);
            return;
        }
    }
    if (level < wallLimit) descend(level, walls, cell + 1);
}

// A wall where no piece goes leaves the cluster one level up whole, and the last wall then
// splits it as it splits that cluster. So such a wall, one level above the last, gets no last
// wall searched of its own: each cluster found after it at its level, its wall in a later cell,
// is reported again with both walls (the same positions, moves and puzzle; never kept, the
// first wall being of no use), where the rules for walls allow both.
void Analyzer::Impl::derive(int level, std::uint64_t walls, int cell, const Report& report,
                            std::uint32_t puzzle) {
    const WallLevel& here = levels[level];
    const int column = cell % Side;
    const std::uint64_t earlier = walls & ~(std::uint64_t{1} << cell);
    Position position;
    for (const int bare : here.bare) {
        const std::uint64_t first = std::uint64_t{1} << bare;
        if (!wallFits(earlier | first, cell)) continue;
        placeWalls(position, cluster[here.nodes[0]], walls | first);
        if (bare % Side == column && columnBlocked(position, column)) continue;
        Report again;
        again.size = report.size;
        explored += again.size;
        again.verdict = Verdict::Unsolvable;
        if (report.verdict != Verdict::Unsolvable) {
            again.verdict = Verdict::NotMinimal;
            again.moves = report.moves;
            if (allPuzzles) again.puzzle = positionOf(layout, cluster[puzzle], position);
        }
        visit(context, again);
    }
}

}  // namespace census
