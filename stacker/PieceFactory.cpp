#include "PieceFactory.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "PieceLShape.h"
#include "PieceLongBar.h"
#include "PieceReverseLShape.h"
#include "PieceReverseSShape.h"
#include "PieceSShape.h"
#include "PieceSquare.h"
#include "PieceTShape.h"

namespace {
constexpr int KindCount = 7;
}

PieceFactory PieceFactory::s_self;

PieceFactory::PieceFactory() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

PieceFactory::~PieceFactory() = default;

PieceFactory* PieceFactory::self() {
    return &s_self;
}

Piece* PieceFactory::create(PieceType type, Board* board) {
    Piece* piece = nullptr;
    switch (type) {
        case TypeSquare:
            piece = new PieceSquare;
            break;
        case TypeLongBar:
            piece = new PieceLongBar;
            break;
        case TypeLShape:
            piece = new PieceLShape;
            break;
        case TypeReverseLShape:
            piece = new PieceReverseLShape;
            break;
        case TypeSShape:
            piece = new PieceSShape;
            break;
        case TypeReverseSShape:
            piece = new PieceReverseSShape;
            break;
        case TypeTShape:
            piece = new PieceTShape;
            break;
    }
    if (piece != nullptr) piece->init(board);
    return piece;
}

Piece* PieceFactory::randomPiece(Board* board) {
    if (m_bag.empty()) refillBag();
    PieceType type = m_bag.front();
    m_bag.pop_front();
    return create(type, board);
}

// The kinds in the order each is first drawn.
void PieceFactory::refillBag() {
    while (m_bag.size() < KindCount) {
        PieceType type = static_cast<PieceType>(std::rand() % KindCount);
        if (std::find(m_bag.begin(), m_bag.end(), type) == m_bag.end()) m_bag.push_back(type);
    }
}
