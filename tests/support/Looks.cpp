#include "support/Looks.h"

#include <cmath>

using namespace engine;

namespace {

/// To a tenth. The offset keeps round values, which are common, away from where the rounding tips over.
std::string rounded(float value) {
    return " " + std::to_string(std::lround(10 * value + 0.123f));
}

void describe(const Node* node, const Node* except, Looks& looks) {
    if (node == except || !node->isVisible())
        return;
    std::string line = node->shownImage() + node->shownText();
    for (const float value :
         {node->x(), node->y(), node->width(), node->height(), 100 * node->scaleX(), 100 * node->scaleY()})
        line += rounded(value);
    // Colours are coarse, as the undo button comes to rest a shade off white.
    const Color color = node->color();
    for (const int value : {node->opacity(), color.r / 4, color.g / 4, color.b / 4})
        line += " " + std::to_string(value);
    looks.insert(line);
    for (const Node* child : node->children())
        describe(child, except, looks);
}

} // namespace

Looks looksOf(std::initializer_list<const Node*> nodes, const Node* except) {
    Looks looks;
    for (const Node* node : nodes)
        describe(node, except, looks);
    return looks;
}

std::multiset<std::string> picturesAndTexts(const Node* node) {
    std::multiset<std::string> found;
    std::vector<const Node*> nodes{node};
    for (const Node* below : allBelow<Node>(node))
        nodes.push_back(below);
    for (const Node* each : nodes) {
        for (const std::string& shown : {each->shownImage(), each->shownText()})
            if (!shown.empty())
                found.insert(shown);
    }
    return found;
}
