/*
 * Draws a node into a small texture, blurs that once through a shader, and shows the result under
 * a veil until it is faded out and removed.
 */
#include "core/SpriteBlur.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

// A coarse snapshot does half of the blurring, and is quick to draw.
constexpr float kPixelsPerPoint = 0.25f;
constexpr float kRadius = 2;
constexpr int kVeilOpacity = 50;
constexpr float kFadeTime = 0.2f;

} // namespace

SpriteBlur* SpriteBlur::create(Node* node) {
    RenderTexture snapshot(node->size(), kPixelsPerPoint);
    snapshot.draw(*node);
    return make<SpriteBlur>(snapshot.picture());
}

bool SpriteBlur::init(const Picture& snapshot) {
    Sprite::init(snapshot);
    initGLProgram();
    // Still needed after `fixBlur`, whose render texture gives an upside-down picture again.
    setFlippedY(true);
    fixBlur();
    setCascadeOpacity(true);
    // Added after `fixBlur`, or the veil would be drawn into the picture and then over it again.
    addChild(ColorLayer::create(kWhite.withAlpha(kVeilOpacity), size()));
    return true;
}

void SpriteBlur::initGLProgram() {
    const std::shared_ptr<Shader> shader = Shader::load("shader/blur.vsh", "shader/blur.fsh");
    // Without the shader, the backdrop is the coarse snapshot, still veiled.
    if (!shader)
        return;
    shader->setUniform("radius", kRadius);
    shader->setUniform("dirx", 1.f);
    shader->setUniform("diry", 1.f);
    shader->setUniform("uResolution", Vec2{width(), height()});
    setShader(shader);
}

void SpriteBlur::fixBlur() {
    RenderTexture blurred(size(), kPixelsPerPoint);
    setPosition(centre());
    blurred.draw(*this);
    setPosition({});
    // Left set, the shader would blur the finished picture again at each draw.
    setShader(nullptr);
    setPicture(blurred.picture());
}

void SpriteBlur::dispose() {
    run(sequence(fadeOut(kFadeTime), removeSelf()));
}
