#pragma once

#include "engine/scene/Listeners.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Hands one touch at a time, keys and custom events to the listeners of the running scene, front-most first.
class Input {
public:
    /// Input is on while nobody holds it off. While it is off, touches, keys and custom events are dropped, also in
    /// the middle of a delivery; listeners that miss the end of their touch are told that it was cancelled once it is
    /// on again.
    ///
    /// A chain that must not be interrupted holds input off in the name of a node, usually the one that runs it, and
    /// lets go when it has run, so that another chain's end can't cut it short: input comes on when the last holder
    /// lets go. Holding twice is one hold, and a node's hold ends when it is removed.
    void holdOff(const Node* holder);
    void letGo(const Node* holder);
    bool isEnabled() const { return holders_.empty(); }

    /// The screens' own switch, which their transitions hand from one step to the next: one holder among the others.
    void setEnabled(bool enabled);

    /// Lets go for every holder, as a host that starts afresh does.
    void reset() { holders_.clear(); }

    /// Calls the listeners of a custom event before it returns.
    void raise(const std::string& eventName);

    /// What the host reports, in world points.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel();
    void keyReleased(Key key);
    /// Ignored while a finger is down, which has the content in hand.
    void wheelTurned(Vec2 pointer, float lines);

    /// Cancels the touch for those listeners that missed its end, because input was off or their scene was covered.
    void settle();

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    using Handler = std::function<void(const Touch&)> TouchHandlers::*;

    static Listeners frontToBack();
    static void collect(const Node& node, Listeners& found);
    void moveTouch(Vec2 point);
    void notify(const Listener& listener, Handler handler) const;
    void finishTouch(Handler handler);
    void cancelForReturned();

    void hold(const void* key);
    void release(const void* key);

    std::vector<const void*> holders_;
    bool fingerDown_ = false;
    Touch touch_;
    Listeners claimants_;
    Listeners absent_; ///< those that were off stage when their touch ended
};

Input& input();

} // namespace engine
