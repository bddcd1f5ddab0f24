#pragma once

#include "engine/Geometry.h"
#include "engine/render/GlObject.h"

#include <string>

namespace engine {

/// A linked pair of shaders with the inputs that `Shader` describes.
class Program {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord, kInside };

    /// Throws `FatalError` with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    /// Makes it current. `projection` maps world points to clip space.
    void use(const Transform& projection) const;
    /// For the current program.
    void setUniform(const std::string& name, float value) const;
    void setUniform(const std::string& name, Vec2 value) const;

private:
    GlObject program_;
    int projection_ = -1;
};

} // namespace engine
