#pragma once

#include "engine/text/RichText.h"
#include "engine/ui/Layout.h"

class MenuPage;

/// The nodes of a page that slide in when its card opens, grouped by visual row from the top.
using FocusGrid = std::vector<std::vector<engine::Node*>>;

/// One card of the side menu. It opens a page or, without one, runs an action. Its tag is its row's index.
class MenuRow : public engine::Layout {
public:
    /// A flag is drawn smaller on the language card than on its page.
    static constexpr float kFlagScale = 0.7058f;

    static MenuRow* create() { return engine::make<MenuRow>(); }

    bool open = false;
    MenuPage* page = nullptr;
    engine::RichText* label = nullptr;
    /// The flag or the sound icon at the right end, if any.
    engine::Node* accessory = nullptr;
    FocusGrid focusGrid;
    std::function<void()> action;
};
