#pragma once

#include "engine/render/Sprite.h"

/// The backdrop behind a dialog: a blurred snapshot of a node under a faint white veil.
class SpriteBlur : public engine::Sprite {
public:
    /// Shows the node and all below it as they look at this moment.
    static SpriteBlur* create(engine::Node* node);
    /// `snapshot` is upside down.
    bool init(const engine::Picture& snapshot);

    /// Fades out and removes itself.
    void dispose();

private:
    void initGLProgram();
    /// The snapshot never changes, so the shader runs over it once and the result takes its place.
    void fixBlur();
};
