/*
 * Ties an OpenGL name to the function that deletes it and to a weak reference to the renderer's
 * lifetime, which the destructor checks before it frees anything.
 */
#include "engine/render/GlObject.h"

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

GLuint generate(void (*generateMany)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generateMany(1, &id);
    return id;
}

} // namespace

GlObject::GlObject(unsigned id, Release release) : id_(id), release_(release), context_(renderer().lifetime()) {}

GlObject::~GlObject() {
    // A default or moved-from object can hold an empty weak pointer, which counts as expired, so
    // its null `release_` isn't called.
    if (!context_.expired())
        release_(id_);
}

GlObject GlObject::texture() {
    return {generate(glGenTextures), [](GLuint id) { glDeleteTextures(1, &id); }};
}

GlObject GlObject::framebuffer() {
    return {generate(glGenFramebuffers), [](GLuint id) { glDeleteFramebuffers(1, &id); }};
}

GlObject GlObject::renderbuffer() {
    return {generate(glGenRenderbuffers), [](GLuint id) { glDeleteRenderbuffers(1, &id); }};
}

GlObject GlObject::program() {
    return {glCreateProgram(), glDeleteProgram};
}

GlObject GlObject::shader(unsigned stage) {
    return {glCreateShader(stage), glDeleteShader};
}

// Move assignment comes through here too, so the object held before lives until the moved-from one
// is destroyed.
void GlObject::swap(GlObject& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(release_, other.release_);
    std::swap(context_, other.context_);
}

} // namespace engine
