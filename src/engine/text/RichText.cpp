/*
 * Keeps a list of runs and lays out the whole list again after each change to the runs or the box,
 * so the paragraph and the node's size are up to date when the call returns. Drawing uses that
 * stored layout.
 */
#include "engine/text/RichText.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

bool RichText::init() {
    setAnchor(anchor::kCentre);
    return true;
}

void RichText::append(TextRun run) {
    insert(runs_.size(), std::move(run));
}

void RichText::insert(std::size_t index, TextRun run) {
    // An index past the end appends: with 3 runs, index 9 inserts at 3.
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(std::min(index, runs_.size())), std::move(run));
    arrange();
}

void RichText::removeRun(std::size_t index) {
    if (index >= runs_.size())
        return;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
    arrange();
}

void RichText::setBox(Size box) {
    box_ = box;
    arrange();
}

std::string RichText::shownText() const {
    std::string text;
    // Runs are joined with nothing between them, so any space must be in their texts.
    for (const TextRun& run : runs_)
        text += run.text;
    return text;
}

void RichText::draw(Renderer& renderer, const DrawState& state) {
    paragraph_.draw(renderer.canvas(), state.toWorld, state.color);
}

void RichText::arrange() {
    paragraph_.clear();
    for (const TextRun& run : runs_)
        paragraph_.append(run.text, run.font, run.color);
    setSize(paragraph_.arrange({.box = box_, .vertical = VAlign::Centre}));
}

} // namespace engine
