#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace engine {

/// A custom program for a sprite, with the values of its uniforms. It is given the attributes `a_position` (world
/// points, location 0), `a_color` (1) and `a_texCoord` (2), the matrix `u_projection` and the sprite's texture as
/// `u_texture`. All colours are premultiplied by their alpha.
class Shader {
public:
    /// Null when a file is missing or doesn't compile, which is logged. Each pair of files is compiled once.
    static std::shared_ptr<Shader> load(const std::string& vertexFile, const std::string& fragmentFile);

    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Vec2 value);
};

} // namespace engine
