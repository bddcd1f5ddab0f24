/*
 * Measures a line of text once, when it is set up, and later draws it as a single mesh, since its
 * glyphs share one picture. Both steps add up the same advances in font pixels and convert them by
 * the same scale.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Filtering spreads a glyph's ink, so this many of the clear pixels around it are drawn with it.
constexpr float kMargin = 2;

} // namespace

bool BitmapLabel::init(const std::string& text, const std::string& fontFile) {
    text_ = text;
    font_ = fonts().bitmapFont(fontFile);
    setAnchor(anchor::kCentre);
    // Without a font no size is set and nothing is drawn, yet init succeeds.
    if (font_) {
        float length = 0;
        for (const char32_t code : decodeUtf8(text_))
            length += font_->glyph(code).advance;
        setSize(Size{length, font_->lineHeight()} * font_->pointsPerPixel());
    }
    return true;
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    Canvas& canvas = renderer.canvas();
    if (!font_ || !canvas.shows(Rect::of(size()), state.toWorld, state.color))
        return;

    const float scale = font_->pointsPerPixel();
    Mesh mesh(state.toWorld * Transform{.a = scale, .d = scale});
    float pen = 0;
    for (const char32_t code : decodeUtf8(text_)) {
        const auto [region, offset, advance] = font_->glyph(code);
        // Widens source and target alike, so that the glyph keeps its scale: 20 by 24 becomes 24
        // by 28.
        const auto withMargin = [size = region.size()](float x, float y) {
            return Rect{x - kMargin, y - kMargin, size.width + 2 * kMargin, size.height + 2 * kMargin};
        };
        // The offset runs down from the line's top, but y runs up: with a line of 40, an offset of
        // 6 and a height of 24, the bottom is at 10.
        if (region.width > 0)
            mesh.addRect(withMargin(pen + offset.x, font_->lineHeight() - offset.y - region.height),
                         Tint::of(state.color), withMargin(region.x, region.y));
        pen += advance;
    }
    canvas.draw(mesh, canvas.paintFor(font_->page(), font_->page().size(), state.toWorld));
}

} // namespace engine
