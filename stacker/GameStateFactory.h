// GameStateFactory: turns a GameStates id into a new state object.
#ifndef STACKER_GAMESTATEFACTORY_H
#define STACKER_GAMESTATEFACTORY_H

#include "GameSettings.h"

class GameState;
class GameStateMachine;

class GameStateFactory {
public:
    GameStateFactory();
    ~GameStateFactory();

    // A new state of the class for the id, owned by the caller; null for a value that is no id.
    static GameState* create(GameStates id, GameStateMachine* machine);
};

#endif
