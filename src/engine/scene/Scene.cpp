/*
 * Gives a scene the design size and attaches its optional content.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace engine {

bool Scene::init(Node* content) {
    setSize(visibleSize());
    if (content)
        addChild(content);
    return true;
}

} // namespace engine
