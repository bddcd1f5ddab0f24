#pragma once

#include "engine/system/AudioDevice.h"
#include "engine/system/View.h"

#include <memory>
#include <string>

namespace engine {

/// What differs from machine to machine. With `Clock` and `RandomDevice`, this is all that a port or a test replaces.
class Host {
public:
    virtual ~Host() = default;

    /// Throws `FatalError` when there is no display or no OpenGL ES.
    virtual std::unique_ptr<View> createView(const std::string& title, const SurfaceFormat& format) = 0;
    /// Null when the machine can't play sound.
    virtual std::unique_ptr<AudioDevice> openAudio() = 0;

    /// The existing folder for saves, ending in "/".
    virtual std::string writablePath() const = 0;
    /// The folder of the files that came with the app, ending in "/".
    virtual std::string installPath() const = 0;
    /// The device's language in two letters.
    virtual std::string languageCode() const = 0;
    /// Opens an address in the system's browser or mail program. False when no program could take it.
    virtual bool openUrl(const std::string& url) = 0;
    /// Called once the app is up and can no longer refuse its launch. A host that kept back what the log said
    /// meanwhile, so that a refused launch tells only its reason, may show it now.
    virtual void launchIsThrough() {}
};

Host& host();

} // namespace engine
