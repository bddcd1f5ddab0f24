#pragma once

#include <memory>
#include <string>

namespace engine {

/// A decoded sound, as its device keeps it.
class Sound {
public:
    virtual ~Sound() = default;
};

/// Decodes and mixes sounds. A voice is one playing of a sound and keeps that sound alive.
class AudioDevice {
public:
    static constexpr int kNoVoice = -1;

    virtual ~AudioDevice() = default;

    /// Null when the bytes are not a sound. Called from any thread.
    virtual std::shared_ptr<Sound> decode(const std::string& name, const std::string& bytes) = 0;
    /// Returns the new voice's id, which is never used again, or `kNoVoice`. Volumes run from 0 to 1.
    virtual int play(const std::shared_ptr<Sound>& sound, bool loop, float volume) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setPaused(int voice, bool paused) = 0;
    virtual void stop(int voice) = 0;
    /// True until the voice has ended or was stopped, also while it is paused.
    virtual bool isAlive(int voice) const = 0;
};

/// The machine's sound card through SDL2_mixer; null when there is none.
std::unique_ptr<AudioDevice> openMixer();

} // namespace engine
