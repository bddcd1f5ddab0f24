#pragma once

#include <memory>

namespace engine {

/// Owns one OpenGL object. One that outlives the renderer leaves the freeing to the end of the context.
class GlObject {
public:
    GlObject() = default;
    ~GlObject();
    GlObject(GlObject&& other) noexcept { swap(other); }
    GlObject& operator=(GlObject&& other) noexcept {
        swap(other);
        return *this;
    }

    static GlObject texture();
    static GlObject framebuffer();
    static GlObject renderbuffer();
    static GlObject program();
    static GlObject shader(unsigned stage);

    unsigned id() const { return id_; }

private:
    using Release = void (*)(unsigned id);

    GlObject(unsigned id, Release release);
    void swap(GlObject& other) noexcept;

    unsigned id_ = 0;
    Release release_ = nullptr;
    std::weak_ptr<const void> context_;
};

} // namespace engine
