#pragma once

#include "engine/storage/Settings.h"

/// The player's coins, which are spent on hints.
class HintManager {
public:
    /// The most coins a player can hold. A saved balance above it, or below zero, is not one that the game wrote.
    static constexpr int kMaxCoins = 999'999;
    /// The balance's key in the settings.
    static constexpr const char* kBalanceKey = "key_hint_count";

    static int getRemaining();
    /// Stores the new balance at once, held between 0 and `kMaxCoins`. It is for the caller to refuse a spending that
    /// the balance doesn't cover.
    static void setCount(int count);
    /// A negative amount spends. The balance stops at `kMaxCoins`, however much is added.
    static void add(int amount) { addWith(amount, {}); }
    /// Adds the coins and stores the other settings of the same change in the same save, so that neither reaches the
    /// disk without the other.
    static void addWith(int amount, engine::Settings::Changes together);
    /// Takes the price, which the balance covers, and stores the new balance. False, with the balance as it was,
    /// when it could not be stored: what it was to pay for is then not to be given.
    [[nodiscard]] static bool spend(int price);
    static bool hasMore() { return getRemaining() > 0; }
    /// Why `coins` that the player earns before they can be stored, by a purchase or a rewarded video, may not be
    /// earned now, as the text that says so; 0 when they may. Once earned they must be kept: neither a save that fails
    /// nor the most coins a player can hold may take them back. It saves the settings anew, since the disk may have
    /// filled since the last save, and so that they may be earned again as soon as saves work.
    static int refusalToEarn(int coins);
};
