#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A window onto larger content that is dragged along one axis and coasts on. What lies outside the window is
/// neither drawn nor touched. A drag that starts on a widget inside scrolls too.
class ScrollView : public Layout {
public:
    enum class Axis { Vertical, Horizontal };

    static ScrollView* create(Size size, Axis axis) { return make<ScrollView>(size, axis); }
    bool init(Size size, Axis axis);

    /// The node to add the content to. It follows the view's opacity and hands it on.
    Node* content() const;
    /// Never smaller than the view. Shows the content's top left.
    void setContentExtent(Size size);
    /// Lets the content be dragged past its ends and spring back.
    void setBounces(bool bounces);
};

} // namespace engine
