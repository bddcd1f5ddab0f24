#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

namespace engine {

/// A stretch of text in one font and colour.
struct TextRun {
    std::string text;
    Font font;
    Color color;
    int tag = 0;
};

/// Runs of text that flow as one paragraph, anchored at its middle. It is as large as its text unless it has a box.
class RichText : public Node {
public:
    static RichText* create() { return make<RichText>(); }
    bool init();

    void append(TextRun run);
    void insert(std::size_t index, TextRun run);
    void removeRun(std::size_t index);
    /// Fixes the size: the text wraps at the box's width and stands at its left, centred in its height.
    void setBox(Size box);

    std::string shownText() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void arrange();

    std::vector<TextRun> runs_;
    Size box_;
    Paragraph paragraph_;
};

} // namespace engine
