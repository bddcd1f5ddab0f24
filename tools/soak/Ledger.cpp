/*
 * Recomputes what the coin balance may be and compares it with what the game holds. An audit first
 * turns the events since the last one into coins owed, then looks for a hint price that explains
 * how the balance moved. The helpers detect events by comparing the game's state with a copy kept
 * from the previous audit, so they have to run before the balance is judged. Coins owed may arrive
 * late or in parts.
 */
#include "Ledger.h"

#include "Workers.h"
#include "core/DailyRewardManager.h"
#include "core/GameData.h"
#include "core/HintManager.h"
#include "core/PackBonus.h"
#include "core/StringUtil.h"
#include "engine/storage/Settings.h"
#include "platform/CoinPacks.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/common/CommonScene.h"
#include "teaching/tutorial/TutorialView.h"

#include <algorithm>

using namespace engine;

namespace soak {
namespace {

constexpr int kLetterPrice = 1;
constexpr int kWordPrice = 7;
constexpr int kLocationPrice = 15;
constexpr int kVideoReward = 1;
constexpr long long kSecondsPerDay = 86'400;

long long storedRewardTime() {
    return std::stoll(settings().getString(DailyRewardManager::kLastLoginKey, "0"));
}

} // namespace

Ledger::Ledger()
    : balance_(HintManager::getRemaining()), owed_(PackBonus::kCoins * static_cast<int>(PackBonus::unpaid().size())),
      lastReward_(storedRewardTime()) {}

void Ledger::audit(const CommonScene& screen, bool videoPays) {
    notePackBonus();
    noteDailyReward();
    noteVideo(videoPays);
    notePayment();

    const int balance = HintManager::getRemaining();
    const std::vector<int> charges = possibleCharges(screen);
    // With 5 owed, a move from 10 to 14 and a letter hint at 1 give 14 - 10 + 1 = 5 paid in, which
    // fits. A move from 10 to 16 would give 7, which doesn't.
    const auto charge = std::ranges::find_if(charges, [&](int price) {
        const int paidIn = balance - balance_ + price;
        return paidIn >= 0 && paidIn <= owed_;
    });
    if (balance < 0 || charge == charges.end())
        throw std::runtime_error("the balance went from " + std::to_string(balance_) + " to " +
                                 std::to_string(balance) + ", with " + std::to_string(owed_) + " owed and " +
                                 std::to_string(charges.front()) + " to pay");
    owed_ -= balance - balance_ + *charge;
    // What a full purse can't take is not paid, then or later.
    if (balance == HintManager::kMaxCoins)
        owed_ = 0;
    balance_ = balance;
}

std::vector<int> Ledger::possibleCharges(const CommonScene& screen) {
    std::vector<int> charges{0};
    const bool areFree = screen.tutorial != nullptr;
    hints_.resize(GameData::wordsToFind.size());
    for (auto before = hints_.begin(); const Word& word : GameData::wordsToFind) {
        const int letters = word.hintCount - before->letters;
        // Another id means that another word has taken this slot, so its hints only become the new
        // baseline.
        if (word.id == before->wordId && !(areFree && hintsWereFree_)) {
            if (word.locHint && !before->location)
                charges = {kLocationPrice};
            else if (letters > 1)
                charges = {kWordPrice};
            else if (letters == 1 && word.hintCount == StringUtil::getUTFLength(word.word))
                charges = {kLetterPrice, kWordPrice};
            else if (letters == 1)
                charges = {kLetterPrice};
        }
        *before++ = {word.id, word.hintCount, word.locHint};
    }
    // In the step in which a tutorial came or went, a hint may have been on either side of that.
    if (areFree != std::exchange(hintsWereFree_, areFree))
        charges.push_back(0);
    return charges;
}

void Ledger::notePackBonus() {
    const SubCategoryItem& level = GameData::selectedSubCategoryItem;
    // The remembered id is cleared once the level is solved, so the bonus isn't booked again at
    // the next audit.
    const bool isNewlySolved = level.solved && level.id == unsolvedLevelId_;
    unsolvedLevelId_ = level.solved ? 0 : level.id;
    if (isNewlySolved && level.level == GameData::getMainCategoryItem()->total &&
        GameData::mainListDataIndex + 1 < GameData::mainListData.size())
        owed_ += PackBonus::kCoins;
}

void Ledger::noteDailyReward() {
    const long long collected = storedRewardTime();
    if (collected == lastReward_)
        return;

    require(collected - lastReward_ >= kSecondsPerDay, "two daily rewards in one day");
    lastReward_ = collected;
    // A streak of 1 earns 1 coin, of 3 earns 5 and of 7 earns 13.
    owed_ += 2 * settings().getInt(DailyRewardManager::kStreakKey) - 1;
}

void Ledger::noteVideo(bool pays) {
    // The exchange yields the old state and stores the new one, so this holds only in the audit
    // that first sees the video ended.
    if (std::exchange(videoWasRunning_, RewardVideoNode::videoRunning) && !videoWasRunning_ && pays)
        owed_ += kVideoReward;
}

void Ledger::notePayment() {
    // The product comes from the last audit's copy, because the game no longer awaits it once the
    // payment has ended.
    if (productOrdered_ && !IAP_Node::awaitedProduct && ObjCalls::GetPaymentState() == PaymentState::Succeeded)
        owed_ += findCoinPack(*productOrdered_)->credit;
    productOrdered_ = IAP_Node::awaitedProduct;
}

} // namespace soak
