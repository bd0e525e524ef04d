// Play: the falling piece under the keys and gravity, landings, the row wipe and its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LinesRemoveAnimationState.h"
#include "Piece.h"
#include "PlayFixture.h"

namespace {

using Dropping = PlayTest;

TEST_F(Dropping, KeysActOnReleaseWithTheirSoundsAndDownOnPress) {
    startGame();
    Piece* piece = placeVerticalBar(4, 5);
    silenceEffects();
    press(SDLK_LEFT);
    press(SDLK_UP);
    press(SDLK_RIGHT);
    runFrames();
    EXPECT_EQ(piece->x(), BoardX + 64);
    EXPECT_EQ(piece->direction(), DirectionLeft);
    EXPECT_TRUE(playingEffects().empty());

    release(SDLK_LEFT);
    release(SDLK_LEFT);
    runFrames();
    EXPECT_EQ(piece->x(), BoardX + 32);
    EXPECT_EQ(playingEffects(), (std::multiset<SoundEffect>{SoundMove, SoundMove}));

    silenceEffects();
    release(SDLK_UP);
    release(SDLK_RIGHT);
    runFrames();
    EXPECT_EQ(piece->direction(), DirectionUp);
    EXPECT_EQ(playingEffects(), (std::multiset<SoundEffect>{SoundRotate, SoundMove}));

    // Down drops on each press (a held key repeats its press), a release does nothing.
    int y = piece->y();
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    release(SDLK_DOWN);
    runFrames();
    EXPECT_EQ(piece->y(), y + 48);
    EXPECT_EQ(state(), StateDropPiece);
}

TEST_F(Dropping, AMoveAgainstTheWallStillSounds) {
    startGame();
    Piece* piece = placeVerticalBar(0, 5);
    silenceEffects();
    tap(SDLK_LEFT);
    runFrames();
    EXPECT_EQ(piece->x(), BoardX);
    EXPECT_EQ(playingEffects(), std::multiset<SoundEffect>{SoundMove});
}

TEST_F(Dropping, GravityStepsOnlyWhenMoreThanTheIntervalHasPassed) {
    struct Case {
        int elapsed;
        int rowsFallen;
    };
    for (Case c : {Case{0, 0}, Case{DebutDropDownTime, 0}, Case{DebutDropDownTime + 1, 1}}) {
        SCOPED_TRACE(c.elapsed);
        startGame();
        Piece* piece = placeVerticalBar(4, 5);
        clock = c.elapsed;  // the new state's last step was at 0
        runFrames();
        EXPECT_EQ(piece->y(), BoardY + 16 * (4 + c.rowsFallen));
    }
    // The interval counts from the last step, at the level's pace.
    startGame(MaxLevel);
    Piece* piece = placeVerticalBar(4, 5);
    clock = 1000;
    runFrames();
    clock += MinimumDropDownTime;
    runFrames();
    EXPECT_EQ(piece->y(), BoardY + 16 * 5);
    clock += 1;
    runFrames();
    EXPECT_EQ(piece->y(), BoardY + 16 * 6);
}

TEST_F(Dropping, DrawsThePlayScreen) {
    startGame();
    fillRow(19, 0);
    placeVerticalBar(4, 5);
    runFrames();
    EXPECT_EQ(pixelAt(frame(), 30, 460), picturePixel("background.png", 30, 460));
    EXPECT_EQ(pixelAt(frame(), BoardX + 16 + 4, BoardY + 19 * 16 + 4), (Rgb{240, 0, 0}));
    EXPECT_EQ(pixelAt(frame(), BoardX + 64 + 4, BoardY + 5 * 16 + 4), (Rgb{0, 240, 240}));
    EXPECT_EQ(pixelAt(frame(), BoardX + 4, BoardY + 19 * 16 + 4),
              picturePixel("background.png", BoardX + 4, BoardY + 19 * 16 + 4));
    // The preview, and the counters in white.
    int preview = 0, white = 0;
    for (int y = 140; y < 230; ++y) {
        for (int x = 455; x < 555; ++x)
            preview += !(pixelAt(frame(), x, y) == picturePixel("background.png", x, y));
    }
    for (int y = 36; y < 66; ++y) {
        for (int x = 460; x < 600; ++x) white += pixelAt(frame(), x, y) == Rgb{255, 255, 255};
    }
    EXPECT_GE(preview, 4 * 15 * 15);
    EXPECT_GT(white, 50);
}

struct Landing {
    const char* name;
    bool byKey;
};

TEST_F(Dropping, ALandingSettlesThePieceAddsUpToNinePointsAndSounds) {
    for (Landing how : {Landing{"by key", true}, Landing{"by gravity", false}}) {
        SCOPED_TRACE(how.name);
        startGame();
        data->score = 40;
        data->textPrinter.setValue(TextScore, 40);
        placeVerticalBar(6, 18);
        runFrames();
        silenceEffects();
        // One row down and a column left since the frame was drawn, then it lands.
        ASSERT_FALSE(data->currentPiece->dropDown());
        tap(SDLK_LEFT);
        if (how.byKey) {
            press(SDLK_DOWN);
        } else {
            clock = 10000;
        }
        runFrames();
        ASSERT_EQ(state(), StateLinesRemoveAnimation);
        EXPECT_EQ(data->currentPiece, nullptr);
        for (int row = 16; row <= 19; ++row) {
            EXPECT_TRUE(data->board.blockAt(BoardX + 5 * 16, BoardY + row * 16)) << row;
        }
        EXPECT_GE(data->score, 40);
        EXPECT_LE(data->score, 49);
        EXPECT_EQ(data->textPrinter.text(TextScore), "0000000" + std::to_string(data->score));
        EXPECT_EQ(playingEffects(), (std::multiset<SoundEffect>{SoundMove, SoundDrop}));
        // Either way the frame shows the piece where it settled, for the row wipe to start from.
        EXPECT_EQ(pixelAt(frame(), BoardX + 5 * 16 + 4, BoardY + 19 * 16 + 4), (Rgb{0, 240, 240}));
        EXPECT_EQ(pixelAt(frame(), BoardX + 6 * 16 + 4, BoardY + 15 * 16 + 4),
                  picturePixel("background.png", BoardX + 6 * 16 + 4, BoardY + 15 * 16 + 4));
    }
}

TEST_F(Dropping, ReturnPausesAndLeavesTheLaterEventsQueued) {
    startGame();
    Piece* piece = placeVerticalBar(4, 5);
    tap(SDLK_LEFT);
    tap(SDLK_RETURN);
    tap(SDLK_LEFT);
    runFrames();
    ASSERT_EQ(state(), StatePause);
    EXPECT_EQ(piece->x(), BoardX + 48);
    SDL_Event event;
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, SDL_KEYDOWN);
    EXPECT_EQ(event.key.keysym.sym, SDLK_LEFT);
}

using RowRemoval = PlayTest;

struct RowsCase {
    std::vector<int> fullRows;  // rows the bar in column 4, standing on row 19, completes
    SoundEffect sound;
    int points;
};

TEST_F(RowRemoval, FullRowsAreWipedInElevenFramesThenRemovedForTheirPoints) {
    const RowsCase cases[] = {
        {{19}, SoundLineRemove, 101},         {{18, 19}, SoundLineRemove, 104},
        {{17, 18, 19}, SoundLineRemove, 109}, {{16, 17, 18, 19}, SoundQuadrum, 116},
        {{17, 19}, SoundLineRemove, 104},  // not adjacent: wiped together
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fullRows.size() << " rows, the first " << c.fullRows[0]);
        startGame();
        auto isFull = [&](int row) {
            return std::find(c.fullRows.begin(), c.fullRows.end(), row) != c.fullRows.end();
        };
        for (int row = 16; row <= 19; ++row) fillRow(row, 4, isFull(row) ? -1 : 8);
        placeVerticalBar(4, 19);
        runFrames();
        silenceEffects();
        press(SDLK_DOWN);
        runFrames();
        ASSERT_EQ(state(), StateLinesRemoveAnimation);
        EXPECT_EQ(playingEffects(), (std::multiset<SoundEffect>{SoundDrop, c.sound}));
        int scoreAfterLanding = data->score;

        // Frame k (from 1) shows each full row wiped over its left 16 * (k - 1) pixels.
        for (int k = 1; k <= 11; ++k) {
            runFrames();
            ASSERT_EQ(state(), StateLinesRemoveAnimation) << "frame " << k;
            int wiped = 16 * (k - 1);
            for (int row = 16; row <= 19; ++row) {
                int y = BoardY + 16 * row + 4;
                for (int x : {BoardX + wiped - 8, BoardX + wiped + 8}) {
                    if (x < BoardX || x >= BoardEndX) continue;
                    bool showsBackground = isFull(row) && x < BoardX + wiped;
                    Rgb expected =
                        showsBackground ? picturePixel("background.png", x, y) : (Rgb{240, 0, 0});
                    if (!showsBackground && x >= BoardX + 64 && x < BoardX + 80) {
                        expected = Rgb{0, 240, 240};  // the bar
                    }
                    if (!isFull(row) && x >= BoardX + 128 && x < BoardX + 144) continue;
                    EXPECT_EQ(pixelAt(frame(), x, y), expected)
                        << "frame " << k << ", row " << row << ", x " << x;
                }
            }
        }
        runFrames();
        ASSERT_EQ(state(), StateRemoveLines);
        int n = static_cast<int>(c.fullRows.size());
        EXPECT_EQ(data->lines, n);
        EXPECT_EQ(data->score, scoreAfterLanding + c.points);
        EXPECT_EQ(data->textPrinter.text(TextLines), "00000" + std::to_string(n));
        EXPECT_EQ(
            data->textPrinter.text(TextScore),
            std::string(9 - std::to_string(data->score).size(), '0') + std::to_string(data->score));
        // The rows left keep their order, at the bottom.
        for (int row = 19; row > 19 - (4 - n); --row) {
            EXPECT_TRUE(data->board.blockAt(BoardX, BoardY + 16 * row)) << row;
            EXPECT_FALSE(data->board.blockAt(BoardX + 8 * 16, BoardY + 16 * row)) << row;
        }
        EXPECT_FALSE(data->board.blockAt(BoardX, BoardY + 16 * (19 - (4 - n))));
        runFrames();
        EXPECT_EQ(state(), StateSetNextPiece);
        runFrames();
        EXPECT_EQ(state(), StateDropPiece);
        EXPECT_NE(data->currentPiece, nullptr);
    }
}

TEST_F(RowRemoval, ALandingWithoutFullRowsPassesThroughQuietly) {
    startGame();
    placeVerticalBar(4, 19);
    press(SDLK_DOWN);
    runFrames();
    ASSERT_EQ(state(), StateLinesRemoveAnimation);
    int score = data->score;
    silenceEffects();
    runFrames();
    EXPECT_EQ(state(), StateRemoveLines);
    EXPECT_TRUE(playingEffects().empty());
    EXPECT_EQ(data->score, score);
    EXPECT_EQ(data->lines, 0);
    EXPECT_EQ(data->level, 1);
    EXPECT_EQ(data->textPrinter.text(TextLines), "000000");
    runFrames(2);
    EXPECT_EQ(state(), StateDropPiece);
}

TEST_F(RowRemoval, TheLevelRisesOneStepWhenTheRowsReachTenTimesIt) {
    struct Case {
        int level, linesBefore, rows;
        int levelAfter;
    };
    const Case cases[] = {
        {1, 9, 1, 2},
        {1, 8, 1, 1},
        {1, 0, 4, 1},
        {2, 19, 2, 3},
        {5, 10, 4, 5},  // a game started high keeps its level until the rows catch
                        // up
        {5, 48, 2, 6},
        {9, 89, 1, 10},
        {10, 99, 4, 10},
        {1, 9, 4, 2},   // 13 rows: one step at most... and level 1 counts to 10
        {1, 18, 4, 2},  // 22 rows from level 1: still one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << ", " << c.linesBefore << " + " << c.rows << " rows");
        startGame(c.level);
        data->lines = c.linesBefore;
        int interval = data->dropDownTime;
        for (int row = 0; row < c.rows; ++row) fillRow(19 - row, -1);
        enter(StateRemoveLines);
        EXPECT_EQ(data->lines, c.linesBefore + c.rows);
        EXPECT_EQ(data->level, c.levelAfter);
        EXPECT_EQ(data->textPrinter.text(TextLevel),
                  (c.levelAfter < 10 ? "0" : "") + std::to_string(c.levelAfter));
        EXPECT_EQ(data->dropDownTime,
                  c.levelAfter == c.level ? interval : game->levelDropDown(c.levelAfter));
    }
}

}  // namespace
