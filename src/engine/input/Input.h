#pragma once

#include "engine/input/Listeners.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Hands one touch at a time, keys and custom events to the listeners of the running scene, front-most first.
class Input {
public:
    /// While it is off, touches, keys and custom events are dropped, also in the middle of a delivery. Listeners
    /// that miss the end of their touch are told that it was cancelled once it is on again.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Calls the listeners of a custom event before it returns.
    void raise(const std::string& eventName);

    /// What the host reports, in world points.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel();
    void keyReleased(Key key);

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

    bool enabled_ = true;
    bool fingerDown_ = false;
    Touch touch_;
    Listeners claimants_;
    Listeners absent_; ///< those that were off stage when their touch ended
};

Input& input();

} // namespace engine
