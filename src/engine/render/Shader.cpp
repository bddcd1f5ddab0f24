/*
 * Pairs a compiled program, which shaders may share, with one shader's own uniform values. load
 * goes through the renderer, which must exist by then, and use passes the stored values on at
 * every call.
 */
#include "engine/render/Shader.h"

#include "engine/render/Programs.h"
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<Shader> Shader::load(const std::string& vertexFile, const std::string& fragmentFile) {
    std::shared_ptr<const Program> program = renderer().programs().load(vertexFile, fragmentFile);
    return program ? std::make_shared<Shader>(std::move(program)) : nullptr;
}

void Shader::use(const Transform& projection) const {
    program_->use(projection);
    for (const auto& uniform : uniforms_)
        std::visit([&](auto value) { program_->setUniform(uniform.first, value); }, uniform.second);
}

} // namespace engine
