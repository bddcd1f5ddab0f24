#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The finger on the screen, in world points.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
    Node* target = nullptr; ///< the node whose listener is running

    Vec2 delta() const { return position - previous; }
};

/// A listener sees every touch begin, wherever it is. It gets the rest of those that `began` claims by returning
/// true; if it also `swallows`, the listeners behind it get nothing of them.
///
/// A turn of the mouse wheel goes to the front-most `wheel` that takes it by returning true, with the pointer in
/// world points and the lines that it turned, positive away from the player (to see what lies above). A listener
/// that swallows keeps it from those behind where its node lies under the pointer, or everywhere if it has no size.
struct TouchHandlers {
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    std::function<void(const Touch&)> cancelled = {};
    bool swallows = false;
    std::function<bool(Vec2 pointer, float lines)> wheel = {};

    /// Keeps every touch from all that is behind.
    static TouchHandlers swallowAll() {
        return {.began = [](const Touch&) { return true; }, .swallows = true};
    }
};

/// `Back` is a phone's back key and a keyboard's escape.
enum class Key { Other = 0, Back = 6, Backspace = 7 };

enum class ListenerId { None = 0 };

/// One subscription of a node: to touches, to keys or to one custom event.
struct Listener {
    TouchHandlers touch = {};
    std::function<void(Key)> onKeyRelease = {};
    std::string eventName = {};
    std::function<void()> onEvent = {};
    ListenerId id = ListenerId::None;
    Node* node = nullptr; ///< null once the subscription has ended
};

} // namespace engine
