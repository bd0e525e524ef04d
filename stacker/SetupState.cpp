#include "SetupState.h"

SetupState::SetupState(GameStateMachine* machine) : GameState(machine) {}

SetupState::~SetupState() = default;

void SetupState::enter() {}

void SetupState::execute() {}

void SetupState::exit() {}
