/*
 * Forwards sound calls to the engine's audio, adding a folder to each name, cut-offs for low
 * volumes and a memory of the looping track. `SetMediaPath` comes before the calls that take a
 * name, since the folder is joined on at each call.
 */
#include "core/LegacySound.h"

#include "engine/audio/Audio.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLoudestEffect = 0.9f;
constexpr float kTooQuietToStart = 0.1f;
constexpr float kTooQuietToGoOn = 0.05f;

float effectsVolume = 0.9f;
float musicVolume = 1;
std::string mediaPath;
std::string loopingMusic;

void startMusic(const std::string& name, bool loop) {
    audio().playMusic(mediaPath + name, loop);
    // Started even when too quiet, then paused, so that `SetMusVol` has a track to resume.
    if (musicVolume <= kTooQuietToStart)
        audio().pauseMusic();
}

} // namespace

void SetMediaPath(const char* path) {
    mediaPath = std::string(path) + "/";
}

float GetSfxVol() {
    return effectsVolume;
}

float GetMusVol() {
    return musicVolume;
}

void SetSfxVol(float volume) {
    effectsVolume = volume;
    // A volume of 1 or more plays at 0.9, and 0.5 at 0.45. The cut-off is compared with this
    // scaled value.
    const float played = std::min(volume, 1.f) * kLoudestEffect;
    if (played <= kTooQuietToGoOn)
        audio().stopAllEffects();
    else
        audio().setEffectsVolume(played);
}

void SetMusVol(float volume) {
    musicVolume = volume;
    audio().setMusicVolume(volume);
    if (volume <= kTooQuietToGoOn)
        audio().pauseMusic();
    else if (!loopingMusic.empty())
        audio().resumeMusic();
}

void PreloadEffect(const char* name) {
    audio().preload(mediaPath + name);
}

void UnloadEffect(const char* name) {
    audio().unload(mediaPath + name);
}

int PlayEffect(const char* name, bool loop) {
    // Compares the unscaled volume, and starts nothing when it returns -1.
    return effectsVolume <= kTooQuietToStart ? -1 : audio().playEffect(mediaPath + name, loop);
}

void StopEffect(unsigned id) {
    audio().stopEffect(static_cast<int>(id));
}

void PreloadMusic(const char* name) {
    PreloadEffect(name); // they share one cache
}

void PlayMusic(const char* name, bool loop) {
    audio().setMusicVolume(musicVolume);
    // A track that is already looping plays on instead of starting over.
    if (loopingMusic == name)
        return;
    // A track played once leaves no name, so `ResumeMusic` does nothing after it.
    loopingMusic = loop ? name : "";
    startMusic(name, loop);
}

void ResumeMusic() {
    if (audio().isMusicPlaying() || loopingMusic.empty())
        return;
    audio().setMusicVolume(musicVolume);
    startMusic(loopingMusic, true);
}

void StopMusic() {
    // Without this, `ResumeMusic` would start the stopped track again.
    loopingMusic.clear();
    audio().stopMusic();
}
