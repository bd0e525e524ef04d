#include "DropPieceState.h"

#include <cstdlib>

#include "GameData.h"
#include "GameStateMachine.h"
#include "Piece.h"

DropPieceState::DropPieceState(GameStateMachine* machine) : GameState(machine) {}

DropPieceState::~DropPieceState() = default;

void DropPieceState::enter() {}

void DropPieceState::draw() {
    GameData* game = data();
    SDL_BlitSurface(game->background, nullptr, game->frame, nullptr);
    game->board.render(game->frame);
    if (game->currentPiece != nullptr) game->currentPiece->render(game->frame);
    if (game->nextPiece != nullptr) game->nextPiece->render(game->frame);
    game->textPrinter.render(game->frame);
}

void DropPieceState::land() {
    GameData* game = data();
    game->board.addBlocks(game->currentPiece);
    delete game->currentPiece;
    game->currentPiece = nullptr;
    game->score += std::rand() % 10;
    game->textPrinter.setValue(TextScore, game->score);
    game->soundPlayer.playSound(SoundDrop);
    // The row wipe starts from frame: it must show the piece where it settled, even when it
    // moved or fell since the frame was last drawn.
    draw();
    stateMachine()->setNextState(StateLinesRemoveAnimation);
}

void DropPieceState::execute() {
    GameData* game = data();
    while (SDL_PollEvent(&game->event)) {
        const SDL_Event& event = game->event;
        if (event.type == SDL_QUIT) std::exit(0);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_DOWN) {
            if (game->currentPiece->dropDown()) {
                land();
                return;  // this object no longer exists
            }
            continue;
        }
        if (event.type != SDL_KEYUP) continue;
        switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
                std::exit(0);
            case SDLK_UP:
                game->currentPiece->rotate();
                game->soundPlayer.playSound(SoundRotate);
                break;
            case SDLK_LEFT:
                game->currentPiece->stepLeft();
                game->soundPlayer.playSound(SoundMove);
                break;
            case SDLK_RIGHT:
                game->currentPiece->stepRight();
                game->soundPlayer.playSound(SoundMove);
                break;
            case SDLK_RETURN:
                stateMachine()->setNextState(StatePause);
                return;  // this object no longer exists
            default:
                break;
        }
    }

    draw();

    currentTime = game->ticks;
    if (currentTime - lastDropTime > game->dropDownTime) {
        if (game->currentPiece->dropDown()) {
            land();
            return;  // this object no longer exists
        }
        lastDropTime = currentTime;
    }
}

void DropPieceState::exit() {}
