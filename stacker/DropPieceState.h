// DropPieceState: the play itself: the falling piece moved, turned and pulled down by gravity.
#ifndef STACKER_DROPPIECESTATE_H
#define STACKER_DROPPIECESTATE_H

#include "GameState.h"

class DropPieceState : public GameState {
public:
    explicit DropPieceState(GameStateMachine* machine);
    ~DropPieceState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
