#include "RemoveLinesState.h"

#include "Game.h"
#include "GameData.h"
#include "GameStateMachine.h"

RemoveLinesState::RemoveLinesState(GameStateMachine* machine) : GameState(machine) {}

RemoveLinesState::~RemoveLinesState() = default;

void RemoveLinesState::enter() {
    GameData* game = data();
    int removed = game->board.removeFullLines();
    game->lines += removed;
    if (removed > 0) {
        game->score += removed * removed + 100;
        game->textPrinter.setValue(TextScore, game->score);
    }
    game->textPrinter.setValue(TextLines, game->lines);
    // One step at most per removal: a game started high keeps its level until the rows catch up.
    if (game->level < MaxLevel && game->lines != 0 &&
        game->lines / LinesPerLevel > game->level - 1) {
        game->level += 1;
        game->textPrinter.setValue(TextLevel, game->level);
        game->dropDownTime = this->game()->levelDropDown(game->level);
    }
}

void RemoveLinesState::execute() {
    stateMachine()->setNextState(StateSetNextPiece);
    // this object no longer exists
}

void RemoveLinesState::exit() {}
