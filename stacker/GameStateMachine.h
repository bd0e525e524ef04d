// GameStateMachine: owns the current state, runs it once a frame and replaces it on request.
#ifndef STACKER_GAMESTATEMACHINE_H
#define STACKER_GAMESTATEMACHINE_H

#include "GameSettings.h"

class Game;
class GameState;
struct GameData;

class GameStateMachine {
public:
    // Makes the state for an id; the machine owns what it returns.
    using StateCreator = GameState* (*)(GameStates id, GameStateMachine* machine);

    // No current state. States come from GameStateFactory::create unless another creator is given.
    explicit GameStateMachine(Game* game, StateCreator creator = nullptr);
    ~GameStateMachine();  // deletes the current state without calling its exit()
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    Game* game() const { return m_game; }
    GameData* data() const;

    GameState* currentState() const { return m_state; }  // null before the first setNextState
    GameStates currentStateId() const { return m_stateId; }

    // At once: exit() and delete the current state, then create and enter() the new one. Called
    // from a state's execute(), which must return right after: its object no longer exists.
    void setNextState(GameStates id);

    void execute();  // the current state's execute(), if there is a state

private:
    Game* m_game;  // not owned
    StateCreator m_creator;
    GameState* m_state = nullptr;  // owned
    GameStates m_stateId = StateTitleScreen;
};

#endif
