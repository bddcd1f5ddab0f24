#pragma once

#include "engine/scene/Node.h"
#include "platform/ObjCalls.h"

#include <optional>
#include <string>

/// Runs one purchase: shows a spinner, keeps every touch from what is behind and posts `kFinished` once the store has
/// answered. The observer reads the result and removes the node. Its origin belongs at the window's.
class IAP_Node : public engine::Node {
public:
    static constexpr const char* kFinished = "NOTIFICATION_IAP_FINISH";

    static IAP_Node* create() { return engine::make<IAP_Node>(); }
    /// Seconds of play that a purchase may keep the player waiting. A store that has not answered by then may never
    /// do so, and the player is let go with nothing paid.
    static constexpr float kPatience = 60;

    /// The product of the payment that the store has yet to answer. It outlasts the node that asked for it, and the
    /// player's patience: an answer that comes later is still credited, unless another purchase was asked for first.
    static inline std::optional<std::string> awaitedProduct;
    /// An answer is awaited, and the player still waits for it.
    static bool isPurchaseRunning();
    /// An answer is awaited, but the node that waited for it has left the stage.
    static bool isUnattended();

    /// Posts before it returns when the request can't be sent. The bridge knows only one payment, so while another
    /// purchase runs, this node asks for nothing and removes itself.
    void BuyProduct(const std::string& id);
    /// Waits, unseen, for the purchase that is running. The node that did so until now is removed.
    void takeOverWait();
    /// Shows the spinner and blocks touches.
    void showWait();

    PaymentState state = PaymentState::Idle;
    std::string productId;
    std::string message; ///< why it failed

private:
    void IAP_CheckStatus();
    void finish(PaymentState outcome, std::string reason);
};
