#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen, as large as the stage.
class Scene : public Node {
public:
    /// With `content` as its child, unless that is null.
    static Scene* create(Node* content = nullptr) { return make<Scene>(content); }
    bool init(Node* content);
};

} // namespace engine
