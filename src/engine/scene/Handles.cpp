/*
 * Keeps a list of nodes that must outlive the running step; `adopt` and `holdForThisStep` fill it
 * and `releaseUnheldNodes` empties it.
 */
#include "engine/scene/Handles.h"

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<Node>> heldForThisStep;

} // namespace

void detail::adopt(Node* node) {
    // This first shared_ptr takes ownership of the raw pointer; without it, `shared_from_this`
    // would throw.
    heldForThisStep.emplace_back(node);
}

void detail::holdForThisStep(Node* node) {
    heldForThisStep.push_back(node->shared_from_this());
}

std::shared_ptr<Node> detail::share(Node* node) {
    return node ? node->shared_from_this() : nullptr;
}

bool detail::isRemoved(const Node& node) {
    return node.removed_;
}

void releaseUnheldNodes() {
    // A destructor may make or remove further nodes.
    while (!heldForThisStep.empty())
        std::exchange(heldForThisStep, {}).clear();
}

} // namespace engine
