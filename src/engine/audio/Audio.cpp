/*
 * Plays sounds through an `AudioDevice` and keeps the decoded ones in a cache keyed by path. A
 * sound that is not cached is decoded on the spot by `State::play`, while `preload` decodes on the
 * audio queue and stores the result back on the rendering thread. Effects and music share the
 * device's voices but have separate volumes and pause flags. There is always a device to call:
 * `Silence` takes the place of one that is missing or shut down.
 */
#include "engine/audio/Audio.h"

#include "engine/storage/Files.h"
#include "engine/system/AudioDevice.h"
#include "engine/system/Log.h"
#include "engine/system/Tasks.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

constexpr int kNoVoice = AudioDevice::kNoVoice;

/// Stands in where there is no sound card: it accepts every sound and plays none.
class Silence : public AudioDevice {
public:
    // A sound that isn't null counts as decoded, so files that exist still load and get cached.
    std::shared_ptr<Sound> decode(const std::string&, const std::string&) override { return std::make_shared<Sound>(); }
    int play(const std::shared_ptr<Sound>&, bool, float) override { return kNoVoice; }
    void setVolume(int, float) override {}
    void setPaused(int, bool) override {}
    void stop(int) override {}
    bool isAlive(int) const override { return false; }
};

/// A file has one place in the cache, whether it is given by its name or by its full path.
std::string cacheKey(const std::string& file) {
    const std::string path = files().fullPath(file);
    // A file that can't be found keeps its given name, which then appears in the log when reading
    // fails.
    return path.empty() ? file : path;
}

float clampVolume(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}

} // namespace

struct Audio::State {
    std::unique_ptr<AudioDevice> device;
    std::mutex decoding; ///< keeps the device from closing under the background thread
    std::map<std::string, std::shared_ptr<Sound>> cache;

    // Kept without `effectsVolume`, so that a later change of that volume can be applied afresh.
    std::map<int, float> effects; ///< each voice's own volume
    float effectsVolume = 1;
    int music = kNoVoice;
    float musicVolume = 1;
    // Separate from `allPaused`, so that resuming everything leaves music paused that was paused
    // on its own.
    bool musicPaused = false;
    bool allPaused = false;

    std::shared_ptr<Sound> decode(const std::string& path) {
        const std::optional<std::string> bytes = files().read(path);
        // The file is read before the lock is taken, so `shutDown` waits for a decoding at most,
        // not for the disk.
        const std::lock_guard lock(decoding);
        std::shared_ptr<Sound> sound = bytes ? device->decode(path, *bytes) : nullptr;
        if (!sound)
            logBrokenAsset(path, bytes ? "not a sound" : "no such file");
        return sound;
    }

    int play(const std::string& file, bool loop, float volume) {
        const std::string key = cacheKey(file);
        if (!cache.contains(key)) {
            std::shared_ptr<Sound> sound = decode(key);
            if (!sound)
                return kNoVoice;
            cache[key] = std::move(sound);
        }
        const int voice = device->play(cache[key], loop, volume);
        // A sound started while everything is paused must wait for `resumeAll` like the others.
        if (allPaused && voice != kNoVoice)
            device->setPaused(voice, true);
        return voice;
    }

    void setMusicPaused(bool paused) {
        musicPaused = paused;
        if (music != kNoVoice)
            device->setPaused(music, musicPaused || allPaused);
    }

    void setAllPaused(bool paused) {
        allPaused = paused;
        for (const auto& [voice, volume] : effects)
            device->setPaused(voice, paused);
        // Passes the music's own flag back in, only to have it combined with the new `allPaused`.
        setMusicPaused(musicPaused);
    }
};

Audio::Audio(std::unique_ptr<AudioDevice> device) : state_(std::make_shared<State>()) {
    state_->device = device ? std::move(device) : std::make_unique<Silence>();
}

// A background task may hold the state a little longer than this object. Shutting down here closes
// the real device now, on this thread, and leaves that task with `Silence`.
Audio::~Audio() {
    shutDown();
}

void Audio::preload(const std::string& file, std::function<void(bool)> done) {
    const std::string key = cacheKey(file);
    const auto cached = state_->cache.find(key);
    // A cell shared by both steps: the background step fills it and the finishing step reads it,
    // so the cache itself is touched on the rendering thread only. A cached sound is put in at
    // once and skips the decoding.
    const auto sound =
        std::make_shared<std::shared_ptr<Sound>>(cached == state_->cache.end() ? nullptr : cached->second);
    // A strong pointer would keep the state alive for as long as the task waits in the queue.
    const std::weak_ptr<State> weakState = state_;

    const auto decode = [=] {
        if (const auto state = weakState.lock(); state && !*sound)
            *sound = state->decode(key);
    };
    const auto finish = [=, done = std::move(done)] {
        const auto state = weakState.lock();
        // Does nothing if `play` has cached the file meanwhile. If the file was unloaded
        // meanwhile, this puts it back.
        if (state && *sound)
            state->cache.emplace(key, *sound);
        // Once the `Audio` is gone, `done` is not called at all.
        if (state && done)
            done(*sound != nullptr);
    };
    tasks().run(Tasks::Queue::Audio, decode, finish);
}

bool Audio::isLoaded(const std::string& file) const {
    return state_->cache.contains(cacheKey(file));
}

void Audio::unload(const std::string& file) {
    state_->cache.erase(cacheKey(file));
}

void Audio::unloadAll() {
    state_->cache.clear();
}

int Audio::playEffect(const std::string& file, bool loop, float volume) {
    // Voices that ended by themselves are dropped here, so the map does not grow with each effect
    // played.
    std::erase_if(state_->effects, [this](const auto& effect) { return !state_->device->isAlive(effect.first); });
    // An own volume of 0.5 under an `effectsVolume` of 0.4 plays at 0.2, while the map keeps the
    // 0.5.
    const int voice = state_->play(file, loop, clampVolume(volume) * state_->effectsVolume);
    if (voice != kNoVoice)
        state_->effects[voice] = clampVolume(volume);
    return voice;
}

void Audio::stopEffect(int id) {
    // An id that is not a current effect, such as the music's voice, is ignored.
    if (state_->effects.erase(id) > 0)
        state_->device->stop(id);
}

void Audio::stopAllEffects() {
    for (const auto& [voice, volume] : state_->effects)
        state_->device->stop(voice);
    state_->effects.clear();
}

void Audio::setEffectsVolume(float volume) {
    state_->effectsVolume = clampVolume(volume);
    for (const auto& [voice, ownVolume] : state_->effects)
        state_->device->setVolume(voice, ownVolume * state_->effectsVolume);
}

float Audio::effectsVolume() const {
    return state_->effectsVolume;
}

void Audio::playMusic(const std::string& file, bool loop) {
    // The old music stops even if the new file then fails to load, which leaves no music.
    stopMusic();
    state_->music = state_->play(file, loop, state_->musicVolume);
}

void Audio::pauseMusic() {
    state_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    state_->setMusicPaused(false);
}

void Audio::stopMusic() {
    if (state_->music != kNoVoice)
        state_->device->stop(state_->music);
    state_->music = kNoVoice;
    // Otherwise the next music would count as paused while it plays.
    state_->musicPaused = false;
}

bool Audio::isMusicPlaying() const {
    return state_->music != kNoVoice && !state_->musicPaused && !state_->allPaused &&
           state_->device->isAlive(state_->music);
}

void Audio::setMusicVolume(float volume) {
    state_->musicVolume = clampVolume(volume);
    if (state_->music != kNoVoice)
        state_->device->setVolume(state_->music, state_->musicVolume);
}

float Audio::musicVolume() const {
    return state_->musicVolume;
}

void Audio::pauseAll() {
    state_->setAllPaused(true);
}

void Audio::resumeAll() {
    state_->setAllPaused(false);
}

void Audio::shutDown() {
    stopAllEffects();
    stopMusic();
    unloadAll();
    // Waits for a decoding that is using the device. Later ones find `Silence` in its place.
    const std::lock_guard lock(state_->decoding);
    state_->device = std::make_unique<Silence>();
}

} // namespace engine
