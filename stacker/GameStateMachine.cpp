#include "GameStateMachine.h"

#include "Game.h"
#include "GameState.h"
#include "GameStateFactory.h"

GameStateMachine::GameStateMachine(Game* game, StateCreator creator)
    : m_game(game), m_creator(creator != nullptr ? creator : &GameStateFactory::create) {}

GameStateMachine::~GameStateMachine() {
    delete m_state;
}

GameData* GameStateMachine::data() const {
    return m_game != nullptr ? m_game->data() : nullptr;
}

void GameStateMachine::setNextState(GameStates id) {
    if (m_state != nullptr) {
        m_state->exit();
        delete m_state;
        m_state = nullptr;
    }
    m_stateId = id;
    m_state = m_creator(id, this);
    if (m_state != nullptr) m_state->enter();
}

void GameStateMachine::execute() {
    if (m_state != nullptr) m_state->execute();
}
