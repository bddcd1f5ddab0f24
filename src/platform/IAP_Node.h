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

    /// The product of the payment that the store has yet to answer. It outlasts the node that asked for it.
    static inline std::optional<std::string> awaitedProduct;
    static bool isPurchaseRunning() { return awaitedProduct.has_value(); }
    /// A purchase is running, but the node that waited for it has left the stage.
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
