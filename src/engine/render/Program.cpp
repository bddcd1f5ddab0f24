/*
 * Compiles and links a pair of shaders, with the attributes at fixed slots. The constructor does
 * all the work that can fail, and `require` turns a failure into an exception. After that, `use`
 * has to come before `setUniform`, because OpenGL sets uniforms on the current program.
 */
#include "engine/render/Program.h"

#include "engine/system/FatalError.h"

#include <GLES3/gl3.h>

#include <array>

namespace engine {
namespace {

/// Throws the first line of the object's log unless it has the status.
void require(GLuint id, GLenum status, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(id, status, &succeeded);
    if (succeeded)
        return;
    // A longer log is cut to fit, and OpenGL ends it with a null character in either case.
    std::array<char, 512> log{};
    getLog(id, log.size(), nullptr, log.data());
    const std::string message = log.data();
    throw FatalError("A shader doesn't compile: " + message.substr(0, message.find('\n')));
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    // This is released on return, but OpenGL keeps an attached shader until its program lets go of
    // it.
    const GlObject shader = GlObject::shader(stage);
    const char* text = source.c_str();
    glShaderSource(shader.id(), 1, &text, nullptr);
    glCompileShader(shader.id());
    require(shader.id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader.id());
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : program_(GlObject::program()) {
    // `program_` is complete by now, so it is freed if a step below throws.
    const GLuint id = program_.id();
    attach(id, GL_VERTEX_SHADER, vertexSource);
    attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    // Slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(id, kPosition, "a_position");
    glBindAttribLocation(id, kColor, "a_color");
    glBindAttribLocation(id, kTexCoord, "a_texCoord");
    glBindAttribLocation(id, kInside, "a_inside");
    glLinkProgram(id);
    require(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    // The location is -1 if the shader doesn't use the uniform, and OpenGL ignores values set
    // there.
    projection_ = glGetUniformLocation(id, "u_projection");
}

void Program::use(const Transform& projection) const {
    const auto [a, b, c, d, tx, ty] = projection;
    // Column by column, as OpenGL expects: x becomes a * x + c * y + tx, with the translation in
    // the last column.
    const std::array<float, 16> columns{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    glUseProgram(program_.id());
    glUniformMatrix4fv(projection_, 1, GL_FALSE, columns.data());
}

void Program::setUniform(const std::string& name, float value) const {
    glUniform1f(glGetUniformLocation(program_.id(), name.c_str()), value);
}

void Program::setUniform(const std::string& name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(program_.id(), name.c_str()), value.x, value.y);
}

} // namespace engine
