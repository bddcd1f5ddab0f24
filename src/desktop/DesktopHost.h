#pragma once

#include "desktop/Options.h"
#include "engine/system/Host.h"

namespace desktop {

/// A Linux desktop: a window, the sound card, the user's data folder and language, and the browser.
class DesktopHost : public engine::Host {
public:
    /// Makes the folder for saves. Throws `engine::FatalError` when it can't be made or written to.
    explicit DesktopHost(Options options);

    std::unique_ptr<engine::View> createView(const std::string& title, const engine::SurfaceFormat& format) override;
    std::unique_ptr<engine::AudioDevice> openAudio() override;

    std::string writablePath() const override { return writablePath_; }
    std::string installPath() const override;
    std::string languageCode() const override;
    /// False when there is no xdg-open on the PATH, which SDL would report as a success.
    bool openUrl(const std::string& url) override;
    /// Shows what the log said during the launch.
    void launchIsThrough() override;

private:
    Options options_;
    std::string writablePath_;
};

} // namespace desktop
