/*
 * Plays the game's sounds on SDL's dummy driver. The tests act through Audio, then ask SDL_mixer
 * itself how many channels play or are paused and how loud they are. Preloading reports through a
 * callback that arrives in a later step, so the tests have to step before they look at its result.
 */
#include "engine/audio/Audio.h"

#include "core/AppConfig.h"
#include "engine/storage/Files.h"
#include "engine/system/AudioDevice.h"
#include "support/Fixtures.h"

#include <SDL_mixer.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kClick = "sfx/CLICK.mp3";
constexpr const char* kBonus = "sfx/BONUS.mp3";
constexpr int kAllChannels = -1;

/// The game's own sounds through the real mixer. They are played in a loop, so that none ends during a test.
class AudioTest : public EngineTest {
protected:
    // Not a constructor, because ASSERT_TRUE returns from the function it is in. When it fails,
    // GoogleTest skips the test body, which would otherwise use an empty player.
    void SetUp() override {
        EXPECT_EQ(AppConfig::load(installDir() + AppConfig::kFileName), "");
        files().setSearchPaths({"Data"});
        files().addArchive("Resources.zip", AppConfig::archivePassword, true);

        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::unique_ptr<AudioDevice> mixer = openMixer();
        ASSERT_TRUE(mixer);
        player.emplace(std::move(mixer));
    }

    bool preloads(Audio& audio, const std::string& file) {
        std::optional<bool> result;
        audio.preload(file, [&](bool loaded) { result = loaded; });
        // Checks that there is no answer yet, not that the answer is false: the callback must not
        // run inside preload. If it has not run after the step either, value() throws.
        EXPECT_FALSE(result);
        step();
        return result.value();
    }

    std::optional<Audio> player;
};

TEST_F(AudioTest, DecodesAndCachesAFileUnderItsNameAndItsFullPath) {
    EXPECT_TRUE(preloads(*player, files().fullPath(kClick)));
    EXPECT_TRUE(player->isLoaded(kClick));
    EXPECT_TRUE(preloads(*player, kClick));
    // Loaded under both names but unloaded under one: both must lead to the same cache entry.
    player->unload(kClick);
    EXPECT_FALSE(player->isLoaded(files().fullPath(kClick)));
}

TEST_F(AudioTest, NamesASoundThatIsMissingOrBroken) {
    EXPECT_FALSE(preloads(*player, "sfx/absent.mp3"));
    // This file exists but holds no sound, so it fails in decoding, where the one above fails in
    // being found.
    EXPECT_EQ(player->playEffect(AppConfig::kFileName), -1);
    EXPECT_THAT(takeBrokenAssets(), ElementsAre(HasSubstr("sfx/absent.mp3"), HasSubstr(AppConfig::kFileName)));
}

TEST_F(AudioTest, EffectsOverlapOutliveTheCacheAndStopOneByOne) {
    const int first = player->playEffect(kClick, true, 0.5f);
    player->playEffect(kClick, true);
    player->unloadAll();
    player->setEffectsVolume(0.5f);
    EXPECT_EQ(Mix_Playing(kAllChannels), 2);
    // A volume of -1 asks without setting. The effect's own 0.5 times the 0.5 for all effects is a
    // quarter of the maximum.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    player->stopEffect(first);
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    player->playMusic(kBonus, true);
    player->stopEffect(first); // The music now has its channel.
    player->stopAllEffects();
    // What still plays is the music: neither the old effect's id nor stopAllEffects may end it.
    EXPECT_EQ(Mix_Playing(kAllChannels), 1);
    EXPECT_TRUE(player->isMusicPlaying());
}

TEST_F(AudioTest, ResumingAllLeavesPausedMusicPaused) {
    player->playEffect(kClick, true);
    player->playMusic(kBonus, true);
    player->pauseMusic();
    player->pauseAll();
    EXPECT_EQ(Mix_Paused(kAllChannels), 2);
    player->resumeAll();
    EXPECT_EQ(Mix_Paused(kAllChannels), 1);
    EXPECT_FALSE(player->isMusicPlaying());
    player->resumeMusic();
    EXPECT_EQ(Mix_Paused(kAllChannels), 0);
    EXPECT_TRUE(player->isMusicPlaying());
}

TEST_F(AudioTest, ShutsDownWhileItDecodesAndIsThenSilent) {
    player->playMusic(kBonus, true);
    player->preload(kClick);
    player->shutDown();
    // Gives a decoding that was under way at the shutdown the chance to report back.
    step();
    // Mix_QuerySpec returns 0 when no audio device is open.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(player->playEffect(kClick), -1);
}

TEST_F(AudioTest, WithoutADeviceEveryExistingFileLoads) {
    Audio silent(nullptr);
    EXPECT_TRUE(preloads(silent, kClick));
    EXPECT_EQ(silent.playEffect(kClick), -1);
}

} // namespace
