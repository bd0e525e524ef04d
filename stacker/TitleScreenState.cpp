#include "TitleScreenState.h"

TitleScreenState::TitleScreenState(GameStateMachine* machine) : GameState(machine) {}

TitleScreenState::~TitleScreenState() = default;

void TitleScreenState::enter() {}

void TitleScreenState::execute() {}

void TitleScreenState::exit() {}
