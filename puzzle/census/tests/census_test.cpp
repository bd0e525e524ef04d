// The census against slow, plain oracles written here: every position listed cell by cell,
// clusters found with sets of board texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "census.h"

namespace {

using census::Kind;
using census::Piece;
using census::Position;

Position fromBoard(const std::string& board) {
    Position p;
    EXPECT_TRUE(census::positionFromBoard(board, p)) << board;
    return p;
}

bool rulesHold(const Position& p, int walls) {
    int row[6] = {}, column[6] = {}, wallCount = 0;
    for (std::size_t i = 0; i < p.size(); i++) {
        const Piece& q = p[i];
        if (q.kind == Kind::Vertical)
            column[q.line] += q.length;
        else
            row[q.line] += q.length;
        if (q.kind == Kind::Wall) {
            wallCount++;
            if (q.line == census::PrimaryRow && q.offset > p[0].offset) return false;
        } else if (i > 0 && q.kind == Kind::Horizontal && q.line == census::PrimaryRow) {
            return false;
        }
    }
    for (int i = 0; i < 6; i++)
        if (row[i] >= 6 || column[i] >= 6) return false;
    return wallCount <= walls;
}

// Every position of at most `pieces` pieces, any order of placement, as board texts.
std::set<std::string> allPositions(int pieces, int walls) {
    std::vector<Piece> kinds;
    for (int line = 0; line < 6; line++)
        for (int offset = 0; offset < 6; offset++) {
            kinds.push_back(Piece{Kind::Wall, 1, std::uint8_t(line), std::uint8_t(offset)});
            for (std::uint8_t length = 2; length <= 3; length++)
                if (offset + length <= 6) {
                    kinds.push_back(Piece{Kind::Horizontal, length, std::uint8_t(line), std::uint8_t(offset)});
                    kinds.push_back(Piece{Kind::Vertical, length, std::uint8_t(line), std::uint8_t(offset)});
                }
        }
    std::set<std::string> boards;
    Position p(1);
    std::function<void(std::size_t, std::uint64_t)> add = [&](std::size_t from, std::uint64_t taken) {
        if (rulesHold(p, walls)) boards.insert(census::boardText(p));
        if (static_cast<int>(p.size()) == pieces) return;
        for (std::size_t k = from; k < kinds.size(); k++) {
            const std::uint64_t cells = census::cellsOf(kinds[k]);
            if (taken & cells) continue;
            p.push_back(kinds[k]);
            add(k + 1, taken | cells);
            p.pop_back();
        }
    };
    for (std::uint8_t x = 0; x <= 4; x++) {
        p[0] = Piece{Kind::Horizontal, 2, census::PrimaryRow, x};
        add(0, census::cellsOf(p[0]));
    }
    return boards;
}

std::vector<Position> neighbours(const Position& p) {
    std::uint64_t taken = 0;
    for (const Piece& q : p) taken |= census::cellsOf(q);
    std::vector<Position> out;
    for (std::size_t i = 0; i < p.size(); i++) {
        if (p[i].kind == Kind::Wall) continue;
        for (int step : {-1, 1})
            for (Position q = p;;) {
                const int to = q[i].offset + step;
                if (to < 0 || to + q[i].length > 6) break;
                const std::uint64_t others = taken & ~census::cellsOf(p[i]);
                q[i].offset = static_cast<std::uint8_t>(to);
                if (census::cellsOf(q[i]) & others) break;
                out.push_back(q);
            }
    }
    return out;
}

bool packed(const Position& p) {
    for (const Position& q : neighbours(p))
        if (census::precedes(q, p)) return false;
    return true;
}

std::vector<Position> candidates(const census::Limits& limits) {
    census::Generator generator(limits);
    std::vector<Position> all;
    for (std::size_t u = 0; u < generator.units(); u++)
        generator.forEach(u, [&](const Position& p) { all.push_back(p); });
    return all;
}

TEST(CensusOrder, SlidingLeftOrUpGivesASmallerPosition) {
    const Position p = fromBoard(
        "ooBBoo"
        "oooCox"
        "oAACDo"
        "oEEoDo"
        "ooFooo"
        "ooFGGG");
    const std::vector<Position> next = neighbours(p);
    ASSERT_EQ(next.size(), 12u);
    for (const Position& q : next) {
        bool back = false;
        for (std::size_t i = 0; i < p.size(); i++) back = back || q[i].offset < p[i].offset;
        EXPECT_EQ(census::precedes(q, p), back) << census::boardText(q);
        EXPECT_EQ(census::precedes(p, q), !back) << census::boardText(q);
    }
}

TEST(CensusBoard, TextAndIdentifier) {
    const std::string board =
        "BBBCxo"
        "oooCoD"
        "oxAAoD"
        "ooEEoD"
        "oooooo"
        "FFooxo";
    const Position p = fromBoard(board);
    EXPECT_EQ(census::boardText(p), board);
    EXPECT_EQ(census::identifier(p),
              "9n6x6p2w2h1x2y3p2w3h1x0y5p1w1h2x3y4p1w1h3x5y2p2w2h1x2y2p2w2h1x0y0"
              "p0w1h1x4y5p0w1h1x1y3p0w1h1x4y0");
    Position q;
    for (const char* bad : {"", "AAoooooooooooooooooooooooooooooooooo",        // row 0
                            "oooooooooooooAAoooooooooooooooooooooo",           // 37 cells
                            "ooooooooooooAAAooooooooooooooooooooo",            // truck primary
                            "ooooooooooooAAooooooooBBBBoooooooooo",            // length 4
                            "ooooooooooooAAooooooooCCoooooooooooo"})           // no B
        EXPECT_FALSE(census::positionFromBoard(bad, q)) << bad;
}

TEST(CensusGenerator, GivesEveryPackedPositionOnceAndNothingElse) {
    for (int walls = 0; walls <= 2; walls++) {
        const census::Limits limits{walls, 3};
        std::set<std::string> expected;
        for (const std::string& b : allPositions(3, walls))
            if (packed(fromBoard(b))) expected.insert(b);
        std::set<std::string> got;
        for (const Position& p : candidates(limits)) {
            EXPECT_TRUE(rulesHold(p, walls)) << census::boardText(p);
            EXPECT_TRUE(got.insert(census::boardText(p)).second) << census::boardText(p);
        }
        EXPECT_EQ(got, expected) << walls << " walls";
    }
}

// Clusters of all positions of at most three pieces, found by brute force, against the
// candidates the analyzer counts and what it says of each.
TEST(CensusAnalyzer, CountsEachClusterOnceWithItsHardestPosition) {
    const int walls = 1;
    std::set<std::string> left = allPositions(3, walls);
    struct Cluster {
        std::size_t size;
        int moves;  // -1 when unsolvable
        std::string hardest;
    };
    std::map<std::string, Cluster> byLeast;
    while (!left.empty()) {
        std::map<std::string, Position> members;
        std::deque<std::string> todo{*left.begin()};
        members[todo.front()] = fromBoard(todo.front());
        while (!todo.empty()) {
            const Position p = members[todo.front()];
            todo.pop_front();
            for (const Position& q : neighbours(p)) {
                const std::string b = census::boardText(q);
                if (members.emplace(b, q).second) todo.push_back(b);
            }
        }
        // Distances from the won positions.
        std::map<std::string, int> distance;
        for (const auto& m : members)
            if (census::isWon(m.second)) {
                distance[m.first] = 0;
                todo.push_back(m.first);
            }
        while (!todo.empty()) {
            const std::string b = todo.front();
            todo.pop_front();
            for (const Position& q : neighbours(members[b]))
                if (distance.emplace(census::boardText(q), distance[b] + 1).second)
                    todo.push_back(census::boardText(q));
        }
        const Position* least = nullptr;
        const Position* hardest = nullptr;
        int moves = -1;
        for (const auto& m : members) {
            left.erase(m.first);
            if (!least || census::precedes(m.second, *least)) least = &m.second;
            auto d = distance.find(m.first);
            if (d == distance.end()) continue;
            if (d->second > moves || (d->second == moves && census::precedes(m.second, *hardest))) {
                moves = d->second;
                hardest = &m.second;
            }
        }
        byLeast[census::boardText(*least)] =
            Cluster{members.size(), moves, hardest ? census::boardText(*hardest) : ""};
    }

    census::Analyzer analyzer;
    census::Analyzer withoutEdges(16);  // finds the moves again for all but tiny clusters
    std::size_t canonical = 0;
    for (const Position& p : candidates(census::Limits{walls, 3})) {
        const census::Report r = analyzer.analyze(p);
        const census::Report again = withoutEdges.analyze(p);
        EXPECT_TRUE(again.verdict == r.verdict && again.size == r.size && again.moves == r.moves &&
                    census::boardText(again.puzzle.empty() ? p : again.puzzle) ==
                        census::boardText(r.puzzle.empty() ? p : r.puzzle))
            << census::boardText(p);
        auto c = byLeast.find(census::boardText(p));
        if (c == byLeast.end()) {
            EXPECT_TRUE(r.verdict == census::Verdict::NotLeast ||
                        (r.verdict == census::Verdict::Blocked))
                << census::boardText(p);
            continue;
        }
        if (r.verdict == census::Verdict::Blocked) {
            EXPECT_EQ(c->second.moves, -1) << census::boardText(p);
            canonical++;
            continue;
        }
        canonical++;
        ASSERT_NE(r.verdict, census::Verdict::NotLeast) << census::boardText(p);
        EXPECT_EQ(r.size, c->second.size) << census::boardText(p);
        EXPECT_EQ(r.verdict == census::Verdict::Unsolvable, c->second.moves < 0);
        if (c->second.moves < 0) continue;
        EXPECT_EQ(r.moves, c->second.moves) << census::boardText(p);
        EXPECT_EQ(census::boardText(r.puzzle), c->second.hardest);
        // Minimal: every piece but the primary, taken away, shortens the solution.
        bool minimal = true;
        for (std::size_t i = 1; i < r.puzzle.size(); i++) {
            Position without = r.puzzle;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            const int m = analyzer.solve(without);
            minimal = minimal && m >= 0 && m < r.moves;
        }
        EXPECT_EQ(r.verdict == census::Verdict::Kept, minimal) << census::boardText(p);
    }
    EXPECT_EQ(canonical, byLeast.size());
}

bool hasWalls(const Position& p) {
    return std::any_of(p.begin(), p.end(), [](const Piece& q) { return q.kind == Kind::Wall; });
}

// A report as text; with puzzles of the kept clusters only, the moves and puzzle of the others
// are left out.
std::string describe(const census::Report& r, census::Puzzles puzzles = census::Puzzles::OfSolvable) {
    std::string text = std::to_string(static_cast<int>(r.verdict)) + " " + std::to_string(r.size);
    if (puzzles == census::Puzzles::OfKept && r.verdict != census::Verdict::Kept) return text;
    return text + " " + std::to_string(r.moves) + " " +
           (r.puzzle.empty() ? "" : census::boardText(r.puzzle));
}

// The clusters with walls found from those without, against every candidate with walls
// searched on its own; with the moves recorded and with the moves found again, and with
// the puzzles of the kept clusters only.
TEST(CensusAnalyzer, WallVariantsAreTheClustersOfTheCandidatesWithWalls) {
    const census::Limits limits{2, 4};
    const std::vector<Position> all = candidates(limits);
    std::multiset<std::string> expected, expectedKept;
    census::Analyzer analyzer;
    for (const Position& p : all) {
        if (!hasWalls(p)) continue;
        const census::Report r = analyzer.analyze(p);
        if (r.verdict == census::Verdict::Blocked || r.verdict == census::Verdict::NotLeast) continue;
        expected.insert(describe(r));
        expectedKept.insert(describe(r, census::Puzzles::OfKept));
    }
    ASSERT_GT(expected.size(), 10000u);
    for (census::Puzzles puzzles : {census::Puzzles::OfSolvable, census::Puzzles::OfKept})
        for (std::size_t budget : {std::size_t{1} << 23, std::size_t{16}}) {
            census::Analyzer variants(budget, puzzles);
            std::multiset<std::string> got;
            for (const Position& p : all) {
                if (hasWalls(p)) continue;
                variants.analyze(p);
                variants.forEachWallVariant(
                    p, limits, [&](const census::Report& r) { got.insert(describe(r, puzzles)); });
            }
            const auto& want = puzzles == census::Puzzles::OfKept ? expectedKept : expected;
            EXPECT_TRUE(got == want) << "edge budget " << budget << ": " << got.size()
                                     << " clusters, " << want.size() << " expected";
        }
}

// The positions of p's cluster by their board texts, by brute force.
std::map<std::string, Position> clusterOf(const Position& p) {
    std::map<std::string, Position> members{{census::boardText(p), p}};
    std::deque<Position> todo{p};
    for (; !todo.empty(); todo.pop_front())
        for (const Position& q : neighbours(todo.front()))
            if (members.emplace(census::boardText(q), q).second) todo.push_back(q);
    return members;
}

Position leastOf(const Position& p) {
    Position least = p;
    for (const auto& member : clusterOf(p))
        if (census::precedes(member.second, least)) least = member.second;
    return least;
}

// The clusters with walls of one cluster without them, against each of its positions with one
// or two walls in free cells searched on its own. Here B keeps D out of the top row, so that
// a wall there changes nothing alone, but with a second one under D blocks it for good.
TEST(CensusAnalyzer, WallVariantsOfOneClusterAgainstItsPositionsWithWalls) {
    const Position least = leastOf(fromBoard("ooooooBBBCCoAADoooooDooooooooooooooo"));
    census::Analyzer analyzer;
    std::multiset<std::string> expected;
    for (const auto& member : clusterOf(least)) {
        std::uint64_t taken = 0;
        for (const Piece& q : member.second) taken |= census::cellsOf(q);
        for (int first = 0; first < 36; first++)
            for (int second = first; second < 36; second++) {  // the same cell: one wall
                const std::uint64_t walls = std::uint64_t{1} << first | std::uint64_t{1} << second;
                if (walls & taken) continue;
                Position p = member.second;
                for (int cell = 0; cell < 36; cell++)
                    if (walls >> cell & 1)
                        p.push_back(Piece{Kind::Wall, 1, std::uint8_t(cell / 6), std::uint8_t(cell % 6)});
                if (!rulesHold(p, 2)) continue;
                const census::Report r = analyzer.analyze(p);
                if (r.verdict != census::Verdict::Blocked && r.verdict != census::Verdict::NotLeast)
                    expected.insert(describe(r));
            }
    }
    ASSERT_GT(expected.size(), 100u);
    analyzer.analyze(least);
    std::multiset<std::string> got;
    analyzer.forEachWallVariant(least, census::Limits{2, 6},
                                [&](const census::Report& r) { got.insert(describe(r)); });
    EXPECT_TRUE(got == expected) << got.size() << " clusters, " << expected.size() << " expected";
}

// Puzzles with a wall, found from the cluster without it, against their own search: one where
// the wall lengthens some solutions but not the puzzle's, and one that needs it.
TEST(CensusAnalyzer, WallVariantOfAPuzzle) {
    for (const char* board : {"ooBoooooBoCoAABoCoooooooxDDooooooooo", "ooxoooooBoooAABooCoooooCDDDooCoooooo"}) {
        const Position withWall = fromBoard(board);
        census::Analyzer analyzer;
        const census::Report expected = analyzer.analyze(leastOf(withWall));
        ASSERT_NE(expected.verdict, census::Verdict::NotLeast) << board;
        Position without;
        for (const Piece& q : withWall)
            if (q.kind != Kind::Wall) without.push_back(q);
        const Position least = leastOf(without);
        analyzer.analyze(least);
        int found = 0;
        analyzer.forEachWallVariant(least, census::Limits{1, 5}, [&](const census::Report& r) {
            if (r.puzzle.empty() || census::boardText(r.puzzle) != board) return;
            found++;
            EXPECT_EQ(r.verdict, expected.verdict) << board;
            EXPECT_EQ(r.moves, expected.moves) << board;
            EXPECT_EQ(r.size, expected.size) << board;
        });
        EXPECT_EQ(found, 1) << board;
    }
}

// A cluster that cannot be won though nothing is blocked for good (D, held by B, keeps E
// in B's way down), searched after a smaller one made the analyzer's tables: every cluster
// with walls added is unsolvable too, and the parts of its parts are found all the same.
TEST(CensusAnalyzer, WallVariantsOfAnUnsolvableCluster) {
    census::Analyzer analyzer;
    const Position alone = fromBoard("oooooooooooo" "AAoooo" "oooooooooooooooooo");
    analyzer.analyze(alone);
    analyzer.forEachWallVariant(alone, census::Limits{2, 7}, [](const census::Report&) {});
    const Position stuck = leastOf(fromBoard(
        "oooBoo"
        "oooBoC"
        "AAoooC"
        "oooDoC"
        "oooDEE"
        "oooDoo"));
    ASSERT_FALSE(census::blockedForGood(stuck));
    ASSERT_EQ(analyzer.analyze(stuck).verdict, census::Verdict::Unsolvable);
    int clusters = 0;
    analyzer.forEachWallVariant(stuck, census::Limits{2, 7}, [&](const census::Report& r) {
        clusters++;
        EXPECT_EQ(r.verdict, census::Verdict::Unsolvable);
    });
    EXPECT_GT(clusters, 100);
}

TEST(CensusAnalyzer, SolveAndWallBlocks) {
    census::Analyzer analyzer;
    struct Case {
        const char* board;
        int moves;  // -1: no solution
        bool blocked;
    } cases[] = {
        {"oooooo" "oooooo" "AAoooo" "oooooo" "oooooo" "oooooo", 1, false},
        {"ooooBo" "ooooBo" "AAooBo" "oooooo" "oooooo" "oooooo", 2, false},
        // The truck between a wall above and the bottom border always crosses the row.
        {"ooooxo" "ooooBo" "AAooBo" "ooooBo" "oooooo" "oooooo", 2, false},
        {"ooooxo" "ooooBo" "AAooBo" "ooooBo" "ooooxo" "oooooo", -1, true},
        {"ooooox" "oooooB" "AAoooB" "oooooC" "oooooC" "oooooo", -1, true},
        // Stuck because of a horizontal piece a wall holds: not seen by the wall test.
        {"oooooo" "oooooB" "AAoooB" "oooooB" "oooxCC" "oooooo", -1, false},
    };
    for (const Case& c : cases) {
        const Position p = fromBoard(c.board);
        EXPECT_EQ(analyzer.solve(p), c.moves) << c.board;
        EXPECT_EQ(census::blockedForGood(p), c.blocked) << c.board;
    }
}

// A limit of exactly the fewest moves finds them, one less finds none: the search drops the
// positions that cannot win in time, and must keep every one on a shortest way.
TEST(CensusAnalyzer, SolveWithinALimit) {
    census::Analyzer analyzer;
    const struct {
        const char* board;
        int moves;
    } cases[] = {
        // Three vertical pieces across the primary's way, each moved once.
        {"oooooo" "ooBCDo" "AABCDo" "oooooo" "oooooo" "oooooo", 4},
        // A truck across it that a car below must first let down.
        {"ooooBo" "ooooBo" "AAooBo" "oooooo" "ooooCC" "oooooo", 3},
        // A car across it held below leaves upward; held both ways, one piece or the other
        // must move first.
        {"oooooo" "ooooBo" "AAooBo" "ooooCC" "oooooo" "oooooo", 2},
        {"ooooBB" "ooooCo" "AAooCo" "ooooDD" "oooooo" "oooooo", 3},
        {"BCCxooBooDEEFAADooFoGHHIJJGooIKKLLLI", 60},
        {"BBoCDxEEECDoFAAGooFoHGIIooHJJKoLLoxK", 58},
    };
    for (const auto& c : cases) {
        const Position p = fromBoard(c.board);
        EXPECT_EQ(analyzer.solve(p), c.moves) << c.board;
        EXPECT_EQ(analyzer.solve(p, c.moves), c.moves) << c.board;
        EXPECT_EQ(analyzer.solve(p, c.moves - 1), -1) << c.board;
    }
}

}  // namespace
