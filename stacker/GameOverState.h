// GameOverState: the end of a game.
#ifndef STACKER_GAMEOVERSTATE_H
#define STACKER_GAMEOVERSTATE_H

#include "GameState.h"

class GameOverState : public GameState {
public:
    explicit GameOverState(GameStateMachine* machine);
    ~GameOverState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
