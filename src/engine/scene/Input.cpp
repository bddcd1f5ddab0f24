/*
 * Delivers touches, wheel turns, keys and custom events, for which it walks the running scene's
 * listeners from front to back. A touch is remembered between calls: `touchDown` fills
 * `claimants_`, `touchMove` reads it, and `finishTouch` empties it, moving those off stage to
 * `absent_` until they return. Handlers may switch input off, leave the stage or unsubscribe, so
 * this is tested anew before a listener is called.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {
namespace {

bool isLive(const Listener& listener) {
    return listener.node && listener.node->isOnStage();
}

/// The key of the screens' own switch.
constexpr char kScreens = 0;

} // namespace

void Input::holdOff(const Node* holder) {
    hold(holder);
}

void Input::letGo(const Node* holder) {
    release(holder);
}

// The address of `kScreens` is the key, which can't clash with a node's. Switching on leaves input
// off while a node still holds it.
void Input::setEnabled(bool enabled) {
    if (enabled)
        release(&kScreens);
    else
        hold(&kScreens);
}

void Input::hold(const void* key) {
    if (std::ranges::find(holders_, key) == holders_.end())
        holders_.push_back(key);
}

void Input::release(const void* key) {
    std::erase(holders_, key);
}

// The list shares ownership of the listeners, so a handler may end subscriptions during a
// delivery; `isLive` then skips them.
Input::Listeners Input::frontToBack() {
    Listeners found;
    if (const Scene* scene = stage().runningScene())
        collect(*scene, found);
    return found;
}

// Runs in the reverse of the order in which `Node::drawTree` draws. With children of z -1, 0 and 3
// it collects 3, 0, the parts, the node's own listeners and last -1.
void Input::collect(const Node& node, Listeners& found) {
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->zOrder() >= 0; ++child)
        collect(**child, found);
    for (auto part = node.parts_.rbegin(); part != node.parts_.rend(); ++part)
        collect(**part, found);
    found.insert(found.end(), node.listeners_.begin(), node.listeners_.end());
    for (; child != node.children_.rend(); ++child)
        collect(**child, found);
}

void Input::raise(const std::string& eventName) {
    for (const auto& listener : frontToBack())
        if (isEnabled() && isLive(*listener) && listener->onEvent && listener->eventName == eventName)
            listener->onEvent();
}

void Input::keyReleased(Key key) {
    for (const auto& listener : frontToBack())
        if (isEnabled() && isLive(*listener) && listener->onKeyRelease)
            listener->onKeyRelease(key);
}

void Input::wheelTurned(Vec2 pointer, float lines) {
    if (fingerDown_)
        return;
    for (const auto& listener : frontToBack()) {
        if (!isEnabled())
            return;
        if (!isLive(*listener))
            continue;
        const TouchHandlers& handlers = listener->touch;
        if (handlers.wheel && handlers.wheel(pointer, lines))
            return;
        const Node& node = *listener->node;
        if (handlers.swallows && (node.size() == Size{} || node.worldBounds().contains(pointer)))
            return;
    }
}

void Input::touchDown(Vec2 point) {
    touchCancel();
    if (!isEnabled())
        return;
    fingerDown_ = true;
    touch_ = {point, point, point};
    for (const auto& listener : frontToBack()) {
        if (!isEnabled())
            break;
        Touch touch = touch_;
        touch.target = listener->node;
        if (!isLive(*listener) || !listener->touch.began || !listener->touch.began(touch))
            continue;
        claimants_.push_back(listener);
        if (listener->touch.swallows)
            break;
    }
}

void Input::touchMove(Vec2 point) {
    if (!fingerDown_)
        return;
    moveTouch(point);
    // Loops over a copy, since a handler may change `claimants_`, for instance by cancelling the
    // touch.
    for (const auto& listener : Listeners(claimants_))
        if (isEnabled())
            notify(*listener, &TouchHandlers::moved);
}

void Input::touchUp(Vec2 point) {
    if (!fingerDown_)
        return;
    moveTouch(point);
    finishTouch(&TouchHandlers::ended);
}

void Input::touchCancel() {
    finishTouch(&TouchHandlers::cancelled);
}

void Input::settle() {
    if (!fingerDown_)
        touchCancel();
}

void Input::moveTouch(Vec2 point) {
    // A finger that goes from (10, 10) to (14, 10) leaves the old place in `previous`, so `delta`
    // is (4, 0).
    touch_.previous = std::exchange(touch_.position, point);
}

void Input::notify(const Listener& listener, Handler handler) const {
    Touch touch = touch_;
    touch.target = listener.node;
    if (isLive(listener) && listener.touch.*handler)
        (listener.touch.*handler)(touch);
}

void Input::finishTouch(Handler handler) {
    fingerDown_ = false;
    // Those that input is switched off before stay on the list for `settle`.
    while (isEnabled() && !claimants_.empty()) {
        const std::shared_ptr<Listener> listener = claimants_.front();
        // Taken off before its handler runs, so that a handler that ends the touch again can't
        // reach the same listener twice.
        claimants_.erase(claimants_.begin());
        if (isLive(*listener))
            notify(*listener, handler);
        else
            absent_.push_back(listener);
    }
    cancelForReturned();
}

// Takes the whole list out first, because listeners that can't be told yet go back onto `absent_`
// during the loop. Those whose subscription has ended are dropped.
void Input::cancelForReturned() {
    for (const auto& listener : std::exchange(absent_, {})) {
        if (isEnabled() && isLive(*listener))
            notify(*listener, &TouchHandlers::cancelled);
        else if (listener->node)
            absent_.push_back(listener);
    }
}

} // namespace engine
