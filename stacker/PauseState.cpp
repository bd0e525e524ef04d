#include "PauseState.h"

PauseState::PauseState(GameStateMachine* machine) : GameState(machine) {}

PauseState::~PauseState() = default;

void PauseState::enter() {}

void PauseState::execute() {}

void PauseState::exit() {}
