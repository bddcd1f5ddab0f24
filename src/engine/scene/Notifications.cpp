/*
 * Keeps subscriptions in the order they were made and calls the handlers that match a name from
 * within `post`.
 */
#include "engine/scene/Notifications.h"

#include <algorithm>

namespace engine {

void Notifications::observe(const std::string& name, const void* observer, Handler handler) {
    // Observing again replaces the old handler and moves the subscription to the end.
    stopObserving(name, observer);
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{name, observer, std::move(handler)}));
}

void Notifications::stopObserving(const std::string& name, const void* observer) {
    std::erase_if(subscriptions_, [&](const auto& each) { return each->name == name && each->observer == observer; });
}

// The copied pointers keep a handler alive even while it ends its own subscription; those added
// meanwhile wait for the next post.
void Notifications::post(const std::string& name, Node* sender) {
    // A handler may end subscriptions, also those that are yet to be served.
    for (const auto& subscription : std::vector(subscriptions_))
        if (subscription->name == name && std::ranges::count(subscriptions_, subscription) > 0)
            subscription->handler(sender);
}

} // namespace engine
