#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

/// Plays effects and one piece of music by file name, and caches what it has decoded. Without a device it is silent
/// and every preload of an existing file succeeds. Rendering thread only.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();

    /// Decodes in the background; `done` gets the success on the rendering thread, never before this returns.
    void preload(const std::string& file, std::function<void(bool)> done = {});
    bool isLoaded(const std::string& file) const;
    void unload(const std::string& file);
    void unloadAll();

    /// Loads the file first if need be. Returns the effect's id, or -1.
    int playEffect(const std::string& file, bool loop = false, float volume = 1);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const;

    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// False while the music is paused.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float musicVolume() const;

    void pauseAll();
    /// Resumes what `pauseAll` paused.
    void resumeAll();
    /// Stops everything and closes the device.
    void shutDown();

private:
    struct State;
    std::shared_ptr<State> state_; ///< background decoding holds it weakly
};

Audio& audio();

} // namespace engine
