#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Listeners.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
class Schedule;

/// Where and in what colour a node is drawn, with all that its ancestors contribute.
struct DrawState {
    Transform toWorld;
    Color color; ///< its alpha is the opacity
};

/// One element of a scene: a place, a size and children, with its own actions, timers and listeners. A plain node
/// draws nothing and is anchored at its bottom-left corner. Rendering thread only.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    bool init() { return true; }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The place of the anchor point in the parent's space.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The content's size, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the content, in the node's own space.
    Vec2 centre() const { return size_.centre(); }
    void setSize(Size size);

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    Size scaledSize() const { return {size_.width * scale_.x, size_.height * scale_.y}; }

    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    /// From the node's own space, whose origin is the bottom-left corner of its content.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The position as it would be if `space` were the parent.
    Vec2 positionIn(const Node* space) const { return space->toLocal(worldPosition()); }
    /// The upright box around the content, in the parent's space.
    Rect bounds() const { return toParentTransform().apply(Rect::of(size_)); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect::of(size_)); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    /// From 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is ignored.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    /// Whether the children follow this node's opacity and tint. Both are off at first.
    void setCascadeOpacity(bool on) { cascadesOpacity_ = on; }
    void setCascadeColor(bool on) { cascadesColor_ = on; }
    /// The tint and opacity that the node is drawn with.
    Color shownColor() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by arrival. Those of negative z are drawn behind this node.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    int zOrder() const { return zOrder_; }
    /// The node then counts as the latest arrival of that z.
    void setZOrder(int z);

    /// A child that has a parent leaves that one first, and keeps its actions, timers and listeners.
    void addChild(Node* child, int z);
    /// With the z that the child already has.
    void addChild(Node* child) { addChild(child, child->zOrder_); }
    /// Removes the node for good: it and all below it lose their actions, timers and listeners, and their `Weak`
    /// handles turn null. Safe in the node's own callbacks.
    void removeFromParent();
    void removeAllChildren();
    /// Part of the running scene. Only then do actions, updates, timers and listeners run.
    bool isOnStage() const { return onStage_; }

    /// Starts in the next step, from the values that the node has then.
    void run(const Action& action);
    /// Applies at once all that an action with an end would have done.
    void skipToEndOf(const Action& action);
    void stopActions();
    bool hasActions() const;

    /// Has `update` called once a step.
    void startUpdates();
    void stopUpdates();
    bool isUpdating() const;
    /// Calls `call` every `seconds`, in place of any timer with the same key.
    void startTimer(const std::string& key, float seconds, std::function<void()> call);
    void stopTimer(const std::string& key);

    /// Listeners are served from the front of the scene to its back, whether or not their node is visible.
    ListenerId listenToTouches(TouchHandlers handlers);
    ListenerId listenToKeys(std::function<void(Key)> onRelease);
    ListenerId listenToEvent(std::string name, std::function<void()> handler);
    void stopListening(ListenerId id);
    void stopListening();

    /// What the node shows, for tools that inspect a scene.
    virtual std::string shownText() const { return {}; }
    virtual std::string shownImage() const { return {}; }

    /// Draws the node and all below it. `outer` is what the parent hands down.
    void visit(Renderer& renderer, const DrawState& outer);

protected:
    /// The node has come on stage; its children follow.
    virtual void onEnter() {}
    /// The node has left the stage: it was removed or moved, or its scene was covered.
    virtual void onExit() {}
    /// The node, or an ancestor, was removed for good, or its scene has ended. Runs once, after `onExit`.
    virtual void onRemoved() {}
    /// The size has changed.
    virtual void onResize() {}
    virtual void onChildrenChanged() {}
    virtual void update(float /*seconds*/) {}

    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children behind, the node's own content, its parts and the children in front.
    virtual void drawTree(Renderer& renderer, const DrawState& state);

    /// How a part takes its owner's look. It always takes the opacity.
    enum class PartRole { Tinted, OwnColor, Undrawn };
    /// A part belongs to the node's own appearance, like a button's picture: it goes on and off stage with the node
    /// and is drawn with it, in the order of arrival, but is not one of its children.
    void addPart(Node* part, PartRole role = PartRole::Tinted);
    void setPartRole(Node* part, PartRole role) { part->partRole_ = role; }

private:
    friend class Input;
    friend class Schedule;
    friend class Stage;
    friend bool detail::isRemoved(const Node& node);

    void insertChild(Node* child);
    void detach();
    void setOnStage(bool onStage);
    void dispose();
    std::vector<Ref<Node>> partsAndChildren() const;
    Color colorFor(const Node& below, Color own) const;
    Schedule& schedule();
    ListenerId addListener(Listener listener);

    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool onStage_ = false;
    bool removed_ = false;
    bool isPart_ = false;
    PartRole partRole_ = PartRole::Tinted;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Node>> parts_;
    std::unique_ptr<Schedule> schedule_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace engine
