#pragma once

#include "engine/scene/Node.h"
#include "platform/ObjCalls.h"

#include <string>

/// Runs one purchase: shows a spinner, keeps every touch from what is behind and posts `kFinished` once the store has
/// answered. The observer reads the result and removes the node. Its origin belongs at the window's.
class IAP_Node : public engine::Node {
public:
    static constexpr const char* kFinished = "NOTIFICATION_IAP_FINISH";

    static IAP_Node* create() { return engine::make<IAP_Node>(); }

    /// A node is waiting for the store. It must stay on stage until it has posted, or the payment is never credited.
    static bool isPurchaseRunning();

    /// Posts before it returns when the request can't be sent. The bridge knows only one payment, so while another
    /// purchase runs, this node asks for nothing and removes itself.
    void BuyProduct(const std::string& id);

    PaymentState state = PaymentState::Idle;
    std::string productId;
    std::string message; ///< why it failed

private:
    void IAP_CheckStatus();
    void showSpinner();
    void finish(PaymentState outcome, std::string reason);
};
