#pragma once

#include "engine/scene/Node.h"

#include <initializer_list>
#include <set>
#include <string>

/// One line for each node that shows, in no order: its text or picture, place, size, scale, opacity and colour. Equal
/// looks mean that an animation has put everything back.
using Looks = std::multiset<std::string>;

/// Of the nodes and of all below them, without `except` and what is below that.
Looks looksOf(std::initializer_list<const engine::Node*> nodes, const engine::Node* except = nullptr);
