#include "platform/IAP_Node.h"

#include "core/LegacyUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "platform/CoinPacks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kPollTimer = "payment";
constexpr float kPollInterval = 0.1f;
constexpr float kSpinTime = 0.1f;
constexpr float kSpinDegrees = 20;

Weak<IAP_Node> waitingNode;

} // namespace

bool IAP_Node::isPurchaseRunning() {
    return awaitedProduct.has_value();
}

bool IAP_Node::isUnattended() {
    return awaitedProduct.has_value() && !(waitingNode && waitingNode->isOnStage());
}

std::pair<std::string, Settings::Value> IAP_Node::noteCredited(const std::string& productId) {
    const std::string untold = settings().getString(kUntoldKey);
    return {kUntoldKey, untold + (untold.empty() ? "" : ",") + productId};
}

void IAP_Node::confirmStoredCredits() {
    const std::string untold = settings().getString(kUntoldKey);
    if (untold.empty() || settings().failure() != 0)
        return;
    // Each is taken off the list once it has been told, so that none is lost to a Java side that isn't there yet.
    std::size_t start = 0;
    while (start < untold.size()) {
        const std::size_t end = std::min(untold.find(',', start), untold.size());
        const std::string id = untold.substr(start, end - start);
        // Only the game's own packs, whatever a hand-edited file lists: a credit notes no other.
        if (findCoinPack(id) && !ObjCalls::PurchaseStored(id))
            break;
        start = end + 1;
    }
    if (start > 0)
        settings().setString(kUntoldKey, start < untold.size() ? untold.substr(start) : "");
}

void IAP_Node::BuyProduct(const std::string& id) {
    if (isPurchaseRunning()) {
        if (waitingNode.get() != this)
            removeFromParent();
        return;
    }

    watched = true;
    message.clear();
    productId = id;
    if (!ObjCalls::BuyProductIdentifier(id)) {
        finish(PaymentState::Failed, kNotSent);
        return;
    }
    awaitedProduct = id;
    takeOverWait();
    showWait();
}

void IAP_Node::takeOverWait() {
    if (waitingNode && waitingNode.get() != this)
        waitingNode->removeFromParent();
    productId = awaitedProduct.value_or("");
    state = PaymentState::Idle;
    waitingNode = this;
    startTimer(kPollTimer, kPollInterval, [this] { IAP_CheckStatus(); });
}

void IAP_Node::IAP_CheckStatus() {
    const PaymentState reported = ObjCalls::GetPaymentState();
    if (reported == PaymentState::Pending) {
        // Past the player's patience the wait goes on unseen, in a node that the screen adopts, so that a late answer
        // is still credited. An unseen wait has nobody to let go.
        if (watched && (waitedSeconds += kPollInterval) >= kPatience) {
            stopTimer(kPollTimer);
            waitingNode = nullptr;
            finish(PaymentState::Failed, kNoAnswer);
        }
        return;
    }
    stopTimer(kPollTimer);
    waitingNode = nullptr;
    awaitedProduct.reset();
    finish(reported, reported == PaymentState::Failed ? ObjCalls::GetPaymentLastError() : "");
}

void IAP_Node::showWait() {
    watched = true;
    waitedSeconds = 0;
    listenToTouches(TouchHandlers::swallowAll());
    Sprite* spinner = CreateSpriteA("loading_circle.png");
    if (!spinner)
        return;
    spinner->setPosition(visibleSize().centre());
    spinner->run(forever(rotateBy(kSpinTime, kSpinDegrees)));
    addChild(spinner);
}

void IAP_Node::finish(PaymentState outcome, std::string reason) {
    state = outcome;
    message = std::move(reason);
    notifications().post(kFinished, this);
}
