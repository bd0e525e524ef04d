#include "Block.h"

#include "BlockSurfaceManager.h"

Block::Block() : Block(ColorNone) {}

Block::Block(BlockColor color) : m_color(color), m_rect{0, 0, BlockWidth, BlockHeight} {}

Block::~Block() = default;

void Block::move(short dx, short dy) {
    m_rect.x = static_cast<Sint16>(m_rect.x + dx);
    m_rect.y = static_cast<Sint16>(m_rect.y + dy);
}

void Block::moveAbsolute(short x, short y) {
    m_rect.x = x;
    m_rect.y = y;
}

void Block::render(SDL_Surface* target) const {
    SDL_Rect place = m_rect;
    render(target, &place);
}

void Block::render(SDL_Surface* target, SDL_Rect* place) const {
    if (m_color == ColorNone || target == nullptr || place == nullptr) return;
    SDL_Surface* tile = BlockSurfaceManager::get(m_color);
    if (tile == nullptr) return;
    // SDL_BlitSurface writes the clipped rectangle back; the caller's stays as given.
    SDL_Rect destination = *place;
    SDL_BlitSurface(tile, nullptr, target, &destination);
}
