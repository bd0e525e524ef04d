#include "DropPieceState.h"

DropPieceState::DropPieceState(GameStateMachine* machine) : GameState(machine) {}

DropPieceState::~DropPieceState() = default;

void DropPieceState::enter() {}

void DropPieceState::execute() {}

void DropPieceState::exit() {}
