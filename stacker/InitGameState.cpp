#include "InitGameState.h"

#include "Game.h"
#include "GameData.h"
#include "GameStateMachine.h"
#include "PieceFactory.h"

InitGameState::InitGameState(GameStateMachine* machine) : GameState(machine) {}

InitGameState::~InitGameState() = default;

void InitGameState::enter() {
    GameData* game = data();
    game->level = game->startLevel;
    game->lines = 0;
    game->score = 0;
    game->dropDownTime = this->game()->levelDropDown(game->level);
    game->textPrinter.setValue(TextLines, game->lines);
    game->textPrinter.setValue(TextScore, game->score);
    game->textPrinter.setValue(TextLevel, game->level);
    game->board.reset();
    // A finished or abandoned game leaves its pieces behind.
    game->releasePieces();
    game->nextPiece = PieceFactory::self()->randomPiece(&game->board);
    game->soundPlayer.changeMusic(game->music);
}

void InitGameState::execute() {
    if (game()->nextPiece()) {
        stateMachine()->setNextState(StateDropPiece);
    } else {
        stateMachine()->setNextState(StateGameOver);
    }
    // this object no longer exists
}

void InitGameState::exit() {}
