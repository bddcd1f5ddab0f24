#pragma once

#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

/// One line of UTF-8 text in a bitmap font (a ".fnt" file), as large as its text and anchored at its middle.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(const std::string& text, const std::string& fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }
    bool init(const std::string& text, const std::string& fontFile);

    std::string shownText() const override { return text_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string text_;
    const BitmapFont* font_ = nullptr;
};

} // namespace engine
