/*
 * Packs frames into one texture by working in cells as wide as the margin, which puts each frame
 * at a multiple of it. The constructor turns the frames into cells, tries many widths for a
 * compact layout, then copies the pixels and notes each place for toPlist. Cells carry no names:
 * they are matched to frames by order alone, so both walks over the map and the packer must keep
 * the same order.
 */
#include "assets/Sheet.h"

#include <pugixml.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

/// An arrangement of cells, measured in margins.
struct Layout {
    // In the order in which they were passed in, which stb_rect_pack restores after packing.
    std::vector<stbrp_rect> cells;
    int width = 0;
    int height = 0;

    /// The area, and a little more for being far from square.
    int cost() const { return width * height + 12 * std::max(width, height); }
};

// Takes the cells by value, as the packer writes the positions into them. Gives nothing unless all
// of them fit.
std::optional<Layout> arrangeWithin(std::vector<stbrp_rect> cells, int width, int height) {
    stbrp_context context;
    // With as many nodes as the width, the packer can't run out of them or need to round widths
    // up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;

    Layout layout{std::move(cells)};
    // Only the part in use counts, which may be smaller than the space offered.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

// The packer fills a given width from one side, so the shape is found by trying. With a `maxSide`
// of 512 the widths are 2, 4 and so on up to 512. A 10 by 10 layout costs 100 + 120 = 220 and
// beats 5 by 20, which costs 100 + 240 = 340. On a tie the narrower one stays.
Layout arrangeTightly(const std::vector<stbrp_rect>& cells, int maxSide) {
    constexpr int kWidthsToTry = 256;
    std::optional<Layout> best;
    for (int i = 1; i <= kWidthsToTry; ++i) {
        auto layout = arrangeWithin(cells, maxSide * i / kWidthsToTry, maxSide);
        if (layout && (!best || layout->cost() < best->cost()))
            best = std::move(layout);
    }
    if (!best)
        throw std::runtime_error("the frames do not fit on one texture");
    return *best;
}

void addKey(pugi::xml_node dict, const std::string& key) {
    dict.append_child("key").text() = key.c_str();
}

} // namespace

Sheet::Sheet(const Frames& frames, int margin) {
    // Rounds up to whole cells and adds one on each side. With a margin of 8, 20 pixels need 3 + 2
    // = 5 cells, or 40 pixels: 8 before the frame and 12 after it.
    const auto cellSide = [=](int pixels) { return (pixels + margin - 1) / margin + 2; };
    std::vector<stbrp_rect> cells;
    for (const auto& [name, image] : frames) {
        stbrp_rect& cell = cells.emplace_back();
        cell.w = cellSide(image.width());
        cell.h = cellSide(image.height());
    }

    const Layout layout = arrangeTightly(cells, kMaxImageSide / margin);
    texture_ = Image(layout.width * margin, layout.height * margin);
    auto cell = layout.cells.begin();
    for (const auto& [name, image] : frames) {
        const Place place{(cell->x + 1) * margin, (cell->y + 1) * margin, image.width(), image.height()};
        // Covers the whole cell, border included, and clamping repeats the nearest edge pixel
        // there. A frame needs at least one pixel each way, or clamp would get an upper bound
        // below its lower one.
        for (int y = -margin; y < (cell->h - 1) * margin; ++y)
            for (int x = -margin; x < (cell->w - 1) * margin; ++x)
                texture_.at(place.x + x, place.y + y) =
                    image.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        places_.emplace(name, place);
        ++cell;
    }
}

// In a property list a key and its value are neighbours, not nested, so each addKey must come
// right before the value it names.
std::string Sheet::toPlist(const std::string& textureName) const {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    pugi::xml_node root = plist.append_child("dict");
    addKey(root, "texture");
    root.append_child("string").text() = textureName.c_str();
    addKey(root, "frames");
    pugi::xml_node frames = root.append_child("dict");

    for (const auto& [name, place] : places_) {
        addKey(frames, name);
        pugi::xml_node frame = frames.append_child("dict");
        for (const auto& [key, value] :
             {std::pair{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}}) {
            addKey(frame, key);
            frame.append_child("integer").text() = value;
        }
    }

    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace assets
