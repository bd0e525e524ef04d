// LinesRemoveAnimationState: wipes the full rows from the screen after a landing.
#ifndef STACKER_LINESREMOVEANIMATIONSTATE_H
#define STACKER_LINESREMOVEANIMATIONSTATE_H

#include "GameState.h"

class LinesRemoveAnimationState : public GameState {
public:
    explicit LinesRemoveAnimationState(GameStateMachine* machine);
    ~LinesRemoveAnimationState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
