#include "core/HintManager.h"

#include "core/SaveRetry.h"
#include "core/Text.h"
#include "engine/storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kStartingCoins = 10;

/// Without the overflow of an `int`, whatever the amount.
int bounded(long long count) {
    return static_cast<int>(std::clamp<long long>(count, 0, HintManager::kMaxCoins));
}

} // namespace

int HintManager::getRemaining() {
    return settings().getInt(kBalanceKey, kStartingCoins);
}

void HintManager::setCount(int count) {
    settings().setInt(kBalanceKey, bounded(count));
    settings().flush();
}

void HintManager::addWith(int amount, Settings::Changes together) {
    together.emplace_back(kBalanceKey, bounded(static_cast<long long>(getRemaining()) + amount));
    settings().set(together);
    settings().flush();
}

bool HintManager::spend(int price) {
    const int before = getRemaining();
    setCount(before - price);
    if (settings().failure() == 0)
        return true;
    // Else the next save of the settings would store the price of what was not given.
    settings().setInt(kBalanceKey, before);
    return false;
}

int HintManager::refusalToEarn(int coins) {
    if (!settings().saveNow())
        return SaveRetry::labelForFile(settings().failure());
    if (getRemaining() > kMaxCoins - coins)
        return Text::kCoinsBeyondMost;
    return 0;
}
