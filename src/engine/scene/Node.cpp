/*
 * Keeps the tree of nodes: where they stand, how they are drawn, and when they enter, leave and
 * are removed. Parents own their children and parts through `Ref`, while `parent_` is a plain
 * pointer. World transforms and shown colours are worked out from the ancestors on demand and
 * aren't cached. `setOnStage` and `dispose` spread downwards over a copy of the lists, because
 * their hooks may change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Input.h"
#include "engine/scene/Schedule.h"
#include "engine/system/Running.h"

#include <algorithm>
#include <numbers>

namespace engine {

Node::Node() = default;

// A child or part may outlive this node through another `Ref`, and a listener through a list of
// `Input`, so their pointers to it are cleared.
Node::~Node() {
    for (const auto* nodes : {&parts_, &children_})
        for (Node* node : *nodes)
            node->parent_ = nullptr;
    stopListening();
}

void Node::setSize(Size size) {
    if (size == size_)
        return;
    size_ = size;
    onResize();
}

// Scales, then turns, then shifts so that the anchor point lands on `position_`. At scale 2
// without rotation, an anchor point at (50, 25) of the content and a position of (200, 100) put
// the origin at (100, 50).
Transform Node::toParentTransform() const {
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const Vec2 turn = Vec2::fromAngle(-rotation_ * std::numbers::pi_v<float> / 180);
        transform = Transform{turn.x, turn.y, -turn.y, turn.x} * transform;
    }
    const Vec2 origin = position_ - transform.apply(size_.at(anchor_.x, anchor_.y));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setOpacity(int opacity) {
    color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
}

Color Node::shownColor() const {
    return parent_ ? color_ * parent_->colorFor(*this, parent_->shownColor()) : color_;
}

// Parts go by their role and always take the opacity; children go by the cascade flags. What isn't
// handed down is replaced by white or by an alpha of 255.
Color Node::colorFor(const Node& below, Color own) const {
    const bool tints = below.isPart_ ? below.partRole_ == PartRole::Tinted : cascadesColor_;
    const bool fades = below.isPart_ || cascadesOpacity_;
    return (tints ? own : kWhite).withAlpha(fades ? own.a : 255);
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (!parent_ || isPart_)
        return;
    // Erasing could drop the last handle to the node before it is inserted again.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(this);
}

// Goes in after its equals: a new 0 among z 0, 0, 5 lands third. `drawTree` and `Input::collect`
// rely on the sorted list.
void Node::insertChild(Node* child) {
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](const Node* n) { return n->zOrder_; });
    children_.insert(place, child);
    onChildrenChanged();
}

void Node::addChild(Node* child, int z) {
    child->detach();
    child->parent_ = this;
    child->zOrder_ = z;
    insertChild(child);
    child->setOnStage(onStage_);
}

void Node::addPart(Node* part, PartRole role) {
    part->parent_ = this;
    part->isPart_ = true;
    part->partRole_ = role;
    parts_.emplace_back(part);
    part->setOnStage(onStage_);
}

void Node::detach() {
    if (!parent_)
        return;
    // Leaving the parent's list could otherwise free the node while its own methods are running.
    detail::holdForThisStep(this);
    // Comes while `parent_` is still set, so that `onExit` can see the old parent.
    setOnStage(false);
    // A leaving hook may already have taken the node out.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase(std::exchange(isPart_, false) ? parent->parts_ : parent->children_, this);
        parent->onChildrenChanged();
    }
}

void Node::removeFromParent() {
    detach();
    dispose();
}

void Node::removeAllChildren() {
    while (!children_.empty())
        children_.back()->removeFromParent();
}

std::vector<Ref<Node>> Node::partsAndChildren() const {
    std::vector<Ref<Node>> nodes = parts_;
    nodes.insert(nodes.end(), children_.begin(), children_.end());
    return nodes;
}

// The nodes below get `onStage_` rather than the argument, since a hook may have switched this
// node back. Those that a hook moved elsewhere are skipped, as they follow their new parent.
void Node::setOnStage(bool onStage) {
    if (onStage == onStage_)
        return;
    onStage_ = onStage;
    if (onStage)
        onEnter();
    else
        onExit();
    // The hooks may add, move and remove nodes.
    for (Node* node : partsAndChildren())
        if (node->parent_ == this)
            node->setOnStage(onStage_);
}

// Sets `removed_` before all else, so that `Weak` handles to this node are null in `onRemoved` and
// a second call does nothing. The nodes below stay attached and are disposed of after this one's
// hook.
void Node::dispose() {
    if (std::exchange(removed_, true))
        return;
    if (schedule_)
        schedule_->stopAll();
    stopListening();
    // Whatever it held off, it can no longer let go of.
    if (runtimeExists())
        input().letGo(this);
    onRemoved();
    for (Node* node : partsAndChildren())
        if (node->parent_ == this)
            node->dispose();
}

Schedule& Node::schedule() {
    if (!schedule_)
        schedule_ = std::make_unique<Schedule>(*this);
    return *schedule_;
}

void Node::run(const Action& action) {
    schedule().run(action);
}

void Node::skipToEndOf(const Action& action) {
    Playback playback{*this};
    const std::unique_ptr<Motion> motion = action.instantiate();
    motion->begin(*this);
    motion->seek(playback, action.duration(), true);
}

void Node::stopActions() {
    if (schedule_)
        schedule_->stopActions();
}

bool Node::hasActions() const {
    return schedule_ && schedule_->hasActions();
}

void Node::startUpdates() {
    schedule().setUpdating(true);
}

void Node::stopUpdates() {
    schedule().setUpdating(false);
}

bool Node::isUpdating() const {
    return schedule_ && schedule_->isUpdating();
}

void Node::startTimer(const std::string& key, float seconds, std::function<void()> call) {
    schedule().startTimer(key, seconds, std::move(call));
}

void Node::stopTimer(const std::string& key) {
    schedule().stopTimer(key);
}

ListenerId Node::addListener(Listener listener) {
    // One count serves all nodes and begins at 1, so that no listener gets the 0 of
    // `ListenerId::None` at the start.
    static int lastId = 0;
    listener.id = static_cast<ListenerId>(++lastId);
    listener.node = this;
    return listeners_.emplace_back(std::make_shared<Listener>(std::move(listener)))->id;
}

ListenerId Node::listenToTouches(TouchHandlers handlers) {
    return addListener({.touch = std::move(handlers)});
}

ListenerId Node::listenToKeys(std::function<void(Key)> onRelease) {
    return addListener({.onKeyRelease = std::move(onRelease)});
}

ListenerId Node::listenToEvent(std::string name, std::function<void()> handler) {
    return addListener({.eventName = std::move(name), .onEvent = std::move(handler)});
}

// `Input` may still hold the listener for a delivery or a touch, and the null node makes it pass
// over it. An unknown id does nothing.
void Node::stopListening(ListenerId id) {
    const auto found = std::ranges::find(listeners_, id, [](const auto& listener) { return listener->id; });
    if (found == listeners_.end())
        return;
    (*found)->node = nullptr;
    listeners_.erase(found);
}

void Node::stopListening() {
    for (const auto& listener : listeners_)
        listener->node = nullptr;
    listeners_.clear();
}

// A scale of 0 on either axis hides the whole branch. An opacity of 0 doesn't, since children
// follow it only when it cascades.
void Node::visit(Renderer& renderer, const DrawState& outer) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0)
        return;
    drawTree(renderer, {outer.toWorld * toParentTransform(), outer.color * color_});
}

// The children are sorted by z, so one iterator serves both loops: it stops at the first z of 0 or
// more and goes on from there after the node's content and parts.
void Node::drawTree(Renderer& renderer, const DrawState& state) {
    const auto visitBelow = [&](Node* node) { node->visit(renderer, {state.toWorld, colorFor(*node, state.color)}); };
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        visitBelow(*child);
    draw(renderer, state);
    for (Node* part : parts_)
        if (part->partRole_ != PartRole::Undrawn)
            visitBelow(part);
    for (; child != children_.end(); ++child)
        visitBelow(*child);
}

} // namespace engine
