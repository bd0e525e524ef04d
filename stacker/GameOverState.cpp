#include "GameOverState.h"

GameOverState::GameOverState(GameStateMachine* machine) : GameState(machine) {}

GameOverState::~GameOverState() = default;

void GameOverState::enter() {}

void GameOverState::execute() {}

void GameOverState::exit() {}
