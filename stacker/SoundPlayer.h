// SoundPlayer: one music track at a time and the sound effects, through SDL_mixer.
#ifndef STACKER_SOUNDPLAYER_H
#define STACKER_SOUNDPLAYER_H

#include "GameSettings.h"

class SoundPlayer {
public:
    SoundPlayer();   // no track, no effect loaded
    ~SoundPlayer();  // frees the track and the effects, then closes the audio device
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the audio device; when that fails, reports it and the game goes on without music.
    void init();

    // Halts and frees the current track, then loads and plays the new one from the data
    // directory: MusicGameOver once, the others without end, MusicNone not at all.
    void changeMusic(Music music);
    Music currentMusic() const;  // the loaded track, MusicNone when there is none
    void pauseMusic();
    void resumeMusic();
    void stopMusic();  // the track stays loaded until the next changeMusic

    // Plays an effect on a free channel, loading it on first use; reports a failure.
    void playSound(SoundEffect effect);

private:
    class Private;
    Private* d;  // owned
};

#endif
