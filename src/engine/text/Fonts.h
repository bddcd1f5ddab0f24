#pragma once

namespace engine {

/// The cache of opened fonts and of their rasterised glyphs. Rendering thread only.
class Fonts {
public:
    Fonts();
    ~Fonts();
};

Fonts& fonts();

} // namespace engine
