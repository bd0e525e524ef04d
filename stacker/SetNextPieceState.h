// SetNextPieceState: brings in the next falling piece, or ends the game.
#ifndef STACKER_SETNEXTPIECESTATE_H
#define STACKER_SETNEXTPIECESTATE_H

#include "GameState.h"

class SetNextPieceState : public GameState {
public:
    explicit SetNextPieceState(GameStateMachine* machine);
    ~SetNextPieceState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
