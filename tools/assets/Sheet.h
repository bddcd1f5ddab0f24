#pragma once

#include "assets/Image.h"

#include <map>
#include <string>

namespace assets {

/// Many pictures packed into one texture, neither rotated nor trimmed.
class Sheet {
public:
    struct Place {
        int x, y, width, height;
    };
    using Frames = std::map<std::string, Image>;

    /// Each frame starts at a multiple of `margin` and has at least that many pixels of its own edge repeated around
    /// it, so that neither filtering nor a mipmap reduced up to `margin` times mixes it with its neighbours.
    Sheet(const Frames& frames, int margin);

    const Image& texture() const { return texture_; }
    const Place& placeOf(const std::string& frame) const { return places_.at(frame); }

    /// The list of the frames, as an XML property list.
    std::string toPlist(const std::string& textureName) const;

private:
    Image texture_;
    std::map<std::string, Place> places_;
};

} // namespace assets
