// The ways in which a screen pays coins: rewarded videos, purchases and the daily reward.

#include "core/HintManager.h"
#include "core/Language.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "engine/scene/Input.h"
#include "engine/system/Log.h"
#include "platform/CoinPacks.h"
#include "platform/IAP_Node.h"
#include "platform/RewardVideoNode.h"
#include "scenes/common/CommonScene.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/store/StoreView.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int kVideoNodeZ = 10;
constexpr int kVideoNodeTag = 9999;
constexpr int kDailyRewardZ = 300;
constexpr int kConfirmZ = 500;
constexpr int kRewardCoinZ = 500;

constexpr int kVideoCoins = 1;
constexpr float kVideoCheckInterval = 0.25f;
constexpr int kSecondsBetweenVideos = 60;
constexpr float kStoreClosingTime = 0.7f;

/// In the player's language. The store's own words may be in any, and the reasons that the game gives are its own.
int failedPurchaseText(const std::string& reason) {
    if (reason == IAP_Node::kNotSent)
        return Text::kStoreUnreachable;
    if (reason == IAP_Node::kNoAnswer)
        return Text::kStoreNoAnswer;
    return Text::kPurchaseFailed;
}

/// By the id, since the store reports its products in any order, and others besides the coin packs.
int productCoinCredit(const std::string& productId) {
    const CoinPack* pack = findCoinPack(productId);
    return pack ? pack->credit : 0;
}

} // namespace

void CommonScene::payCoins(int amount, Settings::Changes together) {
    HintManager::addWith(amount, std::move(together));
    SoundManager::sfx(sound::kBonus);
}

void CommonScene::setRewardedVideoButtonListener() {
    Button* button = progressState()->videoButton;
    if (!button)
        return;
    // By the same rule from the start, or the button would flash up until the first check.
    checkRewardVideoReady(0);
    startTimer("video button", kVideoCheckInterval, [this] { checkRewardVideoReady(kVideoCheckInterval); });
    setClickAction(
        button, [this] { offerRewardedVideo(); }, kUnscaled);
}

void CommonScene::checkRewardVideoReady(float /*seconds*/) {
    if (TopPanelGameProgressState* state = progressState())
        state->showVideoButton(ObjCalls::ADS_IsRewardReady(kSecondsBetweenVideos));
}

void CommonScene::offerRewardedVideo() {
    if (!ObjCalls::IsConnectionAvailable()) {
        showToast(Language::getLabel(Text::kNoConnection));
        return;
    }
    if (RewardVideoNode::videoRunning || !ObjCalls::ADS_IsRewardReady(0)) {
        showToast(Language::getLabel(Text::kNoVideo));
        return;
    }
    // The player sits through the video before its coin is stored, so it is refused as a coin pack is.
    if (const int refusal = HintManager::refusalToEarn(kVideoCoins); refusal != 0) {
        showToast(Language::getLabel(refusal));
        return;
    }
    const auto start = [this] {
        // Asked again, as the disk may have filled while the offer was up.
        if (const int refusal = HintManager::refusalToEarn(kVideoCoins); refusal != 0) {
            // Once the offer's backdrop has gone, which the toast would otherwise take into its own.
            run(after(0, [this, refusal] { showToast(Language::getLabel(refusal)); }));
            return;
        }
        addVideoNode();
    };
    ConfirmDialog* dialog = ConfirmDialog::create(
        this, Language::getLabel(Text::kVideoOfferTitle), Language::getLabel(Text::kVideoOfferQuestion),
        Language::getLabel(Text::kYes), Language::getLabel(Text::kNo), start, {});
    addChild(dialog, kConfirmZ);
    dialog->show(this);
}

void CommonScene::addVideoNode() {
    RewardVideoNode* video = RewardVideoNode::create();
    video->rewardKind = RewardVideoNode::kOneCoin;
    video->setTag(kVideoNodeTag);
    addChild(video, kVideoNodeZ);
}

void CommonScene::adoptUnattendedWaits() {
    if (RewardVideoNode::isUnattended())
        addVideoNode();
    if (IAP_Node::isUnattended()) {
        IAP_Node* purchase = IAP_Node::create();
        addChild(purchase);
        purchase->takeOverWait();
    }
}

void CommonScene::onVideoReward(Node* sender) {
    const auto* video = static_cast<RewardVideoNode*>(sender);
    rewardedVideoCompleted(video->rewardKind == RewardVideoNode::kOneCoin && video->rewarded);
    sender->removeFromParent();
}

void CommonScene::rewardedVideoCompleted(bool rewarded) {
    if (!rewarded)
        return;
    payCoins(kVideoCoins);
    animateVideoCoinReward();
}

void CommonScene::animateVideoCoinReward() {
    constexpr float kFlightTime = 0.5f;
    const Weak<CoinView> counter = topPanel ? topPanel->coinView : Weak<CoinView>{};
    if (!counter)
        return;
    const auto pulse = [counter] {
        if (counter)
            counter->coinAddAnimation();
    };
    Sprite* coin = Sprite::create(sheetFrame("coin_big.png"));
    coin->setPosition(centre());
    addChild(coin, kRewardCoinZ);
    coin->run(scaleTo(kFlightTime, 0.3f, Ease::QuadIn));
    coin->run(sequence(CoinView::swoopTo(kFlightTime, centre(), counter->positionIn(this), Ease::QuadIn), fadeOut(0.2f),
                       call(pulse), removeSelf()));
}

void CommonScene::onIapCallback(Node* sender) {
    const auto* purchase = static_cast<IAP_Node*>(sender);
    if (purchase->state == PaymentState::Failed) {
        // A wait that the player left ends on whatever screen is up, which has nothing to do with it.
        if (purchase->watched) {
            SoundManager::sfx(sound::kFail);
            const int reason = failedPurchaseText(purchase->message);
            // The toast's backdrop is a picture of the screen, which must not show the wait as going on.
            sender->removeFromParent();
            if (storeView)
                storeView->showAwaitedPurchase();
            showToast(Language::getLabel(reason));
            return;
        }
    } else if (purchase->state == PaymentState::Succeeded) {
        const int coins = productCoinCredit(purchase->productId);
        // With the note that Java has yet to hear of it, in the same save: a kill before Java is told leaves that
        // to the next launch.
        Settings::Changes untold;
        if (coins > 0)
            untold.push_back(IAP_Node::noteCredited(purchase->productId));
        payCoins(coins, std::move(untold));
        IAP_Node::confirmStoredCredits();
        if (CoinView* counter = topPanel ? topPanel->coinView.get() : nullptr) {
            logDebug("iap top_panel->coinView is in view");
            if (storeView)
                storeView->navigateBack();
            counter->run(after(kStoreClosingTime, [counter] { counter->coinAddAnimation(); }));
        }
    }
    sender->removeFromParent();
}

bool CommonScene::openDailyRewardDialog() {
    if (dailyRewardDialog)
        return true;
    const int day = dailyRewardManager.days_in_a_row;
    if (levelView || !dailyRewardManager.open_reward_flag || day <= 0)
        return false;
    dailyRewardDialog = DailyRewardDialog::create(
        this, [this] { rewardCollectClicked(); }, day);
    addChild(dailyRewardDialog, kDailyRewardZ);
    return true;
}

void CommonScene::rewardCollectClicked() {
    const auto& amounts = DailyRewardManager::rewardAmount;
    const int day = std::clamp(dailyRewardManager.days_in_a_row, 1, static_cast<int>(amounts.size()));
    const int amount = amounts[static_cast<std::size_t>(day - 1)];
    // The coins, the day and the streak in one save: a kill at any instant keeps all three or none, and with none the
    // next launch offers the reward again.
    HintManager::addWith(amount, dailyRewardManager.collectedRecord());
    dailyRewardManager.open_reward_flag = false;
    // While the closing dialog still holds input off, so that the coins take over its hold.
    topPanel->coinView->animateAndAddCoins(amount);
    if (dailyRewardDialog)
        dailyRewardDialog->removeFromParent();
}
