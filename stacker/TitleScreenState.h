// TitleScreenState: the first screen: the title picture and music until the player goes on to the
// setup.
#ifndef STACKER_TITLESCREENSTATE_H
#define STACKER_TITLESCREENSTATE_H

#include <SDL.h>

#include "GameState.h"

class TitleScreenState : public GameState {
public:
    explicit TitleScreenState(GameStateMachine* machine);
    ~TitleScreenState() override;  // frees image
    void enter() override;         // loads the picture, starts the title music
    void execute() override;       // Return or Space released: the setup screen
    void exit() override;          // stops the music

private:
    SDL_Surface* image = nullptr;  // owned; null when the picture could not be loaded
};

#endif
