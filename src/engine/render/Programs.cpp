/*
 * Holds the shader sources and compiles each program on first use. The built-in programs share one
 * vertex shader and one set of fragment inputs and differ in the body of `main`. Programs from
 * files are cached by their pair of names and must use the attribute names that `Program` binds.
 */
#include "engine/render/Programs.h"

#include "engine/storage/Files.h"
#include "engine/system/FatalError.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Without a version line this is GLSL ES 1.00, hence `attribute` and `varying`. The attribute
// names must match those bound in `Program`.
constexpr const char* kVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    attribute vec4 a_inside;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    varying vec4 v_inside;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
        v_inside = a_inside;
    })";

// A software renderer has to emulate lower precisions, so the highest is also the fastest.
constexpr const char* kFragmentInputs = R"(
    precision highp float;
    uniform highp sampler2D u_texture;
    uniform float u_threshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    varying vec4 v_inside;
)";

// A failure here passes on to the caller as a `FatalError`, unlike one in `compile`.
const Program& builtIn(std::optional<Program>& program, const char* fragmentBody) {
    if (!program)
        program.emplace(kVertexShader, std::string(kFragmentInputs) + "void main() {" + fragmentBody + "}");
    return *program;
}

std::shared_ptr<const Program> compile(const std::string& vertexFile, const std::string& fragmentFile) {
    const std::optional<std::string> vertexSource = files().read(vertexFile);
    const std::optional<std::string> fragmentSource = files().read(fragmentFile);
    if (!vertexSource || !fragmentSource) {
        // When both files are missing, the vertex file is the one named.
        logBrokenAsset(vertexSource ? fragmentFile : vertexFile, "no such file");
        return nullptr;
    }
    try {
        return std::make_shared<Program>(*vertexSource, *fragmentSource);
    } catch (const FatalError& error) {
        // A broken shader file counts as a broken asset, so the exception ends here and the caller
        // gets null.
        logBrokenAsset(vertexFile + " with " + fragmentFile, error.what());
        return nullptr;
    }
}

} // namespace

const Program& Programs::solid() {
    return builtIn(solid_, "gl_FragColor = v_color;");
}

const Program& Programs::textured() {
    // Along each axis the coverage at both edges is added, less 1. Half a pixel in from the left
    // and far from the right gives 0.5 + 1 - 1 = 0.5. In the middle of a picture 0.4 pixels wide
    // it is 0.7 + 0.7 - 1 = 0.4, so thin pictures fade instead of flickering.
    return builtIn(textured_, R"(
        vec2 covered = max(min(v_inside.xy, 1.0) + min(v_inside.zw, 1.0) - 1.0, 0.0);
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * (covered.x * covered.y);)");
}

const Program& Programs::alphaTested() {
    // The alpha tested includes the tint's. `v_inside` plays no part, so edges aren't smoothed.
    return builtIn(alphaTested_, R"(
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
        if (gl_FragColor.a <= u_threshold)
            discard;)");
}

std::shared_ptr<const Program> Programs::load(const std::string& vertexFile, const std::string& fragmentFile) {
    // A failed load leaves null in the slot, so the next call tries, and logs, again.
    std::shared_ptr<const Program>& program = loaded_[{vertexFile, fragmentFile}];
    if (!program)
        program = compile(vertexFile, fragmentFile);
    return program;
}

} // namespace engine
