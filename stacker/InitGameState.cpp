#include "InitGameState.h"

InitGameState::InitGameState(GameStateMachine* machine) : GameState(machine) {}

InitGameState::~InitGameState() = default;

void InitGameState::enter() {}

void InitGameState::execute() {}

void InitGameState::exit() {}
