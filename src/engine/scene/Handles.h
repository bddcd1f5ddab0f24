#pragma once

#include <memory>
#include <utility>

/// How nodes are made and held. A parent holds its children, so a plain pointer is enough for a node that stays as
/// long as its user does. No node is freed in the middle of a step: one that was just made or just removed lives
/// until the step ends.
namespace engine {

class Node;

namespace detail {
void adopt(Node* node);
void holdForThisStep(Node* node);
std::shared_ptr<Node> share(Node* node);
bool isRemoved(const Node& node);
} // namespace detail

/// Makes a node, runs its `init` with the arguments, and frees it at the end of the step unless it is held by then.
/// Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* node = new T;
    detail::adopt(node);
    return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

/// Keeps a node alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : owner_(detail::share(node)), node_(node) {}

    T* get() const { return owner_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Node> owner_;
    T* node_ = nullptr;
};

/// Names a node without holding it, and turns null the moment that the node or an ancestor is removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : owner_(detail::share(node)), node_(node) {}

    T* get() const {
        const std::shared_ptr<Node> owner = owner_.lock();
        return owner && !detail::isRemoved(*owner) ? node_ : nullptr;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::weak_ptr<Node> owner_;
    T* node_ = nullptr;
};

/// Frees the nodes that nothing holds any more. The runtime calls it at the end of each step.
void releaseUnheldNodes();

} // namespace engine
