/*
 * Rasterises a glyph on first request and returns the stored entry afterwards. Its place comes
 * from a row packer that fills only the newest page; earlier pages stay as they are, kept alive by
 * the entries that share them.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 4;
/// Rows are a multiple of this high, so that glyphs of about one height share them.
constexpr float kRowStep = 8;

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Typeface& typeface, unsigned glyphIndex, float pixelsPerEm, float shift) {
    const std::tuple key{&typeface, glyphIndex, pixelsPerEm, shift};
    if (const auto found = entries_.find(key); found != entries_.end())
        return found->second;

    const Typeface::Bitmap bitmap = typeface.rasterise(glyphIndex, pixelsPerEm, shift);
    // A blank or oversized glyph is stored without a texture, which saves rasterising it at each
    // call.
    if (bitmap.coverage.empty() || bitmap.box.width > kPageSize || bitmap.box.height > kPageSize)
        return entries_[key];
    // This may clear all entries, so the new one must be added afterwards.
    const Rect region = allocate(bitmap.box.size());
    page_->write(region, bitmap.coverage.data());
    return entries_[key] = {page_, region, bitmap.box};
}

Rect GlyphAtlas::allocate(Size size) {
    // A glyph 30 high goes into a row of 32, and only rows of exactly that height are tried.
    const float rowHeight = std::ceil(size.height / kRowStep) * kRowStep;
    for (Rect& row : rows_) {
        if (row.height == rowHeight && row.width + size.width <= kPageSize) {
            row.width += size.width;
            return {row.width - size.width, row.y, size.width, size.height};
        }
    }
    // Rows are stacked, so the last one ends highest. If it ends at 1000, a row of 32 no longer
    // fits in 1024.
    if (!page_ || rows_.back().top() + rowHeight > kPageSize) {
        if (pageCount_ == kMaxPages) {
            entries_.clear();
            pageCount_ = 0;
        }
        page_ = std::make_shared<Texture>(kPageSize, kPageSize, Texture::Format::Coverage);
        ++pageCount_;
        rows_.clear();
    }
    const float y = rows_.empty() ? 0 : rows_.back().top();
    rows_.push_back({0, y, size.width, rowHeight});
    return {0, y, size.width, size.height};
}

} // namespace engine
