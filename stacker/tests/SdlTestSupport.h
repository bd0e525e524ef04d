// Test support: real SDL on the dummy drivers, and pixel reading.
#ifndef STACKER_TESTS_SDLTESTSUPPORT_H
#define STACKER_TESTS_SDLTESTSUPPORT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Starts SDL's video (and, when asked, audio) on the dummy drivers, quits it after the test.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool operator!=(const Rgb& other) const { return !(*this == other); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
    return out << "(" << rgb.red << ", " << rgb.green << ", " << rgb.blue << ")";
}

inline Rgb pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

// A black 32-bit canvas the size of the window; the caller frees it.
inline SDL_Surface* newCanvas(int width = 640, int height = 480) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0, 0, 0, 0);
}

// Number of pixels that are not black.
inline int litPixels(SDL_Surface* surface) {
    int count = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (!(pixelAt(surface, x, y) == Rgb{0, 0, 0})) ++count;
        }
    }
    return count;
}

#endif
