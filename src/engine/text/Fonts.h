#pragma once

#include <memory>
#include <string>

namespace engine {

class BitmapFont;
class GlyphAtlas;
class Typeface;

/// The cache of opened fonts and of their rasterised glyphs. Rendering thread only.
class Fonts {
public:
    Fonts();
    ~Fonts();

    void setDefault(std::string file);
    /// The default font's for an empty name, and for a file that can't be used, which is logged once. Null when there
    /// is no default either.
    Typeface* typeface(const std::string& file);
    /// Null for a file that can't be used, which is logged once.
    const BitmapFont* bitmapFont(const std::string& file);
    GlyphAtlas& atlas();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Fonts& fonts();

} // namespace engine
