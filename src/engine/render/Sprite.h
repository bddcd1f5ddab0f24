#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

enum class Blend { Normal, Additive };

/// A picture, stretched over the node's size and anchored at its middle.
class Sprite : public Node {
public:
    static Sprite* create(const Picture& picture = {}) { return make<Sprite>(picture); }
    static Sprite* createSliced(const Picture& picture, Size size);
    bool init(const Picture& picture = {});

    Sprite();

    const Picture& picture() const { return picture_; }
    /// The sprite takes the picture's size, unless it is sliced.
    void setPicture(const Picture& picture);
    /// A sliced sprite keeps the four quarters of its picture in shape and stretches only the middle row and column.
    /// Where it is smaller than the picture, the quarters shrink evenly.
    void setSliced(bool sliced) { sliced_ = sliced; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null for the standard program.
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    std::string shownImage() const override { return picture_.name(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture picture_;
    std::shared_ptr<Shader> shader_;
    Blend blend_ = Blend::Normal;
    bool sliced_ = false;
    bool flippedY_ = false;
};

/// Shows the pictures on a `Sprite` one after another and leaves the last.
Action playFrames(std::vector<Picture> frames, float secondsPerFrame);

} // namespace engine
