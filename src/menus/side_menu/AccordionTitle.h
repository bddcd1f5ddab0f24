#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

/// A row that can be tapped, with a text and a sign at its right end: a question of the accordion, or a help section.
class AccordionTitle : public engine::Layout {
public:
    using Callback = std::function<void(AccordionTitle*)>;

    /// The free share of the width at either end.
    static constexpr float kInset = 0.03f;

    static AccordionTitle* create(const std::string& text, int index, engine::Size size, const Callback& onTap,
                                  bool bottomLine) {
        return engine::make<AccordionTitle>(text, index, size, onTap, bottomLine);
    }
    bool init(const std::string& text, int entry, engine::Size size, const Callback& onTap, bool bottomLine);

    /// Shows a minus or a plus.
    void setSelected(bool on);
    void setIcon(const std::string& frame);

    int index = 0;
    bool selected = false;

private:
    void addSeparator(float y);

    engine::ImageView* icon = nullptr;
};
