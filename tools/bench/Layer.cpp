/*
 * Draws one full-screen, half-clear texture and measures how long that takes. The constructor
 * builds the program, texture and vertex array and then draws once, so that the later timings are
 * free of the driver's first-draw work. time() sets the state that it depends on at each call,
 * because the context is shared with whatever drew before.
 */
#include "Layer.h"

#include "Measures.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace bench {
namespace {

// Maps the corners from -1..1 to texture coordinates of 0..1: -1 * 0.5 + 0.5 is 0, and 1 gives 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 at;
    void main() {
        gl_Position = vec4(corner, 0.0, 1.0);
        at = corner * 0.5 + 0.5;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 at;
    void main() {
        gl_FragColor = texture2D(picture, at);
    })";

// In the order of a triangle strip, whose four corners make two triangles that cover the screen.
constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
// The colour is already multiplied by the alpha, as the blending in time() expects. Over white, a
// channel becomes 64 + 255 * (1 - 128/255) = 191.
constexpr std::uint32_t kHalfClearGrey = 0x80404040;

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

} // namespace

Layer::Layer() : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, kVertexShader);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // Takes effect only at linking, so it comes first. The vertex array below relies on location
    // 0.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);

    const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, kHalfClearGrey);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default filter wants mipmaps, and without them a texture with a single level can't be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glGenVertexArrays(1, &vertices_);
    glBindVertexArray(vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners.data(), GL_STATIC_DRAW);
    // Records the buffer bound at this moment in the vertex array, so unbinding it below does no
    // harm.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    time(); // The driver compiles at the first draw.
    // A shader that doesn't compile raises no error of its own, but then the program isn't linked
    // and glUseProgram in time() does.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("the layer can't be drawn");
}

double Layer::time() const {
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertices_);
    // Earlier drawing must be done before the clock starts, or it would be charged to the layer.
    glFinish();
    const double millis = millisOf([] {
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glFinish();
    });
    // Keeps later attribute calls from changing the layer's own vertex array.
    glBindVertexArray(0);
    return millis;
}

} // namespace bench
