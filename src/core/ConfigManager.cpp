/*
 * Measures the stage afresh at each call and stores nothing.
 */
#include "core/ConfigManager.h"

#include "engine/scene/Stage.h"

float ConfigManager::deltaSafeHeight() {
    return (engine::visibleSize().height - engine::stage().safeArea().height) * 0.5f;
}
