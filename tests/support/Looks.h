#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

/// One line for each node that shows, in no order: its text or picture, place, size, scale, opacity and colour. Equal
/// looks mean that an animation has put everything back.
using Looks = std::multiset<std::string>;

/// Of the nodes and of all below them, without `except` and what is below that.
Looks looksOf(std::initializer_list<const engine::Node*> nodes, const engine::Node* except = nullptr);

/// The nodes of a class below a node, each parent before its children, whether they show or not.
template <class T>
std::vector<T*> allBelow(const engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->children()) {
        if (auto* match = dynamic_cast<T*>(child))
            found.push_back(match);
        for (T* below : allBelow<T>(child))
            found.push_back(below);
    }
    return found;
}

/// The pictures and texts of a node and of all below it, whatever their place, size or colour.
std::multiset<std::string> picturesAndTexts(const engine::Node* node);
