/*
 * Sets up a framebuffer that draws into a texture, with a renderbuffer for depth and stencil, and
 * wraps the texture in a picture. Drawing binds the framebuffer, runs the node's tree through a
 * canvas of its own and then binds framebuffer 0 again.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

struct RenderTexture::Buffers {
    GlObject frame = GlObject::framebuffer();
    GlObject stencil = GlObject::renderbuffer();
};

RenderTexture::RenderTexture(Size size, float pixelsPerPoint) : buffers_(std::make_unique<Buffers>()) {
    // 100.3 points at 2 pixels each round to 201 pixels. An empty size still gets one pixel, since
    // a framebuffer needs an area.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * pixelsPerPoint)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * pixelsPerPoint)));
    const auto texture = std::make_shared<Texture>(width, height, Texture::Format::Color);
    picture_ = Picture({}, texture, Rect::of(texture->size()), size);

    glBindRenderbuffer(GL_RENDERBUFFER, buffers_->stencil.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->frame.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id(0), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_->stencil.id());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Defaulted here because the unique pointer needs the complete `Buffers` to delete it.
RenderTexture::~RenderTexture() = default;

void RenderTexture::draw(Node& node) {
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->frame.id());
    Canvas canvas(renderer().programs(), picture_.region(), picture_.size());
    // This flushes the canvas before it returns, so everything is drawn before the framebuffer
    // changes.
    renderer().drawTree(node, canvas);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
