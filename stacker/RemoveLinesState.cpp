#include "RemoveLinesState.h"

RemoveLinesState::RemoveLinesState(GameStateMachine* machine) : GameState(machine) {}

RemoveLinesState::~RemoveLinesState() = default;

void RemoveLinesState::enter() {}

void RemoveLinesState::execute() {}

void RemoveLinesState::exit() {}
