#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class ColorLayer;
class Sprite;

/// A widget that holds other nodes, with an optional background. It is anchored at its bottom-left corner.
class Layout : public Widget {
public:
    /// `Row` stands the children side by side from the left with their tops at its top; `Column` stacks them from
    /// the top along its left edge. Both follow every change of the children or of the layout's size at once.
    enum class Arrangement { Free, Row, Column };

    static Layout* create(Size size = {}) { return make<Layout>(size); }
    bool init(Size size = {});

    void setArrangement(Arrangement arrangement);
    /// Places the children again, after one of them has changed its size.
    void arrange();

    /// A solid fill, behind the background picture.
    void setBackgroundColor(Color color);
    /// Sliced to the layout's size.
    void setBackgroundPicture(const Picture& picture);
    void setBackgroundPictureColor(Color tint);

    std::string shownImage() const override;

protected:
    void onResize() override;
    void onChildrenChanged() override;

private:
    ColorLayer* fill();
    Sprite* backdrop();

    Arrangement arrangement_ = Arrangement::Free;
    ColorLayer* fill_ = nullptr;
    Sprite* backdrop_ = nullptr;
};

} // namespace engine
