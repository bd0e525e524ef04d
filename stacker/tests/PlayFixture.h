// A whole game on the dummy drivers: window, frame, background, counters and sound player over a
// scratch data directory (the tree's pictures and font, tone fixtures for music and effects),
// with real key events pushed into SDL's queue and frames run at a time the test sets.
#ifndef STACKER_TESTS_PLAYFIXTURE_H
#define STACKER_TESTS_PLAYFIXTURE_H

#include <SDL.h>

#include <memory>
#include <set>

#include "AudioFixtures.h"
#include "Game.h"
#include "GameData.h"
#include "GameStateMachine.h"
#include "SdlTestSupport.h"

class Piece;

class PlayTest : public SdlTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Key events as SDL delivers them.
    static void press(SDLKey key);
    static void release(SDLKey key);
    static void tap(SDLKey key) {
        press(key);
        release(key);
    }
    static void closeWindow();

    // Runs frames with `ticks` at the fixture's clock, which then advances by `step` ms a frame.
    void runFrames(int count = 1, int step = 0);
    GameStates state() const { return machine->currentStateId(); }
    void enter(GameStates id) { machine->setNextState(id); }

    // Title, setup (with the given choices already in GameData), a new game: the first piece
    // falls in a DropPieceState.
    void startGame(int level = 1, Music music = MusicNewSchool);

    // Board cells filled in red: a whole row but for the gap columns (-1 for none).
    void fillRow(int row, int gapColumn, int secondGap = -1);
    // Replaces the falling piece with a vertical long bar whose lowest block is in the cell.
    Piece* placeVerticalBar(int column, int bottomRow);

    // The effects playing now, told apart by the length of their fixture samples.
    static std::multiset<SoundEffect> playingEffects();
    static void silenceEffects();

    SDL_Surface* frame() const { return data->frame; }

    int clock = 0;  // ms; with 0, gravity never acts in a new DropPieceState
    SDL_Surface* screen = nullptr;
    std::unique_ptr<GameData> data;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameStateMachine> machine;
    static ScratchDirectory* dataDirectory;
};

// Pixel of a PNG from the tree's data directory.
Rgb picturePixel(const char* file, int x, int y);

#endif
