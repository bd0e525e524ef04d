#include "TitleScreenState.h"

#include <SDL_image.h>

#include <cstdlib>

#include "DataDirectory.h"
#include "GameData.h"
#include "GameStateMachine.h"

TitleScreenState::TitleScreenState(GameStateMachine* machine) : GameState(machine) {}

TitleScreenState::~TitleScreenState() {
    SDL_FreeSurface(image);
}

void TitleScreenState::enter() {
    image = IMG_Load(DataDirectory::path("titlescreen.png").c_str());
    data()->soundPlayer.changeMusic(MusicTitleScreen);
}

void TitleScreenState::execute() {
    GameData* game = data();
    while (SDL_PollEvent(&game->event)) {
        const SDL_Event& event = game->event;
        if (event.type == SDL_QUIT) std::exit(0);
        if (event.type != SDL_KEYUP) continue;
        SDLKey key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_SPACE) {
            stateMachine()->setNextState(StateSetup);
            return;  // this object no longer exists
        }
        if (key == SDLK_ESCAPE) std::exit(0);
    }
    SDL_BlitSurface(image, nullptr, game->frame, nullptr);
}

void TitleScreenState::exit() {
    data()->soundPlayer.stopMusic();
}
