#include "SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <map>
#include <string>

#include "DataDirectory.h"

namespace {
// The file of a track, null for MusicNone and for values that are no track.
const char* musicFile(Music music) {
    switch (music) {
        case MusicTitleScreen:
            return "MusicTitleScreen.ogg";
        case MusicGameOver:
            return "MusicGameOver.ogg";
        case MusicNewSchool:
            return "MusicNewSchool.ogg";
        case MusicOldSchool:
            return "MusicOldSchool.ogg";
        case MusicKorvell:
            return "MusicKorvell.ogg";
        case MusicNone:
            return nullptr;
    }
    return nullptr;
}

const char* soundFile(SoundEffect effect) {
    switch (effect) {
        case SoundDrop:
            return "SoundDrop.wav";
        case SoundMove:
            return "SoundMove.wav";
        case SoundRotate:
            return "SoundRotate.wav";
        case SoundLineRemove:
            return "SoundLineRemove.wav";
        case SoundQuadrum:
            return "SoundQuadrum.wav";
    }
    return nullptr;
}
}  // namespace

class SoundPlayer::Private {
public:
    Private() {
        for (SoundEffect effect :
             {SoundDrop, SoundMove, SoundRotate, SoundLineRemove, SoundQuadrum}) {
            chunks[effect] = nullptr;
        }
    }
    ~Private() {
        if (music != nullptr) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        for (auto& entry : chunks) {
            if (entry.second != nullptr) Mix_FreeChunk(entry.second);
        }
    }
    bool HasNoSound() const { return !hasSound; }

    Mix_Music* music = nullptr;  // owned
    Music musicId = MusicNone;
    std::map<SoundEffect, Mix_Chunk*> chunks;  // owned, null until first played
    bool hasSound = true;
};

SoundPlayer::SoundPlayer() : d(new Private) {}

SoundPlayer::~SoundPlayer() {
    delete d;
    Mix_CloseAudio();
}

void SoundPlayer::init() {
    if (Mix_OpenAudio(SampleRate, AUDIO_S16LSB, AudioChannels, AudioBufferSize) != 0) {
        std::fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        d->hasSound = false;
    }
}

void SoundPlayer::changeMusic(Music music) {
    if (d->HasNoSound()) return;
    const char* file = musicFile(music);
    if (d->music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(d->music);
        d->music = nullptr;
        d->musicId = MusicNone;
    }
    if (file == nullptr) return;
    d->music = Mix_LoadMUS(DataDirectory::path(file).c_str());
    if (d->music == nullptr) return;
    d->musicId = music;
    Mix_PlayMusic(d->music, music == MusicGameOver ? 0 : -1);
}

Music SoundPlayer::currentMusic() const {
    return d->musicId;
}

void SoundPlayer::pauseMusic() {
    if (d->music != nullptr) Mix_PauseMusic();
}

void SoundPlayer::resumeMusic() {
    Mix_ResumeMusic();
}

void SoundPlayer::stopMusic() {
    Mix_HaltMusic();
}

void SoundPlayer::playSound(SoundEffect effect) {
    auto slot = d->chunks.find(effect);
    const char* file = soundFile(effect);
    if (slot == d->chunks.end() || file == nullptr) {
        std::fprintf(stderr, "Can't play sound %d.\n", static_cast<int>(effect));
        return;
    }
    if (slot->second == nullptr) {
        SDL_RWops* stream = SDL_RWFromFile(DataDirectory::path(file).c_str(), "rb");
        slot->second = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    }
    if (Mix_PlayChannelTimed(-1, slot->second, 0, -1) == -1) {
        std::fprintf(stderr, "Can't play sound %d.\n", static_cast<int>(effect));
    }
}
