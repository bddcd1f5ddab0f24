#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A widget that shows a picture stretched over its size, anchored at its middle.
class ImageView : public Widget {
public:
    static ImageView* create(const Picture& picture = {}) { return make<ImageView>(picture); }
    static ImageView* createSliced(const Picture& picture, Size size);
    bool init(const Picture& picture = {});

    ImageView();

    /// The widget takes the picture's size, unless it is sliced.
    void setPicture(const Picture& picture);
    /// See `Sprite::setSliced`.
    void setSliced(bool sliced);

    std::string shownImage() const override;

protected:
    void onResize() override;

private:
    Sprite* sprite_;
    bool sliced_ = false;
};

} // namespace engine
