/*
 * Draws a tree of nodes through a canvas that lasts for one pass, either to the window or to the
 * target that a caller has bound. During the pass `canvas_` points to that canvas, and the nodes
 * and the clip methods reach it through the renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Programs.h"
#include "engine/scene/Stage.h"

#include <GLES3/gl3.h>

namespace engine {

Renderer::Renderer() : lifetime_(std::make_shared<bool>()), programs_(std::make_unique<Programs>()) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Node* root) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing obeys the scissor, so one left on would keep parts of the last frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Canvas canvas(*programs_, stage().viewport(), stage().visibleSize(), Rect::of(stage().view()->frameSize()),
                  stage().surroundShade());
    canvas.fillSurround(Tint::of(stage().surroundColor().withAlpha(255)));
    if (root)
        drawTree(*root, canvas);
}

Image Renderer::readFrame() {
    const Size size = stage().view()->frameSize();
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    const std::ptrdiff_t width = image.width;
    image.pixels.resize(width * image.height);
    Color* const first = image.pixels.data();
    Color* const end = first + image.pixels.size();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, first);
    // OpenGL delivers the bottom row first and `Image` starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3, and the middle one stays.
    for (std::ptrdiff_t row = 0; row < image.height / 2; ++row)
        std::swap_ranges(first + row * width, first + (row + 1) * width, end - (row + 1) * width);
    for (Color* pixel = first; pixel != end; ++pixel)
        pixel->a = 255;
    return image;
}

void Renderer::pushClipRect(const Rect& rect, const Transform& toWorld) {
    // Valid only while a tree is being drawn, as `canvas_` is null otherwise.
    canvas_->pushClip([&] { canvas_->fill(rect, toWorld, kWhite); }, false, 1);
}

void Renderer::popClip() {
    canvas_->popClip();
}

// Passes can't nest: an inner one would leave the outer one without its canvas.
void Renderer::drawTree(Node& root, Canvas& canvas) {
    canvas_ = &canvas;
    root.visit(*this, {});
    canvas.flush();
    canvas_ = nullptr;
}

} // namespace engine
