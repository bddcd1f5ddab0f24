#pragma once

#include "engine/ui/Layout.h"

class AccordionItem;
class AccordionTitle;

/// The texts of one entry.
struct AccordionContent {
    std::string title;
    std::string content;
};

/// A column of questions, of which at most one has its answer unfolded.
class Accordion : public engine::Layout {
public:
    static Accordion* create(const std::vector<AccordionContent>& contents, engine::Size size, float titleHeight) {
        return engine::make<Accordion>(contents, size, titleHeight);
    }
    bool init(const std::vector<AccordionContent>& contents, engine::Size size, float rowHeight);

    /// Unfolds the title's answer, or folds it when it is open. Ignored while the entries move.
    void onTitleClick(AccordionTitle* title);
    /// Folds the open entry. True when there was none.
    bool stepBack();
    /// Cuts whatever is put into `maskLayout` to the accordion's size.
    void mask();

    std::vector<AccordionItem*> items;
    engine::Ref<engine::Layout> maskLayout;

private:
    static constexpr int kNone = -1;

    void setItems(const std::vector<AccordionContent>& contents);
    /// Where an entry's top belongs while `openIndex` is open.
    float itemY(int index) const;

    bool busy = false;
    float titleHeight = 0;
    int openIndex = kNone;
};
