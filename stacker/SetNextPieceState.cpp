#include "SetNextPieceState.h"

#include "Game.h"
#include "GameStateMachine.h"

SetNextPieceState::SetNextPieceState(GameStateMachine* machine) : GameState(machine) {}

SetNextPieceState::~SetNextPieceState() = default;

void SetNextPieceState::enter() {}

void SetNextPieceState::execute() {
    if (game()->nextPiece()) {
        stateMachine()->setNextState(StateDropPiece);
    } else {
        stateMachine()->setNextState(StateGameOver);
    }
    // this object no longer exists
}

void SetNextPieceState::exit() {}
