// PauseState: holds a game with the music paused and the picture dimmed.
#ifndef STACKER_PAUSESTATE_H
#define STACKER_PAUSESTATE_H

#include "GameState.h"

class PauseState : public GameState {
public:
    explicit PauseState(GameStateMachine* machine);
    ~PauseState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
