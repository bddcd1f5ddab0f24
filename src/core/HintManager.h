#pragma once

/// The player's coins, which are spent on hints.
class HintManager {
public:
    static int getRemaining();
    /// Stores the new balance at once. It is for the caller to keep it from going below zero.
    static void setCount(int count);
    /// A negative amount spends.
    static void add(int amount) { setCount(getRemaining() + amount); }
    static bool hasMore() { return getRemaining() > 0; }
};
