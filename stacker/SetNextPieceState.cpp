#include "SetNextPieceState.h"

SetNextPieceState::SetNextPieceState(GameStateMachine* machine) : GameState(machine) {}

SetNextPieceState::~SetNextPieceState() = default;

void SetNextPieceState::enter() {}

void SetNextPieceState::execute() {}

void SetNextPieceState::exit() {}
