/*
 * Implements `AudioDevice` on SDL_mixer. `openMixer` opens the sound card first and creates a
 * `Mixer` only if that worked. Each sound played takes a free mixer channel and gets a new voice
 * number; `channels_` links the two, and every later call looks its channel up by voice. The same
 * table keeps a playing sound's samples alive.
 */
#include "engine/system/AudioDevice.h"

#include "engine/system/Log.h"
#include "engine/system/Owned.h"
#include "engine/system/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;

/// Mutes standard error while it lives. On a machine without a sound card, the sound libraries fill it with their
/// attempts to find one.
class MutedErrors {
public:
    // `dup` keeps a second descriptor for the real standard error, which the destructor puts back.
    // If it fails, nothing is muted, since there would be no way back.
    MutedErrors() : original_(dup(STDERR_FILENO)) {
        // Can close at the end of the constructor, because `dup2` has made standard error a
        // descriptor of its own.
        const Owned<std::FILE, std::fclose> nowhere(std::fopen("/dev/null", "we"));
        if (nowhere && original_ >= 0)
            dup2(fileno(nowhere.get()), STDERR_FILENO);
    }
    ~MutedErrors() {
        if (original_ >= 0) {
            dup2(original_, STDERR_FILENO);
            close(original_);
        }
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    int original_;
};

struct Samples : Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

// SDL_mixer counts volume in whole steps up to `MIX_MAX_VOLUME`, which is 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

class Mixer : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(kChannelCount); }

    ~Mixer() override {
        // The order matters: channels stop before their samples are released, and the samples go
        // before the audio closes.
        Mix_HaltChannel(-1);
        channels_ = {};
        Mix_CloseAudio();
    }

    std::shared_ptr<Sound> decode(const std::string& /*name*/, const std::string& bytes) override {
        auto samples = std::make_shared<Samples>();
        // The final 1 makes SDL_mixer close the stream. The chunk has its own decoded samples, so
        // `bytes` need not outlive the call.
        samples->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        return samples->chunk && samples->chunk->alen > 0 ? samples : nullptr;
    }

    int play(const std::shared_ptr<Sound>& sound, bool loop, float volume) override {
        // Yields null for a null sound and for one that another device decoded, such as an empty
        // `Sound`.
        const auto* samples = dynamic_cast<const Samples*>(sound.get());
        // Gives -1 when all channels are busy: a new sound is then dropped rather than cutting off
        // an older one.
        const int channel = Mix_GroupAvailable(-1);
        if (!samples || channel < 0)
            return kNoVoice;
        // Set before playing, or the sound could start at the volume of the channel's last user.
        Mix_Volume(channel, mixerVolume(volume));
        if (Mix_PlayChannel(channel, samples->chunk.get(), loop ? -1 : 0) < 0)
            return kNoVoice;
        // Holding the sound lets it play on after the cache has unloaded it. The channel's
        // previous sound, which has ended, is released here.
        channels_.at(channel) = {nextVoice_, sound};
        // Numbers are not reused. If voice 5 has ended and voice 9 took its channel, stopping 5
        // finds nothing and leaves 9 alone.
        return nextVoice_++;
    }

    void setVolume(int voice, float volume) override {
        if (const auto channel = channelOf(voice))
            Mix_Volume(*channel, mixerVolume(volume));
    }

    void setPaused(int voice, bool paused) override {
        if (const auto channel = channelOf(voice))
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void stop(int voice) override {
        if (const auto channel = channelOf(voice)) {
            Mix_HaltChannel(*channel);
            channels_.at(*channel) = {};
        }
    }

    bool isAlive(int voice) const override {
        const auto channel = channelOf(voice);
        // `Mix_Playing` counts paused channels too, so a paused voice is still alive.
        return channel && Mix_Playing(*channel) != 0;
    }

private:
    struct Channel {
        int voice = kNoVoice;
        std::shared_ptr<Sound> sound;
    };

    std::optional<int> channelOf(int voice) const {
        const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
        // Unused channels carry `kNoVoice`, so a search for it would find one of them.
        if (voice == kNoVoice || channel == channels_.end())
            return std::nullopt;
        return static_cast<int>(channel - channels_.begin());
    }

    std::array<Channel, kChannelCount> channels_;
    int nextVoice_ = 0;
};

bool openSoundCard() {
    // Lives until both calls in the return statement are done, so that errors are heard again when
    // `openMixer` logs.
    const MutedErrors muted;
    return startSdl(SDL_INIT_AUDIO) && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

} // namespace

std::unique_ptr<AudioDevice> openMixer() {
    if (!openSoundCard()) {
        logDebug("no sound: %s", SDL_GetError());
        return nullptr;
    }
    // Loaded now, because the first two decodings could otherwise race to do it.
    Mix_Init(MIX_INIT_MP3);
    return std::make_unique<Mixer>();
}

} // namespace engine
