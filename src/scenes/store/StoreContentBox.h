#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "scenes/store/SKU.h"

#include <optional>

/// The body of the coin store: a row for each pack. A tap on a row buys it.
class StoreContentBox : public engine::Layout {
public:
    static StoreContentBox* create(engine::Size size, float textInset, const std::vector<SKU>& products) {
        return engine::make<StoreContentBox>(size, textInset, products);
    }
    bool init(engine::Size size, float inset, const std::vector<SKU>& products);

    /// The row is named after the product. `badge` may be null.
    engine::Layout* createStoreRow(float rowHeight, float iconWidth, float textWidth, float priceWidth,
                                   const std::string& icon, const std::string& title, const std::string& bonus,
                                   const std::string& price, engine::Layout* badge, const std::string& productId);
    /// The text with `value` in place of its first "%".
    static std::string format_str(const std::string& text, const std::string& value);
    static engine::Layout* createBadge(engine::Color color, const std::string& text);
    static engine::Layout* drawHLine(float width);
    static float getBadgeScale() { return 1; }

    /// The row of the product whose purchase the store has yet to confirm says so in place of its price, and the
    /// others are dimmed; with none, every row is as it was built.
    void showAwaitedPurchase(const std::optional<std::string>& productId);

private:
    engine::Layout* createTextCell(engine::Size size, const std::string& title, const std::string& bonus,
                                   engine::Layout* badge) const;
    engine::Layout* createPriceCell(engine::Size size, const std::string& price);
    void alignPrices(float columnWidth);

    /// Twice the left inset of the rows' texts.
    float textInset = 0;
    std::vector<engine::Label*> priceLabels;
    /// Each row's, as `priceLabels`: what it shows in place of the price while its purchase awaits the store.
    std::vector<engine::Label*> confirmingLabels;
    std::vector<engine::Layout*> rows;
};
