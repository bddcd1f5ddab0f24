#pragma once

#include "core/Records.h"

#include <optional>

class CommonScene;

namespace soak {

/// A second set of books for the coin balance. It watches for the causes (hints, finished packs, daily rewards, videos
/// and payments), keeps a price list of its own, and throws when the balance moves in a way that they don't explain.
class Ledger {
public:
    /// Opens the books of a game that has just been launched.
    Ledger();

    /// Call it before each step. `videoPays` tells how a video that has just ended was to end.
    void audit(const CommonScene& screen, bool videoPays);
    /// Coins that have been earned and not yet paid.
    int owed() const { return owed_; }

private:
    /// What the hint that was given since the last audit may have cost.
    std::vector<int> possibleCharges(const CommonScene& screen);
    void notePackBonus();
    void noteDailyReward();
    void noteVideo(bool pays);
    void notePayment();

    struct Hints {
        int wordId;
        int letters;
        bool location;
    };

    int balance_;
    int owed_ = 0;
    std::vector<Hints> hints_;
    bool hintsWereFree_ = false;
    int unsolvedLevelId_ = 0;
    long long lastReward_;
    bool videoWasRunning_ = false;
    std::optional<std::string> productOrdered_;
};

} // namespace soak
