#include "core/SavedValues.h"

#include "core/DailyRewardManager.h"
#include "core/HintManager.h"
#include "core/Notices.h"
#include "core/PackBonus.h"
#include "core/PreloadManager.h"
#include "core/SqliteManager.h"
#include "core/Text.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <variant>

using namespace engine;
using Value = Settings::Value;

namespace {

constexpr int kLongestStreak = DailyRewardManager::rewardAmount.size();
/// The most digits of a time that fits in 64 bits.
constexpr std::size_t kMostDigits = 18;

std::function<bool(const Value&)> integerIn(int least, int most) {
    return [=](const Value& value) {
        const int* number = std::get_if<int>(&value);
        return number && *number >= least && *number <= most;
    };
}

bool isTruth(const Value& value) {
    return std::holds_alternative<bool>(value);
}

/// A time as decimal digits.
bool isTime(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text && !text->empty() && text->size() <= kMostDigits &&
           std::ranges::all_of(*text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Pack ids, each followed by a comma but the last: none, "101" or "101,102".
bool isListOfIds(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text)
        return false;
    bool afterDigit = false;
    for (const char c : *text) {
        if (c == ',' && afterDigit)
            afterDigit = false;
        else if (c >= '0' && c <= '9')
            afterDigit = true;
        else
            return false;
    }
    return afterDigit || text->empty();
}

/// Far more purchases than can wait to be told to the Java side: an id leaves the list at the first save that stores
/// it, and the store sells one pack at a time, and none while the settings can't be saved.
constexpr std::size_t kMostUntoldPurchases = 100;

/// Store product ids, each followed by a comma but the last, and few enough to tell at one launch: none,
/// "quillora_coins_10" or "quillora_coins_10,quillora_coins_50". Whether each is a coin pack's is for the telling.
bool isListOfPurchases(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text)
        return false;
    std::size_t ids = 0;
    bool inId = false;
    for (const char c : *text) {
        if (c == ',' && inId) {
            inId = false;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.') {
            ids += inId ? 0 : 1;
            inId = true;
        } else {
            return false;
        }
    }
    return (inId || text->empty()) && ids <= kMostUntoldPurchases;
}

/// By the keys of the classes that keep them; a key that the game doesn't know is kept as it is.
const std::map<std::string_view, std::function<bool(const Value&)>>& rules() {
    static const std::map<std::string_view, std::function<bool(const Value&)>> byKey{
        {HintManager::kBalanceKey, integerIn(0, HintManager::kMaxCoins)},
        {DailyRewardManager::kStreakKey, integerIn(0, kLongestStreak)},
        {DailyRewardManager::kLastLoginKey, isTime},
        {SavedValues::kTutorialViewedKey, isTruth},
        {PreloadManager::kFirstOpenKey, isTime},
        {PreloadManager::kOpenCountKey, integerIn(0, std::numeric_limits<int>::max())},
        {SqliteManager::kVersionKey, integerIn(0, std::numeric_limits<int>::max())},
        {PackBonus::kPaidKey, isListOfIds},
        {SavedValues::kUntoldPurchasesKey, isListOfPurchases},
    };
    return byKey;
}

} // namespace

void SavedValues::check() {
    constexpr std::string_view kCoins = HintManager::kBalanceKey;
    // A file that broke off, or held a value of no kind that it keeps, may have lost the coins with it.
    const bool brokeOff = !settings().keptAs().empty();
    const std::vector<std::string> forgotten = settings().keepOnly([](const std::string& key, const Value& value) {
        const auto rule = rules().find(key);
        return rule == rules().end() || rule->second(value);
    });
    const bool coinsLost = std::ranges::find(forgotten, kCoins) != forgotten.end() ||
                           (brokeOff && !settings().contains(std::string(kCoins)));
    if (!settings().keptAs().empty())
        Notices::post(coinsLost ? Text::kSettingsUnreadableCoinsLost : Text::kSettingsUnreadable);
}
