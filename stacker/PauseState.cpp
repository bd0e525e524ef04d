#include "PauseState.h"

#include <SDL_image.h>

#include <cstdlib>

#include "DataDirectory.h"
#include "GameData.h"
#include "GameStateMachine.h"

namespace {
const Uint8 DimmedAlpha = 20;  // how much of the frozen game shows through while paused
}

PauseState::PauseState(GameStateMachine* machine) : GameState(machine) {}

PauseState::~PauseState() {
    SDL_FreeSurface(image);
}

void PauseState::enter() {
    GameData* game = data();
    image = IMG_Load(DataDirectory::path("pause.png").c_str());
    position.x = 0;
    position.y = 120;
    SDL_SetAlpha(game->frame, SDL_SRCALPHA, DimmedAlpha);
    game->soundPlayer.pauseMusic();
}

void PauseState::execute() {
    GameData* game = data();
    while (SDL_PollEvent(&game->event)) {
        const SDL_Event& event = game->event;
        if (event.type == SDL_QUIT) std::exit(0);
        if (event.type != SDL_KEYUP) continue;
        switch (event.key.keysym.sym) {
            case SDLK_RETURN:
                stateMachine()->setNextState(StateDropPiece);
                return;  // this object no longer exists
            case SDLK_SPACE:
                stateMachine()->setNextState(StateTitleScreen);
                return;  // this object no longer exists
            case SDLK_ESCAPE:
                std::exit(0);
            default:
                break;
        }
    }
    SDL_Rect place = position;  // the blit writes the clipped rectangle back
    SDL_BlitSurface(image, nullptr, game->screen, &place);
}

void PauseState::exit() {
    GameData* game = data();
    game->soundPlayer.resumeMusic();
    SDL_SetAlpha(game->frame, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
}
