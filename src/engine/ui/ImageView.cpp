/*
 * Passes the widget's size on to one sprite, and takes its own size from the picture unless it is
 * sliced.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Sprite.h"

namespace engine {

ImageView::ImageView() : sprite_(Sprite::create()) {
    setAnchor(anchor::kCentre);
    sprite_->setAnchor(anchor::kBottomLeft);
    addPart(sprite_);
}

ImageView* ImageView::createSliced(const Picture& picture, Size size) {
    ImageView* view = create(picture);
    // Set before any later change of picture, which then leaves the given size alone.
    view->setSliced(true);
    view->setSize(size);
    return view;
}

bool ImageView::init(const Picture& picture) {
    if (picture)
        setPicture(picture);
    return true;
}

void ImageView::setPicture(const Picture& picture) {
    sprite_->setPicture(picture);
    if (!sliced_)
        setSize(picture.size());
}

void ImageView::setSliced(bool sliced) {
    // The size stays as it is; after slicing is turned off, the next `setPicture` replaces it.
    sliced_ = sliced;
    sprite_->setSliced(sliced);
}

std::string ImageView::shownImage() const {
    return sprite_->shownImage();
}

void ImageView::onResize() {
    sprite_->setSize(size());
}

} // namespace engine
