#include "engine/text/Typeface.h"

#include "engine/system/Owned.h"
#include "engine/text/KerningTable.h"
#include "engine/text/ReplacementMark.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// FreeType measures pixels in 64ths.
constexpr float kSubpixels = 64;

/// A font keeps its first glyph for the characters that it lacks. The replacement mark, an em wide, stands in for it.
constexpr unsigned kMissingGlyph = 0;

/// The characters that are drawn as blanks: the spaces, of every width, breaking or not.
bool isSpace(char32_t code) {
    return code == U' ' || code == U'\u00a0' || (code >= U'\u2000' && code <= U'\u200b') || code == U'\u202f' ||
           code == U'\u205f' || code == U'\u3000';
}

/// `coverage` lies in rows of `pitch` bytes from the top, and `ink` is its place in pixels from the pen.
Typeface::Bitmap withClearBorder(const std::uint8_t* coverage, std::size_t pitch, const Rect& ink) {
    const auto width = static_cast<std::size_t>(ink.width);
    const auto height = static_cast<std::size_t>(ink.height);
    Typeface::Bitmap bitmap{{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2},
                            std::vector<std::uint8_t>((width + 2) * (height + 2))};
    for (std::size_t row = 0; row < height; ++row)
        std::copy_n(coverage + row * pitch, width, &bitmap.coverage[(row + 1) * (width + 2) + 1]);
    return bitmap;
}

/// Empty when the font has no such table.
std::vector<std::uint8_t> readTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length))
        return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

} // namespace

struct Typeface::State {
    float toEms(long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }

    /// In font units; all zero when the glyph is broken.
    FT_Glyph_Metrics measure(unsigned index) const {
        return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
    }

    std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr; ///< closed with the library
    KerningTable kerningTable;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

Typeface::Typeface() : state_(std::make_unique<State>()) {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::open(std::string bytes) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    State& state = *typeface->state_;
    state.bytes = std::move(bytes);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        return nullptr;
    state.library.reset(library);
    const auto* data = reinterpret_cast<const FT_Byte*>(state.bytes.data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(state.bytes.size()), 0, &state.face) ||
        !FT_IS_SCALABLE(state.face))
        return nullptr;

    state.kerningTable = KerningTable(readTable(state.face, TTAG_GPOS));
    const float capitalHeight = state.toEms(state.measure(typeface->glyph('H').index).height);
    typeface->lineHeight_ = state.toEms(state.face->height);
    typeface->baseline_ = (typeface->lineHeight_ - capitalHeight) / 2;
    return typeface;
}

Typeface::Glyph Typeface::glyph(char32_t code) {
    const auto [entry, isNew] = state_->glyphs.try_emplace(code);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(state_->face, code);
        entry->second = {index, index == kMissingGlyph ? 1 : state_->toEms(state_->measure(index).horiAdvance)};
    }
    return entry->second;
}

bool Typeface::draws(char32_t code) {
    const unsigned index = FT_Get_Char_Index(state_->face, code);
    if (index == kMissingGlyph || FT_Load_Glyph(state_->face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
        return false;
    // The library reads a glyph that lies past the end of a file that is cut short as a blank.
    return isSpace(code) || state_->face->glyph->outline.n_points > 0;
}

float Typeface::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = state_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = state_->toEms(state_->kerningTable.between(glyph(left).index, glyph(right).index));
    return entry->second;
}

Typeface::Bitmap Typeface::rasterise(unsigned glyphIndex, float pixelsPerEm, float shift) {
    if (glyphIndex == kMissingGlyph) {
        const int side = static_cast<int>(std::ceil(pixelsPerEm));
        const auto edge = static_cast<float>(side);
        const float bottom = std::round((lineHeight_ / 2 - baseline_) * pixelsPerEm - edge / 2);
        return withClearBorder(drawReplacementMark(side).data(), side, {0, bottom, edge, edge});
    }

    FT_Face face = state_->face;
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_SCALES, 0, 0, 0, 0};
    // As a scale, since a nominal size would be rounded to whole pixels.
    size.width = size.height = FT_DivFix(std::lround(pixelsPerEm * kSubpixels), face->units_per_EM);
    if (FT_Request_Size(face, &size) || FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kSubpixels), 0);
    const FT_Bitmap& ink = face->glyph->bitmap;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) || ink.width == 0 || ink.rows == 0)
        return {};

    const Size extent{static_cast<float>(ink.width), static_cast<float>(ink.rows)};
    return withClearBorder(ink.buffer, ink.pitch,
                           {static_cast<float>(face->glyph->bitmap_left),
                            static_cast<float>(face->glyph->bitmap_top) - extent.height, extent.width, extent.height});
}

} // namespace engine
