// Loads every data file of stacker the way the game does and checks what the game relies on.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

std::string dataPath(const std::string& name) {
    return std::string(STACKER_DATA_DIR) + "/" + name;
}

struct Picture {
    const char* file;
    int width;
    int height;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.file;
}

std::string pictureName(const testing::TestParamInfo<Picture>& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
}

class PictureTest : public testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsAtItsSize) {
    SDL_Surface* image = IMG_Load(dataPath(GetParam().file).c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, GetParam().width);
    EXPECT_EQ(image->h, GetParam().height);
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(Data, PictureTest,
                         testing::Values(Picture{"titlescreen.png", 640, 480},
                                         Picture{"setup.png", 640, 480},
                                         Picture{"pause.png", 640, 240},
                                         Picture{"background.png", 640, 480},
                                         Picture{"cursor.png", 26, 26}),
                         pictureName);

// Colour of one pixel as 0xRRGGBBAA, whatever the surface's pixel format.
uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t value = 0;
    const int bytes = surface->format->BytesPerPixel;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<uint32_t>(row[x * bytes + i]) << (8 * i);
    }
    SDL_UnlockSurface(surface);
    uint8_t r, g, b, a;
    SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
}

// The row wipe uncovers board areas of the background, so the whole board must be one plain colour.
TEST(BackgroundTest, BoardIsOnePlainDarkColour) {
    SDL_Surface* image = IMG_Load(dataPath("background.png").c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    const uint32_t plain = pixelAt(image, 215, 0);
    int odd = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 215; x < 375; ++x) {
            odd += pixelAt(image, x, y) != plain;
        }
    }
    EXPECT_EQ(odd, 0);
    const int brightest = std::max({plain >> 24, (plain >> 16) & 0xff, (plain >> 8) & 0xff});
    EXPECT_LT(brightest, 48) << "blocks must stand out on the empty board";
    // Just outside the board is the frame, not more board.
    EXPECT_NE(pixelAt(image, 214, 100), plain);
    EXPECT_NE(pixelAt(image, 375, 100), plain);
    EXPECT_NE(pixelAt(image, 300, 320), plain);
    SDL_FreeSurface(image);
}

// The cursor frames the choice it stands on: its middle must let that choice show through.
TEST(CursorTest, MiddleIsTransparentAndBorderOpaque) {
    SDL_Surface* image = IMG_Load(dataPath("cursor.png").c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    ASSERT_NE(image->format->Amask, 0u);
    EXPECT_EQ(pixelAt(image, 13, 13) & 0xff, 0u);
    EXPECT_EQ(pixelAt(image, 13, 1) & 0xff, 255u);
    EXPECT_EQ(pixelAt(image, 1, 13) & 0xff, 255u);
    SDL_FreeSurface(image);
}

TEST(FontTest, RendersEveryCounterInsideTheWindow) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(dataPath("nrkis.ttf").c_str(), 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    const struct {
        const char* text;
        int x;
        int y;
    } counters[] = {{"10", 80, 38}, {"999999999", 460, 36}, {"999999", 470, 310}};
    const SDL_Color white = {255, 255, 255, 0};
    for (const auto& counter : counters) {
        SCOPED_TRACE(counter.text);
        SDL_Surface* text = TTF_RenderText_Solid(font, counter.text, white);
        ASSERT_NE(text, nullptr) << TTF_GetError();
        EXPECT_GT(text->w, 0);
        EXPECT_LE(counter.x + text->w, 640);
        EXPECT_LE(counter.y + text->h, 480);
        SDL_FreeSurface(text);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

// Music and effects load and play the way the game plays them, on a silent audio driver.
class AudioTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

std::string audioName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    return name.substr(0, name.find('.'));
}

class MusicTest : public AudioTest {};

TEST_P(MusicTest, LoadsAndPlays) {
    Mix_Music* music = Mix_LoadMUS(dataPath(GetParam()).c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    Mix_HaltMusic();
    Mix_FreeMusic(music);
}

INSTANTIATE_TEST_SUITE_P(Data, MusicTest,
                         testing::Values("MusicTitleScreen.ogg", "MusicGameOver.ogg",
                                         "MusicNewSchool.ogg", "MusicOldSchool.ogg",
                                         "MusicKorvell.ogg"),
                         audioName);

class EffectTest : public AudioTest {};

// An effect is short: it plays on a free channel each time, and long ones would pile up.
TEST_P(EffectTest, LoadsShortAndPlays) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(dataPath(GetParam()).c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const Uint32 bytesPerSecond = 44100 * 2 * 2;
    EXPECT_GT(chunk->alen, bytesPerSecond / 100);
    EXPECT_LT(chunk->alen, bytesPerSecond * 3);
    EXPECT_NE(Mix_PlayChannelTimed(-1, chunk, 0, -1), -1) << Mix_GetError();
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
}

INSTANTIATE_TEST_SUITE_P(Data, EffectTest,
                         testing::Values("SoundDrop.wav", "SoundMove.wav", "SoundRotate.wav",
                                         "SoundLineRemove.wav", "SoundQuadrum.wav"),
                         audioName);

}  // namespace
