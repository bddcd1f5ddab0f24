#pragma once

#include "Ledger.h"
#include "core/ShippedLanguages.h"
#include "harness/GameHarness.h"

#include <array>

namespace soak {

inline constexpr const auto& kLanguages = kShippedCodes;
inline constexpr int kPackCount = 26;
inline constexpr int kLevelCount = 440;
inline constexpr int kFramesPerSecond = 60;
inline constexpr std::int64_t kDay = 86'400;
/// Few pixels are quick to draw, and the layout depends only on the screen's shape.
inline constexpr engine::Size kSmallPhone{135, 240};

/// The game under watch: a step throws when the player has been kept waiting for too long, or the balance
/// has moved without a cause.
class WatchedGame : public GameHarness {
public:
    using GameHarness::GameHarness;

    /// Launches, with new books.
    void start();
    /// How videos end from now on.
    void setVideo(desktop::Sandbox::Video video);
    /// Throws for a broken asset or a database error.
    void checkLog();

    /// The root of the running screen.
    CommonScene* screen() const;
    const Ledger& ledger() const { return *ledger_; }
    /// Over all launches.
    long frames() const { return frames_; }

protected:
    void beforeStep() override;

private:
    std::optional<Ledger> ledger_;
    bool videosPay_ = true;
    long frames_ = 0;
    std::vector<int> framesWaited_;
};

} // namespace soak
