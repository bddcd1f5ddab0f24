#pragma once

#include "engine/ui/ScrollView.h"

#include <optional>

namespace engine {

/// Pages of the view's size side by side. A drag or a flick turns them, and they snap to the middle.
class PageView : public ScrollView {
public:
    /// The row of dots that shows the current page.
    struct Dots {
        Vec2 position;     ///< of the row's middle, in the view's space
        float scale = 1;   ///< of a dot that is 12 points across
        float spacing = 0; ///< between two dots
        Color current;
        Color other;
    };

    static PageView* create(Size size) { return make<PageView>(size); }
    bool init(Size size);

    /// The view places the page, whatever position it had.
    void addPage(Node* page);
    void removeAllPages();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Null when there is no such page.
    Node* page(int index) const;
    /// -1 without pages.
    int currentPageIndex() const { return current_; }

    void setSnapDuration(float seconds) { snapDuration_ = seconds; }
    void showDots(const Dots& dots);
    /// Called whenever the view comes to rest on a page after a drag, also on the page that it started from.
    void setTurnHandler(std::function<void()> handler) { turnHandler_ = std::move(handler); }

protected:
    void onRelease(float pull, float velocity) override;
    void onScroll() override;
    void onRest() override;
    void onResize() override;

private:
    void placePages();
    void makeDots();
    float currentOffset() const;
    /// The offset counted in pages.
    float place() const { return width() > 0 ? offset() / width() : 0; }

    std::vector<Ref<Node>> pages_;
    int current_ = -1;
    float snapDuration_ = 0.3f;
    std::optional<Dots> dots_;
    Node* dotRow_ = nullptr;
    std::function<void()> turnHandler_;
};

} // namespace engine
