#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A frame of a sheet or a whole picture file. It is a value and keeps its texture alive; an empty one draws nothing.
class Picture {
public:
    Picture() = default;
    /// `region` is in the texture's pixels from its top left, `size` in points.
    Picture(std::string name, std::shared_ptr<Texture> texture, Rect region, Size size)
        : name_(std::move(name)), texture_(std::move(texture)), region_(region), size_(size) {}

    explicit operator bool() const { return texture_ != nullptr; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect region() const { return region_; }
    Size size() const { return size_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect region_;
    Size size_;
};

/// A frame of a loaded sheet. One that is missing is logged and gives an empty picture.
Picture sheetFrame(const std::string& name);
/// A whole picture file, loaded on first use. One that is missing is logged and gives an empty picture.
Picture imageFile(const std::string& name);

} // namespace engine
