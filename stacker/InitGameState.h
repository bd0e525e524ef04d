// InitGameState: starts a game from the setup choices and brings in its first piece.
#ifndef STACKER_INITGAMESTATE_H
#define STACKER_INITGAMESTATE_H

#include "GameState.h"

class InitGameState : public GameState {
public:
    explicit InitGameState(GameStateMachine* machine);
    ~InitGameState() override;
    void enter() override;
    void execute() override;
    void exit() override;
};

#endif
