// SetupState: the choice of starting level and music before a game.
#ifndef STACKER_SETUPSTATE_H
#define STACKER_SETUPSTATE_H

#include "GameState.h"

class SetupState : public GameState {
public:
    explicit SetupState(GameStateMachine* machine);
    ~SetupState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
