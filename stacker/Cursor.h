// Cursor: the sprite that marks a choice on the setup screen.
#ifndef STACKER_CURSOR_H
#define STACKER_CURSOR_H

#include <SDL.h>

#include "GameSettings.h"

class Cursor {
public:
    // Starts at 0, 0. The sprite is "cursor.png" of the data directory, a frame drawn around
    // the choice. Without that file it is a Size x Size arrow that points the other way from its
    // direction, at the choice it stands beside: a DirectionLeft cursor stands left of its
    // choice and points right, a DirectionUp cursor stands above it and points down.
    explicit Cursor(Direction direction);
    ~Cursor();  // frees the sprite
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    void move(int dx, int dy);         // relative, in pixels
    void render(SDL_Surface* target);  // the sprite's top-left at the cursor's position

    int x() const { return m_x; }
    int y() const { return m_y; }
    Direction direction() const { return m_direction; }

    static constexpr int Size = 16;  // the drawn arrow is Size x Size pixels

private:
    Direction m_direction;
    int m_x = 0;
    int m_y = 0;
    SDL_Surface* m_sprite = nullptr;  // owned
};

#endif
