#pragma once

#include "engine/scene/Node.h"

/// Adds the outline that marks the active word's slots and hint letters, around the whole of `tile`.
engine::Node* addTileBorder(engine::Node* tile, engine::Color color, int z);
