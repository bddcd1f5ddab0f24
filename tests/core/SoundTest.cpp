/*
 * Drives the sound switch, the effects volume and the looping music, and judges them by the sounds
 * that were recorded and by what the audio engine has loaded or is playing. Each test begins with
 * a blank launch in the fixture's constructor.
 */
#include "core/LegacySound.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "support/Fixtures.h"

using namespace engine;
using namespace testing;

namespace {

class SoundTest : public GameTest {
protected:
    SoundTest() {
        launchBlank();
        SetMediaPath("sfx");
    }

    static auto loadedSounds() {
        return std::ranges::count_if(SoundManager::soundFiles, [](auto& file) { return audio().isLoaded(file); });
    }
};

TEST_F(SoundTest, SwitchingOffSilencesAndSwitchingOnPreloadsAgain) {
    SoundManager::sfx(sound::selection(40));
    SoundManager::setEnabled(false);
    SoundManager::sfx(sound::kClick);
    EXPECT_THAT(takeSounds(), ElementsAre("sfx/SELECT_16.mp3"));
    EXPECT_EQ(loadedSounds(), 0);

    // The second and third flip come while the first chain of preloads is under way.
    for (int flips = 0; flips < 3; ++flips) {
        // The sound is off before the loop, so the three flips go on, off, on, and the sounds must
        // end up loaded.
        EXPECT_TRUE(SoundManager::updateMuted(false));
        step();
    }
    step(40);
    EXPECT_EQ(loadedSounds(), 34);
}

TEST_F(SoundTest, OnlyAPersistedSwitchSurvivesARestart) {
    EXPECT_TRUE(SoundManager::updateMuted(false));
    launchBlank();
    EXPECT_TRUE(SoundManager::isEnabled());
    for (const bool on : {false, true}) {
        // The first stored flip starts from on and gives off. The second starts from the off that
        // the relaunch restored, and gives on.
        EXPECT_TRUE(SoundManager::updateMuted(true));
        launchBlank();
        EXPECT_EQ(SoundManager::isEnabled(), on);
    }
}

TEST_F(SoundTest, TheStoredSwitchIsTheStateThePlayerChose) {
    // A switch that is not stored, such as a port's, must not turn the next stored one upside down.
    for (const bool chosen : {true, false}) {
        SoundManager::setEnabled(!chosen);
        EXPECT_TRUE(SoundManager::updateMuted(true));
        ASSERT_EQ(SoundManager::isEnabled(), chosen);
        launchBlank();
        EXPECT_EQ(SoundManager::isEnabled(), chosen);
    }
}

TEST_F(SoundTest, EffectsFollowTheirVolume) {
    SetSfxVol(0.1f);
    EXPECT_EQ(PlayEffect("HINT.mp3"), -1);
    SetSfxVol(2);
    EXPECT_NE(PlayEffect("HINT.mp3"), -1);
    // The volume of 2 that was asked for arrives in the engine as 0.9.
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.9f);
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kHint));
}

TEST_F(SoundTest, LoopingMusicStartsOncePausesWhenQuietAndResumes) {
    PlayMusic("BONUS.mp3", true);
    PlayMusic("BONUS.mp3", true);
    ResumeMusic();
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kBonus));

    SetMusVol(0.05f);
    ResumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    // Raising the volume is enough to bring the paused music back, with no call of ResumeMusic.
    SetMusVol(1);
    EXPECT_TRUE(audio().isMusicPlaying());

    StopMusic();
    // After a stop, unlike after a pause, there is nothing left to resume.
    ResumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

} // namespace
