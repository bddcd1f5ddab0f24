#pragma once

#include "core/SpriteBlur.h"

/// Moving nodes without moving them on screen, the backdrop of dialogs, and measures of the screen.
class UIHelper {
public:
    static constexpr const char* kBlurName = "blur";

    static void changeAnchorPoint(engine::Node* node, engine::Vec2 anchor);
    /// The node keeps its place on screen, its actions and its listeners; here also its z.
    static void changeParent(engine::Node* node, engine::Node* newParent);
    static void changeParent(engine::Node* node, engine::Node* newParent, int localZOrder);

    /// A blurred snapshot that covers the node and swallows every touch. The caller adds it.
    static SpriteBlur* createBlur(engine::Node* node);

    /// Shaped like a tablet.
    static bool isScreen4over3(engine::Size size);
    /// The height at the top that lies outside the safe area.
    static float getCutoutHeight();
};
