// TitleScreenState: the first screen: the title picture and music until the player goes on to the
// setup.
#ifndef STACKER_TITLESCREENSTATE_H
#define STACKER_TITLESCREENSTATE_H

#include "GameState.h"

class TitleScreenState : public GameState {
public:
    explicit TitleScreenState(GameStateMachine* machine);
    ~TitleScreenState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
