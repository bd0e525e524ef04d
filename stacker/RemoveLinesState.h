// RemoveLinesState: removes the full rows and updates rows, score, level and gravity.
#ifndef STACKER_REMOVELINESSTATE_H
#define STACKER_REMOVELINESSTATE_H

#include "GameState.h"

class RemoveLinesState : public GameState {
public:
    explicit RemoveLinesState(GameStateMachine* machine);
    ~RemoveLinesState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
