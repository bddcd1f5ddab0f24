#pragma once

#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class Program;

/// A custom program for a sprite, with the values of its uniforms. It is given the attributes `a_position` (world
/// points, location 0), `a_color` (1) and `a_texCoord` (2), the matrix `u_projection` and the sprite's texture as
/// `u_texture`. All colours are premultiplied by their alpha.
class Shader {
public:
    /// Null when a file is missing or doesn't compile, which is logged. Each pair of files is compiled once.
    static std::shared_ptr<Shader> load(const std::string& vertexFile, const std::string& fragmentFile);

    explicit Shader(std::shared_ptr<const Program> program) : program_(std::move(program)) {}

    void setUniform(const std::string& name, float value) { uniforms_[name] = value; }
    void setUniform(const std::string& name, Vec2 value) { uniforms_[name] = value; }

    /// Makes the program current, with the uniforms. `projection` maps world points to clip space.
    void use(const Transform& projection) const;

private:
    std::shared_ptr<const Program> program_;
    std::map<std::string, std::variant<float, Vec2>> uniforms_;
};

} // namespace engine
