#pragma once

#include "engine/ui/Button.h"
#include "menus/side_menu/Accordion.h"

#include <rapidjson/document.h>

class HelpTitles;

/// The help: its sections at the left and the questions of one of them at the right, on a panel that slides so that
/// one half shows at a time. It is twice as wide as its page.
class HelpCenter : public engine::Layout {
public:
    /// `json` is `[{"T": title, "L": [{"Q": question, "A": answer}, ...]}, ...]`. A section or a question of any other
    /// form is left out.
    static HelpCenter* create(const std::string& json, engine::Size size, float titleHeight) {
        return engine::make<HelpCenter>(json, size, titleHeight);
    }
    bool init(const std::string& json, engine::Size size, float rowHeight);

    void onTitleClick(AccordionTitle* section);
    void gotoHelpTitles();
    /// Folds the open answer, or else slides back to the sections. True when those were on show already.
    bool stepBack();

    /// Both append to `out`. Sections are counted as `parseTitles` gives them.
    void parseTitles(std::vector<std::string>& out) const;
    void parseAccordionContent(int section, std::vector<AccordionContent>& out) const;

    /// The room above the panel, in heights of the header.
    static float calculateSpacing() { return 1; }

    /// The panel is sliding.
    bool busy = false;

private:
    void createHeader();
    /// Shows only what of the panel lies in the left half.
    void mask();
    float pageWidth() const { return width() / 2; }
    engine::Size listSize() const { return {pageWidth(), 0.95f * panel->height()}; }

    float titleHeight = 0;
    rapidjson::Document document;
    std::vector<std::string> titleTexts;
    engine::Label* header = nullptr;
    engine::Button* backButton = nullptr;
    engine::Layout* panel = nullptr;
    HelpTitles* titles = nullptr;
    /// Null while the sections are on show.
    engine::Weak<Accordion> accordion;
};
