#pragma once

#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "menus/levels/ListItem.h"

/// The card of a pack: its icon, title and grid size, and on the right its progress or a check mark.
class MainListItem : public ListItem {
public:
    static constexpr float iconScale = 0.7f;

    static MainListItem* create(float width, const std::string& iconFrame, const std::string& title,
                                const std::string& dimension, const std::string& backgroundFrame) {
        return engine::make<MainListItem>(width, iconFrame, title, dimension, backgroundFrame);
    }
    bool init(float width, const std::string& iconFrame, const std::string& titleText, const std::string& dimensionText,
              const std::string& backgroundFrame);

    /// "5x5" for 5.
    static std::string dimensionText(int gridSize);

    void setIconPath(const std::string& frame);
    void setTitle(const std::string& text) { title->setText(text); }
    void setDimension(const std::string& text) { dimension->setText(text); }
    /// A locked card shows no progress, so set the enabled state first.
    void setProgress(int solved, int total);
    /// Replaces the one that the card has.
    void createRightPart(int solved, int total);

    void setEnabled(bool enabled) override;

    engine::ImageView* icon = nullptr;
    engine::Label* title = nullptr;
    engine::Label* dimension = nullptr;
    engine::Weak<engine::Node> rightPart;

private:
    float margin = 0;
};
