/*
 * Masks a radial sector of a picture with the picture's own outline, using one sprite as stencil
 * and another as fill.
 */
#include "scenes/celebrations/ProgressCircle.h"

using namespace engine;

bool ProgressCircle::init(const std::string& frame) {
    Clip::init(Sprite::create(sheetFrame(frame)));
    sprite = Sprite::create(sheetFrame(frame));
    setSize(sprite->size());
    progress = RadialProgress::create(sprite);
    addChild(progress);
    return true;
}
