#pragma once

namespace bench {

/// The yardstick for frames: one texture of the screen's size, blended over it pixel for pixel with plain OpenGL.
/// It needs a current context, and its objects go with that.
class Layer {
public:
    /// Draws it once.
    Layer();

    /// Milliseconds until one is completely drawn.
    double time() const;

private:
    unsigned program_ = 0;
    unsigned texture_ = 0;
    unsigned vertices_ = 0;
};

} // namespace bench
