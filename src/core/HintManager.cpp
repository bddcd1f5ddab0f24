#include "core/HintManager.h"

#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kBalanceKey = "key_hint_count";
constexpr int kStartingCoins = 10;

} // namespace

int HintManager::getRemaining() {
    return settings().getInt(kBalanceKey, kStartingCoins);
}

void HintManager::setCount(int count) {
    settings().setInt(kBalanceKey, count);
    settings().flush();
}

void HintManager::addWith(int amount, Settings::Changes together) {
    together.emplace_back(kBalanceKey, getRemaining() + amount);
    settings().set(together);
    settings().flush();
}
