#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Named announcements between nodes that don't know each other. Unlike custom events they are also delivered while
/// input is off. Rendering thread only.
class Notifications {
public:
    using Handler = std::function<void(Node* sender)>;

    /// `observer` only names the subscription; it must stop observing before it goes.
    void observe(const std::string& name, const void* observer, Handler handler);
    void stopObserving(const std::string& name, const void* observer);
    /// Calls the observers before it returns.
    void post(const std::string& name, Node* sender);

private:
    struct Subscription {
        std::string name;
        const void* observer;
        Handler handler;
    };
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

Notifications& notifications();

} // namespace engine
