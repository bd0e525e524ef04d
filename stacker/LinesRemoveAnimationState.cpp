#include "LinesRemoveAnimationState.h"

LinesRemoveAnimationState::LinesRemoveAnimationState(GameStateMachine* machine)
    : GameState(machine) {}

LinesRemoveAnimationState::~LinesRemoveAnimationState() = default;

void LinesRemoveAnimationState::enter() {}

void LinesRemoveAnimationState::execute() {}

void LinesRemoveAnimationState::exit() {}
