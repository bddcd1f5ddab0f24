#pragma once

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& node;
    bool stopped = false; ///< may turn true inside any callback; nothing more of the action happens then
};

/// The running form of an `Action`: it holds what the node looked like at the start and how far it has come.
class Motion {
public:
    virtual ~Motion() = default;

    /// Called when the motion's turn comes, before the first `seek`.
    virtual void begin(Node& /*node*/) {}
    /// Shows the state `time` seconds in. An easing around the motion may take it beyond either end; the last call,
    /// and only that, `ends` it.
    virtual void seek(Playback& playback, double time, bool ends) = 0;
};

/// Forgives the rounding of summed steps, so that 0.1 s are six steps and not seven.
constexpr bool hasReached(double time, double mark) {
    return time >= mark - 1e-4;
}

} // namespace engine
