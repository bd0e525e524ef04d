#include "LinesRemoveAnimationState.h"

#include <vector>

#include "GameData.h"
#include "GameStateMachine.h"
#include "SdlRectangle.h"

namespace {
// A row picture in the display's format with an alpha channel; null when SDL cannot make it.
SDL_Surface* createRowSurface() {
    SDL_Surface* plain = SDL_CreateRGBSurface(SDL_HWSURFACE | SDL_SRCALPHA, BoardRealWidth,
                                              BlockHeight, ColorDepth, 0, 0, 0, 0);
    if (plain == nullptr) return nullptr;
    SDL_Surface* converted = SDL_DisplayFormatAlpha(plain);
    SDL_FreeSurface(plain);
    return converted;
}
}  // namespace

LineRemoveData::~LineRemoveData() {
    SDL_FreeSurface(surface);
}

LinesRemoveAnimationState::LinesRemoveAnimationState(GameStateMachine* machine)
    : GameState(machine) {}

LinesRemoveAnimationState::~LinesRemoveAnimationState() {
    for (int i = 0; i < m_lineCount; ++i) delete lineData[i];
}

void LinesRemoveAnimationState::enter() {
    GameData* game = data();
    std::vector<int> rows = game->board.fullLinesPosition();
    for (int y : rows) {
        if (m_lineCount == TetraSize) break;  // the board never reports more
        LineRemoveData* line = new LineRemoveData;
        line->surface = createRowSurface();
        line->rect = rectangle(BoardX, y, BoardRealWidth, BlockHeight);
        lineData[m_lineCount++] = line;
    }
    if (m_lineCount == TetraSize) {
        game->soundPlayer.playSound(SoundQuadrum);
    } else if (m_lineCount > 0) {
        game->soundPlayer.playSound(SoundLineRemove);
    }
}

void LinesRemoveAnimationState::execute() {
    if (m_lineCount == 0 || wipeOffset > BoardRealWidth) {
        stateMachine()->setNextState(StateRemoveLines);
        return;  // this object no longer exists
    }
    GameData* game = data();
    for (int i = 0; i < m_lineCount; ++i) {
        LineRemoveData* line = lineData[i];
        if (line->surface == nullptr) continue;  // that row is removed without its wipe
        const SDL_Rect& row = line->rect;
        // The wiped part shows the board's background, the rest what frame shows now.
        sourceRect = rectangle(row.x, row.y, wipeOffset, row.h);
        destRect = rectangle(0, 0, 0, 0);
        if (wipeOffset > 0)
            SDL_BlitSurface(game->background, &sourceRect, line->surface, &destRect);
        sourceRect = rectangle(row.x + wipeOffset, row.y, row.w - wipeOffset, row.h);
        destRect = rectangle(wipeOffset, 0, 0, 0);
        if (wipeOffset < row.w) SDL_BlitSurface(game->frame, &sourceRect, line->surface, &destRect);
        destRect = row;
        SDL_BlitSurface(line->surface, nullptr, game->frame, &destRect);
    }
    wipeOffset += BlockWidth;
}

void LinesRemoveAnimationState::exit() {}
