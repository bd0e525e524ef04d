// Music and effects through SDL_mixer on the dummy audio driver, and without any device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "AudioFixtures.h"
#include "DataDirectory.h"
#include "SdlTestSupport.h"
#include "SoundPlayer.h"

namespace {

const SoundEffect allEffects[] = {SoundDrop, SoundMove, SoundRotate, SoundLineRemove, SoundQuadrum};
const char* const effectFiles[] = {"SoundDrop.wav", "SoundMove.wav", "SoundRotate.wav",
                                   "SoundLineRemove.wav", "SoundQuadrum.wav"};

// Waits up to `seconds` for the music to stop; true when it did.
bool musicStopsWithin(double seconds) {
    for (int waited = 0; waited < seconds * 1000; waited += 20) {
        if (Mix_PlayingMusic() == 0) return true;
        SDL_Delay(20);
    }
    return Mix_PlayingMusic() == 0;
}

class SoundPlayerTest : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        ASSERT_FALSE(data.path().empty());
        DataDirectory::set(data.path());
    }
    void TearDown() override {
        DataDirectory::set("");
        SdlTest::TearDown();
    }
    ScratchDirectory data;
};

TEST_F(SoundPlayerTest, EffectsLoadOnFirstUseAndAreKept) {
    SoundPlayer player;
    testing::internal::CaptureStderr();
    player.init();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    ASSERT_TRUE(writeWavTone(data.file("SoundDrop.wav"), 0.05));
    testing::internal::CaptureStderr();
    player.playSound(SoundDrop);
    unlink(data.file("SoundDrop.wav").c_str());
    player.playSound(SoundDrop);  // the loaded sample, not the file
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // A missing file is reported, and tried again the next time.
    testing::internal::CaptureStderr();
    player.playSound(SoundQuadrum);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't play sound 4.\n");
    ASSERT_TRUE(writeWavTone(data.file("SoundQuadrum.wav"), 0.05));
    testing::internal::CaptureStderr();
    player.playSound(SoundQuadrum);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SoundPlayerTest, TracksComeFromTheDataDirectoryAndMusicNoneSilences) {
    ASSERT_TRUE(writeOggTone(data.file("MusicOldSchool.ogg"), 0.2));
    ASSERT_TRUE(writeOggTone(data.file("MusicNewSchool.ogg"), 0.2));
    SoundPlayer player;
    player.init();
    player.changeMusic(MusicNewSchool);
    EXPECT_EQ(player.currentMusic(), MusicNewSchool);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    player.changeMusic(MusicNone);
    EXPECT_EQ(player.currentMusic(), MusicNone);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    player.changeMusic(MusicOldSchool);
    EXPECT_EQ(player.currentMusic(), MusicOldSchool);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // A track without a file leaves silence and says nothing.
    testing::internal::CaptureStderr();
    player.changeMusic(MusicKorvell);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(player.currentMusic(), MusicNone);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SoundPlayerTest, TheGameOverTrackPlaysOnceAndTheOthersRepeat) {
    ASSERT_TRUE(writeOggTone(data.file("MusicGameOver.ogg"), 0.1));
    ASSERT_TRUE(writeOggTone(data.file("MusicKorvell.ogg"), 0.1));
    SoundPlayer player;
    player.init();
    player.changeMusic(MusicGameOver);
    EXPECT_TRUE(musicStopsWithin(3.0));
    player.changeMusic(MusicKorvell);
    EXPECT_FALSE(musicStopsWithin(1.0));
}

TEST_F(SoundPlayerTest, PauseResumeAndStop) {
    ASSERT_TRUE(writeOggTone(data.file("MusicTitleScreen.ogg"), 0.2));
    SoundPlayer player;
    player.init();
    player.pauseMusic();  // nothing loaded: nothing to pause
    EXPECT_EQ(Mix_PausedMusic(), 0);
    player.changeMusic(MusicTitleScreen);
    player.pauseMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    player.resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    player.stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(player.currentMusic(), MusicTitleScreen);  // still loaded
    player.changeMusic(MusicTitleScreen);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundPlayerTest, WithoutAnAudioDeviceThereIsNoMusicAndEveryEffectIsReported) {
    for (const char* file : effectFiles) ASSERT_TRUE(writeWavTone(data.file(file), 0.05));
    ASSERT_TRUE(writeOggTone(data.file("MusicOldSchool.ogg"), 0.2));
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundPlayer player;
    testing::internal::CaptureStderr();
    player.init();
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.rfind("Unable to initialize audio: ", 0), 0u) << report;
    EXPECT_GT(report.size(), std::string("Unable to initialize audio: \n").size());
    EXPECT_EQ(report.back(), '\n');

    player.changeMusic(MusicOldSchool);
    player.pauseMusic();
    player.stopMusic();
    EXPECT_EQ(player.currentMusic(), MusicNone);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    for (SoundEffect effect : allEffects) {
        testing::internal::CaptureStderr();
        player.playSound(effect);
        player.playSound(effect);
        std::string line = "Can't play sound " + std::to_string(effect) + ".\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
    }
}

}  // namespace
