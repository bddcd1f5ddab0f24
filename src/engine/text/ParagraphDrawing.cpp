#include "engine/text/Paragraph.h"

#include "engine/render/Canvas.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Small glyphs are rasterised at this many positions within a pixel, which keeps their spacing even.
constexpr float kPositionsPerPixel = 4;
constexpr float kLargestSmallGlyph = 48;
constexpr float kSizesPerPixel = 4;
/// A text that is being scaled draws from this few sizes, or it would fill the atlas.
constexpr float kSizesPerDoubling = 3;

float roundTo(float value, float stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

float nextCoarseSize(float pixelsPerEm) {
    const float size = std::exp2(std::ceil(std::log2(pixelsPerEm) * kSizesPerDoubling) / kSizesPerDoubling);
    return std::clamp(size, 4.f, GlyphAtlas::kMaxPixelsPerEm);
}

/// Upright, and scaled alike on both axes but for the rounding of the viewport to whole pixels.
bool keepsShape(const Transform& transform) {
    return transform.b == 0 && transform.c == 0 && transform.a > 0 && std::abs(transform.d / transform.a - 1) < 0.01f;
}

} // namespace

void Paragraph::draw(Canvas& canvas, const Transform& ownerToWorld, Color color, Vec2 offset) {
    motion_.observe(ownerToWorld);
    const Transform toWorld = ownerToWorld * Transform{.tx = offset.x, .ty = offset.y};
    if (!canvas.shows(reach_, toWorld, color))
        return;

    const Transform toPixels = canvas.toPixels() * toWorld;
    const Transform pixelsToWorld = canvas.toPixels().inverse();
    const Vec2 scale = canvas.pixelsPerUnit(toWorld);
    const bool steady = keepsShape(toPixels) && !motion_.isScaling();

    for (const Letter& letter : letters_) {
        if (letter.code <= ' ')
            continue;
        const float em = letter.fontSize * shrinkage_;
        float pixelsPerEm = em * std::max(scale.x, scale.y);
        float shift = 0;
        Transform glyphToWorld;
        if (steady && pixelsPerEm <= GlyphAtlas::kMaxPixelsPerEm) {
            // One pixel of the glyph to one of the screen.
            pixelsPerEm = roundTo(pixelsPerEm, kSizesPerPixel);
            Vec2 pen = toPixels.apply(letter.pen);
            if (!motion_.isMoving())
                pen.y = std::round(pen.y);
            if (pixelsPerEm <= kLargestSmallGlyph) {
                const float x = roundTo(pen.x, kPositionsPerPixel);
                pen.x = std::floor(x);
                shift = x - pen.x;
            } else if (!motion_.isMoving()) {
                pen.x = std::round(pen.x);
            }
            glyphToWorld = pixelsToWorld * Transform{.tx = pen.x, .ty = pen.y};
        } else {
            pixelsPerEm = nextCoarseSize(pixelsPerEm);
            glyphToWorld = toWorld * Transform{em / pixelsPerEm, 0, 0, em / pixelsPerEm, letter.pen.x, letter.pen.y};
        }

        const GlyphAtlas::Entry& glyph = fonts().atlas().find(*letter.typeface, letter.glyphIndex, pixelsPerEm, shift);
        if (glyph.texture) {
            Mesh mesh(glyphToWorld);
            mesh.addRect(glyph.box, Tint::of(color * letter.color), glyph.region);
            canvas.draw(mesh, {glyph.texture});
        }
    }
}

} // namespace engine
