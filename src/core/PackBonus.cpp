/*
 * Compares the packs that the database says are owed a bonus with the ids noted in the settings,
 * and pays the difference. Both pay and settleOwed go through payFor, which adds the coins and the
 * longer note together.
 */
#include "core/PackBonus.h"

#include "core/HintManager.h"
#include "core/SqliteManager.h"
#include "engine/storage/Settings.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <string>

using namespace engine;

namespace {

using Packs = std::set<int>;

Packs parse(const std::string& text) {
    Packs packs;
    // from_chars stops at the comma, and the loop's increment steps over it.
    for (const char* next = text.data(); next < text.data() + text.size(); ++next) {
        int id = 0;
        next = std::from_chars(next, text.data() + text.size(), id).ptr;
        packs.insert(id);
    }
    // A piece that is no number, or too large for an int, leaves `id` at 0, which is dropped here.
    packs.erase(0);
    return packs;
}

std::string serialise(const Packs& packs) {
    std::string text;
    for (const int id : packs)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

Packs paid() {
    return parse(settings().getString(PackBonus::kPaidKey));
}

/// In the save that notes the packs as paid.
int payFor(const Packs& packs) {
    Packs noted = paid();
    // Counting also adds the new ids to the note. With "101" noted, packs 101 and 102 give one
    // fresh id, 3 coins and the note "101,102".
    const auto fresh = std::ranges::count_if(packs, [&noted](int id) { return noted.insert(id).second; });
    const int coins = static_cast<int>(fresh) * PackBonus::kCoins;
    if (fresh > 0)
        HintManager::addWith(coins, {{PackBonus::kPaidKey, serialise(noted)}});
    return coins;
}

} // namespace

int PackBonus::pay(int packId) {
    return payFor({packId});
}

int PackBonus::settleOwed() {
    // With no note yet, the owed packs are noted without paying. If the database can't be read, no
    // note is written and a later call tries again.
    if (!settings().contains(kPaidKey)) {
        if (const auto owed = SqliteManager::getPacksOwingBonus())
            settings().setString(kPaidKey, serialise(Packs(owed->begin(), owed->end())));
        return 0;
    }
    const std::vector<int> packs = unpaid();
    const int coins = payFor(Packs(packs.begin(), packs.end()));
    if (coins > 0)
        logDebug("paid %d coins of pack bonuses that a kill had left owed", coins);
    return coins;
}

std::vector<int> PackBonus::unpaid() {
    if (!settings().contains(kPaidKey))
        return {};
    const auto owed = SqliteManager::getPacksOwingBonus();
    if (!owed)
        return {};
    const Packs noted = paid();
    std::vector<int> packs;
    std::ranges::copy_if(*owed, std::back_inserter(packs), [&noted](int id) { return !noted.contains(id); });
    return packs;
}
