#pragma once

#include "core/SavedValues.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "platform/ObjCalls.h"

#include <optional>
#include <string>
#include <utility>

/// Runs one purchase: shows a spinner, keeps every touch from what is behind and posts `kFinished` once the store has
/// answered. The observer reads the result and removes the node. Its origin belongs at the window's.
class IAP_Node : public engine::Node {
public:
    static constexpr const char* kFinished = "NOTIFICATION_IAP_FINISH";

    static IAP_Node* create() { return engine::make<IAP_Node>(); }
    /// Seconds of play that a purchase may keep the player waiting under the spinner. A store that has not answered
    /// by then may not do so soon, and the player is let go with nothing paid; the wait goes on unseen.
    static constexpr float kPatience = 60;
    /// The failures of `message` that the game gives itself: the request could not be sent, or the store did not
    /// answer within `kPatience`. Any other is the store's.
    static constexpr const char* kNotSent = "Product Error";
    static constexpr const char* kNoAnswer = "No answer from the store";

    /// The product of the payment that the store has yet to answer. It outlasts the node that asked for it, and the
    /// player's patience. The bridge follows one payment and its answers name no product, so until this one's has
    /// been read no other is asked for, and the answer, however late, credits this product.
    static inline std::optional<std::string> awaitedProduct;
    /// An answer is owed.
    static bool isPurchaseRunning();
    /// An answer is owed, but the node that waited for it has left the stage.
    static bool isUnattended();
    /// A setting: the ids of the credited purchases that the Java side has yet to hear are stored, in their order, as
    /// in "quillora_coins_10,quillora_coins_50". It is saved with their coins, so that a kill before Java is told
    /// leaves them to the next launch.
    static constexpr const char* kUntoldKey = SavedValues::kUntoldPurchasesKey;
    /// The change to store in the same save as the coins of a purchase of this product.
    static std::pair<std::string, engine::Settings::Value> noteCredited(const std::string& productId);
    /// Tells the Java side of the purchases credited so far once their coins are on the disk, so that it acknowledges
    /// them to the store only then, and takes them off the list. An id of no coin pack is taken off untold. Telling
    /// twice does no harm, as the store acknowledges once. After a credit, and after each try that stores the settings.
    static void confirmStoredCredits();

    /// Posts before it returns when the request can't be sent. While an answer is owed, this node asks for nothing
    /// and removes itself.
    void BuyProduct(const std::string& id);
    /// Waits, unseen, for the purchase that is running. The node that did so until now is removed.
    void takeOverWait();
    /// Shows the spinner and blocks touches: the player waits, for `kPatience` at most.
    void showWait();

    PaymentState state = PaymentState::Idle;
    std::string productId;
    std::string message; ///< why it failed
    /// The player waits for the outcome, and is told of a failure. An unseen wait only ever tells of coins paid.
    bool watched = false;

private:
    void IAP_CheckStatus();
    void finish(PaymentState outcome, std::string reason);

    /// Since the spinner came up.
    float waitedSeconds = 0;
};
