// The seven shapes, their moves over the board and the factory that deals them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Block.h"
#include "Board.h"
#include "Piece.h"
#include "PieceFactory.h"
#include "PieceLShape.h"
#include "PieceLongBar.h"
#include "PieceReverseLShape.h"
#include "PieceReverseSShape.h"
#include "PieceSShape.h"
#include "PieceSquare.h"
#include "PieceTShape.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;  // pixel positions in block order
using CellSet = std::set<std::pair<int, int>>;

std::unique_ptr<Piece> makePiece(PieceType type, Board* board = nullptr) {
    return std::unique_ptr<Piece>(PieceFactory::self()->create(type, board));
}

Cells cellsOf(const Block* blocks) {
    Cells cells;
    for (int i = 0; i < TetraSize; ++i) cells.push_back({blocks[i].x(), blocks[i].y()});
    return cells;
}

Cells cellsOf(const Piece& piece) {
    return cellsOf(piece.tetra());
}

CellSet setOf(const Cells& cells) {
    return CellSet(cells.begin(), cells.end());
}

// Places a piece at the given column and row of the board.
void placeAt(Piece& piece, int column, int row) {
    piece.move(BoardX + column * BlockWidth, BoardY + row * BlockHeight);
}

// Fills one board cell with a settled block.
void settle(Board& board, int column, int row, BlockColor color = ColorRed) {
    Block block(color);
    block.moveAbsolute(static_cast<short>(BoardX + column * BlockWidth),
                       static_cast<short>(BoardY + row * BlockHeight));
    board.addBlock(block);
}

const PieceType allTypes[] = {TypeSquare, TypeLongBar,       TypeLShape, TypeReverseLShape,
                              TypeSShape, TypeReverseSShape, TypeTShape};

struct ShapeRow {
    const char* name;
    PieceType type;
    BlockColor color;
    int offsets[4][TetraSize][2];  // by Direction: Left, Right, Up, Down
};

const ShapeRow shapeTable[] = {
    {"TShape",
     TypeTShape,
     ColorPurple,
     {{{0, 0}, {0, -1}, {0, 1}, {-1, 0}},
      {{0, 0}, {0, 1}, {0, -1}, {1, 0}},
      {{0, 0}, {1, 0}, {-1, 0}, {0, -1}},
      {{0, 0}, {-1, 0}, {1, 0}, {0, 1}}}},
    {"LShape",
     TypeLShape,
     ColorOrange,
     {{{0, 0}, {0, -1}, {0, 1}, {-1, -1}},
      {{0, 0}, {0, -1}, {0, 1}, {1, 1}},
      {{0, 0}, {-1, 0}, {1, 0}, {1, -1}},
      {{0, 0}, {-1, 0}, {1, 0}, {-1, 1}}}},
    {"ReverseLShape",
     TypeReverseLShape,
     ColorBlue,
     {{{0, 0}, {0, -1}, {0, 1}, {-1, 1}},
      {{0, 0}, {0, -1}, {0, 1}, {1, -1}},
      {{0, 0}, {-1, 0}, {1, 0}, {-1, -1}},
      {{0, 0}, {-1, 0}, {1, 0}, {1, 1}}}},
    {"LongBar",
     TypeLongBar,
     ColorCyan,
     {{{0, 0}, {0, -1}, {0, -2}, {0, 1}},
      {{0, 0}, {0, -1}, {0, -2}, {0, 1}},
      {{0, 0}, {-1, 0}, {-2, 0}, {1, 0}},
      {{0, 0}, {-1, 0}, {-2, 0}, {1, 0}}}},
    {"SShape",
     TypeSShape,
     ColorGreen,
     {{{0, 0}, {-1, 0}, {-1, -1}, {0, 1}},
      {{0, 0}, {-1, 0}, {-1, -1}, {0, 1}},
      {{0, 0}, {0, -1}, {1, -1}, {-1, 0}},
      {{0, 0}, {0, -1}, {1, -1}, {-1, 0}}}},
    {"ReverseSShape",
     TypeReverseSShape,
     ColorRed,
     {{{0, 0}, {-1, 0}, {0, -1}, {-1, 1}},
      {{0, 0}, {-1, 0}, {0, -1}, {-1, 1}},
      {{0, 0}, {0, -1}, {-1, -1}, {1, 0}},
      {{0, 0}, {0, -1}, {-1, -1}, {1, 0}}}},
    {"Square",
     TypeSquare,
     ColorYellow,
     {{{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
};

TEST(PieceShapes, EveryShapeAndDirectionMatchesItsTable) {
    const int pivotX = 279, pivotY = 160;
    for (const ShapeRow& row : shapeTable) {
        SCOPED_TRACE(row.name);
        auto piece = makePiece(row.type);
        piece->move(pivotX, pivotY);
        for (int direction = DirectionLeft; direction <= DirectionDown; ++direction) {
            SCOPED_TRACE(direction);
            std::unique_ptr<Block[]> blocks(piece->getBlocks(static_cast<Direction>(direction)));
            Cells expected;
            for (const auto& offset : row.offsets[direction]) {
                expected.push_back({pivotX + 16 * offset[0], pivotY + 16 * offset[1]});
            }
            EXPECT_EQ(cellsOf(blocks.get()), expected);
            for (int i = 0; i < TetraSize; ++i) EXPECT_EQ(blocks[i].color(), row.color);
        }
    }
}

TEST(PieceShapes, LayoutsIgnoreTheBoard) {
    // At the board's top-left corner the layouts reach outside it unchanged.
    auto bar = makePiece(TypeLongBar);
    bar->move(215, 0);
    EXPECT_EQ(cellsOf(*bar), (Cells{{215, 0}, {199, 0}, {183, 0}, {231, 0}}));
    auto s = makePiece(TypeSShape);
    s->move(215, 0);
    EXPECT_EQ(s->tetra()[1].y(), -16);
}

TEST(PieceShapes, TAndLShapesTurnAQuarterClockwiseEachStep) {
    const Direction turnOrder[] = {DirectionDown, DirectionLeft, DirectionUp, DirectionRight,
                                   DirectionDown};
    for (PieceType type : {TypeTShape, TypeLShape, TypeReverseLShape}) {
        SCOPED_TRACE(type);
        auto piece = makePiece(type);
        for (int step = 0; step < 4; ++step) {
            std::unique_ptr<Block[]> from(piece->getBlocks(turnOrder[step]));
            std::unique_ptr<Block[]> to(piece->getBlocks(turnOrder[step + 1]));
            CellSet turned;
            for (int i = 0; i < TetraSize; ++i) turned.insert({-from[i].y(), from[i].x()});
            EXPECT_EQ(setOf(cellsOf(to.get())), turned) << "step " << step;
        }
    }
}

TEST(PieceFactory, CreatesEachKindUnplacedOnTheGivenBoard) {
    Board board;
    for (const ShapeRow& row : shapeTable) {
        SCOPED_TRACE(row.name);
        auto piece = makePiece(row.type, &board);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->type(), row.type);
        EXPECT_EQ(piece->direction(), DirectionDown);
        EXPECT_EQ(piece->board(), &board);
        EXPECT_EQ(piece->tetra()[0].x(), 0);
        EXPECT_EQ(piece->tetra()[0].y(), 0);
        EXPECT_EQ(piece->tetra()[0].color(), row.color);
    }
    EXPECT_NE(dynamic_cast<PieceSquare*>(makePiece(TypeSquare).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceLongBar*>(makePiece(TypeLongBar).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceLShape*>(makePiece(TypeLShape).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceReverseLShape*>(makePiece(TypeReverseLShape).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceSShape*>(makePiece(TypeSShape).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceReverseSShape*>(makePiece(TypeReverseSShape).get()), nullptr);
    EXPECT_NE(dynamic_cast<PieceTShape*>(makePiece(TypeTShape).get()), nullptr);
    EXPECT_EQ(PieceFactory::self()->create(static_cast<PieceType>(7), &board), nullptr);
    EXPECT_EQ(PieceFactory::self()->create(static_cast<PieceType>(-1), &board), nullptr);
}

TEST(PieceFactory, DealsRunsOfSevenInTheOrderOfFirstDrawing) {
    PieceFactory factory;  // a fresh bag
    Board board;
    std::srand(1234);
    std::vector<PieceType> expected;
    while (expected.size() < 7) {
        PieceType type = static_cast<PieceType>(std::rand() % 7);
        if (std::find(expected.begin(), expected.end(), type) == expected.end()) {
            expected.push_back(type);
        }
    }
    std::srand(1234);
    std::vector<PieceType> dealt;
    for (int k = 1; k <= 7; ++k) {
        std::unique_ptr<Piece> piece(factory.randomPiece(&board));
        dealt.push_back(piece->type());
        EXPECT_EQ(piece->board(), &board);
        EXPECT_EQ(factory.bag().size(), static_cast<size_t>(7 - k));
        for (PieceType left : factory.bag()) {
            EXPECT_EQ(std::count(dealt.begin(), dealt.end(), left), 0) << "dealt twice in a run";
        }
    }
    EXPECT_EQ(dealt, expected);
}

TEST(PieceFactory, EveryRunHoldsEachKindOnce) {
    PieceFactory factory;
    Board board;
    for (int run = 0; run < 200; ++run) {
        std::set<PieceType> kinds;
        for (int i = 0; i < 7; ++i) {
            std::unique_ptr<Piece> piece(factory.randomPiece(&board));
            kinds.insert(piece->type());
        }
        ASSERT_EQ(kinds.size(), 7u) << "run " << run;
    }
}

// Steps, drops and rotations against the walls, the floor and settled blocks.
enum class Action { Left, Right, Drop, Rotate };

struct MoveCase {
    const char* name;
    PieceType type;
    int column, row;  // where the pivot is placed
    int turnsFirst;   // rotations done in open space before placing
    Cells settled;    // board cells (column, row) filled before the move
    Action action;
    bool moves;  // whether the piece ends elsewhere
};

const MoveCase moveCases[] = {
    {"left wall stops a step left", TypeTShape, 1, 5, 0, {}, Action::Left, false},
    {"step left in the open", TypeTShape, 2, 5, 0, {}, Action::Left, true},
    {"right wall stops a step right", TypeTShape, 8, 5, 0, {}, Action::Right, false},
    {"step right in the open", TypeTShape, 7, 5, 0, {}, Action::Right, true},
    {"settled block stops a step left", TypeSquare, 4, 5, 0, {{3, 6}}, Action::Left, false},
    {"settled block stops a step right", TypeSquare, 4, 5, 0, {{6, 5}}, Action::Right, false},
    {"floor stops a drop", TypeTShape, 4, 18, 0, {}, Action::Drop, false},
    {"drop to the bottom row", TypeTShape, 4, 17, 0, {}, Action::Drop, true},
    {"settled block stops a drop", TypeLongBar, 4, 10, 0, {{2, 11}}, Action::Drop, false},
    {"flat bar in the top row cannot stand up", TypeLongBar, 4, 0, 0, {}, Action::Rotate, false},
    {"flat bar stands up lower down", TypeLongBar, 4, 2, 0, {}, Action::Rotate, true},
    {"upright bar at the left wall cannot lie flat",
     TypeLongBar,
     0,
     5,
     1,
     {},
     Action::Rotate,
     false},
    {"upright bar at the right wall can lie flat", TypeLongBar, 8, 5, 1, {}, Action::Rotate, true},
    {"turn onto a settled block is refused", TypeTShape, 4, 5, 0, {{4, 4}}, Action::Rotate, false},
    {"turn below the floor is refused", TypeLongBar, 4, 19, 0, {}, Action::Rotate, false},
};

TEST(PieceMoves, StepsDropsAndTurnsAtWallsFloorAndBlocks) {
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        Board board;
        for (const auto& cell : c.settled) settle(board, cell.first, cell.second);
        auto piece = makePiece(c.type, &board);
        for (int i = 0; i < c.turnsFirst; ++i) {
            placeAt(*piece, 4, 10);
            piece->rotate();
        }
        placeAt(*piece, c.column, c.row);
        Cells before = cellsOf(*piece);
        Direction directionBefore = piece->direction();
        int xBefore = piece->x(), yBefore = piece->y();
        bool landed = false;
        switch (c.action) {
            case Action::Left:
                piece->stepLeft();
                break;
            case Action::Right:
                piece->stepRight();
                break;
            case Action::Drop:
                landed = piece->dropDown();
                break;
            case Action::Rotate:
                piece->rotate();
                break;
        }
        Cells after = cellsOf(*piece);
        EXPECT_EQ(after != before, c.moves);
        if (!c.moves) {
            EXPECT_EQ(piece->direction(), directionBefore);
            EXPECT_EQ(piece->x(), xBefore);
            EXPECT_EQ(piece->y(), yBefore);
        }
        if (c.action == Action::Drop) {
            EXPECT_EQ(landed, !c.moves);
        }
        if (c.moves && c.action != Action::Rotate) {
            int dx = c.action == Action::Left ? -16 : c.action == Action::Right ? 16 : 0;
            int dy = c.action == Action::Drop ? 16 : 0;
            for (int i = 0; i < TetraSize; ++i) {
                EXPECT_EQ(after[i].first, before[i].first + dx);
                EXPECT_EQ(after[i].second, before[i].second + dy);
            }
            EXPECT_EQ(piece->x(), xBefore + dx);
            EXPECT_EQ(piece->y(), yBefore + dy);
        }
        for (const auto& cell : after) {
            EXPECT_EQ(board.blockAt(cell.first, cell.second), false) << "piece overlaps a block";
        }
    }
}

TEST(PieceMoves, StepsAndDropsMoveTheBlocksInPlace) {
    Board board;
    auto piece = makePiece(TypeLShape, &board);
    placeAt(*piece, 4, 5);
    const Block* blocks = piece->tetra();
    piece->stepLeft();
    piece->stepRight();
    piece->stepRight();
    EXPECT_FALSE(piece->dropDown());
    EXPECT_EQ(piece->tetra(), blocks);
    EXPECT_EQ(piece->tetra()[0].x(), piece->x());
    EXPECT_EQ(piece->tetra()[0].y(), piece->y());
}

TEST(PieceMoves, FourTurnsBringBackTheSameCells) {
    for (PieceType type : allTypes) {
        SCOPED_TRACE(type);
        Board board;
        auto piece = makePiece(type, &board);
        placeAt(*piece, 4, 10);
        Cells start = cellsOf(*piece);
        std::set<Cells> seen;
        for (int turn = 0; turn < 4; ++turn) {
            piece->rotate();
            seen.insert(cellsOf(*piece));
        }
        EXPECT_EQ(piece->direction(), DirectionDown);
        EXPECT_EQ(setOf(cellsOf(*piece)), setOf(start));
        EXPECT_EQ(piece->x(), 279);
        EXPECT_EQ(piece->y(), 160);
        size_t layouts = type == TypeSquare ? 1
                         : type == TypeTShape || type == TypeLShape || type == TypeReverseLShape
                             ? 4
                             : 2;
        EXPECT_EQ(seen.size(), layouts);
    }
}

TEST(PieceMoves, SquareTurnsWithoutMovingEvenWhenBoxedIn) {
    Board board;
    settle(board, 0, 19);
    settle(board, 3, 19);
    auto square = makePiece(TypeSquare, &board);
    placeAt(*square, 1, 18);
    Cells start = cellsOf(*square);
    const Direction expected[] = {DirectionLeft, DirectionUp, DirectionRight, DirectionDown};
    for (Direction direction : expected) {
        square->rotate();
        EXPECT_EQ(square->direction(), direction);
        EXPECT_EQ(cellsOf(*square), start);
    }
}

TEST(PieceMoves, PlacementIsUntestedButLaterStepsKeepBlocksInside) {
    Board board;
    // An S laid flat in the top row has one block above the board: it can only drop.
    auto s = makePiece(TypeSShape, &board);
    placeAt(*s, 4, 0);
    Cells placed = cellsOf(*s);
    s->stepLeft();
    s->stepRight();
    s->rotate();
    EXPECT_EQ(cellsOf(*s), placed);
    EXPECT_EQ(s->direction(), DirectionDown);
    EXPECT_FALSE(s->dropDown());
    s->stepLeft();
    EXPECT_EQ(s->x(), 263);
}

}  // namespace
