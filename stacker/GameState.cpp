#include "GameState.h"

#include "GameStateMachine.h"

GameState::GameState(GameStateMachine* machine) : m_machine(machine) {}

GameState::~GameState() = default;

Game* GameState::game() const {
    return m_machine->game();
}

GameData* GameState::data() const {
    return m_machine->data();
}
