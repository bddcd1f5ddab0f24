/*
 * Draws the chosen letters with FreeType and describes them in a text .fnt file with one sheet of
 * pictures. The constructor fills two maps, metrics by code point and pictures by the same number
 * as text, and closes the font before it returns. pack() needs only those maps: it lays out the
 * sheet and joins each letter's place with its metrics.
 */
#include "assets/BitmapFont.h"

#include "engine/system/Owned.h"
#include "engine/text/ReplacementMark.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glib.h>

#include <sstream>

namespace assets {
namespace {

/// Transparent pixels around each glyph, which are what the sheet then repeats.
constexpr int kClearBorder = 1;
constexpr int kSheetMargin = 2;

void check(FT_Error error) {
    if (error)
        throw std::runtime_error("FreeType error " + std::to_string(error));
}

const FT_GlyphSlotRec& render(FT_Face face, char32_t letter) {
    if (!FT_Get_Char_Index(face, letter))
        throw std::runtime_error("the font has no character " + std::to_string(letter));
    check(FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING));
    // A face has a single glyph slot, so the next render() overwrites this result. Copy what is
    // needed before that.
    return *face->glyph;
}

Image toImage(const std::uint8_t* coverage, int pitch, int width, int height) {
    Image image(width + 2 * kClearBorder, height + 2 * kClearBorder);
    // Rows are `pitch` bytes apart, which can be more than `width`. A letter without ink, such as
    // a space, becomes a clear picture of 2 by 2.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x + kClearBorder, y + kClearBorder) = {255, 255, 255, coverage[y * pitch + x]};
    return image;
}

/// FreeType measures in 64ths of a pixel.
int toPixels(FT_Pos length) {
    // Half a pixel is added to round to the nearest: 95 gives 1 and 96 gives 2.
    return static_cast<int>((length + 32) / 64);
}

} // namespace

BitmapFont::BitmapFont(const Path& trueTypeFile, int size, const std::string& letters) : size_(size) {
    // The g_utf8 calls in the loop below don't check their input, so broken text has to be stopped
    // here.
    if (!g_utf8_validate(letters.c_str(), -1, nullptr))
        throw std::runtime_error("the letters are not UTF-8");

    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    const engine::Owned<FT_LibraryRec_, FT_Done_FreeType> owner(library); // Closes the face too.
    FT_Face face = nullptr;
    blaming(trueTypeFile, [&] { check(FT_New_Face(library, trueTypeFile.c_str(), 0, &face)); });
    check(FT_Set_Pixel_Sizes(face, 0, size));
    family_ = face->family_name;
    // The font must have an 'H' even if `letters` doesn't ask for one.
    capitalHeight_ = toPixels(render(face, 'H').metrics.height);

    for (const char* next = letters.c_str(); *next; next = g_utf8_next_char(next)) {
        const char32_t letter = g_utf8_get_char(next);
        const FT_GlyphSlotRec& glyph = render(face, letter);
        // The border makes the picture start one pixel further left and higher, and moving the
        // corner along keeps the ink in place.
        metrics_[letter] = {glyph.bitmap_left - kClearBorder, glyph.bitmap_top + kClearBorder,
                            toPixels(glyph.advance.x)};
        const FT_Bitmap& ink = glyph.bitmap;
        pictures_[std::to_string(letter)] =
            toImage(ink.buffer, ink.pitch, static_cast<int>(ink.width), static_cast<int>(ink.rows));
    }

    // Centres the square mark on the capitals. With capitals of 70 and a size of 100, its ink
    // reaches from 85 above the baseline to 15 below, around the capitals' middle at 35.
    metrics_[engine::kReplacementMark] = {-kClearBorder, (capitalHeight_ + size) / 2 + kClearBorder, size};
    pictures_[std::to_string(engine::kReplacementMark)] =
        toImage(engine::drawReplacementMark(size).data(), size, size, size);
}

BitmapFont::Files BitmapFont::pack(const std::string& pageName) const {
    const Sheet sheet(pictures_, kSheetMargin);
    // The same room goes above and below the capitals. Size 40 with capitals of 28 gives room 10,
    // base 38 and line height 48, so a capital fills 10 to 38, around the middle at 24.
    const int accentRoom = size_ / 4;
    const int base = accentRoom + capitalHeight_;

    std::ostringstream text;
    text << "info face=\"" << family_ << "\" size=" << size_ << " unicode=1 padding=0,0,0,0 spacing=0,0\n"
         << "common lineHeight=" << base + accentRoom << " base=" << base << " scaleW=" << sheet.texture().width()
         << " scaleH=" << sheet.texture().height() << " pages=1 packed=0\n"
         << "page id=0 file=\"" << pageName << "\"\n"
         << "chars count=" << metrics_.size() << '\n';
    for (const auto& [letter, metrics] : metrics_) {
        const std::string id = std::to_string(letter);
        const Sheet::Place& place = sheet.placeOf(id);
        // `top` counts upwards from the baseline but yoffset counts down from the top of the line,
        // hence the subtraction.
        text << "char id=" << id << " x=" << place.x << " y=" << place.y << " width=" << place.width
             << " height=" << place.height << " xoffset=" << metrics.left << " yoffset=" << base - metrics.top
             << " xadvance=" << metrics.advance << " page=0 chnl=15\n";
    }
    return {text.str(), sheet.texture()};
}

} // namespace assets
