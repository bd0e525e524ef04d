// puzzle-levels: level packs from random layouts. Each layout's reachable set gives its
// hardest position; one level is kept per solution length, spread from short to long.
//
//   puzzle-levels veltrac|klotski [COUNT] [TRIALS] [SEED]
//
// Prints COUNT identifiers (20 by default), shortest solution first, on standard output,
// and each one's solution length before it on standard error. The pack is the three
// built-in levels followed by these lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "function_interface.h"
#include "game.h"
#include "solver.h"

namespace {

struct GameDeleter {
    void operator()(game g) const { delete_game(g); }
};
using GamePtr = std::unique_ptr<game_s, GameDeleter>;

// A small generator of our own, so the same seed gives the same pack everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed * 2654435761u + 1) {}
    int below(int n) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state;
};

struct Box {
    int x, y, w, h;
    bool moveX, moveY;
};

bool fits(const std::vector<Box>& boxes, const Box& b, int width, int height) {
    if (b.x < 0 || b.y < 0 || b.x + b.w > width || b.y + b.h > height) return false;
    for (const Box& o : boxes)
        if (b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h) return false;
    return true;
}

GamePtr makeGame(const std::vector<Box>& boxes, int width, int height) {
    std::vector<piece> pieces;
    for (const Box& b : boxes) pieces.push_back(new_piece(b.x, b.y, b.w, b.h, b.moveX, b.moveY));
    GamePtr g(new_game(width, height, static_cast<int>(pieces.size()), pieces.data()));
    for (piece p : pieces) delete_piece(p);
    return g;
}

Box randomCar(Random& random) {
    const int length = random.below(10) < 7 ? 2 : 3;
    return random.below(2) ? Box{random.below(6), random.below(6), length, 1, true, false}
                           : Box{random.below(6), random.below(6), 1, length, false, true};
}

// Piece 0 on row 3 as in the built-in levels, then up to nine cars; none lies across
// row 3 lengthwise, where it could never leave the way.
GamePtr randomCars(Random& random) {
    std::vector<Box> boxes{{random.below(4), 3, 2, 1, true, false}};
    const int wanted = 7 + random.below(4);
    for (int tries = 0; tries < 200 && static_cast<int>(boxes.size()) < wanted; tries++) {
        const Box car = randomCar(random);
        if (car.moveX && car.y == 3) continue;
        if (fits(boxes, car, 6, 6)) boxes.push_back(car);
    }
    return makeGame(boxes, 6, 6);
}

std::vector<Box> boxesOf(cgame g) {
    std::vector<Box> boxes;
    for (int p = 0; p < game_nb_pieces(g); p++) {
        cpiece q = game_piece(g, p);
        boxes.push_back(
            Box{get_x(q), get_y(q), get_width(q), get_height(q), can_move_x(q), can_move_y(q)});
    }
    return boxes;
}

// One car more, one less or one elsewhere: the neighbours of a layout in the climb.
GamePtr mutateCars(cgame g, Random& random) {
    std::vector<Box> boxes = boxesOf(g);
    for (;;) {
        std::vector<Box> next = boxes;
        const int kind = random.below(3);
        if (kind != 1 && next.size() > 4)
            next.erase(next.begin() + 1 + random.below(next.size() - 1));
        if (kind != 0 && next.size() < 10) {
            const Box car = randomCar(random);
            if (car.moveX && car.y == 3) continue;
            if (!fits(next, car, 6, 6)) continue;
            next.push_back(car);
        }
        if (next.size() != boxes.size() || kind == 2) return makeGame(next, 6, 6);
    }
}

// The 2 x 2 block and dominoes and squares filling all but two cells of the board, no
// more than ten pieces in all.
GamePtr randomBlocks(Random& random) {
    static const int dominoChoices[] = {5, 6, 7};
    const int dominoes = dominoChoices[random.below(3)], squares = 14 - 2 * dominoes;
    for (;;) {
        std::vector<Box> boxes{{random.below(3), random.below(4), 2, 2, true, true}};
        int placedDominoes = 0, placedSquares = 0;
        for (int tries = 0; tries < 400 && (placedDominoes < dominoes || placedSquares < squares);
             tries++) {
            Box b{random.below(4), random.below(5), 1, 1, true, true};
            if (placedDominoes < dominoes && (placedSquares == squares || random.below(2))) {
                (random.below(2) ? b.w : b.h) = 2;
                if (!fits(boxes, b, 4, 5)) continue;
                placedDominoes++;
            } else {
                if (!fits(boxes, b, 4, 5)) continue;
                placedSquares++;
            }
            boxes.push_back(b);
        }
        if (placedDominoes == dominoes && placedSquares == squares) return makeGame(boxes, 4, 5);
    }
}

std::string idOf(game g) {
    char id[ID_SIZE];
    getIdFromGame(g, id);
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (std::string(argv[1]) != "veltrac" && std::string(argv[1]) != "klotski")) {
        std::fprintf(stderr, "usage: puzzle-levels veltrac|klotski [COUNT] [TRIALS] [SEED]\n");
        return 2;
    }
    const bool cars = std::string(argv[1]) == "veltrac";
    const solver::Variant variant = cars ? solver::Variant::Veltrac : solver::Variant::Klotski;
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    const int trials = argc > 3 ? std::atoi(argv[3]) : 20000;
    Random random(argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);

    solver::Solver search;
    std::map<int, std::string> byLength;  // the first hardest position found per length
    std::set<std::string> seen;
    int classicLength = 0;
    if (!cars) {
        // The classic layout belongs in every klotski pack.
        char classic[] =
            "10n4x5p3w2h2x1y3p3w1h2x0y3p3w1h2x3y3p3w1h2x0y1p3w1h2x3y1p3w2h1x1y2p3w1h1x1y1p3w1h1x2y1"
            "p3w1h1x0y0p3w1h1x3y0";
        GamePtr g(getGameFromId(classic));
        classicLength = static_cast<int>(search.solve(g.get(), variant).moves.size());
        byLength[classicLength] = classic;
    }
    // Random layouts for klotski; for the cars, climbs from random layouts through small
    // changes that keep or raise the hardest length, since hard car puzzles are rare.
    const auto consider = [&](cgame layout) {
        int length = 0;
        GamePtr hardest(search.hardestReachable(layout, variant, &length));
        if (!hardest || length < 2) return GamePtr();
        const std::string id = idOf(hardest.get());
        if (seen.insert(id).second) byLength.emplace(length, id);
        return hardest;
    };
    const int climb = cars ? 1000 : 1;
    for (int t = 0; t < trials; t += climb) {
        GamePtr current = cars ? randomCars(random) : randomBlocks(random);
        int currentLength = 0;
        if (GamePtr hardest = consider(current.get())) {
            currentLength = static_cast<int>(search.solve(hardest.get(), variant).moves.size());
            current = std::move(hardest);
        }
        for (int step = 1; step < climb; step++) {
            GamePtr next = mutateCars(current.get(), random);
            GamePtr hardest = consider(next.get());
            if (!hardest) continue;
            const int length = static_cast<int>(search.solve(hardest.get(), variant).moves.size());
            if (length < currentLength) continue;
            current = std::move(hardest);
            currentLength = length;
        }
    }
    if (byLength.empty()) return 1;
    // Lengths spread evenly between the shortest and the longest found.
    std::vector<int> lengths;
    for (const auto& entry : byLength) lengths.push_back(entry.first);
    std::set<int> chosen;
    if (!cars) chosen.insert(classicLength);
    for (int i = 0; i < count && static_cast<int>(chosen.size()) < count; i++) {
        const double target =
            lengths.front() + (lengths.back() - lengths.front()) * i / double(count - 1);
        int best = lengths.front();
        for (int l : lengths)
            if (!chosen.count(l) && std::abs(l - target) < std::abs(best - target)) best = l;
        chosen.insert(best);
    }
    for (int l : chosen) {
        std::fprintf(stderr, "%d %s\n", l, byLength[l].c_str());
        std::printf("%s\n", byLength[l].c_str());
    }
    return 0;
}
