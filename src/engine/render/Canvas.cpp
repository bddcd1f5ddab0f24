/*
 * Collects meshes as batches and sends them to OpenGL when the clip changes or `flush` is called.
 * Positions arrive in world points; `toPixels_` serves culling and scissors, `projection_` the
 * shaders. The last entry of `clips_` rules all drawing, and the first is the world's own box,
 * which stays. `pushClip` borrows the same batches to trace a stencil's shape, so what is waiting
 * has to be flushed before it and again before `popClip` restores the outer clip.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Picture.h"
#include "engine/render/Programs.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr unsigned kAllStencilBits = 0xff;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setScissor(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, box.bottom, box.width(), box.height());
}

// Expects a quad's vertices 0 and 2 to be opposite corners and 1 and 5 the other two, as in (0,0),
// (4,0), (4,3) and (0,3). A tilted rectangle fails the comparison.
bool isUprightRect(const Batches& batches) {
    constexpr std::size_t kQuadVertices = 6;
    if (batches.all().size() != 1 || batches.all().front().vertices.size() != kQuadVertices)
        return false;
    const std::vector<Vertex>& vertices = batches.all().front().vertices;
    const Vec2 first = vertices[0].position;
    const Vec2 opposite = vertices[2].position;
    return vertices[1].position == Vec2{opposite.x, first.y} && vertices[5].position == Vec2{first.x, opposite.y};
}

} // namespace

// With a world 100 wide in a viewport 200 wide at x = 20, world x = 10 lands on pixel 40. The
// projection leaves the viewport's offset out, because `glViewport` adds it.
Canvas::Canvas(Programs& programs, const Rect& viewport, Size worldSize, const Rect& surround, float shade)
    : programs_(programs), toPixels_{viewport.width / worldSize.width,   0,          0,
                                     viewport.height / worldSize.height, viewport.x, viewport.y},
      projection_{2 / worldSize.width, 0, 0, 2 / worldSize.height, -1, -1}, shade_(shade) {
    const PixelBox box = PixelBox::of(viewport);
    clips_.push_back({box});
    surround_ = surround.width > 0 && surround.height > 0 ? PixelBox::of(surround).joined(box) : box;
    glViewport(box.left, box.bottom, box.width(), box.height());
    // Colours must come with their red, green and blue already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord, Program::kInside})
        glEnableVertexAttribArray(attribute);
}

Vec2 Canvas::pixelsPerUnit(const Transform& toWorld) const {
    const Transform total = toPixels_ * toWorld;
    // Lengths of the transformed axes, so a rotation does not change them: a node scaled by 2 and
    // turned by 90 degrees still gives 2 times the world's scale.
    return {Vec2{total.a, total.b}.length(), Vec2{total.c, total.d}.length()};
}

bool Canvas::shows(const Rect& rect, const Transform& toWorld, Color color) const {
    // While tracing with a threshold of 1 or more, even a transparent colour counts, as only the
    // shape matters. With 0.5, a colour of alpha 0.4 is dropped.
    const bool counts = tracing_ ? *tracing_ >= 1 || Tint::of(color).a > *tracing_ : color.a > 0;
    // A zero determinant means the node is squashed to a line or a point.
    return counts && toWorld.determinant() != 0 && !visiblePart(toWorld.apply(rect)).isEmpty();
}

Paint Canvas::paintFor(const Picture& picture, Size size, const Transform& toWorld) const {
    const Vec2 scale = pixelsPerUnit(toWorld);
    const Rect region = picture.region();
    // The less shrunken axis decides: a region of 200 by 100 texels on 50 by 50 pixels gives
    // min(4, 2) = 2.
    const float texelsPerPixel =
        std::min(region.width / std::abs(size.width * scale.x), region.height / std::abs(size.height * scale.y));
    return {picture.texture(), picture.texture()->levelFor(texelsPerPixel)};
}

void Canvas::draw(const Mesh& mesh, const Paint& paint) {
    if (mesh.vertices().empty())
        return;
    if (const PixelBox box = visiblePart(mesh.bounds()); !box.isEmpty())
        batches_.add(mesh, paint, box);
}

void Canvas::fill(const Rect& rect, const Transform& toWorld, Color color) {
    if (!shows(rect, toWorld, color))
        return;
    const Tint tint = Tint::of(color);
    const bool opaque = tint.a == 1;
    const bool upright = toWorld.b == 0 && toWorld.c == 0;
    // Compared with the root's box, not the current clip's, so a fill that a smaller clip cuts
    // does not qualify.
    const bool fillsWorld = upright && !tracing_ && visiblePart(toWorld.apply(rect)) == clips_.front().scissor;
    if (fillsWorld && clips_.size() == 1)
        fillSurround(tint);
    // An opaque fill hides all that is waiting, so that is dropped and a clear replaces the
    // drawing. `glClear` heeds the scissor but not the stencil test, hence the condition on the
    // bits.
    if (opaque && fillsWorld && clips_.back().stencilBits == 0) {
        batches_.clear();
        setScissor(clips_.front().scissor);
        glClearColor(tint.r, tint.g, tint.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    Mesh mesh(toWorld);
    mesh.addRect(rect, tint);
    draw(mesh, {.opaque = opaque});
}

void Canvas::pushClip(const std::function<void()>& drawStencil, bool inverted, float alphaThreshold) {
    ClipState clip = clips_.back();
    if (tracing_) { // A clip inside a stencil cuts nothing.
        // The copy gives the matching `popClip` something to remove.
        clips_.push_back(clip);
        return;
    }
    // What is waiting belongs to the outer clip, and the batches must be empty before they collect
    // the stencil.
    flush();
    tracing_ = alphaThreshold;
    drawStencil();
    tracing_.reset();

    if (!inverted)
        clip.scissor = batches_.bounds();
    // An empty trace has no shape to write; if inverted, it cuts nothing. An upright rectangle
    // that counts whole is the same as its scissor box.
    const bool scissorSuffices =
        batches_.all().empty() || (!inverted && alphaThreshold >= 1 && isUprightRect(batches_));
    if (!scissorSuffices)
        writeStencil(clip, inverted, alphaThreshold);
    // The traced shapes must not be drawn as part of the picture.
    batches_.clear();
    clips_.push_back(clip);
}

void Canvas::popClip() {
    // Must precede the pop, because `flush` reads the current clip. While tracing, the batches
    // hold the stencil's shape and have to stay.
    if (!tracing_)
        flush();
    clips_.pop_back();
}

void Canvas::flush() {
    if (batches_.all().empty())
        return;
    const ClipState& clip = clips_.back();
    setScissor(clip.scissor);
    setEnabled(GL_STENCIL_TEST, clip.stencilBits != 0);
    // Passes where every bit of the clip is set. With two nested stencils the bits are 3: a pixel
    // holding 3 passes, one holding 1 lies outside the inner clip.
    glStencilFunc(GL_EQUAL, kAllStencilBits, clip.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const Batches::Batch& batch : batches_.all()) {
        const Paint& paint = batch.paint;
        if (paint.shader)
            paint.shader->use(projection_);
        else
            (paint.texture ? programs_.textured() : programs_.solid()).use(projection_);
        setEnabled(GL_BLEND, !paint.opaque);
        submit(batch);
    }
    batches_.clear();
}

/// Nothing but such fills is drawn around the world, so they need not wait for the batches.
void Canvas::fillSurround(const Tint& tint) {
    const PixelBox world = clips_.front().scissor;
    const PixelBox& all = surround_;
    // The side bands take the full height and the others only the world's width, so no corner is
    // covered twice, which would show with a translucent tint.
    const PixelBox bands[] = {{all.left, all.bottom, world.left, all.top},
                              {world.right, all.bottom, all.right, all.top},
                              {world.left, all.bottom, world.right, world.bottom},
                              {world.left, world.top, world.right, all.top}};
    const Tint shaded{tint.r * shade_, tint.g * shade_, tint.b * shade_, tint.a};
    Mesh mesh({});
    for (const PixelBox& band : bands)
        if (!band.isEmpty())
            mesh.addRect(Rect{static_cast<float>(band.left), static_cast<float>(band.bottom),
                              static_cast<float>(band.width()), static_cast<float>(band.height())},
                         shaded);
    if (mesh.vertices().empty())
        return;

    // In the surround's own pixels, from its bottom left.
    const auto width = static_cast<float>(all.width());
    const auto height = static_cast<float>(all.height());
    // With `left` 10 and `width` 200, pixel 10 maps to -1 and pixel 210 to 1.
    const Transform pixelsToDevice{
        2 / width, 0, 0, 2 / height, -1 - 2 * all.left / width, -1 - 2 * all.bottom / height};
    // Separate from `batches_`, whose waiting contents stay untouched.
    Batches batches;
    batches.add(mesh, {.opaque = tint.a == 1}, all);
    glViewport(all.left, all.bottom, all.width(), all.height());
    setScissor(all);
    glDisable(GL_STENCIL_TEST);
    setEnabled(GL_BLEND, tint.a < 1);
    programs_.solid().use(pixelsToDevice);
    for (const Batches::Batch& batch : batches.all())
        submit(batch);
    // `flush` sets scissor, stencil test and blending itself, but relies on the viewport being the
    // world's.
    glViewport(world.left, world.bottom, world.width(), world.height());
}

PixelBox Canvas::visiblePart(const Rect& worldRect) const {
    const Vec2 corner = toPixels_.apply(Vec2{worldRect.x, worldRect.y});
    // Scaling the size by `a` and `d` is enough, since `toPixels_` never rotates.
    return PixelBox::of({corner.x, corner.y, worldRect.width * toPixels_.a, worldRect.height * toPixels_.d})
        .within(clips_.back().scissor);
}

/// Gives the clip the next stencil bit and draws the waiting batches into that bit.
void Canvas::writeStencil(ClipState& clip, bool inverted, float alphaThreshold) {
    // There are eight bits, one per nested shape. A ninth gets none and is limited by its scissor
    // box alone.
    if (clip.stencilBits == kAllStencilBits) {
        logError("Clips are nested deeper than the stencil buffer allows");
        return;
    }
    // The bits in use are always the lowest ones, so adding 1 gives the next: 0 gives 1, 1 gives
    // 2, 3 gives 4.
    const unsigned bit = clip.stencilBits + 1;
    clip.stencilBits |= bit;

    // The higher bits are free, and clearing them too is cheaper than masking them.
    setScissor(clip.scissor);
    // For bit 4 the mask is 0xfc, which protects bits 1 and 2 of the outer clips.
    glStencilMask(kAllStencilBits & ~(bit - 1));
    // An inverted clip starts with its bit set everywhere, and the shape then clears it.
    glClearStencil(inverted ? kAllStencilBits : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, inverted ? 0 : kAllStencilBits, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    for (const Batches::Batch& batch : batches_.all()) {
        // When the whole shape counts, the texture's alpha is of no interest and the solid program
        // will do.
        if (batch.paint.texture && alphaThreshold < 1) {
            programs_.alphaTested().use(projection_);
            programs_.alphaTested().setUniform("u_threshold", alphaThreshold);
        } else {
            programs_.solid().use(projection_);
        }
        submit(batch);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The pointers lead straight into the batch's vertices, which OpenGL reads during `glDrawArrays`;
// the batch may be cleared afterwards. It must not be empty, which `draw` and `fillSurround`
// ensure.
void Canvas::submit(const Batches::Batch& batch) const {
    if (batch.paint.texture)
        glBindTexture(GL_TEXTURE_2D, batch.paint.texture->id(batch.paint.level));
    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.tint);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(Program::kInside, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), first.inside.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

} // namespace engine
